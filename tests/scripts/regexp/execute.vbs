' RegExp.Execute: Matches, Match, SubMatches.
Dim re, ms, m, s, sm
Set re = New RegExp
re.Pattern = "(\d+)(?:-(\d+))?"
re.Global = True
Set ms = re.Execute("a 12-34 b 567 c")
' expect: IMatchCollection2 2
Echo TypeName(ms) & " " & ms.Count
s = ""
For Each m In ms
    s = s & "[" & m.Value & "@" & m.FirstIndex & "+" & m.Length & "]"
Next
' expect: [12-34@2+5][567@10+3]
Echo s
Set m = ms(1)
Set sm = m.SubMatches
' expect: IMatch2 ISubMatches 2 567 True
Echo TypeName(m) & " " & TypeName(sm) & " " & sm.Count & " " & sm(0) & " " & IsEmpty(sm(1))
' expect: 12-34 34
Echo ms(0) & " " & ms.Item(0).SubMatches.Item(1)
re.Global = False
' expect: 1 12-34
Echo re.Execute("a 12-34 b 567 c").Count & " " & re.Execute("a 12-34 b 567 c")(0).Value
re.Pattern = "z"
' expect: 0
Echo re.Execute("abc").Count

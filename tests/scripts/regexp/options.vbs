' Properties, IgnoreCase, Multiline, Test, the dialect's ASCII classes.
Dim re, text
Set re = New RegExp
' expect: IRegExp2 [] False False False
Echo TypeName(re) & " [" & re.Pattern & "] " & re.Global & " " & re.IgnoreCase & " " & re.Multiline
re.Pattern = "^abc$"
' expect: True False
Echo re.Test("abc") & " " & re.Test("ABC")
re.IgnoreCase = True
' expect: True
Echo re.Test("ABC")
text = "one" & vbLf & "two" & vbCrLf & "three"
re.Pattern = "^\w+$"
re.Global = True
' expect: 0
Echo re.Execute(text).Count
re.Multiline = True
' expect: 3
Echo re.Execute(text).Count
re.Multiline = False
re.Pattern = "\w+"
' expect: abc_1
Echo re.Execute(ChrW(233) & " abc_1")(0).Value
Set re = CreateObject("VBScript.RegExp")
re.Pattern = "a.c"
' expect: IRegExp2 True False
Echo TypeName(re) & " " & re.Test("a" & vbCr & "c") & " " & re.Test("a" & vbLf & "c")

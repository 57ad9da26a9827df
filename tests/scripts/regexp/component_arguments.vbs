' The RegExp object: m.SubMatches(n) indexes the SubMatches collection;
' text arguments convert a Boolean to its number; New RegExp is the
' built-in object even where a script declares a class of that name.
Class RegExp
  Public Property Get Pattern()
    Pattern = "script class"
  End Property
End Class
Dim re, m : Set re = New RegExp
Echo "[" & re.Pattern & "] " & TypeName(re)
' expect: [] IRegExp2
re.Pattern = "(c)(d)"
Set m = re.Execute("xcd")(0)
Echo m.SubMatches(0) & m.SubMatches(1) & " " & re.Execute("xcd")(0).SubMatches(1) & " " & m.SubMatches.Item(0) & " " & m.SubMatches.Count
' expect: cd d c 2
Dim part
For Each part In m.SubMatches
  Echo "part " & part
Next
' expect: part c
' expect: part d
On Error Resume Next
part = m.SubMatches(5) : Echo "out of range " & Err.Number : Err.Clear
part = m.Value(0) : Echo "text member " & Err.Number : Err.Clear
' expect: out of range 5
' expect: text member 450
On Error GoTo 0
re.Pattern = "b"
Echo re.Replace("abc", True) & " " & re.Replace("abc", False) & " " & re.Replace("abc", 5) & " " & re.Replace("abc", 1.5) & " " & re.Replace("abc", "$&$&")
' expect: a-1c a0c a5c a1.5c abbc
re.Pattern = True
Echo re.Pattern & " " & re.Test("x-1") & " " & re.Execute(True).Count
' expect: -1 True 1

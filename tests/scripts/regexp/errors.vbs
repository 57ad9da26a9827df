' Pattern errors surface when the pattern is used; a runaway pattern ends
' with an error instead of hanging.
Dim re, p, s
Set re = New RegExp
On Error Resume Next
For Each p In Array("(?<=a)b", "a**", "[abc", "(a", "[z-a]", "(?i)x")
    Err.Clear
    re.Pattern = p
    s = s & Err.Number & ","
    re.Test "abc"
    s = s & Err.Number & ";"
Next
' expect: 0,5017;0,5018;0,5019;0,5020;0,5021;0,5017;
Echo s
Err.Clear
re.Pattern = "(a+)+$"
re.Test String(40, "a") & "!"
' expect: 28
Echo Err.Number

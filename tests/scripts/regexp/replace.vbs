' RegExp.Replace: tokens, Global, empty matches.
Dim re
Set re = New RegExp
re.Pattern = "(\w+)@(\w+)\.com"
' expect: mail site at joe now
Echo re.Replace("mail joe@site.com now", "$2 at $1")
re.Pattern = "b"
' expect: a[b]c a[a]c a[c]c a$c a$xc
Echo re.Replace("abc", "[$&]") & " " & re.Replace("abc", "[$`]") & " " & re.Replace("abc", "[$']") & " " & re.Replace("abc", "$$") & " " & re.Replace("abc", "$x")
re.Pattern = "(b)(x)?"
' expect: a$3c a[]c ab0c
Echo re.Replace("abc", "$3") & " " & re.Replace("abc", "[$2]") & " " & re.Replace("abc", "$10")
re.Pattern = "o"
' expect: fOo boo
Echo re.Replace("foo boo", "O")
re.Global = True
' expect: fOO bOO
Echo re.Replace("foo boo", "O")
re.Pattern = "x*"
' expect: -a-b-c-
Echo re.Replace("abc", "-")
re.Pattern = "\s+"
' expect: a b c
Echo re.Replace("a  " & vbTab & "b" & vbCrLf & " c", " ")

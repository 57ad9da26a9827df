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

' A function as the replacement: called per match with the match, each group
' (Empty when it took no part), the 0-based offset and the whole subject.
Function Tag(m, word, digits, offset, source)
  Tag = "<" & UCase(word) & IsEmpty(digits) & digits & "@" & offset & "/" & Len(source) & ">"
End Function
Function Doubled(m, offset, source)
  Doubled = m * 2
  re.Pattern = "never"
End Function
Class Counter
  Public n
  Public Default Function Hit(m, offset, source) : n = n + 1 : Hit = n : End Function
End Class
re.Pattern = "([a-z]+)(\d+)?"
' expect: <ABFalse12@0/8>-<CDTrue@5/8>.
Echo re.Replace("ab12-cd.", GetRef("Tag"))
re.Pattern = "\d+"
' expect: 2+42=84 never
Echo re.Replace("1+21=42", GetRef("Doubled")) & " " & re.Pattern
Dim hits : Set hits = New Counter : hits.n = 0
re.Pattern = "\w"
' expect: 1 2 3! 3
Echo re.Replace("a b c!", hits) & " " & hits.n

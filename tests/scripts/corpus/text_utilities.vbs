' Text helpers as page libraries publish them: numbers in words, Roman
' numerals, title case, slugs, word wrap, tag stripping, Soundex and the
' Levenshtein distance over a two-dimensional array.
Option Explicit

Dim Ones, Tens
Ones = Split("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen")
Tens = Split("x x twenty thirty forty fifty sixty seventy eighty ninety")

Function Below1000(n)
  Dim s
  If n >= 100 Then
    s = Ones(n \ 100) & " hundred"
    n = n Mod 100
    If n > 0 Then s = s & " and "
  End If
  If n >= 20 Then
    s = s & Tens(n \ 10)
    If n Mod 10 > 0 Then s = s & "-" & Ones(n Mod 10)
  ElseIf n > 0 Or s = "" Then
    s = s & Ones(n)
  End If
  Below1000 = s
End Function

Function InWords(ByVal n)
  Dim scales, i, part, words, neg
  scales = Array("", " thousand", " million", " billion")
  If n < 0 Then neg = True : n = -n
  If n = 0 Then InWords = "zero" : Exit Function
  i = 0
  Do While n > 0
    part = n - Int(n / 1000) * 1000
    If part > 0 Then
      If words <> "" Then words = " " & words
      words = Below1000(part) & scales(i) & words
    End If
    n = Int(n / 1000) : i = i + 1
  Loop
  If neg Then words = "minus " & words
  InWords = words
End Function

Function Roman(ByVal n)
  Dim vals, syms, i
  vals = Array(1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1)
  syms = Array("M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I")
  For i = 0 To UBound(vals)
    Do While n >= vals(i)
      Roman = Roman & syms(i) : n = n - vals(i)
    Loop
  Next
End Function

Function TitleCase(s)
  Dim w, i, small
  small = " a an and of the to in "
  w = Split(LCase(s), " ")
  For i = 0 To UBound(w)
    If w(i) <> "" Then
      If i = 0 Or InStr(small, " " & w(i) & " ") = 0 Then w(i) = UCase(Left(w(i), 1)) & Mid(w(i), 2)
    End If
  Next
  TitleCase = Join(w, " ")
End Function

Function Slug(s)
  Dim re
  Set re = New RegExp
  re.Global = True
  re.Pattern = "[^a-z0-9]+"
  Slug = re.Replace(LCase(Trim(s)), "-")
  If Left(Slug, 1) = "-" Then Slug = Mid(Slug, 2)
  If Right(Slug, 1) = "-" Then Slug = Left(Slug, Len(Slug) - 1)
End Function

Function Wrap(text, width)
  Dim words, w, line, out
  words = Split(text, " ")
  For Each w In words
    If line = "" Then
      line = w
    ElseIf Len(line) + 1 + Len(w) <= width Then
      line = line & " " & w
    Else
      out = out & line & "/" : line = w
    End If
  Next
  Wrap = out & line
End Function

Function StripTags(html)
  Dim re : Set re = New RegExp
  re.Pattern = "<[^>]*>" : re.Global = True
  StripTags = re.Replace(html, "")
End Function

Function Soundex(ByVal s)
  Dim codes, i, c, code, last
  codes = "01230120022455012623010202"
  s = UCase(s)
  Soundex = Left(s, 1)
  last = Mid(codes, Asc(Left(s, 1)) - 64, 1)
  For i = 2 To Len(s)
    c = Mid(s, i, 1)
    If c >= "A" And c <= "Z" Then
      code = Mid(codes, Asc(c) - 64, 1)
      If code <> "0" And code <> last Then Soundex = Soundex & code
      If c <> "H" And c <> "W" Then last = code
    End If
  Next
  Soundex = Left(Soundex & "000", 4)
End Function

Function Levenshtein(a, b)
  Dim d(), i, j, cost, la, lb, best
  la = Len(a) : lb = Len(b)
  ReDim d(la, lb)
  For i = 0 To la : d(i, 0) = i : Next
  For j = 0 To lb : d(0, j) = j : Next
  For i = 1 To la
    For j = 1 To lb
      cost = Abs(Mid(a, i, 1) <> Mid(b, j, 1))
      best = d(i - 1, j) + 1
      If d(i, j - 1) + 1 < best Then best = d(i, j - 1) + 1
      If d(i - 1, j - 1) + cost < best Then best = d(i - 1, j - 1) + cost
      d(i, j) = best
    Next
  Next
  Levenshtein = d(la, lb)
End Function

Dim n
For Each n In Array(0, 7, 13, 40, 99, 100, 101, 342, 1000, 1001, 12345, 1000000, 2147483647, -15)
  Echo n & ": " & InWords(n)
Next
' expect: 0: zero
' expect: 7: seven
' expect: 13: thirteen
' expect: 40: forty
' expect: 99: ninety-nine
' expect: 100: one hundred
' expect: 101: one hundred and one
' expect: 342: three hundred and forty-two
' expect: 1000: one thousand
' expect: 1001: one thousand one
' expect: 12345: twelve thousand three hundred and forty-five
' expect: 1000000: one million
' expect: 2147483647: two billion one hundred and forty-seven million four hundred and eighty-three thousand six hundred and forty-seven
' expect: -15: minus fifteen
Echo Roman(1994) & " " & Roman(2024) & " " & Roman(3999) & " " & Roman(4)
' expect: MCMXCIV MMXXIV MMMCMXCIX IV
Echo TitleCase("the lord OF the rings and a tale") & "|" & Slug("  Hello, World! -- VBScript 5.8  ") & "|" & StripTags("<p>a <b class=""x"">bold</b> move</p>")
' expect: The Lord of the Rings and a Tale|hello-world-vbscript-5-8|a bold move
Echo Wrap("the quick brown fox jumps over the lazy dog", 10)
' expect: the quick/brown fox/jumps over/the lazy/dog
Echo Soundex("Robert") & " " & Soundex("Rupert") & " " & Soundex("Tymczak") & " " & Soundex("Pfister") & " " & Soundex("Ashcraft") & " " & Soundex("Lee")
' expect: R163 R163 T522 P236 A261 L000
Echo Levenshtein("kitten", "sitting") & " " & Levenshtein("flaw", "lawn") & " " & Levenshtein("", "abc") & " " & Levenshtein("same", "same")
' expect: 3 2 3 0

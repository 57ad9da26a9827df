REM A "library" file in the style of the utility includes published scripts
REM carry: many small functions, optional arguments passed as Empty, Null or
REM "", helpers named like functions the language lacks (IIf, Format, Val),
REM long statements continued with _, several statements per line, REM and
REM ' comments, keywords in any case and names in [brackets].
OPTION EXPLICIT

dim [the result], [Global], lineCount : lineCount = 0

'--- helpers the language does not have --------------------------------------
FUNCTION IIf(cond, a, b) : IF cond THEN IIf = a ELSE IIf = b
END FUNCTION

Function Nz(v, fallback)
  If IsNull(v) Or IsEmpty(v) Then Nz = fallback Else Nz = v
End Function

' Val: the leading number of a string, 0 when there is none.
Function Val(s)
  Dim re, m
  Set re = New RegExp : re.Pattern = "^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?"
  Set m = re.Execute(CStr(Nz(s, "")))
  If m.Count = 0 Then Val = 0 Else Val = CDbl(m(0).Value)
End Function

' Format: "{0} and {1}" style placeholders filled from an array (or one value).
Function Format(template, args)
  Dim i, s : s = template
  If Not IsArray(args) Then args = Array(args)
  For i = 0 To UBound(args) : s = Replace(s, "{" & i & "}", CStr(Nz(args(i), "null"))) : Next
  Format = s
End Function

'--- padding ---------------------------------------------------------------------
Function PadLeft(s, width, fill)
  Dim t : t = CStr(s)
  fill = Nz(fill, " ") : If fill = "" Then fill = " "
  If Len(t) >= width Then PadLeft = t Else PadLeft = String(width - Len(t), fill) & t
End Function
Function PadRight(s, width, fill)
  Dim t : t = CStr(s)
  fill = Nz(fill, " ") : If fill = "" Then fill = " "
  If Len(t) >= width Then PadRight = t Else PadRight = t & String(width - Len(t), fill)
End Function
Function Center(s, width)
  Dim left_ : left_ = (width - Len(s)) \ 2
  If left_ < 0 Then Center = s : Exit Function
  Center = PadRight(Space(left_) & s, width, Empty)
End Function

'--- a string builder on an array and Join -----------------------------------
Class StringBuilder
  Private parts, n
  Private Sub Class_Initialize() : ReDim parts(7) : n = 0 : End Sub
  Public Function Add(s)
    If n > UBound(parts) Then ReDim Preserve parts(UBound(parts) * 2 + 1)
    parts(n) = s : n = n + 1 : Set Add = Me
  End Function
  Public Function AddLine(s) : Set AddLine = Add(s & vbLf) : End Function
  Public Property Get Length()
    Dim i : Length = 0
    For i = 0 To n - 1 : Length = Length + Len(parts(i)) : Next
  End Property
  Public Default Function ToString()
    Dim copy : copy = parts
    If n = 0 Then ToString = "" : Exit Function
    ReDim Preserve copy(n - 1)
    ToString = Join(copy, "")
  End Function
End Class

'--- dates by hand ---------------------------------------------------------------
Function Ordinal(n)
  Dim suffix
  Select Case n Mod 100
    Case 11, 12, 13 : suffix = "th"
    Case Else
      Select Case n Mod 10 : Case 1 : suffix = "st" : Case 2 : suffix = "nd" : Case 3 : suffix = "rd" : Case Else : suffix = "th" : End Select
  End Select
  Ordinal = n & suffix
End Function

' Tokens: yyyy yy mmmm mmm mm m dddd ddd dd d; anything else is copied.
Function FormatDate(d, pattern)
  Dim out, i, tok, k, found
  Dim tokens : tokens = Array("yyyy", "yy", "mmmm", "mmm", "mm", "m", "dddd", "ddd", "dd", "d")
  i = 1
  Do While i <= Len(pattern)
    found = False
    For k = 0 To UBound(tokens)
      tok = tokens(k)
      If Mid(pattern, i, Len(tok)) = tok Then
        Select Case tok
          Case "yyyy" : out = out & DatePart("yyyy", d)
          Case "yy" : out = out & Right(CStr(Year(d)), 2)
          Case "mmmm" : out = out & MonthName(Month(d))
          Case "mmm" : out = out & MonthName(Month(d), True)
          Case "mm" : out = out & PadLeft(Month(d), 2, "0")
          Case "m" : out = out & Month(d)
          Case "dddd" : out = out & WeekdayName(Weekday(d))
          Case "ddd" : out = out & WeekdayName(Weekday(d), True)
          Case "dd" : out = out & Right("0" & Day(d), 2)
          Case "d" : out = out & Day(d)
        End Select
        i = i + Len(tok) : found = True : Exit For
      End If
    Next
    If Not found Then out = out & Mid(pattern, i, 1) : i = i + 1
  Loop
  FormatDate = out
End Function

' ISO 8601 week: the week holding the year's first Thursday is week 1.
Function IsoWeek(d)
  Dim thursday, firstThursday
  thursday = d - ((Weekday(d, vbMonday) - 1)) + 3
  firstThursday = DateSerial(Year(thursday), 1, 1)
  Do While Weekday(firstThursday) <> vbThursday : firstThursday = firstThursday + 1 : Loop
  IsoWeek = Year(thursday) & "-W" & PadLeft((thursday - firstThursday) \ 7 + 1, 2, "0")
End Function

Function IsLeap(y) : IsLeap = (y Mod 4 = 0 And y Mod 100 <> 0) Or y Mod 400 = 0 : End Function

Function DaysInMonth(y, m) : DaysInMonth = Day(DateSerial(y, m + 1, 0)) : End Function

'--- numbers in words, in English and in French ----------------------------------
Dim enSmall, enTens, frSmall, frTens
enSmall = Split("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen " & _
                "fifteen sixteen seventeen eighteen nineteen")
enTens = Split(",,twenty,thirty,forty,fifty,sixty,seventy,eighty,ninety", ",")
frSmall = Split("zéro un deux trois quatre cinq six sept huit neuf dix onze douze treize quatorze quinze seize " & _
                "dix-sept dix-huit dix-neuf")
frTens = Split(",,vingt,trente,quarante,cinquante,soixante", ",")

Function EnglishBelow1000(n)
  Dim s
  If n >= 100 Then
    s = enSmall(n \ 100) & " hundred" : n = n Mod 100 : If n > 0 Then s = s & " "
  End If
  If n >= 20 Then
    s = s & enTens(n \ 10) : If n Mod 10 > 0 Then s = s & "-" & enSmall(n Mod 10)
  ElseIf n > 0 Or s = "" Then
    s = s & enSmall(n)
  End If
  EnglishBelow1000 = s
End Function

Function English(ByVal n)
  Dim scales, i, chunk, words
  If n < 0 Then English = "minus " & English(-n) : Exit Function
  If n = 0 Then English = enSmall(0) : Exit Function
  scales = Array("", " thousand", " million", " billion")
  i = 0
  Do While n > 0
    chunk = n - Int(n / 1000) * 1000
    If chunk > 0 Then words = Trim(EnglishBelow1000(chunk) & scales(i) & " " & words)
    n = Int(n / 1000) : i = i + 1
  Loop
  English = words
End Function

Function FrenchBelow100(n)
  Dim t, u
  If n < 20 Then FrenchBelow100 = frSmall(n) : Exit Function
  t = n \ 10 : u = n Mod 10
  Select Case t
    Case 7, 9
      ' soixante-dix..., quatre-vingt-dix...: the tens before plus ten and more
      FrenchBelow100 = IIf(t = 7, "soixante", "quatre-vingt") & IIf(n = 71, " et ", "-") & frSmall(10 + u)
    Case 8
      FrenchBelow100 = "quatre-vingt" & IIf(u = 0, "s", "-" & frSmall(u))
    Case Else
      If u = 0 Then
        FrenchBelow100 = frTens(t)
      ElseIf u = 1 Then
        FrenchBelow100 = frTens(t) & " et un"
      Else
        FrenchBelow100 = frTens(t) & "-" & frSmall(u)
      End If
  End Select
End Function

' Cents take an s when they end the number; quatre-vingts loses its s before mille.
Function FrenchBelow1000(n, final)
  Dim h, r, s
  h = n \ 100 : r = n Mod 100
  If h = 1 Then
    s = "cent"
  ElseIf h > 1 Then
    s = frSmall(h) & " cent"
  End If
  If h > 1 And r = 0 And final Then s = s & "s"
  If r > 0 Then
    If s <> "" Then s = s & " "
    s = s & FrenchBelow100(r)
    If Not final And r = 80 Then s = Left(s, Len(s) - 1)
  End If
  FrenchBelow1000 = s
End Function

Function French(ByVal n)
  Dim millions, thousands, rest, s
  If n = 0 Then French = frSmall(0) : Exit Function
  millions = Int(n / 1000000) : n = n - millions * 1000000
  thousands = n \ 1000 : rest = n Mod 1000
  If millions > 0 Then s = FrenchBelow1000(millions, True) & IIf(millions > 1, " millions", " million")
  If thousands = 1 Then
    s = Trim(s & " mille")
  ElseIf thousands > 1 Then
    s = Trim(s & " " & FrenchBelow1000(thousands, False) & " mille")
  End If
  If rest > 0 Then s = Trim(s & " " & FrenchBelow1000(rest, True))
  French = s
End Function

Function Roman(ByVal n)
  Dim values, symbols, i
  values = Array(1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1)
  symbols = Array("M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I")
  For i = 0 To 12
    Do While n >= values(i) : Roman = Roman & symbols(i) : n = n - values(i) : Loop
  Next
End Function

Function HumanBytes(n)
  Dim units, i : units = Array("B", "KB", "MB", "GB", "TB") : i = 0
  Do While n >= 1024 And i < UBound(units) : n = n / 1024 : i = i + 1 : Loop
  HumanBytes = IIf(i = 0, n & " " & units(i), FormatNumber(n, 1) & " " & units(i))
End Function

Function Slug(s)
  Dim re : Set re = New RegExp
  re.Global = True : re.Pattern = "[^a-z0-9]+"
  Slug = re.Replace(LCase(s), "-")
  If Left(Slug, 1) = "-" Then Slug = Mid(Slug, 2)
  If Right(Slug, 1) = "-" Then Slug = Left(Slug, Len(Slug) - 1)
End Function

Sub Out(s) : lineCount = lineCount + 1 : Echo s : End Sub

'=== the library in use ============================================================
Out IIf(True, "yes", "no") & " " & IIf(0, "yes", "no") & " " & IIf(Null, "yes", "no") & " " & IIf(Empty, 1, 2)
' expect: yes no no 2
Out Val("  42.5kg") & "|" & Val("-.5e2x") & "|" & Val("abc") & "|" & Val(Null) & "|" & Val(Empty) & "|" & Val("+7")
' expect: 42.5|-50|0|0|0|7
Out Format("{0} of {1} ({2})", Array(3, "ten", Null)) & " " & Format("just {0}", "one")
' expect: 3 of ten (null) just one
Out "[" & PadLeft(7, 3, "0") & "][" & PadLeft("ab", 5, Empty) & "][" & PadLeft("abcdef", 3, "*") & "][" & _
    PadRight("x", 4, Null) & "][" & PadRight(1.5, 5, "") & "][" & Center("mid", 9) & "][" & Center("toolong", 3) & "]"
' expect: [007][   ab][abcdef][x   ][1.5  ][   mid   ][toolong]

Dim sb : Set sb = New StringBuilder
Dim i : For i = 1 To 20 : sb.Add(i).Add IIf(i < 20, ",", "") : Next
Out sb & " (" & sb.Length & " chars)"
' expect: 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20 (50 chars)
Set sb = New StringBuilder
sb.AddLine("first").AddLine "second"
Out Replace(sb.ToString(), vbLf, "/") & " " & (New StringBuilder).Length & "[" & (New StringBuilder)() & "]"
' expect: first/second/ 0[]

Dim ords : ords = "" : For Each i In Array(1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111, 112, 1003) : ords = ords & Ordinal(i) & " " : Next
Out RTrim(ords)
' expect: 1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 101st 111th 112th 1003rd

Dim d
For Each d In Array(#2/29/2024#, #1/1/2023#, #12/31/1999#, #7/4/1776#)
  Out FormatDate(d, "dddd d mmmm yyyy | ddd dd/mm/yy | yyyy-mm-dd | m/d") & " | " & IsoWeek(d)
Next
' expect: Thursday 29 February 2024 | Thu 29/02/24 | 2024-02-29 | 2/29 | 2024-W09
' expect: Sunday 1 January 2023 | Sun 01/01/23 | 2023-01-01 | 1/1 | 2022-W52
' expect: Friday 31 December 1999 | Fri 31/12/99 | 1999-12-31 | 12/31 | 1999-W52
' expect: Thursday 4 July 1776 | Thu 04/07/76 | 1776-07-04 | 7/4 | 1776-W27
Dim weeks : weeks = ""
For Each d In Array(#12/29/2003#, #1/3/2010#, #12/31/2012#, #12/28/2015#, #1/1/2021#, #12/30/2024#, #6/15/2026#)
  weeks = weeks & IsoWeek(d) & " "
Next
Out RTrim(weeks)
' expect: 2004-W01 2009-W53 2013-W01 2015-W53 2020-W53 2025-W01 2026-W25
Dim leaps : leaps = ""
For Each i In Array(1900, 2000, 2023, 2024, 2100, 2400) : leaps = leaps & i & IIf(IsLeap(i), "L", "-") & DaysInMonth(i, 2) & " " : Next
Out RTrim(leaps)
' expect: 1900-28 2000L29 2023-28 2024L29 2100-28 2400L29

For Each i In Array(0, 7, 13, 40, 99, 100, 101, 342, 1000, 1001, 21000, 123456, 1000000, 2000017, 1234567891, -15)
  Out PadLeft(i, 10, Empty) & "  " & English(i)
Next
' expect:          0  zero
' expect:          7  seven
' expect:         13  thirteen
' expect:         40  forty
' expect:         99  ninety-nine
' expect:        100  one hundred
' expect:        101  one hundred one
' expect:        342  three hundred forty-two
' expect:       1000  one thousand
' expect:       1001  one thousand one
' expect:      21000  twenty-one thousand
' expect:     123456  one hundred twenty-three thousand four hundred fifty-six
' expect:    1000000  one million
' expect:    2000017  two million seventeen
' expect: 1234567891  one billion two hundred thirty-four million five hundred sixty-seven thousand eight hundred ninety-one
' expect:        -15  minus fifteen

For Each i In Array(0, 1, 17, 21, 31, 70, 71, 72, 77, 80, 81, 90, 91, 99, 100, 101, 180, 200, 201, 280, 1000, 1080, 2000, 80000, 80001, 200000, 1000000, 3000200)
  Out i & ": " & French(i)
Next
' expect: 0: zéro
' expect: 1: un
' expect: 17: dix-sept
' expect: 21: vingt et un
' expect: 31: trente et un
' expect: 70: soixante-dix
' expect: 71: soixante et onze
' expect: 72: soixante-douze
' expect: 77: soixante-dix-sept
' expect: 80: quatre-vingts
' expect: 81: quatre-vingt-un
' expect: 90: quatre-vingt-dix
' expect: 91: quatre-vingt-onze
' expect: 99: quatre-vingt-dix-neuf
' expect: 100: cent
' expect: 101: cent un
' expect: 180: cent quatre-vingts
' expect: 200: deux cents
' expect: 201: deux cent un
' expect: 280: deux cent quatre-vingts
' expect: 1000: mille
' expect: 1080: mille quatre-vingts
' expect: 2000: deux mille
' expect: 80000: quatre-vingt mille
' expect: 80001: quatre-vingt mille un
' expect: 200000: deux cent mille
' expect: 1000000: un million
' expect: 3000200: trois millions deux cents

Dim romans : romans = "" : For Each i In Array(1, 4, 9, 14, 40, 90, 400, 1994, 2026, 3999) : romans = romans & Roman(i) & " " : Next : Out RTrim(romans)
' expect: I IV IX XIV XL XC CD MCMXCIV MMXXVI MMMCMXCIX
Out HumanBytes(512) & ", " & HumanBytes(1536) & ", " & HumanBytes(1048576) & ", " & HumanBytes(5368709120) & ", " & HumanBytes(1024 ^ 5 * 3)
' expect: 512 B, 1.5 KB, 1.0 MB, 5.0 GB, 3,072.0 TB
Out Slug("  Hello, World! -- Ünïcode & 2026 ")
' expect: hello-world-n-code-2026

' A long statement continued over lines, single-line Ifs with several
' statements on each side, and names in brackets.
Dim a, b, c : a = 3 : b = 4
If a > b Then c = "a" : a = a * 10 Else c = "b" : b = b * 10 : Rem both sides hold two statements
[the result] = Format( _
    "{0}:{1}:{2}", _
    Array( _
      c, _
      a + _
      b, _
      IIf(a < b, _
          "less", _
          "more") _
    ) _
  )
Out [the result]
' expect: b:43:less
[Global] = "bracketed" : If IsEmpty([Global]) Then Out "empty" Else Out [Global] & " " & TypeName([Global]) : Out "same line"
' expect: bracketed String
' expect: same line
WHILE lineCount < 100 : lineCount = lineCount + 10 : WEND
Out "lines " & lineCount
' expect: lines 103

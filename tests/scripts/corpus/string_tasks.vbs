' More string tasks in the published style: counting substrings, jewels
' and stones, unique and repeated characters, collapsing and squeezing runs,
' splitting at changes of character, stripping sets of characters and
' control codes, longest common prefix and substring, camel and snake case,
' command abbreviations, sorting with a custom comparator and isograms.
Option Explicit
Dim item, r, k

' Count non-overlapping occurrences of a substring
Function CountSub(s, subs)
  CountSub = (Len(s) - Len(Replace(s, subs, ""))) \ Len(subs)
End Function
Function CountSubLoop(s, subs)
  Dim p
  CountSubLoop = 0 : p = InStr(s, subs)
  Do While p > 0
    CountSubLoop = CountSubLoop + 1
    p = InStr(p + Len(subs), s, subs)
  Loop
End Function
Echo CountSub("the three truths", "th") & " " & CountSub("ababababab", "abab") & " " & CountSubLoop("ababababab", "abab") & " " & CountSubLoop("aaaa", "aa") & " " & CountSub("abc", "x")
' expect: 3 2 2 2 0

' Jewels and stones: how many stones are jewels (case matters)
Function Jewels(stones, jewelSet)
  Dim k2
  Jewels = 0
  For k2 = 1 To Len(stones)
    If InStr(1, jewelSet, Mid(stones, k2, 1), vbBinaryCompare) > 0 Then Jewels = Jewels + 1
  Next
End Function
Echo Jewels("aAAbbbb", "aA") & " " & Jewels("ZZ", "z")
' expect: 3 0

' First duplicated character, reported with both positions and its code in hex
Function FirstDuplicate(s)
  Dim seen, k2, ch
  Set seen = CreateObject("Scripting.Dictionary")
  For k2 = 1 To Len(s)
    ch = Mid(s, k2, 1)
    If seen.Exists(ch) Then
      FirstDuplicate = "'" & ch & "' (0x" & Hex(AscW(ch)) & ") at " & seen(ch) & " and " & k2
      Exit Function
    End If
    seen.Add ch, k2
  Next
  FirstDuplicate = "all unique"
End Function
For Each item In Array("", ".", "abcABC", "XYZ ZYX", "1234567890ABCDEFGHIJKLMN0PQRSTUVWXYZ")
  Echo "<" & item & "> " & Len(item) & ": " & FirstDuplicate(item)
Next
' and the first character that differs from the first one
Function FirstDifferent(s)
  Dim k2
  For k2 = 2 To Len(s)
    If Mid(s, k2, 1) <> Left(s, 1) Then FirstDifferent = "'" & Mid(s, k2, 1) & "' at " & k2 : Exit Function
  Next
  FirstDifferent = "all the same"
End Function
r = ""
For Each item In Array("", "   ", "2", "333", ".55", "tttTTT", "4444 444k")
  r = r & "<" & item & ">" & FirstDifferent(item) & "; "
Next
Echo Left(r, Len(r) - 2)
' expect: <> 0: all unique
' expect: <.> 1: all unique
' expect: <abcABC> 6: all unique
' expect: <XYZ ZYX> 7: 'Z' (0x5A) at 3 and 5
' expect: <1234567890ABCDEFGHIJKLMN0PQRSTUVWXYZ> 36: '0' (0x30) at 10 and 25
' expect: <>all the same; <   >all the same; <2>all the same; <333>all the same; <.55>'5' at 2; <tttTTT>'T' at 4; <4444 444k>' ' at 5

' Collapse runs of any character, squeeze runs of one chosen character
Function Collapse(s)
  Dim k2, res, ch
  For k2 = 1 To Len(s)
    ch = Mid(s, k2, 1)
    If ch <> Right(res, 1) Or res = "" Then res = res & ch
  Next
  Collapse = res
End Function
Function Squeeze(s, target)
  Dim k2, res, ch
  For k2 = 1 To Len(s)
    ch = Mid(s, k2, 1)
    If ch <> target Or Right(res, 1) <> target Then res = res & ch
  Next
  Squeeze = res
End Function
Echo "<<<" & Collapse("The better the 4-wheel drive, the further you'll be from help when ya get stuck!") & ">>>"
Echo "<<<" & Collapse("headmistressship") & ">>> <<<" & Squeeze("--- Abbey  Road ---", "-") & ">>> <<<" & Squeeze("--- Abbey  Road ---", " ") & ">>>"
' expect: <<<The beter the 4-whel drive, the further you'l be from help when ya get stuck!>>>
' expect: <<<headmistreship>>> <<<- Abbey  Road ->>> <<<--- Abbey Road --->>>

' Split a string wherever the character changes
Function SplitChanges(s)
  Dim k2, res
  If s = "" Then Exit Function
  res = Left(s, 1)
  For k2 = 2 To Len(s)
    If Mid(s, k2, 1) <> Mid(s, k2 - 1, 1) Then res = res & ", "
    res = res & Mid(s, k2, 1)
  Next
  SplitChanges = res
End Function
Echo SplitChanges("gHHH5YY++///\")
' expect: g, HHH, 5, YY, ++, ///, \

' Strip a set of characters, control codes, and extended characters
Function StripSet(s, chars)
  Dim k2
  StripSet = s
  For k2 = 1 To Len(chars)
    StripSet = Replace(StripSet, Mid(chars, k2, 1), "")
  Next
End Function
Function StripControl(s, alsoExtended)
  Dim k2, c, res
  For k2 = 1 To Len(s)
    c = AscW(Mid(s, k2, 1))
    If c < 0 Then c = c + 65536
    If c >= 32 And c <> 127 Then
      If Not alsoExtended Or c < 127 Then res = res & ChrW(c)
    End If
  Next
  StripControl = res
End Function
Echo StripSet("She was a soul stripper. She took my heart!", "aei")
Dim messy
messy = "a" & Chr(7) & "b" & vbTab & "c" & ChrW(233) & "d" & Chr(127) & "e" & ChrW(&H263A) & "f" & vbCrLf
Echo Len(messy) & " " & StripControl(messy, False) & " " & Len(StripControl(messy, False)) & " " & StripControl(messy, True)
' expect: Sh ws  soul strppr. Sh took my hrt!
' expect: 13 abcéde☺f 8 abcdef

' Longest common prefix and longest common substring
Function CommonPrefix(arr)
  Dim pfx, w
  If UBound(arr) < 0 Then Exit Function
  pfx = arr(0)
  For Each w In arr
    Do While Left(w, Len(pfx)) <> pfx
      pfx = Left(pfx, Len(pfx) - 1)
    Loop
  Next
  CommonPrefix = pfx
End Function
Function CommonSubstring(a, b)
  Dim i2, j2, table(), best, bestEnd
  ReDim table(Len(a), Len(b))
  best = 0 : bestEnd = 0
  For i2 = 1 To Len(a)
    For j2 = 1 To Len(b)
      If Mid(a, i2, 1) = Mid(b, j2, 1) Then
        table(i2, j2) = table(i2 - 1, j2 - 1) + 1
        If table(i2, j2) > best Then best = table(i2, j2) : bestEnd = i2
      End If
    Next
  Next
  CommonSubstring = Mid(a, bestEnd - best + 1, best)
End Function
Echo "[" & CommonPrefix(Array("interspecies", "interstellar", "interstate")) & "] [" & CommonPrefix(Array("throne", "dungeon")) & "] [" & CommonPrefix(Array("prefix", "prefix")) & "] [" & CommonPrefix(Array()) & "] [" & CommonPrefix(Array("", "a")) & "]"
Echo CommonSubstring("thisisatest", "testing123testing") & " " & CommonSubstring("ABABC", "BABCA") & " [" & CommonSubstring("abc", "xyz") & "]"
' expect: [inters] [] [prefix] [] []
' expect: test BABC []

' Camel case, snake case and kebab case from mixed input
Function Words(s)
  Dim re, m, res()
  Set re = New RegExp
  re.Global = True
  re.Pattern = "[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+"
  Dim n2 : n2 = -1
  ReDim res(-1 + 0)
  For Each m In re.Execute(s)
    n2 = n2 + 1
    ReDim Preserve res(n2)
    res(n2) = LCase(m.Value)
  Next
  Words = res
End Function
Function ToCamel(s)
  Dim w, res
  For Each w In Words(s)
    If res = "" Then res = w Else res = res & UCase(Left(w, 1)) & Mid(w, 2)
  Next
  ToCamel = res
End Function
Function ToSnake(s) : ToSnake = Join(Words(s), "_") : End Function
Function ToKebab(s) : ToKebab = Join(Words(s), "-") : End Function
For Each item In Array("snakeCase", "snake_case", "variable_10_case", "hello World", "  leading space", "XMLHttpRequest", "getHTTPResponseCode2")
  Echo Left("<" & item & ">" & Space(24), 24) & ToCamel(item) & " | " & ToSnake(item) & " | " & ToKebab(item)
Next
' expect: <snakeCase>             snakeCase | snake_case | snake-case
' expect: <snake_case>            snakeCase | snake_case | snake-case
' expect: <variable_10_case>      variable10Case | variable_10_case | variable-10-case
' expect: <hello World>           helloWorld | hello_world | hello-world
' expect: <  leading space>       leadingSpace | leading_space | leading-space
' expect: <XMLHttpRequest>        xmlHttpRequest | xml_http_request | xml-http-request
' expect: <getHTTPResponseCode2>  getHttpResponseCode2 | get_http_response_code_2 | get-http-response-code-2

' Command abbreviations: a word is a command if it starts with at least
' the capitalised part and is no longer than the whole command
Dim table
table = Split("add ALTer BAckup Bottom CAppend Change SCHANGE CInsert CLAst COMPress COpy COUnt COVerlay CURsor DELete CDelete Down DUPlicate Xedit EXPand EXTract Find NFind NFINDUp NFUp FIND")
Function Expand(w)
  Dim cmd, minLen, k2
  For Each cmd In table
    minLen = 0
    For k2 = 1 To Len(cmd)
      If Mid(cmd, k2, 1) = UCase(Mid(cmd, k2, 1)) Then minLen = k2 Else Exit For
    Next
    If Len(w) >= minLen And Len(w) <= Len(cmd) Then
      If StrComp(w, Left(cmd, Len(w)), vbTextCompare) = 0 Then Expand = UCase(cmd) : Exit Function
    End If
  Next
  Expand = "*error*"
End Function
r = ""
For Each item In Split("riG  ALT alter a  ba BOTT  cap chan SCH  ci cla  comp co cou  cov cur  del cd  Down dup  x exp  ext  F  nf nfindu  nfu  find  copies")
  If item <> "" Then r = r & Expand(item) & " "
Next
Echo RTrim(r)
' expect: *error* ALTER ALTER ADD BACKUP BOTTOM CAPPEND CHANGE *error* CINSERT CLAST COMPRESS COPY COUNT COVERLAY CURSOR DELETE CDELETE DOWN DUPLICATE XEDIT EXPAND EXTRACT FIND NFIND NFINDUP NFUP FIND *error*

' Sort with a custom comparator: longer first, then case-insensitive order
Function ByLengthThenText(a, b)
  If Len(a) <> Len(b) Then
    ByLengthThenText = Len(b) - Len(a)
  Else
    ByLengthThenText = StrComp(a, b, vbTextCompare)
  End If
End Function
Sub SortWith(arr, cmp)
  Dim i2, j2, t
  For i2 = 1 To UBound(arr)
    t = arr(i2) : j2 = i2 - 1
    Do While j2 >= 0
      If cmp(arr(j2), t) <= 0 Then Exit Do
      arr(j2 + 1) = arr(j2) : j2 = j2 - 1
    Loop
    arr(j2 + 1) = t
  Next
End Sub
Dim words2
words2 = Split("Here are some sample strings to be sorted")
SortWith words2, GetRef("ByLengthThenText")
Echo Join(words2, " ")
' expect: strings sample sorted Here some are be to

' Isograms and heterograms: every letter the same number of times
Function IsogramOrder(ByVal s)
  Dim counts, k2, ch, n3, v
  Set counts = CreateObject("Scripting.Dictionary")
  s = LCase(s)
  For k2 = 1 To Len(s)
    ch = Mid(s, k2, 1)
    If ch >= "a" And ch <= "z" Then counts(ch) = counts(ch) + 1
  Next
  n3 = -1
  For Each v In counts.Items
    If n3 = -1 Then n3 = v
    If v <> n3 Then IsogramOrder = 0 : Exit Function
  Next
  If n3 = -1 Then n3 = 0
  IsogramOrder = n3
End Function
r = ""
For Each item In Array("uncopyrightable", "Caucasus", "deed", "teammate", "abba", "Dermatoglyphics", "intestines", "hello", "")
  r = r & item & ":" & IsogramOrder(item) & " "
Next
Echo RTrim(r)
' expect: uncopyrightable:1 Caucasus:2 deed:2 teammate:2 abba:2 Dermatoglyphics:1 intestines:2 hello:0 :0

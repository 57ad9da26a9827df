' String functions on texts longer than a few characters, where the search
' and case mapping work eight characters at a time: matches at every offset,
' near the end, past the inline match list of Replace, and case mapping with
' non-ASCII letters at any position. Results are checked against plain
' character-by-character versions written in script.
Function SlowInStr(start, hay, needle)
  Dim i
  SlowInStr = 0
  For i = start To Len(hay) - Len(needle) + 1
    If Mid(hay, i, Len(needle)) = needle Then
      SlowInStr = i
      Exit Function
    End If
  Next
End Function
Function SlowReplace(text, find, repl, count)
  Dim i, out, done
  out = "" : i = 1 : done = 0
  Do While i <= Len(text)
    If done <> count And Mid(text, i, Len(find)) = find Then
      out = out & repl
      i = i + Len(find)
      done = done + 1
    Else
      out = out & Mid(text, i, 1)
      i = i + 1
    End If
  Loop
  SlowReplace = out
End Function
Function SlowUCase(text)
  Dim i, c, out
  out = ""
  For i = 1 To Len(text)
    c = AscW(Mid(text, i, 1))
    If c >= 97 And c <= 122 Then c = c - 32
    out = out & ChrW(c)
  Next
  SlowUCase = out
End Function

Dim hay, needles, n, start, bad, i, counts, c
hay = "abababcabcdabcdeabcdefabcdefgabcdefghXabcdefghiXYZab"
needles = Array("a", "ab", "abc", "abcdefghi", "XYZab", "ba", "Z", "b", "abcdefgh", "zz", "XYZabc")
bad = 0
For Each n In needles
  For start = 1 To Len(hay) + 1
    If InStr(start, hay, n) <> SlowInStr(start, hay, n) Then
      bad = bad + 1
      Echo "InStr(" & start & ", hay, " & n & ") = " & InStr(start, hay, n) & ", expected " & SlowInStr(start, hay, n)
    End If
  Next
Next
Echo "InStr mismatches: " & bad
' expect: InStr mismatches: 0

' One-character and longer finds, all or a limited number, replaced by
' shorter, equal and longer texts; 70 matches pass the inline list.
counts = Array(-1, 1, 3, 9, 40, 69, 70, 71)
bad = 0
For Each n In Array("a", "b", "ab", "cab", "X")
  For Each c In counts
    For Each i In Array("", "#", "<=>")
      If Replace(hay & String(70, "a") & hay, n, i, 1, c) <> SlowReplace(hay & String(70, "a") & hay, n, i, c) Then
        bad = bad + 1
        Echo "Replace(" & n & ", " & i & ", " & c & ") differs"
      End If
    Next
  Next
Next
Echo "Replace mismatches: " & bad
' expect: Replace mismatches: 0
Echo Replace("abcdefghijklmnop", "z", "y", 3) & " " & Replace(1234567890123.5, "3", "#") & " " & Replace("xaxbxcxdxexfxgxhxi", "x", "-", 2)
' expect: cdefghijklmnop 12#456789012#.5 a-b-c-d-e-f-g-h-i
Echo Len(Replace(String(1000, "x"), "x", "yz")) & " " & Replace(String(20, "a"), "a", "b", 1, 17)
' expect: 2000 bbbbbbbbbbbbbbbbbaaa

' Case mapping of ASCII texts of every length up to 20, and texts whose only
' non-ASCII letter lies beyond the first eight characters.
bad = 0
For i = 0 To 20
  n = Left("the Quick brown fox, 123 jumps", i)
  If UCase(n) <> SlowUCase(n) Then bad = bad + 1
  If LCase(UCase(n)) <> LCase(n) Then bad = bad + 1
Next
Echo "case mismatches: " & bad
' expect: case mismatches: 0
Echo UCase("abcdefghij" & ChrW(&H0161) & "klm") & " " & LCase("ABCDEFGHIJKLMNOP" & ChrW(&H0170))
' expect: ABCDEFGHIJŠKLM abcdefghijklmnopű
Echo UCase("ABCDEFGHIJ" & ChrW(&H00C9)) & " " & LCase("0123456789.,;:-+") & " " & UCase(CDbl("1234567890123"))
' expect: ABCDEFGHIJÉ 0123456789.,;:-+ 1234567890123

' Appending: to itself, numbers and Null, with the text kept by a copy.
Dim s, copy
s = "ab"
For i = 1 To 5
  s = s & s
Next
Echo Len(s) & " " & Right(s, 4)
' expect: 64 abab
copy = s
s = s & 12 & Null & True & 1.5
Echo Len(copy) & " " & Right(s, 11) & " " & Left(copy & "!", 3) & " " & Right(copy & "!", 3)
' expect: 64 ab12True1.5 aba ab!

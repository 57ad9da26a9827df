' UTF-8 and URL encoding in script: AscW (negative above &H7FFF), code
' points built from surrogate pairs, bytes as "%XX" with Hex, decoding with
' CLng("&H" & ...), and the built-in Escape/Unescape beside them.
Function CodeUnit(c)
  CodeUnit = AscW(c)
  If CodeUnit < 0 Then CodeUnit = CodeUnit + &H10000&
End Function

Function Utf8Bytes(s)
  ' returns an array of byte values
  Dim out(), n, i, cp, lo
  ReDim out(Len(s) * 4)
  n = 0 : i = 1
  Do While i <= Len(s)
    cp = CodeUnit(Mid(s, i, 1))
    If cp >= &HD800& And cp <= &HDBFF& And i < Len(s) Then
      lo = CodeUnit(Mid(s, i + 1, 1))
      cp = &H10000 + (cp - &HD800&) * &H400& + (lo - &HDC00&)
      i = i + 1
    End If
    Select Case True
      Case cp <= &H7F
        out(n) = cp : n = n + 1
      Case cp <= &H7FF
        out(n) = &HC0 Or (cp \ &H40) : out(n + 1) = &H80 Or (cp And &H3F) : n = n + 2
      Case cp <= &HFFFF&
        out(n) = &HE0 Or (cp \ &H1000) : out(n + 1) = &H80 Or ((cp \ &H40) And &H3F)
        out(n + 2) = &H80 Or (cp And &H3F) : n = n + 3
      Case Else
        out(n) = &HF0 Or (cp \ &H40000) : out(n + 1) = &H80 Or ((cp \ &H1000&) And &H3F)
        out(n + 2) = &H80 Or ((cp \ &H40) And &H3F) : out(n + 3) = &H80 Or (cp And &H3F) : n = n + 4
    End Select
    i = i + 1
  Loop
  If n = 0 Then Utf8Bytes = Array() : Exit Function
  ReDim Preserve out(n - 1)
  Utf8Bytes = out
End Function

Function UrlEncode(s)
  Dim b, r, safe
  safe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~"
  For Each b In Utf8Bytes(s)
    If InStr(1, safe, Chr(b), vbBinaryCompare) > 0 Then
      r = r & Chr(b)
    ElseIf b = 32 Then
      r = r & "+"
    Else
      r = r & "%" & Right("0" & Hex(b), 2)
    End If
  Next
  UrlEncode = r
End Function

Function UrlDecode(s)
  Dim i, c, bytes(), n, r, cp, need
  ReDim bytes(Len(s))
  n = 0 : i = 1
  Do While i <= Len(s)
    c = Mid(s, i, 1)
    If c = "%" Then
      bytes(n) = CLng("&H" & Mid(s, i + 1, 2)) : i = i + 3
    ElseIf c = "+" Then
      bytes(n) = 32 : i = i + 1
    Else
      bytes(n) = AscW(c) : i = i + 1
    End If
    n = n + 1
  Loop
  i = 0
  Do While i < n
    Select Case True
      Case bytes(i) < &H80 : cp = bytes(i) : need = 0
      Case bytes(i) < &HE0 : cp = bytes(i) And &H1F : need = 1
      Case bytes(i) < &HF0 : cp = bytes(i) And &HF : need = 2
      Case Else : cp = bytes(i) And 7 : need = 3
    End Select
    Do While need > 0
      i = i + 1 : need = need - 1
      cp = cp * 64 + (bytes(i) And &H3F)
    Loop
    If cp >= &H10000 Then
      cp = cp - &H10000
      r = r & ChrW(&HD800& + cp \ &H400) & ChrW(&HDC00& + (cp And &H3FF))
    Else
      r = r & ChrW(cp)
    End If
    i = i + 1
  Loop
  UrlDecode = r
End Function

Function HexBytes(arr)
  Dim b, r
  For Each b In arr : r = r & Right("0" & Hex(b), 2) & " " : Next
  HexBytes = Trim(r)
End Function

Dim euro, smile, text
euro = ChrW(&H20AC)
smile = ChrW(&HD83D) & ChrW(&HDE00)
text = "a b&c=d/é" & euro & smile & "~"
Echo HexBytes(Utf8Bytes("é" & euro & smile)) & " | " & AscW(euro) & " " & AscW(ChrW(&HD83D)) & " " & CodeUnit(ChrW(&HFFFF))
' expect: C3 A9 E2 82 AC F0 9F 98 80 | 8364 -10179 65535
Echo UrlEncode(text)
' expect: a+b%26c%3Dd%2F%C3%A9%E2%82%AC%F0%9F%98%80~
Echo (UrlDecode(UrlEncode(text)) = text) & " " & Len(UrlDecode(UrlEncode(text))) & " " & UBound(Utf8Bytes(""))
' expect: True 13 -1
Echo Escape("a b+é" & euro & "@*_-./") & " " & (Unescape(Escape(text)) = text) & " " & Unescape("%u20ac%41%zz%4")
' expect: a%20b+%E9%u20AC@*_-./ True €A%zz%4

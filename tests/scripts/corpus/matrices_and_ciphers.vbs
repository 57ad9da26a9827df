' Matrix product and transpose on 2-D arrays, a 3-D array, Pascal's triangle
' in a ReDim Preserve'd array of arrays, permutations, anagram groups and
' word counts in Dictionaries, RegExp SubMatches, run-length coding and
' Caesar/Vigenere ciphers (Mod of negatives).

Function MatMul(a, b)
  Dim r(), i, j, k, s
  ReDim r(UBound(a, 1), UBound(b, 2))
  For i = 0 To UBound(a, 1)
    For j = 0 To UBound(b, 2)
      s = 0
      For k = 0 To UBound(a, 2) : s = s + a(i, k) * b(k, j) : Next
      r(i, j) = s
    Next
  Next
  MatMul = r
End Function
Function Transpose(a)
  Dim r(), i, j
  ReDim r(UBound(a, 2), UBound(a, 1))
  For i = 0 To UBound(a, 1)
    For j = 0 To UBound(a, 2) : r(j, i) = a(i, j) : Next
  Next
  Transpose = r
End Function
Function MatStr(m)
  Dim i, j, s
  For i = LBound(m, 1) To UBound(m, 1)
    If i > LBound(m, 1) Then s = s & "; "
    For j = LBound(m, 2) To UBound(m, 2)
      If j > LBound(m, 2) Then s = s & " "
      s = s & m(i, j)
    Next
  Next
  MatStr = s
End Function
Dim ma(1, 2), mb(2, 1), i, j, k
For i = 0 To 1 : For j = 0 To 2 : ma(i, j) = i * 3 + j + 1 : Next : Next
For i = 0 To 2 : For j = 0 To 1 : mb(i, j) = (i + 1) * (j + 2) - 1 : Next : Next
Echo MatStr(ma) & " | " & MatStr(mb)
' expect: 1 2 3; 4 5 6 | 1 2; 3 5; 5 8
Echo MatStr(MatMul(ma, mb))
' expect: 22 36; 49 81
Echo MatStr(Transpose(ma))
' expect: 1 4; 2 5; 3 6
Echo MatStr(MatMul(Transpose(mb), Transpose(ma)))
' expect: 22 49; 36 81
Dim cube(2, 3, 4)
For i = 0 To 2 : For j = 0 To 3 : For k = 0 To 4 : cube(i, j, k) = i * 100 + j * 10 + k : Next : Next : Next
Echo cube(2, 3, 4) & " " & cube(1, 2, 3) & " " & UBound(cube, 3) & " " & UBound(cube)
' expect: 234 123 4 2

Dim rows(), r, c, ln
ReDim rows(0)
rows(0) = Array(1)
For r = 1 To 10
  ReDim Preserve rows(r)
  Dim prev, cur()
  prev = rows(r - 1)
  ReDim cur(r)
  cur(0) = 1 : cur(r) = 1
  For c = 1 To r - 1 : cur(c) = prev(c - 1) + prev(c) : Next
  rows(r) = cur
Next
Echo Join(rows(4), " ")
' expect: 1 4 6 4 1
Echo Join(rows(10), " ")
' expect: 1 10 45 120 210 252 210 120 45 10 1
Echo UBound(rows) & " " & UBound(rows(7))
' expect: 10 7

Dim perms
Sub Permute(prefix, rest)
  Dim i
  If Len(rest) = 0 Then perms(prefix) = Empty : Exit Sub
  For i = 1 To Len(rest)
    Permute prefix & Mid(rest, i, 1), Left(rest, i - 1) & Mid(rest, i + 1)
  Next
End Sub
Set perms = CreateObject("Scripting.Dictionary")
Permute "", "abcd"
Echo perms.Count & " " & Join(perms.Keys, " ")
' expect: 24 abcd abdc acbd acdb adbc adcb bacd badc bcad bcda bdac bdca cabd cadb cbad cbda cdab cdba dabc dacb dbac dbca dcab dcba
perms.RemoveAll
Permute "", "aabb"
Echo perms.Count & " " & Join(perms.Keys, " ")
' expect: 6 aabb abab abba baab baba bbaa

Function SortChars(s)
  Dim a(), i, j, t
  ReDim a(Len(s) - 1)
  For i = 1 To Len(s) : a(i - 1) = Mid(s, i, 1) : Next
  For i = 1 To UBound(a)
    t = a(i) : j = i - 1
    Do While j >= 0
      If a(j) <= t Then Exit Do
      a(j + 1) = a(j) : j = j - 1
    Loop
    a(j + 1) = t
  Next
  SortChars = Join(a, "")
End Function
Dim groups, w, key, out
Set groups = CreateObject("Scripting.Dictionary")
For Each w In Split("listen silent enlist google elgoog inlets banana tinsel abc cab bca xyz")
  key = SortChars(w)
  If groups.Exists(key) Then groups(key) = groups(key) & "," & w Else groups.Add key, w
Next
out = ""
For Each key In groups
  If InStr(groups(key), ",") > 0 Then out = out & "[" & groups(key) & "]"
Next
Echo out
' expect: [listen,silent,enlist,inlets,tinsel][google,elgoog][abc,cab,bca]
Echo groups.Count & " " & groups.Item("eilnst")
' expect: 5 listen,silent,enlist,inlets,tinsel

Dim re, ms, mt, freq, text
text = "The quick brown fox. The lazy dog! the FOX jumps; quick, quick: dog's day."
Set re = New RegExp
re.Pattern = "([a-z]+)('s)?"
re.Global = True
re.IgnoreCase = True
Set ms = re.Execute(text)
Set freq = CreateObject("Scripting.Dictionary")
freq.CompareMode = vbTextCompare
For Each mt In ms
  w = mt.SubMatches(0)
  freq(w) = freq(w) + 1
Next
out = ""
For Each key In freq.Keys
  out = out & key & ":" & freq(key) & " "
Next
Echo ms.Count & " " & RTrim(out)
' expect: 14 The:3 quick:3 brown:1 fox:2 lazy:1 dog:2 jumps:1 day:1
Echo ms(12).Value & "|" & ms(12).SubMatches(1) & "|" & IsEmpty(ms(0).SubMatches(1)) & "|" & ms(12).FirstIndex & "|" & ms(12).Length
' expect: dog's|'s|True|64|5

Function RLEncode(s)
  Dim i, c, n, r
  i = 1
  Do While i <= Len(s)
    c = Mid(s, i, 1) : n = 1
    Do While i + n <= Len(s)
      If Mid(s, i + n, 1) <> c Then Exit Do
      n = n + 1
    Loop
    r = r & n & c
    i = i + n
  Loop
  RLEncode = r
End Function
Function RLDecode(s)
  Dim re2, m, r
  Set re2 = New RegExp
  re2.Pattern = "(\d+)(\D)"
  re2.Global = True
  For Each m In re2.Execute(s)
    r = r & String(CInt(m.SubMatches(0)), m.SubMatches(1))
  Next
  RLDecode = r
End Function
Dim rl
rl = RLEncode("WWWWWWWWWWWWBWWWWWWWWWWWWBBBWWWWWWWWWWWWWWWWWWWWWWWWBWWWWWWWWWWWWWW")
Echo rl
' expect: 12W1B12W3B24W1B14W
Echo Len(RLDecode(rl)) & " " & (RLDecode(rl) = "WWWWWWWWWWWWBWWWWWWWWWWWWBBBWWWWWWWWWWWWWWWWWWWWWWWWBWWWWWWWWWWWWWW")
' expect: 67 True

Function Caesar(s, k)
  Dim i, ch, code, r, base
  For i = 1 To Len(s)
    ch = Mid(s, i, 1) : code = Asc(ch)
    If ch >= "A" And ch <= "Z" Then
      base = 65
    ElseIf ch >= "a" And ch <= "z" Then
      base = 97
    Else
      base = 0
    End If
    If base > 0 Then ch = Chr(((code - base + k) Mod 26 + 26) Mod 26 + base)
    r = r & ch
  Next
  Caesar = r
End Function
Echo Caesar("The Quick Brown Fox Jumps Over The Lazy Dog.", 13)
' expect: Gur Dhvpx Oebja Sbk Whzcf Bire Gur Ynml Qbt.
Echo Caesar(Caesar("Hello, World", -3), 3) & " " & Caesar("abcxyz", -27) & " " & (-7 Mod 26) & " " & (7 Mod -26) & " " & (-7 Mod -26)
' expect: Hello, World zabwxy -7 7 -7

Function Vigenere(s, key, dir)
  Dim i, j, ch, r, shift
  j = 0
  For i = 1 To Len(s)
    ch = UCase(Mid(s, i, 1))
    If ch >= "A" And ch <= "Z" Then
      shift = Asc(Mid(key, (j Mod Len(key)) + 1, 1)) - 65
      r = r & Chr(((Asc(ch) - 65 + dir * shift) Mod 26 + 26) Mod 26 + 65)
      j = j + 1
    End If
  Next
  Vigenere = r
End Function
Dim enc
enc = Vigenere("Beware the Jabberwock, my son! The jaws that bite, the claws that catch!", "VIGENERECIPHER", 1)
Echo enc
' expect: WMCEEIKLGRPIFVMEUGXQPWQVIOIAVEYXUEKFKBTALVXTGAFXYEVKPAGY
Echo Vigenere(enc, "VIGENERECIPHER", -1)
' expect: BEWARETHEJABBERWOCKMYSONTHEJAWSTHATBITETHECLAWSTHATCATCH

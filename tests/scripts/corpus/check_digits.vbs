' Identifier checks and small codes as task solutions write them: IBAN by
' chunked mod 97, ISIN through Luhn, CUSIP, SEDOL, the Damm and Verhoeff
' tables, ISBN-10 and UPC-A, then Jaro similarity, Morse code through a
' Dictionary and the rail-fence cipher.
Option Explicit

Const ALNUM = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
Function CharValue(ch)
  ' 0-9 keep their value, A-Z count from 10; anything else is -1
  CharValue = InStr(ALNUM, UCase(ch)) - 1
End Function
Dim item, r

' IBAN: rearrange, expand letters, then mod 97 a few digits at a time
Function IbanValid(ByVal s)
  Dim k, digits, rest, v
  s = UCase(Replace(s, " ", ""))
  IbanValid = False
  If Len(s) < 5 Then Exit Function
  s = Mid(s, 5) & Left(s, 4)
  For k = 1 To Len(s)
    v = CharValue(Mid(s, k, 1))
    If v < 0 Then Exit Function
    digits = digits & v
  Next
  rest = 0
  For k = 1 To Len(digits) Step 7
    rest = CLng(rest & Mid(digits, k, 7)) Mod 97
  Next
  IbanValid = (rest = 1)
End Function
For Each item In Array("GB82 WEST 1234 5698 7654 32", "GB82 TEST 1234 5698 7654 32", "DE89 3704 0044 0532 0130 00", "gb82west12345698765432", "GB82-WEST")
  Echo item & ": " & IbanValid(item)
Next
' expect: GB82 WEST 1234 5698 7654 32: True
' expect: GB82 TEST 1234 5698 7654 32: False
' expect: DE89 3704 0044 0532 0130 00: True
' expect: gb82west12345698765432: True
' expect: GB82-WEST: False

' Luhn over a digit string, then ISIN = letters expanded + Luhn
Function LuhnOk(digits)
  Dim k, d, total, dbl
  total = 0 : dbl = False
  For k = Len(digits) To 1 Step -1
    d = CInt(Mid(digits, k, 1))
    If dbl Then
      d = d * 2
      If d > 9 Then d = d - 9
    End If
    total = total + d
    dbl = Not dbl
  Next
  LuhnOk = (total Mod 10 = 0)
End Function
Function IsinValid(s)
  Dim k, digits
  IsinValid = False
  If Len(s) <> 12 Then Exit Function
  If CharValue(Mid(s, 1, 1)) < 10 Or CharValue(Mid(s, 2, 1)) < 10 Then Exit Function
  If CharValue(Right(s, 1)) < 0 Or CharValue(Right(s, 1)) > 9 Then Exit Function
  For k = 1 To 12
    If CharValue(Mid(s, k, 1)) < 0 Then Exit Function
    digits = digits & CharValue(Mid(s, k, 1))
  Next
  IsinValid = LuhnOk(digits)
End Function
r = ""
For Each item In Array("US0378331005", "US0373831005", "U50378331005", "US03378331005", "AU0000XVGZA3", "AU0000VXGZA3", "FR0000988040")
  r = r & item & "=" & IsinValid(item) & " "
Next
Echo RTrim(r)
' expect: US0378331005=True US0373831005=False U50378331005=False US03378331005=False AU0000XVGZA3=True AU0000VXGZA3=True FR0000988040=True

' CUSIP: eight characters weighted 1,2 with * @ # after the letters
Function CusipCheck(s)
  Dim k, ch, v, total
  total = 0
  For k = 1 To 8
    ch = Mid(s, k, 1)
    Select Case ch
      Case "*" : v = 36
      Case "@" : v = 37
      Case "#" : v = 38
      Case Else : v = CharValue(ch)
    End Select
    If k Mod 2 = 0 Then v = v * 2
    total = total + v \ 10 + v Mod 10
  Next
  CusipCheck = (10 - total Mod 10) Mod 10
End Function
r = ""
For Each item In Array("037833100", "17275R102", "38259P508", "594918104", "68389X106", "68389X105")
  r = r & item & "=" & (CusipCheck(item) = CInt(Right(item, 1))) & " "
Next
Echo RTrim(r)
' expect: 037833100=True 17275R102=True 38259P508=True 594918104=True 68389X106=False 68389X105=True

' SEDOL: weights 1 3 1 7 3 9, vowels are not allowed
Function SedolCheck(s)
  Dim weights, k, total, ch
  weights = Array(1, 3, 1, 7, 3, 9)
  If Len(s) <> 6 Then SedolCheck = "bad length" : Exit Function
  total = 0
  For k = 1 To 6
    ch = UCase(Mid(s, k, 1))
    If InStr("AEIOU", ch) > 0 Or CharValue(ch) < 0 Then SedolCheck = "bad character " & ch : Exit Function
    total = total + CharValue(ch) * weights(k - 1)
  Next
  SedolCheck = s & ((10 - total Mod 10) Mod 10)
End Function
r = ""
For Each item In Array("710889", "B0YBKJ", "406566", "B0YBLH", "228276", "B0YBKL", "557910", "B0YBKR", "585284", "B0YBKT", "B00030")
  r = r & SedolCheck(item) & " "
Next
Echo RTrim(r)
Echo SedolCheck("B0YBKA") & " | " & SedolCheck("12345")
' expect: 7108899 B0YBKJ7 4065663 B0YBLH2 2282765 B0YBKL9 5579107 B0YBKR5 5852842 B0YBKT7 B000300
' expect: bad character A | bad length

' Damm: one quasigroup table held as strings
Dim damm
damm = Array("0317598642", "7092154863", "4206871359", "1750983426", "6123045978", _
             "3674209581", "5869720134", "8945362017", "9438617205", "2581436790")
Function DammOk(s)
  Dim k, interim
  interim = 0
  For k = 1 To Len(s)
    interim = CInt(Mid(damm(interim), CInt(Mid(s, k, 1)) + 1, 1))
  Next
  DammOk = (interim = 0)
End Function
r = ""
For Each item In Array("5724", "5727", "112946", "112949")
  r = r & item & "=" & DammOk(item) & " "
Next
Echo RTrim(r)
' expect: 5724=True 5727=False 112946=True 112949=False

' Verhoeff: multiplication and permutation tables of the dihedral group D5
Dim vd(9, 9), vp(7, 9), vinv, k1, k2
Sub FillRow(tbl, rowIndex, text)
  Dim c
  For c = 0 To 9 : tbl(rowIndex, c) = CInt(Mid(text, c + 1, 1)) : Next
End Sub
Dim dRows, pRows
dRows = Array("0123456789", "1234067895", "2340178956", "3401289567", "4012395678", _
              "5987604321", "6598710432", "7659821043", "8765932104", "9876543210")
pRows = Array("0123456789", "1576283094", "5803796142", "8916043527", "9453126870", _
              "4286573901", "2793806415", "7046913258")
For k1 = 0 To 9 : FillRow vd, k1, dRows(k1) : Next
For k1 = 0 To 7 : FillRow vp, k1, pRows(k1) : Next
vinv = Array(0, 4, 3, 2, 1, 5, 6, 7, 8, 9)
Function VerhoeffDigit(s)
  Dim c, k, n
  c = 0 : n = 1
  For k = Len(s) To 1 Step -1
    c = vd(c, vp(n Mod 8, CInt(Mid(s, k, 1))))
    n = n + 1
  Next
  VerhoeffDigit = vinv(c)
End Function
Function VerhoeffOk(s)
  Dim c, k, n
  c = 0 : n = 0
  For k = Len(s) To 1 Step -1
    c = vd(c, vp(n Mod 8, CInt(Mid(s, k, 1))))
    n = n + 1
  Next
  VerhoeffOk = (c = 0)
End Function
r = ""
For Each item In Array("236", "12345", "123456789012")
  r = r & item & ":" & VerhoeffDigit(item) & "/" & VerhoeffOk(item & VerhoeffDigit(item)) & "/" & VerhoeffOk(item & ((VerhoeffDigit(item) + 1) Mod 10)) & " "
Next
Echo RTrim(r)
' expect: 236:3/True/False 12345:1/True/False 123456789012:0/True/False

' ISBN-10 (weights 10..1, X is ten) and UPC-A (odd positions times 3)
Function Isbn10Ok(ByVal s)
  Dim k, total, ch, v
  s = Replace(s, "-", "")
  If Len(s) <> 10 Then Isbn10Ok = False : Exit Function
  total = 0
  For k = 1 To 10
    ch = UCase(Mid(s, k, 1))
    If ch = "X" And k = 10 Then v = 10 Else v = CharValue(ch)
    If v < 0 Or v > 10 Then Isbn10Ok = False : Exit Function
    total = total + v * (11 - k)
  Next
  Isbn10Ok = (total Mod 11 = 0)
End Function
Function UpcOk(s)
  Dim k, total
  total = 0
  For k = 1 To 12
    If k Mod 2 = 1 Then total = total + 3 * CInt(Mid(s, k, 1)) Else total = total + CInt(Mid(s, k, 1))
  Next
  UpcOk = (total Mod 10 = 0)
End Function
Echo Isbn10Ok("0-306-40615-2") & " " & Isbn10Ok("0-306-40615-3") & " " & Isbn10Ok("0-8044-2957-X") & " " & UpcOk("036000291452") & " " & UpcOk("036000291453") & " " & UpcOk("012345678905")
' expect: True False True True False True

' Jaro similarity
Function Jaro(s1, s2)
  Dim l1, l2, window, m1(), m2(), matches, k, j, lo, hi, transp, p
  l1 = Len(s1) : l2 = Len(s2)
  If l1 = 0 And l2 = 0 Then Jaro = 1 : Exit Function
  window = Int(IIfMax(l1, l2) / 2) - 1
  If window < 0 Then window = 0
  ReDim m1(l1), m2(l2)
  matches = 0
  For k = 1 To l1
    lo = k - window : If lo < 1 Then lo = 1
    hi = k + window : If hi > l2 Then hi = l2
    For j = lo To hi
      If Not m2(j) Then
        If Mid(s1, k, 1) = Mid(s2, j, 1) Then
          m1(k) = True : m2(j) = True : matches = matches + 1
          Exit For
        End If
      End If
    Next
  Next
  If matches = 0 Then Jaro = 0 : Exit Function
  transp = 0 : p = 1
  For k = 1 To l1
    If m1(k) Then
      Do While Not m2(p) : p = p + 1 : Loop
      If Mid(s1, k, 1) <> Mid(s2, p, 1) Then transp = transp + 1
      p = p + 1
    End If
  Next
  Jaro = (matches / l1 + matches / l2 + (matches - transp / 2) / matches) / 3
End Function
Function IIfMax(a, b) : If a > b Then IIfMax = a Else IIfMax = b
End Function
Echo Jaro("MARTHA", "MARHTA") & " " & Jaro("DIXON", "DICKSONX") & " " & Jaro("JELLYFISH", "SMELLYFISH") & " " & Jaro("", "") & " " & Jaro("abc", "xyz")
' expect: 0.944444444444445 0.766666666666667 0.896296296296296 1 0

' Morse code both ways
Dim morse, back, letters, codes, k
letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
codes = Split(".- -... -.-. -.. . ..-. --. .... .. .--- -.- .-.. -- -. --- .--. --.- .-. ... - ..- ...- .-- -..- -.-- --.. ----- .---- ..--- ...-- ....- ..... -.... --... ---.. ----.")
Set morse = CreateObject("Scripting.Dictionary")
Set back = CreateObject("Scripting.Dictionary")
For k = 1 To Len(letters)
  morse.Add Mid(letters, k, 1), codes(k - 1)
  back.Add codes(k - 1), Mid(letters, k, 1)
Next
Function ToMorse(t)
  Dim words, w, k, res, parts
  For Each w In Split(UCase(t), " ")
    parts = ""
    For k = 1 To Len(w)
      If morse.Exists(Mid(w, k, 1)) Then parts = parts & " " & morse(Mid(w, k, 1))
    Next
    res = res & " / " & Mid(parts, 2)
  Next
  ToMorse = Mid(res, 4)
End Function
Function FromMorse(t)
  Dim w, c, res
  For Each w In Split(t, " / ")
    For Each c In Split(w, " ")
      If back.Exists(c) Then res = res & back(c) Else res = res & "?"
    Next
    res = res & " "
  Next
  FromMorse = RTrim(res)
End Function
Dim mc
mc = ToMorse("SOS Titanic 1912")
Echo mc
Echo FromMorse(mc) & " | " & FromMorse("... --- ...---")
' expect: ... --- ... / - .. - .- -. .. -.-. / .---- ----. .---- ..---
' expect: SOS TITANIC 1912 | SO?

' Rail fence cipher with three rails
Function RailEncode(t, rails)
  Dim rowsOut(), k, rw, dirn
  ReDim rowsOut(rails - 1)
  rw = 0 : dirn = 1
  For k = 1 To Len(t)
    rowsOut(rw) = rowsOut(rw) & Mid(t, k, 1)
    If rw = 0 Then dirn = 1
    If rw = rails - 1 Then dirn = -1
    rw = rw + dirn
  Next
  RailEncode = Join(rowsOut, "")
End Function
Function RailDecode(t, rails)
  Dim pattern(), k, rw, dirn, counts(), starts(), pos, res, taken()
  ReDim pattern(Len(t)), counts(rails - 1), starts(rails - 1), taken(rails - 1)
  rw = 0 : dirn = 1
  For k = 1 To Len(t)
    pattern(k) = rw : counts(rw) = counts(rw) + 1
    If rw = 0 Then dirn = 1
    If rw = rails - 1 Then dirn = -1
    rw = rw + dirn
  Next
  pos = 1
  For rw = 0 To rails - 1 : starts(rw) = pos : pos = pos + counts(rw) : taken(rw) = 0 : Next
  For k = 1 To Len(t)
    rw = pattern(k)
    res = res & Mid(t, starts(rw) + taken(rw), 1)
    taken(rw) = taken(rw) + 1
  Next
  RailDecode = res
End Function
Dim rf
rf = RailEncode("WEAREDISCOVEREDFLEEATONCE", 3)
Echo rf & " " & RailDecode(rf, 3) & " " & (RailDecode(RailEncode("Hello, World!", 4), 4) = "Hello, World!")
' expect: WECRLTEERDSOEEFEAOCAIVDEN WEAREDISCOVEREDFLEEATONCE True

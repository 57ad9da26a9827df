' Number puzzles done the way published task solutions do them: big
' numbers as digit strings (factorial of 100, Fibonacci 500), Roman numerals
' both ways, Towers of Hanoi, a Boolean sieve, Ackermann, edit distance,
' longest common subsequence, 100 doors and Collatz lengths.

' Big numbers kept as decimal digit strings
Function BigAdd(a, b)
  Dim i, carry, d, r, la, lb
  la = Len(a) : lb = Len(b)
  If la < lb Then a = String(lb - la, "0") & a Else b = String(la - lb, "0") & b
  carry = 0
  For i = Len(a) To 1 Step -1
    d = CInt(Mid(a, i, 1)) + CInt(Mid(b, i, 1)) + carry
    r = CStr(d Mod 10) & r
    carry = d \ 10
  Next
  If carry > 0 Then r = carry & r
  BigAdd = r
End Function

Function BigMulSmall(a, m)
  Dim i, carry, d, r
  carry = 0
  For i = Len(a) To 1 Step -1
    d = CLng(Mid(a, i, 1)) * m + carry
    r = (d Mod 10) & r
    carry = d \ 10
  Next
  Do While carry > 0
    r = (carry Mod 10) & r
    carry = carry \ 10
  Loop
  BigMulSmall = r
End Function

Dim f, k
f = "1"
For k = 2 To 100 : f = BigMulSmall(f, k) : Next
Echo Len(f)
' expect: 158
Echo Left(f, 30)
' expect: 933262154439441526816992388562
Echo Right(f, 30)
' expect: 916864000000000000000000000000

Dim fa, fb, ft
fa = "0" : fb = "1"
For k = 2 To 500
  ft = BigAdd(fa, fb) : fa = fb : fb = ft
Next
Echo fb
' expect: 139423224561697880139724382870407283950070256587697307264108962948325571622863290691557658876222521294125

Function ToRoman(ByVal n)
  Dim vals, syms, i, r
  vals = Array(1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1)
  syms = Split("M CM D CD C XC L XL X IX V IV I")
  For i = 0 To UBound(vals)
    Do While n >= vals(i)
      r = r & syms(i) : n = n - vals(i)
    Loop
  Next
  ToRoman = r
End Function

Function FromRoman(s)
  Dim i, v, nxt, total
  total = 0
  For i = 1 To Len(s)
    v = RomanDigit(Mid(s, i, 1))
    If i < Len(s) Then nxt = RomanDigit(Mid(s, i + 1, 1)) Else nxt = 0
    If v < nxt Then total = total - v Else total = total + v
  Next
  FromRoman = total
End Function

Function RomanDigit(c)
  Select Case UCase(c)
    Case "I": RomanDigit = 1
    Case "V": RomanDigit = 5
    Case "X": RomanDigit = 10
    Case "L": RomanDigit = 50
    Case "C": RomanDigit = 100
    Case "D": RomanDigit = 500
    Case "M": RomanDigit = 1000
    Case Else: RomanDigit = 0
  End Select
End Function

Dim rn, line
line = ""
For Each rn In Array(1990, 2008, 1666, 3999, 4, 14, 444)
  line = line & rn & "=" & ToRoman(rn) & " "
Next
Echo RTrim(line)
' expect: 1990=MCMXC 2008=MMVIII 1666=MDCLXVI 3999=MMMCMXCIX 4=IV 14=XIV 444=CDXLIV
Echo FromRoman("MCMXC") + FromRoman("mmviii") + FromRoman("MDCLXVI")
' expect: 5664
Dim okAll : okAll = True
For k = 1 To 3999
  If FromRoman(ToRoman(k)) <> k Then okAll = False
Next
Echo okAll
' expect: True

Dim moves, hlog
Sub Hanoi(n, src, dst, via)
  If n = 0 Then Exit Sub
  Hanoi n - 1, src, via, dst
  moves = moves + 1
  If moves <= 4 Then hlog = hlog & src & dst & " "
  Hanoi n - 1, via, dst, src
End Sub
moves = 0
Hanoi 10, "A", "C", "B"
Echo moves & " " & Trim(hlog)
' expect: 1023 AB AC BC AB

Dim sieve(1000), p, m, cnt, last
For p = 2 To 1000 : sieve(p) = True : Next
For p = 2 To 31
  If sieve(p) Then
    For m = p * p To 1000 Step p : sieve(m) = False : Next
  End If
Next
cnt = 0
For p = 2 To 1000
  If sieve(p) Then cnt = cnt + 1 : last = p
Next
Echo cnt & " " & last & " " & TypeName(sieve(4)) & " " & TypeName(sieve(0))
' expect: 168 997 Boolean Empty

Function Ack(m, n)
  If m = 0 Then
    Ack = n + 1
  ElseIf n = 0 Then
    Ack = Ack(m - 1, 1)
  Else
    Ack = Ack(m - 1, Ack(m, n - 1))
  End If
End Function
Echo Ack(0, 0) & " " & Ack(1, 2) & " " & Ack(2, 3) & " " & Ack(3, 3)
' expect: 1 4 9 61

Function Levenshtein(s, t)
  Dim d(), i, j, cost, a, b, c
  ReDim d(Len(s), Len(t))
  For i = 0 To Len(s) : d(i, 0) = i : Next
  For j = 0 To Len(t) : d(0, j) = j : Next
  For i = 1 To Len(s)
    For j = 1 To Len(t)
      If Mid(s, i, 1) = Mid(t, j, 1) Then cost = 0 Else cost = 1
      a = d(i - 1, j) + 1 : b = d(i, j - 1) + 1 : c = d(i - 1, j - 1) + cost
      If b < a Then a = b
      If c < a Then a = c
      d(i, j) = a
    Next
  Next
  Levenshtein = d(Len(s), Len(t))
End Function
Echo Levenshtein("kitten", "sitting") & " " & Levenshtein("rosettacode", "raisethysword") & " " & Levenshtein("", "abc") & " " & Levenshtein("same", "same")
' expect: 3 8 3 0

Function LCS(a, b)
  Dim L(), i, j, r
  ReDim L(Len(a), Len(b))
  For i = Len(a) - 1 To 0 Step -1
    For j = Len(b) - 1 To 0 Step -1
      If Mid(a, i + 1, 1) = Mid(b, j + 1, 1) Then
        L(i, j) = L(i + 1, j + 1) + 1
      ElseIf L(i + 1, j) >= L(i, j + 1) Then
        L(i, j) = L(i + 1, j)
      Else
        L(i, j) = L(i, j + 1)
      End If
    Next
  Next
  i = 0 : j = 0
  Do While i < Len(a) And j < Len(b)
    If Mid(a, i + 1, 1) = Mid(b, j + 1, 1) Then
      r = r & Mid(a, i + 1, 1) : i = i + 1 : j = j + 1
    ElseIf L(i + 1, j) >= L(i, j + 1) Then
      i = i + 1
    Else
      j = j + 1
    End If
  Loop
  LCS = r
End Function
Echo LCS("thisisatest", "testing123testing") & " " & LCS("1234", "1224533324")
' expect: tsitest 1234

Dim doors(100), pass, open
For pass = 1 To 100
  For k = pass To 100 Step pass : doors(k) = Not doors(k) : Next
Next
open = ""
For k = 1 To 100
  If doors(k) Then open = open & k & " "
Next
Echo Trim(open)
' expect: 1 4 9 16 25 36 49 64 81 100

Function CollatzLen(ByVal n)
  Dim c : c = 1
  Do Until n = 1
    If n Mod 2 = 0 Then n = n \ 2 Else n = 3 * n + 1
    c = c + 1
  Loop
  CollatzLen = c
End Function
Dim best, bestN, cl
best = 0
For k = 1 To 9999
  cl = CollatzLen(k)
  If cl > best Then best = cl : bestN = k
Next
Echo CollatzLen(27) & " " & bestN & " " & best
' expect: 112 6171 262

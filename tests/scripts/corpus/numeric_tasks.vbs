' Numerical tasks whose Doubles print with 15 significant digits: Newton's
' square root, series for pi and e, Simpson's rule, the golden ratio by
' continued fraction, a trigonometric table, rational arithmetic with GCD,
' base conversion up to base 36, bit tricks on Longs (Gray code, popcount,
' reversal with the sign bit), 0/1 knapsack, Josephus, look-and-say,
' balanced brackets, perfect and happy numbers.

Function NewtonSqrt(x)
  Dim g, prev
  g = x / 2
  Do
    prev = g
    g = (g + x / g) / 2
  Loop Until Abs(g - prev) < 1E-15
  NewtonSqrt = g
End Function
Echo NewtonSqrt(2) & " " & Sqr(2) & " " & NewtonSqrt(1E10) & " " & (NewtonSqrt(144) = 12)
' expect: 1.41421356237309 1.4142135623731 100000 True

Dim k, pi, e, term
pi = 0
For k = 0 To 99999
  pi = pi + (-1) ^ k / (2 * k + 1)
Next
Echo 4 * pi & " " & 4 * Atn(1)
' expect: 3.14158265358972 3.14159265358979
e = 0 : term = 1
For k = 1 To 20 : e = e + term : term = term / k : Next
Echo e & " " & Exp(1) & " " & (Abs(e - Exp(1)) < 1E-14)
' expect: 2.71828182845905 2.71828182845905 True

Function F1(x) : F1 = x ^ 3 : End Function
Function F2(x) : F2 = Sin(x) : End Function
Function Simpson(fname, a, b, n)
  Dim f, h, s, i
  Set f = GetRef(fname)
  h = (b - a) / n
  s = f(a) + f(b)
  For i = 1 To n - 1
    If i Mod 2 = 1 Then s = s + 4 * f(a + i * h) Else s = s + 2 * f(a + i * h)
  Next
  Simpson = s * h / 3
End Function
Echo Simpson("F1", 0, 1, 100) & " " & Round(Simpson("F2", 0, 4 * Atn(1), 1000), 10)
' expect: 0.25 2

Dim phi : phi = 1
For k = 1 To 40 : phi = 1 + 1 / phi : Next
Echo phi & " " & (1 + Sqr(5)) / 2
' expect: 1.61803398874989 1.61803398874989

Dim deg, tbl
tbl = ""
For deg = 0 To 90 Step 30
  tbl = tbl & deg & ":" & FormatNumber(Sin(deg * Atn(1) / 45), 4) & "/" & FormatNumber(Cos(deg * Atn(1) / 45), 4) & " "
Next
Echo RTrim(tbl)
' expect: 0:0.0000/1.0000 30:0.5000/0.8660 60:0.8660/0.5000 90:1.0000/0.0000
Echo Tan(Atn(1)) & " " & Log(Exp(2)) & " " & Log(1000) / Log(10) & " " & Int(Log(1000) / Log(10)) & " " & 10 ^ -2 & " " & 2 ^ 0.5
' expect: 1 2 3 2 0.01 1.4142135623731

Function Gcd(ByVal a, ByVal b)
  Dim t
  a = Abs(a) : b = Abs(b)
  Do While b <> 0 : t = a Mod b : a = b : b = t : Loop
  Gcd = a
End Function
Function Rat(n, d)
  Dim g : g = Gcd(n, d)
  If d < 0 Then g = -g
  Rat = Array(n \ g, d \ g)
End Function
Function RatAdd(x, y) : RatAdd = Rat(x(0) * y(1) + y(0) * x(1), x(1) * y(1)) : End Function
Function RatStr(x) : If x(1) = 1 Then RatStr = CStr(x(0)) Else RatStr = x(0) & "/" & x(1)
End Function
Dim h : h = Rat(0, 1)
For k = 1 To 10 : h = RatAdd(h, Rat(1, k)) : Next
Echo RatStr(h) & " " & RatStr(Rat(6, -4)) & " " & RatStr(RatAdd(Rat(1, 2), Rat(1, 2))) & " " & Gcd(1071, 462) & " " & Gcd(-48, 18)
' expect: 7381/2520 -3/2 1 21 6

Function ToBase(ByVal n, b)
  Const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"
  Dim s
  If n = 0 Then ToBase = "0" : Exit Function
  Do While n > 0
    s = Mid(DIGITS, (n Mod b) + 1, 1) & s
    n = n \ b
  Loop
  ToBase = s
End Function
Function FromBase(s, b)
  Dim i, v
  v = 0
  For i = 1 To Len(s)
    v = v * b + InStr("0123456789abcdefghijklmnopqrstuvwxyz", LCase(Mid(s, i, 1))) - 1
  Next
  FromBase = v
End Function
Echo ToBase(255, 2) & " " & ToBase(255, 16) & " " & ToBase(2147483647, 36) & " " & ToBase(0, 7) & " " & FromBase("zik0zj", 36) & " " & FromBase("11111111", 2) & " " & FromBase("FF", 16)
' expect: 11111111 ff zik0zj 0 2147483647 255 255

Function Gray(n) : Gray = n Xor (n \ 2) : End Function
Function PopCount(ByVal n)
  Dim c : c = 0
  If n < 0 Then c = 1 : n = n And &H7FFFFFFF
  Do While n <> 0 : c = c + (n And 1) : n = n \ 2 : Loop
  PopCount = c
End Function
Function BitReverse32(n)
  Dim i, r, bit
  r = 0
  For i = 0 To 30
    If (n And (2 ^ i)) <> 0 Then
      If 31 - i = 31 Then r = r Or &H80000000 Else r = r Or CLng(2 ^ (31 - i))
    End If
  Next
  If (n And &H80000000) <> 0 Then r = r Or 1
  BitReverse32 = r
End Function
Dim grays : grays = ""
For k = 0 To 7 : grays = grays & ToBase(Gray(k), 2) & " " : Next
Echo RTrim(grays)
' expect: 0 1 11 10 110 111 101 100
Echo PopCount(255) & " " & PopCount(-1) & " " & PopCount(&H80000000) & " " & PopCount(12345) & " " & Hex(BitReverse32(1)) & " " & Hex(BitReverse32(&HF0)) & " " & BitReverse32(&H80000000) & " " & Hex(BitReverse32(&H12345678))
' expect: 8 32 1 6 80000000 F000000 1 1E6A2C48

Function Knapsack(weights, values, cap)
  Dim best(), i, w
  ReDim best(cap)
  For i = 0 To UBound(weights)
    For w = cap To weights(i) Step -1
      If best(w - weights(i)) + values(i) > best(w) Then best(w) = best(w - weights(i)) + values(i)
    Next
  Next
  Knapsack = CLng(best(cap))
End Function
Echo Knapsack(Array(12, 2, 1, 1, 4), Array(4, 2, 1, 2, 10), 15) & " " & Knapsack(Array(10, 20, 30), Array(60, 100, 120), 50) & " " & Knapsack(Array(5), Array(10), 4)
' expect: 15 220 0

Function Josephus(n, kk)
  Dim r, i : r = 0
  For i = 2 To n : r = (r + kk) Mod i : Next
  Josephus = r
End Function
Echo Josephus(41, 3) & " " & Josephus(7, 2) & " " & Josephus(1, 5)
' expect: 30 6 0

Function LookAndSay(s)
  Dim i, c, n, r
  i = 1
  Do While i <= Len(s)
    c = Mid(s, i, 1) : n = 0
    Do While Mid(s, i, 1) = c
      n = n + 1 : i = i + 1
    Loop
    r = r & n & c
  Loop
  LookAndSay = r
End Function
Dim las : las = "1"
For k = 1 To 7 : las = LookAndSay(las) : Next
Echo las & " " & Len(las)
' expect: 1113213211 10

Function Balanced(s)
  Dim stack, i, c, p
  stack = ""
  Balanced = False
  For i = 1 To Len(s)
    c = Mid(s, i, 1)
    p = InStr("([{", c)
    If p > 0 Then
      stack = stack & c
    ElseIf InStr(")]}", c) > 0 Then
      If stack = "" Then Exit Function
      If InStr(")]}", c) <> InStr("([{", Right(stack, 1)) Then Exit Function
      stack = Left(stack, Len(stack) - 1)
    End If
  Next
  Balanced = (stack = "")
End Function
Echo Balanced("") & " " & Balanced("([]{()})") & " " & Balanced("([)]") & " " & Balanced("((") & " " & Balanced("a(b)c]")
' expect: True True False False False

Dim perfect, happy, n, sm, d, seen, x
perfect = ""
For n = 2 To 10000
  sm = 1
  For d = 2 To Int(Sqr(n))
    If n Mod d = 0 Then
      sm = sm + d
      If d <> n \ d Then sm = sm + n \ d
    End If
  Next
  If sm = n Then perfect = perfect & n & " "
Next
Echo RTrim(perfect)
' expect: 6 28 496 8128
happy = "" : n = 1
Do While UBound(Split(Trim(happy))) < 7
  Set seen = CreateObject("Scripting.Dictionary")
  x = n
  Do While x <> 1 And Not seen.Exists(x)
    seen.Add x, True
    sm = 0
    Do While x > 0 : sm = sm + (x Mod 10) ^ 2 : x = x \ 10 : Loop
    x = sm
  Loop
  If x = 1 Then happy = happy & n & " "
  n = n + 1
Loop
Echo RTrim(happy)
' expect: 1 7 10 13 19 23 28 31

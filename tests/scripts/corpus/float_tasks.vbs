' Floating-point tasks as published solutions print them: the three
' Pythagorean means, n-th roots by Newton, trigonometry in degrees and
' radians with arcsine from Atn, the haversine distance, Horner's rule,
' quadratic roots with complex results, bisection, the arithmetic-geometric
' mean, the Basel series, temperature scales, Euler and Runge-Kutta
' integration, Kahan summation and FRACTRAN.
Option Explicit
Dim i, r, x, k, item
Const PI = 3.14159265358979

' Arithmetic, geometric and harmonic means of 1..10
Dim sumA, prodG, sumH
sumA = 0 : prodG = 1 : sumH = 0
For i = 1 To 10
  sumA = sumA + i : prodG = prodG * i : sumH = sumH + 1 / i
Next
Dim am, gm, hm
am = sumA / 10 : gm = prodG ^ (1 / 10) : hm = 10 / sumH
Echo am & " " & gm & " " & hm & " " & (am >= gm And gm >= hm)
' expect: 5.5 4.52872868811677 3.41417152147406 True

' n-th root by Newton's method
Function NthRoot(a, n)
  Dim xk, xk1, q
  xk = a / n
  For q = 1 To 100
    xk1 = ((n - 1) * xk + a / xk ^ (n - 1)) / n
    If Abs(xk1 - xk) < 1E-15 * Abs(xk1) Then Exit For
    xk = xk1
  Next
  NthRoot = xk1
End Function
Echo Round(NthRoot(34, 5), 10) & " " & Round(NthRoot(2, 2), 12) & " " & Round(NthRoot(1000000, 3), 9) & " " & Round(NthRoot(7, 0.5), 9)
' expect: 2.0243974585 1.414213562373 100 49

' Trigonometry: degrees and radians, inverse functions from Atn
Function Deg2Rad(d) : Deg2Rad = d * PI / 180 : End Function
Function ArcSin(v) : ArcSin = Atn(v / Sqr(1 - v * v)) : End Function
Function ArcCos(v) : ArcCos = Atn(-v / Sqr(1 - v * v)) + 2 * Atn(1) : End Function
Echo Round(Sin(PI / 4), 12) & " " & Round(Sin(Deg2Rad(45)), 12) & " " & Round(Cos(PI / 3), 12) & " " & Round(Tan(PI / 4), 12)
Echo Round(ArcSin(Sin(PI / 4)), 12) & " " & Round(ArcCos(Cos(PI / 4)) * 180 / PI, 9) & " " & Round(Atn(Tan(PI / 4)) * 180 / PI, 9)
' expect: 0.707106781187 0.707106781187 0.5 1
' expect: 0.785398163397 45 45

' Haversine distance between Nashville and Los Angeles airports
Function Haversine(lat1, lon1, lat2, lon2)
  Dim dlat, dlon, a, c
  dlat = Deg2Rad(lat2 - lat1) : dlon = Deg2Rad(lon2 - lon1)
  a = Sin(dlat / 2) ^ 2 + Cos(Deg2Rad(lat1)) * Cos(Deg2Rad(lat2)) * Sin(dlon / 2) ^ 2
  c = 2 * ArcSin(Sqr(a))
  Haversine = 6372.8 * c
End Function
Echo FormatNumber(Haversine(36.12, -86.67, 33.94, -118.4), 6) & " km"
' expect: 2,887.259951 km

' Horner's rule for -19 + 7x - 4x^2 + 6x^3 at x = 3
Function Horner(coeffs, xv)
  Dim q, acc
  acc = 0
  For q = UBound(coeffs) To 0 Step -1
    acc = acc * xv + coeffs(q)
  Next
  Horner = acc
End Function
Echo Horner(Array(-19, 7, -4, 6), 3) & " " & Horner(Array(1, 1, 1, 1, 1), 2) & " " & Horner(Array(), 5)
' expect: 128 31 0

' Quadratic roots, real or complex, with the stable formula
Function Quadratic(a, b, c)
  Dim disc, q, r1, r2
  disc = b * b - 4 * a * c
  If disc < 0 Then
    Quadratic = (-b / (2 * a)) & " +/- " & (Sqr(-disc) / (2 * a)) & "i"
  ElseIf disc = 0 Then
    Quadratic = "double " & (-b / (2 * a))
  Else
    If b < 0 Then q = -(b - Sqr(disc)) / 2 Else q = -(b + Sqr(disc)) / 2
    r1 = q / a : r2 = c / q
    Quadratic = r1 & ", " & r2
  End If
End Function
Echo Quadratic(1, -3, 2) & " | " & Quadratic(1, 2, 1) & " | " & Quadratic(1, 0, 1) & " | " & Quadratic(1, -1E+9, 1) & " | " & Quadratic(2, 2, 5)
' expect: 2, 1 | double -1 | 0 +/- 1i | 1000000000, 0.000000001 | -0.5 +/- 1.5i

' Roots of x^3 - 3x^2 + 2x by sign changes and bisection. Bisect's bounds
' are ByRef (the default), so each search also moves the scan variable x up
' to just below the root it found; the scan then goes on from there.
Function Poly(xv) : Poly = xv * xv * xv - 3 * xv * xv + 2 * xv : End Function
Function Bisect(lo, hi)
  Dim q, m
  For q = 1 To 60
    m = (lo + hi) / 2
    If Sgn(Poly(m)) = Sgn(Poly(lo)) Then lo = m Else hi = m
  Next
  Bisect = (lo + hi) / 2
End Function
r = ""
x = -1
Do While x < 3
  If Poly(x) = 0 Then
    r = r & "exact " & Round(x, 6) & "; "
  ElseIf Sgn(Poly(x)) <> Sgn(Poly(x + 0.3)) And Poly(x + 0.3) <> 0 Then
    r = r & "near " & Round(Bisect(x, x + 0.3), 9) & "; "
  End If
  x = x + 0.3
Loop
Echo r
' expect: near 0; near 1; near 2; 

' Arithmetic-geometric mean and the Basel series
Function Agm(a, g)
  Dim an, gn
  Do
    an = (a + g) / 2 : gn = Sqr(a * g)
    If Abs(an - a) < 1E-15 Then Exit Do
    a = an : g = gn
  Loop
  Agm = an
End Function
Dim basel
basel = 0
For k = 1 To 1000 : basel = basel + 1 / (k * k) : Next
Echo Agm(1, 1 / Sqr(2)) & " " & basel & " " & Sqr(6 * basel)
' expect: 0.847213084793979 1.64393456668156 3.14063805620599

' Temperatures from kelvin
Sub Temperatures(kelvin)
  Echo "K " & FormatNumber(kelvin, 2) & "  C " & FormatNumber(kelvin - 273.15, 2) & "  F " & FormatNumber(kelvin * 1.8 - 459.67, 2) & "  R " & FormatNumber(kelvin * 1.8, 2)
End Sub
Temperatures 21
Temperatures 0
Temperatures 373.15
' expect: K 21.00  C -252.15  F -421.87  R 37.80
' expect: K 0.00  C -273.15  F -459.67  R 0.00
' expect: K 373.15  C 100.00  F 212.00  R 671.67

' Newton cooling by Euler's method, and y' = t * sqrt(y) by Runge-Kutta
Function Cooling(h)
  Dim t, temp
  temp = 100
  For t = 0 To 100 - h Step h
    temp = temp + h * (-0.07 * (temp - 20))
  Next
  Cooling = temp
End Function
Echo Round(Cooling(2), 6) & " " & Round(Cooling(5), 6) & " " & Round(Cooling(10), 6) & " exact " & Round(20 + 80 * Exp(-0.07 * 100), 6)
Dim t, y, dy1, dy2, dy3, dy4, h
t = 0 : y = 1 : h = 0.1
r = ""
For i = 0 To 100
  If i Mod 20 = 0 Then r = r & "y(" & t & ")=" & Round(y, 6) & " err " & FormatNumber(Abs(y - (t * t + 4) ^ 2 / 16), 8) & "; "
  dy1 = h * t * Sqr(y)
  dy2 = h * (t + h / 2) * Sqr(y + dy1 / 2)
  dy3 = h * (t + h / 2) * Sqr(y + dy2 / 2)
  dy4 = h * (t + h) * Sqr(y + dy3)
  y = y + (dy1 + 2 * dy2 + 2 * dy3 + dy4) / 6
  t = Round(t + h, 10)
Next
Echo r
' expect: 20.042463 20.0145 20.000472 exact 20.072951
' expect: y(0)=1 err 0.00000000; y(2)=3.999999 err 0.00000092; y(4)=24.999994 err 0.00000623; y(6)=99.999983 err 0.00001659; y(8)=288.999968 err 0.00003157; y(10)=675.999949 err 0.00005098; 

' Kahan summation against naive addition of many small terms
Dim naive, kahan, comp, yk, tk
naive = 1 : kahan = 1 : comp = 0
For i = 1 To 100000
  naive = naive + 1E-16
  yk = 1E-16 - comp
  tk = kahan + yk
  comp = (tk - kahan) - yk
  kahan = tk
Next
Echo naive & " " & kahan & " " & (kahan > naive)
' expect: 1 1.00000000001 True

' FRACTRAN: Conway's prime game; states pass the Long range, so they are
' Doubles with remainders taken by hand. The first twenty states, then the
' exponents of the states that are powers of two: the primes.
Function DMod(a, b) : DMod = a - Int(a / b) * b : End Function
Function PowerOfTwo(ByVal v)
  PowerOfTwo = -1
  Dim e : e = 0
  Do While DMod(v, 2) = 0 And v > 1
    v = v / 2 : e = e + 1
  Loop
  If v = 1 Then PowerOfTwo = e
End Function
Dim fracN, fracD, state, steps, powers, found, e2
fracN = Array(17, 78, 19, 23, 29, 77, 95, 77, 1, 11, 13, 15, 15, 55)
fracD = Array(91, 85, 51, 38, 33, 29, 23, 19, 17, 13, 11, 14, 2, 1)
state = 2 : r = "2" : powers = "" : steps = 0 : found = 0
Do While found < 4
  For k = 0 To 13
    If DMod(state * fracN(k), fracD(k)) = 0 Then
      state = state * fracN(k) / fracD(k)
      Exit For
    End If
  Next
  steps = steps + 1
  If steps < 20 Then r = r & " " & state
  e2 = PowerOfTwo(state)
  If e2 > 0 Then powers = powers & " " & e2 & "@" & steps : found = found + 1
Loop
Echo r
Echo "primes from powers of two:" & powers & " | " & TypeName(state)
' expect: 2 15 825 725 1925 2275 425 390 330 290 770 910 170 156 132 116 308 364 68 4
' expect: primes from powers of two: 2@19 3@69 5@280 7@707 | Double

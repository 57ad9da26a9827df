' A polynomial class over integer coefficients (lowest power first in an
' array): printing with signs and powers, sum, product, long division with
' remainder, derivative, evaluation by Horner's rule, greatest common
' divisor by repeated division (kept integral by scaling), and real roots
' found by bisection between sign changes.
Option Explicit

Class Poly
  Public C   ' coefficients, C(k) for x^k
  Public Property Get Degree()
    Dim k
    For k = UBound(C) To 0 Step -1
      If C(k) <> 0 Then Degree = k : Exit Property
    Next
    Degree = -1
  End Property
  Public Function Lead() : Lead = C(Degree) : End Function
  Public Function Eval_(x)
    Dim k, v : v = 0
    For k = UBound(C) To 0 Step -1 : v = v * x + C(k) : Next
    Eval_ = v
  End Function
  Public Function ToString()
    Dim k, s, a, term
    If Degree < 0 Then ToString = "0" : Exit Function
    For k = Degree To 0 Step -1
      a = C(k)
      If a <> 0 Then
        If Abs(a) = 1 And k > 0 Then term = "" Else term = CStr(Abs(a))
        If k = 1 Then
          term = term & "x"
        ElseIf k > 1 Then
          term = term & "x^" & k
        End If
        If s = "" Then
          If a < 0 Then s = "-" & term Else s = term
        Else
          If a < 0 Then s = s & " - " & term Else s = s & " + " & term
        End If
      End If
    Next
    ToString = s
  End Function
End Class

Function P(coefficients)
  Set P = New Poly
  P.C = coefficients
End Function

Function Zeros(n)
  Dim a(), k
  ReDim a(n)
  For k = 0 To n : a(k) = 0 : Next
  Zeros = a
End Function

Function PAdd(a, b)
  Dim r, k, n
  n = UBound(a.C) : If UBound(b.C) > n Then n = UBound(b.C)
  r = Zeros(n)
  For k = 0 To UBound(a.C) : r(k) = r(k) + a.C(k) : Next
  For k = 0 To UBound(b.C) : r(k) = r(k) + b.C(k) : Next
  Set PAdd = P(r)
End Function

Function PScale(a, f)
  Dim r, k
  r = a.C
  For k = 0 To UBound(r) : r(k) = r(k) * f : Next
  Set PScale = P(r)
End Function

Function PMul(a, b)
  Dim r, i, j
  r = Zeros(UBound(a.C) + UBound(b.C))
  For i = 0 To UBound(a.C)
    For j = 0 To UBound(b.C) : r(i + j) = r(i + j) + a.C(i) * b.C(j) : Next
  Next
  Set PMul = P(r)
End Function

' Long division: returns the quotient, leaves the remainder in rest. Only
' used where the divisor's leading coefficient divides exactly.
Function PDiv(a, b, rest)
  Dim q, r, k, shift, factor, db
  db = b.Degree
  r = a.C
  q = Zeros(UBound(r))
  For shift = a.Degree - db To 0 Step -1
    factor = r(shift + db) / b.Lead()
    q(shift) = factor
    For k = 0 To db : r(shift + k) = r(shift + k) - factor * b.C(k) : Next
  Next
  Set rest = P(r)
  Set PDiv = P(q)
End Function

Function Derivative(a)
  Dim r, k
  If UBound(a.C) = 0 Then Set Derivative = P(Array(0)) : Exit Function
  r = Zeros(UBound(a.C) - 1)
  For k = 1 To UBound(a.C) : r(k - 1) = a.C(k) * k : Next
  Set Derivative = P(r)
End Function

Function IntGcd(ByVal a, ByVal b)
  Dim t
  a = Abs(a) : b = Abs(b)
  Do While b <> 0 : t = a Mod b : a = b : b = t : Loop
  IntGcd = a
End Function

' Divides out the common factor of the coefficients and makes the lead positive.
Function Primitive(a)
  Dim g, k, r
  g = 0
  For k = 0 To UBound(a.C) : g = IntGcd(g, a.C(k)) : Next
  r = a.C
  If g = 0 Then Set Primitive = a : Exit Function
  If a.Lead() < 0 Then g = -g
  For k = 0 To UBound(r) : r(k) = r(k) / g : Next
  Set Primitive = P(r)
End Function

' Pseudo-remainder sequence: each step scales the dividend by the divisor's
' lead to a power, so the division stays in integers.
Function PGcd(a, b)
  Dim x, y, rest, q
  Set x = Primitive(a) : Set y = Primitive(b)
  Do While y.Degree >= 0
    Set q = PDiv(PScale(x, y.Lead() ^ (x.Degree - y.Degree + 1)), y, rest)
    Set x = y
    If rest.Degree < 0 Then Exit Do
    Set y = Primitive(rest)
  Loop
  Set PGcd = Primitive(x)
End Function

Function Roots(a, lo, hi, steps)
  Dim k, x0, x1, f0, f1, m, fm, i, found
  found = ""
  For k = 0 To steps - 1
    x0 = lo + (hi - lo) * k / steps : x1 = lo + (hi - lo) * (k + 1) / steps
    f0 = a.Eval_(x0) : f1 = a.Eval_(x1)
    If f0 = 0 Then
      found = found & FormatNumber(x0, 6) & " "
    ElseIf f0 * f1 < 0 Then
      For i = 1 To 60
        m = (x0 + x1) / 2 : fm = a.Eval_(m)
        If f0 * fm <= 0 Then x1 = m : f1 = fm Else x0 = m : f0 = fm
      Next
      found = found & FormatNumber((x0 + x1) / 2, 6) & " "
    End If
  Next
  Roots = RTrim(found)
End Function

Dim a, b, c, rest, q
Set a = P(Array(-6, 11, -6, 1))        ' (x-1)(x-2)(x-3)
Set b = P(Array(2, -3, 1))             ' (x-1)(x-2)
Set c = P(Array(1, 0, -2, 0, 1))       ' (x^2-1)^2
Echo a.ToString() & " | " & b.ToString() & " | " & c.ToString() & " | " & P(Array(0, -1)).ToString() & " | " & P(Array(0, 0)).ToString()
Echo PAdd(a, b).ToString() & " | " & PMul(a, b).ToString() & " | " & Derivative(a).ToString()
Set q = PDiv(a, b, rest)
Echo "a / b = " & q.ToString() & " rest " & rest.ToString() & "; c / b = " & PDiv(c, b, rest).ToString() & " rest " & rest.ToString()
Echo "a(4) = " & a.Eval_(4) & ", c(-3) = " & c.Eval_(-3) & ", a'(2) = " & Derivative(a).Eval_(2) & ", b(0.5) = " & b.Eval_(0.5)
Echo "gcd(a, b) = " & PGcd(a, b).ToString() & "; gcd(c, c') = " & PGcd(c, Derivative(c)).ToString() & _
     "; gcd(a, x^2+1) = " & PGcd(a, P(Array(1, 0, 1))).ToString()
Echo "roots of x^3 - 2x - 5: " & Roots(P(Array(-5, -2, 0, 1)), -3, 3, 12)
Echo "roots of a: " & Roots(a, 0, 4, 8) & "; of x^4 - 10x^2 + 9: " & Roots(P(Array(9, 0, -10, 0, 1)), -5, 5, 7)
' expect: x^3 - 6x^2 + 11x - 6 | x^2 - 3x + 2 | x^4 - 2x^2 + 1 | -x | 0
' expect: x^3 - 5x^2 + 8x - 4 | x^5 - 9x^4 + 31x^3 - 51x^2 + 40x - 12 | 3x^2 - 12x + 11
' expect: a / b = x - 3 rest 0; c / b = x^2 + 3x + 5 rest 9x - 9
' expect: a(4) = 6, c(-3) = 64, a'(2) = -1, b(0.5) = 0.75
' expect: gcd(a, b) = x^2 - 3x + 2; gcd(c, c') = x^2 - 1; gcd(a, x^2+1) = 1
' expect: roots of x^3 - 2x - 5: 2.094551
' expect: roots of a: 1.000000 2.000000 3.000000; of x^4 - 10x^2 + 9: -3.000000 -1.000000 1.000000 3.000000

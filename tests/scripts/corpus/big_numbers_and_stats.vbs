' Numeric work as published task scripts do it without any library: a
' big-integer class on base-10000 limbs (add, multiply, power by squaring,
' divide by a small number with a remainder), a Park-Miller generator in
' Doubles driving a shuffle, a Monte Carlo estimate and a sample for
' statistics printed with FormatNumber, a bank of half-way rounding cases,
' and date arithmetic across leap years.
Option Explicit

Const LIMB = 10000

Class BigInt
  Public Limbs   ' least significant first, each 0..9999
  Public Count

  Private Sub Class_Initialize() : ReDim Limbs(0) : Limbs(0) = 0 : Count = 1 : End Sub

  Public Sub SetSize(n)
    ReDim Preserve Limbs(n - 1)
    Count = n
  End Sub

  Public Sub Trim_()
    Do While Count > 1
      If Limbs(Count - 1) <> 0 Then Exit Do
      Count = Count - 1
    Loop
    ReDim Preserve Limbs(Count - 1)
  End Sub

  Public Function ToString()
    Dim s, i
    s = CStr(Limbs(Count - 1))
    For i = Count - 2 To 0 Step -1
      s = s & Right("000" & Limbs(i), 4)
    Next
    ToString = s
  End Function

  Public Function DigitSum()
    Dim s, i
    s = ToString()
    For i = 1 To Len(s) : DigitSum = DigitSum + CInt(Mid(s, i, 1)) : Next
  End Function
End Class

Function BigFrom(ByVal n)
  Dim b, i : Set b = New BigInt
  i = 0
  Do
    b.SetSize i + 1
    b.Limbs(i) = n Mod LIMB
    n = n \ LIMB : i = i + 1
  Loop While n > 0
  Set BigFrom = b
End Function

Function BigParse(s)
  Dim b, n, i, first
  Set b = New BigInt
  n = (Len(s) + 3) \ 4
  b.SetSize n
  For i = 0 To n - 1
    first = Len(s) - 4 * i - 3
    If first < 1 Then
      b.Limbs(i) = CLng(Left(s, Len(s) - 4 * i))
    Else
      b.Limbs(i) = CLng(Mid(s, first, 4))
    End If
  Next
  b.Trim_
  Set BigParse = b
End Function

Function BigAdd(a, b)
  Dim r, i, carry, n, x
  Set r = New BigInt
  If a.Count > b.Count Then n = a.Count Else n = b.Count
  r.SetSize n + 1
  carry = 0
  For i = 0 To n - 1
    x = carry
    If i < a.Count Then x = x + a.Limbs(i)
    If i < b.Count Then x = x + b.Limbs(i)
    r.Limbs(i) = x Mod LIMB : carry = x \ LIMB
  Next
  r.Limbs(n) = carry
  r.Trim_
  Set BigAdd = r
End Function

Function BigMul(a, b)
  Dim r, i, j, carry, x
  Set r = New BigInt
  r.SetSize a.Count + b.Count
  For i = 0 To r.Count - 1 : r.Limbs(i) = 0 : Next
  For i = 0 To a.Count - 1
    carry = 0
    For j = 0 To b.Count - 1
      x = r.Limbs(i + j) + a.Limbs(i) * b.Limbs(j) + carry
      r.Limbs(i + j) = x Mod LIMB
      carry = x \ LIMB
    Next
    r.Limbs(i + b.Count) = r.Limbs(i + b.Count) + carry
  Next
  r.Trim_
  Set BigMul = r
End Function

Function BigPow(base, ByVal e)
  Dim result, sq
  Set result = BigFrom(1) : Set sq = base
  Do While e > 0
    If e Mod 2 = 1 Then Set result = BigMul(result, sq)
    e = e \ 2
    If e > 0 Then Set sq = BigMul(sq, sq)
  Loop
  Set BigPow = result
End Function

' Divides in place by a divisor below 2^31 and returns the remainder. The
' running value passes the Long range, where \ and Mod overflow: the
' quotient is taken with Int on Doubles, exact at this size.
Function BigDivSmall(a, d)
  Dim i, rest, x, quotient
  rest = 0
  For i = a.Count - 1 To 0 Step -1
    x = rest * LIMB + a.Limbs(i)
    quotient = Int(x / d)
    a.Limbs(i) = quotient
    rest = x - quotient * d
  Next
  a.Trim_
  BigDivSmall = rest
End Function

Function BigCompare(a, b)
  Dim i
  If a.Count <> b.Count Then BigCompare = Sgn(a.Count - b.Count) : Exit Function
  For i = a.Count - 1 To 0 Step -1
    If a.Limbs(i) <> b.Limbs(i) Then BigCompare = Sgn(a.Limbs(i) - b.Limbs(i)) : Exit Function
  Next
  BigCompare = 0
End Function

Function Factorial(n)
  Dim r, i
  Set r = BigFrom(1)
  For i = 2 To n : Set r = BigMul(r, BigFrom(i)) : Next
  Set Factorial = r
End Function

Dim p, q, f, c, k, rem_
Set p = BigPow(BigFrom(2), 256)
Echo "2^256 = " & p.ToString()
' expect: 2^256 = 115792089237316195423570985008687907853269984665640564039457584007913129639936
Echo "digit sum of 2^1000: " & BigPow(BigFrom(2), 1000).DigitSum()
' expect: digit sum of 2^1000: 1366
Set f = Factorial(50)
Echo "50! = " & f.ToString()
' expect: 50! = 30414093201713378043612608166064768844377641568960512000000000000
' 50! / 49! / 48! ... by small divisions gives back 1
For k = 50 To 2 Step -1 : rem_ = rem_ + BigDivSmall(f, k) : Next
Echo "after dividing: " & f.ToString() & ", remainders " & rem_
' expect: after dividing: 1, remainders 0
' Catalan numbers: C(n) = C(n-1) * 2(2n-1) / (n+1), exact at each step
Set c = BigFrom(1)
For k = 1 To 60
  Set c = BigMul(c, BigFrom(2 * (2 * k - 1)))
  rem_ = BigDivSmall(c, k + 1)
  If rem_ <> 0 Then Echo "inexact at " & k
Next
Echo "C(60) = " & c.ToString()
' expect: C(60) = 1583850964596120042686772779038896
Set q = BigParse("123456789123456789")
Echo "square: " & BigMul(q, q).ToString() & " mod 9999991: " & BigDivSmall(BigMul(q, q), 9999991)
' expect: square: 15241578780673678515622620750190521 mod 9999991: 1266799
Echo "3^200 mod 1000003: " & BigDivSmall(BigPow(BigFrom(3), 200), 1000003)
' expect: 3^200 mod 1000003: 333986
Echo BigCompare(BigParse("100000000"), BigParse("99999999")) & " " & BigCompare(BigFrom(5), BigParse("0005")) & " " & _
     BigCompare(BigPow(BigFrom(10), 20), BigAdd(BigPow(BigFrom(10), 20), BigFrom(1))) & " " & BigAdd(BigParse("9999999999"), BigFrom(1)).ToString()
' expect: 1 0 -1 10000000000

' ---- a Park-Miller generator held in a Double ----
Class MinStd
  Private state
  Public Property Let Seed(v) : state = CDbl(v) : End Property
  Public Function NextInt()
    Dim t : t = state * 16807
    state = t - Int(t / 2147483647) * 2147483647
    NextInt = state
  End Function
  Public Function NextUnit() : NextUnit = NextInt() / 2147483647 : End Function
  Public Function Below(n) : Below = Int(NextUnit() * n) : End Function
End Class

Dim rng, firsts, i, v
Set rng = New MinStd
rng.Seed = 1
For i = 1 To 9999 : v = rng.NextInt() : Next
Echo "10000th from seed 1: " & rng.NextInt()
' expect: 10000th from seed 1: 1043618065
rng.Seed = 42
firsts = ""
For i = 1 To 5 : firsts = firsts & rng.NextInt() & " " : Next
Echo Trim(firsts)
' expect: 705894 1126542223 1579310009 565444343 807934826

' Fisher-Yates shuffle of 1..12
Dim deck(11), j, t
For i = 0 To 11 : deck(i) = i + 1 : Next
rng.Seed = 2026
For i = 11 To 1 Step -1
  j = rng.Below(i + 1)
  t = deck(i) : deck(i) = deck(j) : deck(j) = t
Next
Echo "shuffled: " & Join(deck, " ")
' expect: shuffled: 12 8 10 7 11 2 5 4 3 9 6 1

' Monte Carlo: points in the quarter circle
Dim inside, x, y
rng.Seed = 7 : inside = 0
For i = 1 To 20000
  x = rng.NextUnit() : y = rng.NextUnit()
  If x * x + y * y <= 1 Then inside = inside + 1
Next
Echo "inside " & inside & " of 20000, pi about " & FormatNumber(4 * inside / 20000, 4)
' expect: inside 15808 of 20000, pi about 3.1616

' ---- statistics on a sample ----
Dim sample(18), n, total, mean, sq, median, sorted_
rng.Seed = 12345
n = UBound(sample) + 1
For i = 0 To n - 1 : sample(i) = 10 + rng.Below(90) : Next
Echo "sample: " & Join(sample, ",")
' expect: sample: 18,85,95,13,11,14,78,62,92,80,39,27,34,81,98,23,40,13,33
total = 0
For Each v In sample : total = total + v : Next
mean = total / n
sq = 0
For Each v In sample : sq = sq + (v - mean) ^ 2 : Next
sorted_ = sample
For i = 1 To n - 1
  t = sorted_(i) : j = i - 1
  Do While j >= 0
    If sorted_(j) <= t Then Exit Do
    sorted_(j + 1) = sorted_(j) : j = j - 1
  Loop
  sorted_(j + 1) = t
Next
If n Mod 2 = 1 Then median = sorted_(n \ 2) Else median = (sorted_(n \ 2 - 1) + sorted_(n \ 2)) / 2
Echo "n " & n & ", sum " & total & ", mean " & FormatNumber(mean, 4) & ", median " & median & _
     ", range " & sorted_(0) & "-" & sorted_(n - 1)
' expect: n 19, sum 936, mean 49.2632, median 39, range 11-98
Echo "population sd " & FormatNumber(Sqr(sq / n), 4) & ", sample sd " & FormatNumber(Sqr(sq / (n - 1)), 4) & _
     ", variance " & FormatNumber(sq / (n - 1), 2, True, False, False)
' expect: population sd 31.3719, sample sd 32.2315, variance 1038.87
' deciles by the nearest-rank method
Dim deciles : deciles = ""
For k = 1 To 9 : deciles = deciles & sorted_(-Int(-k * n / 10) - 1) & " " : Next
Echo "deciles: " & RTrim(deciles)
' expect: deciles: 13 14 23 33 39 62 80 85 95

' ---- half-way rounding: to even in Round and the conversions, away from zero in FormatNumber ----
Dim cases, row, line
cases = Array(0.5, 1.5, 2.5, 3.5, -1.5, -2.5, 0.125, 0.375, 1.125, 1234.5)
For Each row In cases
  line = row & ": Round " & Round(row) & ", Round2 " & Round(row, 2) & ", FormatNumber0 " & FormatNumber(row, 0) & _
         ", Int " & Int(row) & ", Fix " & Fix(row)
  If Abs(row) < 32767 Then line = line & ", CInt " & CInt(row)
  Echo line
Next
' expect: 0.5: Round 0, Round2 0.5, FormatNumber0 1, Int 0, Fix 0, CInt 0
' expect: 1.5: Round 2, Round2 1.5, FormatNumber0 2, Int 1, Fix 1, CInt 2
' expect: 2.5: Round 2, Round2 2.5, FormatNumber0 3, Int 2, Fix 2, CInt 2
' expect: 3.5: Round 4, Round2 3.5, FormatNumber0 4, Int 3, Fix 3, CInt 4
' expect: -1.5: Round -2, Round2 -1.5, FormatNumber0 -2, Int -2, Fix -1, CInt -2
' expect: -2.5: Round -2, Round2 -2.5, FormatNumber0 -3, Int -3, Fix -2, CInt -2
' expect: 0.125: Round 0, Round2 0.12, FormatNumber0 0, Int 0, Fix 0, CInt 0
' expect: 0.375: Round 0, Round2 0.38, FormatNumber0 0, Int 0, Fix 0, CInt 0
' expect: 1.125: Round 1, Round2 1.12, FormatNumber0 1, Int 1, Fix 1, CInt 1
' expect: 1234.5: Round 1234, Round2 1234.5, FormatNumber0 1,235, Int 1234, Fix 1234, CInt 1234
Echo FormatNumber(0.125, 2) & " " & FormatNumber(0.375, 2) & " " & FormatNumber(-0.125, 2) & " " & FormatNumber(2.5, 0) & " " & FormatNumber(-2.5, 0)
' expect: 0.13 0.38 -0.13 3 -3
Echo (7.5 \ 2) & " " & (6.5 \ 2) & " " & (-7.5 \ 2) & " " & (10.5 Mod 3) & " " & (11.5 Mod 3) & " " & (-7 Mod 3) & " " & (2.5 \ 1.5)
' expect: 4 3 -4 1 0 -1 1
Echo CLng(2147483646.5) & " " & CLng(-2147483647.5) & " " & CByte(254.5) & " " & CByte(253.5) & " " & CLng("  12.5 ") & " " & CInt("-3.5")
' expect: 2147483646 -2147483648 254 254 12 -4
Dim overflowed
On Error Resume Next
overflowed = CByte(255.5) : Echo "CByte(255.5): " & Err.Number : Err.Clear
overflowed = CLng(2147483647.5) : Echo "CLng(2147483647.5): " & Err.Number : Err.Clear
overflowed = 2147483647.5 \ 1 : Echo "2147483647.5 \ 1: " & Err.Number : Err.Clear
On Error GoTo 0
' expect: CByte(255.5): 6
' expect: CLng(2147483647.5): 6
' expect: 2147483647.5 \ 1: 6

' ---- dates across leap years ----
Echo DateDiff("d", #1/1/1900#, #1/1/2000#) & " " & DateDiff("d", #3/1/2000#, #3/1/2100#) & " " & _
     DateDiff("d", #2/28/2024#, #3/1/2024#) & " " & DateDiff("d", #2/28/2100#, #3/1/2100#) & " " & _
     CDbl(#1/1/2000#) & " " & CDbl(#1/1/1800#) & " " & DatePart("y", #12/31/2024#) & " " & DatePart("y", #12/31/2100#)
' expect: 36524 36524 2 1 36526 -36522 366 365
Echo DateAdd("yyyy", 1, #2/29/2024#) & " " & DateAdd("m", 1, #1/31/2024#) & " " & DateAdd("m", 1, #1/31/2023#) & " " & _
     DateAdd("m", -1, #3/31/2024#) & " " & DateAdd("q", 4, #2/29/2020#) & " " & DateAdd("d", 10000, #1/1/2000#)
' expect: 2/28/2025 2/29/2024 2/28/2023 2/29/2024 2/28/2021 5/19/2027
Echo DateSerial(2024, 14, 35) & " " & DateSerial(2000, 0, 0) & " " & DateSerial(2023, 2, 29) & " " & DateSerial(2024, -11, 1) & " " & _
     DateSerial(99, 12, 31) & " " & DateSerial(2024, 3, -59)
' expect: 3/7/2025 11/30/1999 3/1/2023 1/1/2023 12/31/1999 1/1/2024

Function AgeOn(born, onDay)
  AgeOn = DateDiff("yyyy", born, onDay)
  If DateSerial(Year(onDay), Month(born), Day(born)) > onDay Then AgeOn = AgeOn - 1
End Function
Echo AgeOn(#2/29/2000#, #2/28/2023#) & " " & AgeOn(#2/29/2000#, #3/1/2023#) & " " & AgeOn(#2/29/2000#, #2/29/2024#) & " " & _
     AgeOn(#12/31/1999#, #12/30/2024#)
' expect: 22 23 24 24

' Easter by the anonymous Gregorian algorithm
Function Easter(y)
  Dim a, b, c_, d, e, f_, g, h, i_, k_, l, m
  a = y Mod 19 : b = y \ 100 : c_ = y Mod 100 : d = b \ 4 : e = b Mod 4
  f_ = (b + 8) \ 25 : g = (b - f_ + 1) \ 3
  h = (19 * a + b - d - g + 15) Mod 30
  i_ = c_ \ 4 : k_ = c_ Mod 4
  l = (32 + 2 * e + 2 * i_ - h - k_) Mod 7
  m = (a + 11 * h + 22 * l) \ 451
  Easter = DateSerial(y, (h + l - 7 * m + 114) \ 31, ((h + l - 7 * m + 114) Mod 31) + 1)
End Function
Dim easters : easters = ""
For Each v In Array(1961, 2000, 2024, 2025, 2026, 2038) : easters = easters & FormatDateTime(Easter(v), vbShortDate) & " " : Next
Echo RTrim(easters)
' expect: 4/2/1961 4/23/2000 3/31/2024 4/20/2025 4/5/2026 4/25/2038

' Friday the 13ths in a year, and the weekday every year's 29 February falls on
Function FridayThe13ths(y)
  Dim m, s
  For m = 1 To 12
    If Weekday(DateSerial(y, m, 13)) = vbFriday Then s = s & MonthName(m, True) & " "
  Next
  FridayThe13ths = y & ": " & RTrim(s)
End Function
Echo FridayThe13ths(2015) & "; " & FridayThe13ths(2024) & "; " & FridayThe13ths(2026)
' expect: 2015: Feb Mar Nov; 2024: Sep Dec; 2026: Feb Mar Nov
Dim leapDays : leapDays = ""
For v = 2000 To 2028 Step 4 : leapDays = leapDays & WeekdayName(Weekday(DateSerial(v, 2, 29)), True) & " " : Next
Echo RTrim(leapDays)
' expect: Tue Sun Fri Wed Mon Sat Thu Tue

' Integer sequences as task solutions compute them: divisor-sum classes,
' Catalan numbers three ways, the Bell triangle, Hofstadter Q, Fibonacci
' words and their entropy, Padovan and Perrin, anti-primes, pernicious and
' attractive numbers, Munchausen and narcissistic numbers, a loop whose
' index jumps inside the body, Pascal's triangle, Pythagorean triples,
' Farey sequences and Euler's totient.
Option Explicit

Dim n, k, i, r, cnt

' Abundant, deficient and perfect numbers up to 20000
Dim sums(20000), def, per, abu
For n = 1 To 10000
  For k = n * 2 To 20000 Step n : sums(k) = sums(k) + n : Next
Next
For n = 1 To 20000
  If sums(n) < n Then
    def = def + 1
  ElseIf sums(n) = n Then
    per = per + 1
  Else
    abu = abu + 1
  End If
Next
Echo "deficient " & def & ", perfect " & per & ", abundant " & abu
' expect: deficient 15043, perfect 4, abundant 4953

' Catalan numbers: closed form, recurrence with a memo, and binomials
Dim memo
Set memo = CreateObject("Scripting.Dictionary")
Function CatalanRec(m)
  Dim j, t
  If m = 0 Then CatalanRec = 1 : Exit Function
  If memo.Exists(m) Then CatalanRec = memo(m) : Exit Function
  t = 0
  For j = 0 To m - 1 : t = t + CatalanRec(j) * CatalanRec(m - 1 - j) : Next
  memo.Add m, t
  CatalanRec = t
End Function
Function Binomial(a, b)
  Dim j, t
  t = 1
  For j = 1 To b : t = t * (a - b + j) / j : Next
  Binomial = t
End Function
Dim c1, c2, c3, allSame
c1 = 1 : allSame = True
r = ""
For n = 0 To 15
  If n > 0 Then c1 = c1 * 2 * (2 * n - 1) / (n + 1)
  c2 = CatalanRec(n)
  c3 = Binomial(2 * n, n) / (n + 1)
  If c1 <> c2 Or c2 <> c3 Then allSame = False
  r = r & c1 & " "
Next
Echo RTrim(r) & " | " & allSame
' expect: 1 1 2 5 14 42 132 429 1430 4862 16796 58786 208012 742900 2674440 9694845 | True

' Bell numbers from the Bell triangle
Dim row, prevRow, bells
prevRow = Array(1)
bells = "1"
For n = 1 To 14
  ReDim row(n)
  row(0) = prevRow(n - 1)
  For k = 1 To n : row(k) = row(k - 1) + prevRow(k - 1) : Next
  bells = bells & " " & row(0)
  prevRow = row
Next
Echo bells
' expect: 1 1 2 5 15 52 203 877 4140 21147 115975 678570 4213597 27644437 190899322

' Hofstadter Q: first ten, the 1000th, and how often Q(n) < Q(n-1)
Dim q(100000)
q(1) = 1 : q(2) = 1
cnt = 0
For n = 3 To 100000
  q(n) = q(n - q(n - 1)) + q(n - q(n - 2))
  If q(n) < q(n - 1) Then cnt = cnt + 1
Next
r = ""
For n = 1 To 10 : r = r & q(n) & " " : Next
Echo RTrim(r) & " | q(1000)=" & q(1000) & " | drops " & cnt
' expect: 1 1 2 3 3 4 5 5 6 6 | q(1000)=502 | drops 49798

' Fibonacci words: lengths and Shannon entropy of the first few
Function Entropy(s)
  Dim ones, zeros, p0, p1, h
  ones = Len(s) - Len(Replace(s, "1", ""))
  zeros = Len(s) - ones
  h = 0
  If ones > 0 Then p1 = ones / Len(s) : h = h - p1 * Log(p1) / Log(2)
  If zeros > 0 Then p0 = zeros / Len(s) : h = h - p0 * Log(p0) / Log(2)
  Entropy = h
End Function
Dim fw1, fw2, fw3
fw1 = "1" : fw2 = "0"
Echo "1 1 " & FormatNumber(Entropy(fw1), 12)
Echo "2 1 " & FormatNumber(Entropy(fw2), 12)
For n = 3 To 12
  fw3 = fw2 & fw1
  If n Mod 3 = 0 Then Echo n & " " & Len(fw3) & " " & FormatNumber(Entropy(fw3), 12) & " " & Left(fw3, 13)
  fw1 = fw2 : fw2 = fw3
Next
' expect: 1 1 0.000000000000
' expect: 2 1 0.000000000000
' expect: 3 2 1.000000000000 01
' expect: 6 8 0.954434002925 01001010
' expect: 9 34 0.959686893774 0100101001001
' expect: 12 144 0.959403754221 0100101001001

' Padovan by recurrence and Perrin; Perrin(p) is divisible by p for primes p
Dim pad(20), per2(30)
pad(0) = 1 : pad(1) = 1 : pad(2) = 1
per2(0) = 3 : per2(1) = 0 : per2(2) = 2
For n = 3 To 20 : pad(n) = pad(n - 2) + pad(n - 3) : Next
For n = 3 To 30 : per2(n) = per2(n - 2) + per2(n - 3) : Next
r = ""
For n = 0 To 20 : r = r & pad(n) & " " : Next
Echo RTrim(r)
r = ""
For n = 2 To 30
  If per2(n) Mod n = 0 Then r = r & n & " "
Next
Echo "perrin divisible at " & RTrim(r)
' expect: 1 1 1 2 2 3 4 5 7 9 12 16 21 28 37 49 65 86 114 151 200
' expect: perrin divisible at 2 3 5 7 11 13 17 19 23 29

' Anti-primes: more divisors than any smaller number
Function DivisorCount(m)
  Dim j, t
  t = 0
  For j = 1 To Int(Sqr(m))
    If m Mod j = 0 Then
      If j * j = m Then t = t + 1 Else t = t + 2
    End If
  Next
  DivisorCount = t
End Function
Dim best, found
best = 0 : found = 0 : r = ""
n = 0
Do While found < 20
  n = n + 1
  k = DivisorCount(n)
  If k > best Then best = k : found = found + 1 : r = r & n & " "
Loop
Echo RTrim(r)
' expect: 1 2 4 6 12 24 36 48 60 120 180 240 360 720 840 1260 1680 2520 5040 7560

' Pernicious (prime population count) and attractive (prime count of prime factors)
Function IsPrime(m)
  Dim j
  If m < 2 Then IsPrime = False : Exit Function
  If m Mod 2 = 0 Then IsPrime = (m = 2) : Exit Function
  For j = 3 To Int(Sqr(m)) Step 2
    If m Mod j = 0 Then IsPrime = False : Exit Function
  Next
  IsPrime = True
End Function
Function PopCount(ByVal m)
  PopCount = 0
  Do While m > 0
    PopCount = PopCount + (m And 1)
    m = m \ 2
  Loop
End Function
Function FactorCount(ByVal m)
  Dim f
  FactorCount = 0 : f = 2
  Do While m > 1
    If m Mod f = 0 Then
      m = m \ f : FactorCount = FactorCount + 1
    Else
      f = f + 1
    End If
  Loop
End Function
r = "" : n = 0 : cnt = 0
Do While cnt < 25
  n = n + 1
  If IsPrime(PopCount(n)) Then r = r & n & " " : cnt = cnt + 1
Loop
Echo RTrim(r)
r = ""
For n = 888888877 To 888888888
  If IsPrime(PopCount(n)) Then r = r & n & " "
Next
Echo RTrim(r)
r = "" : cnt = 0
For n = 1 To 120
  If IsPrime(FactorCount(n)) Then
    cnt = cnt + 1
    If n <= 40 Then r = r & n & " "
  End If
Next
Echo RTrim(r) & " ... " & cnt & " up to 120"
' expect: 3 5 6 7 9 10 11 12 13 14 17 18 19 20 21 22 24 25 26 28 31 33 34 35 36
' expect: 888888877 888888878 888888880 888888883 888888885 888888886
' expect: 4 6 8 9 10 12 14 15 18 20 21 22 25 26 27 28 30 32 33 34 35 38 39 ... 74 up to 120

' Munchausen numbers (sum of d^d) and narcissistic numbers below 100000
Dim powd(9), pw(9, 5), s, d, t, m
powd(0) = 0
For d = 1 To 9 : powd(d) = d ^ d : Next
r = ""
For n = 1 To 5000
  s = 0 : m = n
  Do While m > 0 : s = s + powd(m Mod 10) : m = m \ 10 : Loop
  If s = n Then r = r & n & " "
Next
Echo "munchausen " & RTrim(r)
For d = 0 To 9
  For k = 1 To 5 : pw(d, k) = d ^ k : Next
Next
r = ""
For n = 0 To 99999
  k = Len(CStr(n))
  s = 0 : m = n
  Do
    s = s + pw(m Mod 10, k) : m = m \ 10
  Loop While m > 0
  If s = n Then r = r & n & " "
Next
Echo "narcissistic " & RTrim(r)
' expect: munchausen 1 3435
' expect: narcissistic 0 1 2 3 4 5 6 7 8 9 153 370 371 407 1634 8208 9474 54748 92727 93084

' A loop whose index jumps inside the body: from 42, on each prime found
' print it and add the index to itself, until 30 primes are shown.
' Values pass 2^31, so the remainders are taken on Doubles.
Function DMod(a, b) : DMod = a - Int(a / b) * b : End Function
Function IsPrimeD(m)
  Dim j, lim
  If DMod(m, 2) = 0 Then IsPrimeD = (m = 2) : Exit Function
  lim = Int(Sqr(m))
  For j = 3 To lim Step 2
    If DMod(m, j) = 0 Then IsPrimeD = False : Exit Function
  Next
  IsPrimeD = True
End Function
Dim idx, shown
shown = 0
For idx = 42 To 1E+15
  If IsPrimeD(idx) Then
    shown = shown + 1
    If shown <= 3 Or shown >= 27 Then Echo "n = " & shown & " " & Right(Space(16) & FormatNumber(idx, 0), 16)
    idx = idx + idx
    If shown = 30 Then Exit For
  End If
Next
Echo "left at " & idx
' expect: n = 1               43
' expect: n = 2               89
' expect: n = 3              179
' expect: n = 27    3,036,621,941
' expect: n = 28    6,073,243,889
' expect: n = 29   12,146,487,779
' expect: n = 30   24,292,975,649
' expect: left at 48585951298

' Pascal's triangle, centred
Dim pr, cur, w
pr = Array(1)
For n = 0 To 6
  Echo Space((6 - n) * 2) & Join(MapPad(pr), "")
  ReDim cur(n + 1)
  cur(0) = 1 : cur(n + 1) = 1
  For k = 1 To n : cur(k) = pr(k - 1) + pr(k) : Next
  pr = cur
Next
Function MapPad(a)
  Dim res(), j
  ReDim res(UBound(a))
  For j = 0 To UBound(a) : res(j) = Right("    " & a(j), 4) : Next
  MapPad = res
End Function
' expect:                1
' expect:              1   1
' expect:            1   2   1
' expect:          1   3   3   1
' expect:        1   4   6   4   1
' expect:      1   5  10  10   5   1
' expect:    1   6  15  20  15   6   1

' Pythagorean triples with a perimeter up to 100 (all and primitive)
Function Gcd(ByVal a, ByVal b)
  Dim tt
  Do While b <> 0 : tt = a Mod b : a = b : b = tt : Loop
  Gcd = a
End Function
Dim a, b, c, total, prim, perim
For Each perim In Array(100, 1000)
  total = 0 : prim = 0
  For a = 1 To perim \ 3
    For b = a + 1 To (perim - a) \ 2
      c = Sqr(a * a + b * b)
      If c = Int(c) And a + b + c <= perim Then
        total = total + 1
        If Gcd(a, b) = 1 Then prim = prim + 1
      End If
    Next
  Next
  Echo "perimeter " & perim & ": " & total & " triples, " & prim & " primitive"
Next
' expect: perimeter 100: 17 triples, 7 primitive
' expect: perimeter 1000: 325 triples, 70 primitive

' Farey sequences: F(7) written out, lengths by the totient sum
Function Totient(ByVal m)
  Dim res, p
  res = m : p = 2
  Do While p * p <= m
    If m Mod p = 0 Then
      Do While m Mod p = 0 : m = m \ p : Loop
      res = res - res \ p
    End If
    p = p + 1
  Loop
  If m > 1 Then res = res - res \ m
  Totient = res
End Function
Dim fa, fb, fc, fd, tmpA, tmpB
fa = 0 : fb = 1 : fc = 1 : fd = 7
r = "0/1"
Do While fc <= 7
  k = (7 + fb) \ fd
  tmpA = fa : tmpB = fb
  fa = fc : fb = fd
  fc = k * fc - tmpA : fd = k * fd - tmpB
  r = r & " " & fa & "/" & fb
Loop
Echo r
r = ""
For n = 100 To 1000 Step 300
  total = 1
  For k = 1 To n : total = total + Totient(k) : Next
  r = r & n & ":" & total & " "
Next
Echo RTrim(r)
r = ""
For n = 1 To 20 : r = r & Totient(n) & " " : Next
Echo RTrim(r)
' expect: 0/1 1/7 1/6 1/5 1/4 2/7 1/3 2/5 3/7 1/2 4/7 3/5 2/3 5/7 3/4 4/5 5/6 6/7 1/1
' expect: 100:3045 400:48679 700:149019 1000:304193
' expect: 1 1 2 2 4 2 6 4 6 4 10 4 12 6 8 8 16 6 18 8

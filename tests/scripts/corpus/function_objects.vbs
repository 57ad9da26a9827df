' Higher-order programming without closures, as task scripts do it: GetRef
' references and objects with a default method are called alike as f(x);
' classes stand in for composition, partial application, memoisation and
' a fixed-point combinator; map/filter/reduce take any of them; lazy
' streams are objects with a Next method.
Option Explicit

Function Square(x) : Square = x * x : End Function
Function Inc(x) : Inc = x + 1 : End Function
Function IsOdd(x) : IsOdd = (x Mod 2 <> 0) : End Function
Function Add(a, b) : Add = a + b : End Function
Function Mul(a, b) : Mul = a * b : End Function
Function MaxOf(a, b) : If a > b Then MaxOf = a Else MaxOf = b
End Function
Function Joiner(a, b) : Joiner = a & "-" & b : End Function

Class Composed
  Public F, G
  Public Default Function Apply(x) : Apply = F(G(x)) : End Function
End Class
Function Compose(f, g)
  Set Compose = New Composed
  Set Compose.F = f : Set Compose.G = g
End Function

' Partial application of a two-argument function.
Class Partial
  Public Fn, First
  Public Default Function Apply(x) : Apply = Fn(First, x) : End Function
End Class
Function Curry(fn, first)
  Set Curry = New Partial
  Set Curry.Fn = fn : Curry.First = first
End Function

Function Map(fn, list)
  Dim out(), i
  If UBound(list) < 0 Then Map = Array() : Exit Function
  ReDim out(UBound(list))
  For i = 0 To UBound(list) : out(i) = fn(list(i)) : Next
  Map = out
End Function
Function Filter_(pred, list)
  Dim out(), n, v
  n = 0
  ReDim out(UBound(list) + 1)
  For Each v In list
    If pred(v) Then out(n) = v : n = n + 1
  Next
  If n = 0 Then Filter_ = Array() : Exit Function
  ReDim Preserve out(n - 1)
  Filter_ = out
End Function
Function Reduce(fn, list, seed)
  Dim acc, v
  acc = seed
  For Each v In list : acc = fn(acc, v) : Next
  Reduce = acc
End Function
Function Range_(a, b)
  Dim out(), i
  ReDim out(b - a)
  For i = a To b : out(i - a) = i : Next
  Range_ = out
End Function

Dim nums, sq, incSq, sqInc, add10, triple
nums = Range_(1, 10)
Set sq = GetRef("Square")
Set incSq = Compose(GetRef("Inc"), sq)
Set sqInc = Compose(sq, GetRef("Inc"))
Set add10 = Curry(GetRef("Add"), 10)
Set triple = Curry(GetRef("Mul"), 3)
Echo Join(Map(sq, nums), " ")
Echo Join(Map(incSq, Range_(1, 5)), " ") & " | " & Join(Map(sqInc, Range_(1, 5)), " ")
Echo Join(Map(Compose(add10, triple), Array(0, 1, 2)), " ") & " | " & Join(Map(Compose(triple, add10), Array(0, 1, 2)), " ")
Echo Join(Filter_(GetRef("IsOdd"), Map(incSq, nums)), ",") & " | " & UBound(Filter_(GetRef("IsOdd"), Array(2, 4)))
Echo Reduce(GetRef("Add"), Map(sq, nums), 0) & " " & Reduce(GetRef("Mul"), Range_(1, 10), 1) & " " & _
     Reduce(GetRef("MaxOf"), Array(3, 17, 5, 11), -1) & " " & Reduce(GetRef("Joiner"), Array("a", "b", "c"), "z")
' expect: 1 4 9 16 25 36 49 64 81 100
' expect: 2 5 10 17 26 | 4 9 16 25 36
' expect: 10 13 16 | 30 33 36
' expect: 5,17,37,65,101 | -1
' expect: 385 3628800 17 z-a-b-c

' A composition of compositions, called through a default method on a
' default method, and one built in a loop.
Dim chain, k
Set chain = GetRef("Inc")
For k = 1 To 4 : Set chain = Compose(chain, triple) : Next
Echo chain(1) & " " & Compose(Compose(sq, sq), Compose(add10, sq))(1)
' expect: 82 14641

' ---- memoisation: a wrapper object with a Dictionary ----
Class Memo
  Public Fn, Calls
  Private cache
  Private Sub Class_Initialize() : Set cache = CreateObject("Scripting.Dictionary") : Calls = 0 : End Sub
  Public Default Function Apply(x)
    If Not cache.Exists(x) Then Calls = Calls + 1 : cache(x) = Fn(x)
    Apply = cache(x)
  End Function
End Class
Dim memoFib
Function SlowFib(n)
  If n < 2 Then SlowFib = n Else SlowFib = memoFib(n - 1) + memoFib(n - 2)
End Function
Set memoFib = New Memo
Set memoFib.Fn = GetRef("SlowFib")
Echo memoFib(70) & " in " & memoFib.Calls & " calls; again " & memoFib(70) & " in " & memoFib.Calls & " calls"
' expect: 190392490709135 in 71 calls; again 190392490709135 in 71 calls

' ---- a fixed-point combinator: the recursion is handed in as an object ----
Class FactStep
  Public Default Function Apply(self, n)
    If n <= 1 Then Apply = 1 Else Apply = n * self(self, n - 1)
  End Function
End Class
Class Fixed
  Public StepFn
  Public Default Function Apply(n) : Apply = StepFn(StepFn, n) : End Function
End Class
Dim fact : Set fact = New Fixed
Set fact.StepFn = New FactStep
Echo Join(Map(fact, Range_(0, 8)), " ") & " " & fact(20)
' expect: 1 1 2 6 24 120 720 5040 40320 2.43290200817664E+18

' ---- lazy streams ----
Class Naturals
  Private n
  Private Sub Class_Initialize() : n = 0 : End Sub
  Public Function Next_() : n = n + 1 : Next_ = n : End Function
End Class
Class MappedStream
  Public Source, Fn
  Public Function Next_() : Next_ = Fn(Source.Next_()) : End Function
End Class
Class FilteredStream
  Public Source, Pred
  Public Function Next_()
    Dim v
    Do : v = Source.Next_() : Loop Until Pred(v)
    Next_ = v
  End Function
End Class
Function Take(stream, count)
  Dim out(), i
  ReDim out(count - 1)
  For i = 0 To count - 1 : out(i) = stream.Next_() : Next
  Take = out
End Function
Function IsPrime(n)
  Dim d
  IsPrime = (n >= 2)
  For d = 2 To Int(Sqr(n))
    If n Mod d = 0 Then IsPrime = False : Exit For
  Next
End Function
Dim primes, squaresOfPrimes
Set primes = New FilteredStream
Set primes.Source = New Naturals : Set primes.Pred = GetRef("IsPrime")
Echo Join(Take(primes, 15), " ")
Set squaresOfPrimes = New MappedStream
Set squaresOfPrimes.Source = primes : Set squaresOfPrimes.Fn = incSq
Echo Join(Take(squaresOfPrimes, 5), " ")
' expect: 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47
' expect: 2810 3482 3722 4490 5042

' A wrong number of arguments to a function object, and a plain value
' where a function is wanted.
On Error Resume Next
Dim r
r = add10(1, 2) : Echo "extra argument: " & Err.Number : Err.Clear
r = Map(42, Array(1)) : Echo "not a function: " & Err.Number : Err.Clear
On Error GoTo 0
' expect: extra argument: 450
' expect: not a function: 13

' Sub and Function calls: ByRef/ByVal, the parenthesis rules, Call,
' results, recursion, hoisting, GetRef.
Echo Early(2)
' expect: 4
Function Early(n)
  Early = n * 2
End Function

Sub Bump(x)
  x = x + 1
End Sub
Sub BumpVal(ByVal x)
  x = x + 1
End Sub
a = 1
Bump a
Echo a
' expect: 2
Bump(a)
Echo a
' expect: 2
Call Bump(a)
Echo a
' expect: 3
BumpVal a
Echo a
' expect: 3
Bump a + 0
Echo a
' expect: 3
Sub Two(p, q)
  p = p & "!"
  q = q & "?"
End Sub
s1 = "a" : s2 = "b"
Two (s1), s2
Echo s1 & s2
' expect: ab?
Call Two(s1, s2)
Echo s1 & s2
' expect: a!b??
Dim arr(2)
arr(1) = 10
Bump arr(1)
Echo arr(1)
' expect: 11
Const K = 5
Bump K
Echo K
' expect: 5

Function NoResult()
End Function
Echo IsEmpty(NoResult()) & " " & IsEmpty(NoResult)
' expect: True True
Function ReadsResult()
  ReadsResult = 3
  ReadsResult = ReadsResult + 1
End Function
Echo ReadsResult
' expect: 4
Function Fact(n)
  If n <= 1 Then
    Fact = 1
  Else
    Fact = n * Fact(n - 1)
  End If
End Function
Echo Fact(10)
' expect: 3628800
Function Twice(v)
  Twice = v & v
End Function
Twice "discarded"
Call Twice("discarded")

Sub Swap(ByRef l, ByRef r)
  Dim t
  t = l : l = r : r = t
End Sub
m = "left" : n = "right"
Swap m, n
Echo m & " " & n
' expect: right left

Sub Outer(v)
  Inner v
End Sub
Sub Inner(w)
  w = "changed twice removed"
End Sub
z = "orig"
Outer z
Echo z
' expect: changed twice removed

Function MakeArray()
  MakeArray = Array(1, 2, 3)
End Function
b = MakeArray()
c = b
c(0) = 99
Echo b(0) & " " & c(0) & " " & MakeArray()(2)
' expect: 1 99 3
Sub ChangeArray(x)
  x(0) = "byref array"
End Sub
ChangeArray b
Echo b(0)
' expect: byref array
Sub ChangeArrayVal(ByVal x)
  x(0) = "copy"
End Sub
ChangeArrayVal b
Echo b(0)
' expect: byref array

Function Add(p, q)
  Add = p + q
End Function
Set f = GetRef("Add")
Echo f(2, 3)
' expect: 5

Sub Implicit()
  localOnly = 7
End Sub
Implicit
Echo IsEmpty(localOnly)
' expect: True
g = 1
Sub UsesGlobal()
  g = g + 1
End Sub
UsesGlobal
Echo g
' expect: 2

Sub Redefined()
  Echo "first"
End Sub
Sub Redefined()
  Echo "second"
End Sub
Redefined
' expect: second

Function Deep(n)
  Deep = Deep(n + 1)
End Function
x = Deep(1)
' expect error: 28

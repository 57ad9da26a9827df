' ByRef and ByVal between procedures: what the callee can change in the
' caller's locals, globals, array elements and fields, copies made by
' parentheses, chains of references, and the order arguments and operands
' are read in.
Sub Bump(ByRef v)
  v = v + 1
End Sub
Sub BumpVal(ByVal v)
  v = v + 1
End Sub
Function Inc(v)
  v = v + 10
  Inc = v
End Function

' A caller's locals, passed from inside a procedure.
Dim gCount, gArr(2)
Sub FromLocals()
  Dim x, arr(1), grid(1, 1)
  x = 1
  Bump x
  Call Bump(x)
  Bump (x)
  Call Bump((x))
  BumpVal x
  Echo "local " & x
  arr(1) = 5
  grid(1, 0) = 7
  Bump arr(1)
  Bump grid(1, 0)
  BumpVal arr(1)
  Echo "elements " & arr(1) & " " & grid(1, 0)
  y = Inc(x) + Inc((x))
  Echo "function " & x & " " & y
  implicit = 1
  Bump implicit
  Echo "implicit local " & implicit
End Sub
FromLocals
' expect: local 3
' expect: elements 6 8
' expect: function 13 36
' expect: implicit local 2
Sub FromGlobals()
  gCount = 10
  Bump gCount
  gArr(2) = 20
  Bump gArr(2)
  Bump (gArr(2))
  Echo gCount & " " & gArr(2)
End Sub
FromGlobals
' expect: 11 21

' An index is evaluated once, before the call.
Sub IndexOnce()
  Dim a(3), i
  i = 1
  Bump a(Inc(i) - 10)
  Echo i & " [" & a(0) & "," & a(1) & "," & a(2) & "]"
End Sub
IndexOnce
' expect: 11 [,1,]

' The same variable passed twice: both parameters are the caller's variable.
Sub TwoRefs(a, b)
  a = a + 1
  b = b * 10
  Echo "inside " & a & " " & b
End Sub
Sub PassTwice()
  Dim x
  x = 1
  TwoRefs x, x
  Echo "after " & x
  x = 1
  TwoRefs x, (x)
  Echo "copy second " & x
  x = 1
  TwoRefs (x), x
  Echo "copy first " & x
End Sub
PassTwice
' expect: inside 20 20
' expect: after 20
' expect: inside 2 10
' expect: copy second 2
' expect: inside 2 10
' expect: copy first 10

' A parameter that aliases a global sees writes made through the global name.
Dim aliased
Sub Alias(p)
  aliased = "through global"
  Echo p
  p = "through parameter"
  Echo aliased
End Sub
aliased = "start"
Alias aliased
' expect: through global
' expect: through parameter

' ByVal: the callee's changes stay local, for values, arrays and object
' variables; the object itself is aliased.
Class Item
  Public Value
End Class
Sub ChangeAll(ByVal n, ByVal arr, ByVal obj)
  n = n * 2
  arr(0) = "changed"
  obj.Value = "field changed"
  Set obj = Nothing
End Sub
Sub ByValCaller()
  Dim n, arr, it
  n = 4
  arr = Array("kept", "x")
  Set it = New Item
  it.Value = "field"
  ChangeAll n, arr, it
  Echo n & " " & arr(0) & " " & TypeName(it) & " " & it.Value
End Sub
ByValCaller
' expect: 4 kept Item field changed
Sub GrowArray(a)
  ReDim Preserve a(3)
  a(3) = "new"
End Sub
Sub GrowArrayVal(ByVal a)
  ReDim a(9)
End Sub
Sub ArrayCaller()
  Dim d()
  ReDim d(1)
  d(0) = "old"
  GrowArray d
  GrowArrayVal d
  Echo UBound(d) & " " & d(0) & " " & d(3)
End Sub
ArrayCaller
' expect: 3 old new

' A chain of ByRef parameters reaches the first caller's local; a ByVal link
' or a parenthesised argument breaks it.
Sub Link3(c)
  c = c & "3"
End Sub
Sub Link2(b)
  b = b & "2"
  Link3 b
End Sub
Sub Link1(a)
  a = a & "1"
  Link2 a
End Sub
Sub Link2Val(ByVal b)
  b = b & "2"
  Link3 b
End Sub
Sub Link1Val(a)
  a = a & "1"
  Link2Val a
End Sub
Sub Link1Paren(a)
  a = a & "1"
  Link2 (a)
End Sub
Sub ChainCaller()
  Dim s
  s = "s"
  Link1 s
  Echo s
  s = "s"
  Link1Val s
  Echo s
  s = "s"
  Link1Paren s
  Echo s
End Sub
ChainCaller
' expect: s123
' expect: s1
' expect: s1
' Each recursion level passes its own local to the level below.
Function FillDown(n, ByRef out)
  Dim mine
  If n > 0 Then FillDown n - 1, mine
  out = "<" & n & mine & ">"
  FillDown = out
End Function
Echo FillDown(3, dummy)
' expect: <3<2<1<0>>>>

' A loop variable passed ByRef changes the loop.
Sub Skip(ByRef i)
  i = i + 2
End Sub
Sub LoopCaller()
  Dim i, seen
  For i = 1 To 10
    seen = seen & i & " "
    Skip i
  Next
  Echo seen & "| " & i
End Sub
LoopCaller
' expect: 1 4 7 10 | 13

' Fields: a bare field name inside the class is passed by reference; an
' obj.Field argument is a copy, Me.Field and Me.List(i) included.
Class Counter
  Public n, list(2)
  Sub BumpOwn()
    Bump n
  End Sub
  Sub BumpThroughMe()
    Bump Me.n
    Bump Me.list(1)
    Me.list(2) = "set"
    Echo n & " " & list(1) & " " & list(2)
  End Sub
End Class
Sub FieldCaller()
  Dim c
  Set c = New Counter
  c.n = 1
  c.BumpOwn
  Echo c.n
  Bump c.n
  Call Bump(c.n)
  Echo c.n
  c.list(1) = 5
  c.BumpThroughMe
End Sub
FieldCaller
' expect: 2
' expect: 2
' expect: 2 5 set

' Arguments are evaluated left to right; a variable passed by reference is
' the variable itself, so the callee sees a change made by a later argument.
Function Bumped(ByRef v)
  v = v + 100
  Bumped = "bumped"
End Function
Sub Show(a, b)
  Echo a & " " & b
End Sub
Function Pair(a, b)
  Pair = a & " " & b
End Function
Sub OrderCaller()
  Dim x
  x = 1
  Show x, Bumped(x)
  Echo Pair(x, Bumped(x))
  Echo Pair((x), Bumped(x))
  Echo Pair(x + 0, Bumped(x))
  Echo x
End Sub
OrderCaller
' expect: 101 bumped
' expect: 201 bumped
' expect: 201 bumped
' expect: 301 bumped
' expect: 401

' A variable on the left of an operator keeps the value it had before a call
' on the right changed it: parameters, array elements and strings.
Function Grow(ByRef s)
  s = s & "+"
  Grow = "g"
End Function
Sub OperandCaller(p)
  Dim a(1), s
  a(0) = 5
  s = "s"
  Echo (p + Inc(p)) & " " & p
  Echo (a(0) * Inc(a(0))) & " " & a(0)
  Echo (s & Grow(s)) & " " & s
  If p < Inc(p) Then Echo "compared before " & p
  Echo (Inc(p) + p) & " " & p
End Sub
q = 1
OperandCaller q
Echo q
' expect: 12 11
' expect: 75 15
' expect: sg s+
' expect: compared before 21
' expect: 62 31
' expect: 31

' Closures and dynamic code the way published scripts fake them: the
' man-or-boy test on class instances, Jensen's device through Eval, a
' fixed-point combinator and currying on objects with default methods,
' names made at run time with Execute, ExecuteGlobal and Eval, methods
' chosen by name, duck-typed shapes and object lifetimes.
Option Explicit

' Man or boy: each B is an object holding its own k and four arguments;
' the constants are objects too, so every argument is called the same way
Class Constant
  Private v
  Public Sub Init(x) : v = x : End Sub
  Public Default Function Value() : Value = v : End Function
End Class
Class BFrame
  Public k, x1, x2, x3, x4
  Public Default Function Value()
    k = k - 1
    Value = A(k, Me, x1, x2, x3, x4)
  End Function
End Class
Dim calls
Function A(k, x1, x2, x3, x4, x5)
  calls = calls + 1
  If k <= 0 Then
    A = x4() + x5()
  Else
    Dim b
    Set b = New BFrame
    b.k = k
    Set b.x1 = x1 : Set b.x2 = x2 : Set b.x3 = x3 : Set b.x4 = x4
    A = b()
  End If
End Function
Function K(n)
  Set K = New Constant
  K.Init n
End Function
Dim kk, results
For kk = 0 To 10
  calls = 0
  results = results & A(kk, K(1), K(-1), K(-1), K(1), K(0)) & " "
Next
Echo RTrim(results)
Echo "calls for k=10: " & calls
' expect: 1 0 -2 0 1 0 1 -1 -10 -30 -67
' expect: calls for k=10: 722

' Jensen's device: the term is an expression re-evaluated as i changes
Dim i
Function SumOf(ByRef lo, hi, term)
  Dim total
  total = 0
  For i = lo To hi
    total = total + Eval(term)
  Next
  SumOf = total
End Function
Echo SumOf(1, 100, "1 / i") & " " & SumOf(1, 10, "i * i") & " " & SumOf(1, 4, "2 ^ i")
' and with the index passed by reference, the way the original device works
Function SumRef(ByRef idx, lo, hi, termFn)
  Dim total
  total = 0
  For idx = lo To hi
    total = total + termFn(idx)
  Next
  SumRef = total
End Function
Function Reciprocal(x) : Reciprocal = 1 / x : End Function
Dim j
Echo SumRef(j, 1, 100, GetRef("Reciprocal")) & " " & j
' expect: 5.18737751763962 385 30
' expect: 5.18737751763962 101

' A fixed-point combinator: Fix(f) returns an object whose default method
' calls f with itself, so a function can recurse without naming itself
Class Fixed
  Public F
  Public Default Function Apply(x)
    Apply = F(Me, x)
  End Function
End Class
Function FixPoint(f)
  Set FixPoint = New Fixed
  Set FixPoint.F = f
End Function
Function FactStep(self, n)
  If n <= 1 Then FactStep = 1 Else FactStep = n * self(n - 1)
End Function
Function FibStep(self, n)
  If n < 2 Then FibStep = n Else FibStep = self(n - 1) + self(n - 2)
End Function
Dim fact, fib, r
Set fact = FixPoint(GetRef("FactStep"))
Set fib = FixPoint(GetRef("FibStep"))
r = ""
For kk = 1 To 10 : r = r & fact(kk) & " " : Next
Echo RTrim(r)
r = ""
For kk = 1 To 10 : r = r & fib(kk) & " " : Next
Echo RTrim(r) & " | " & fact(20)
' expect: 1 2 6 24 120 720 5040 40320 362880 3628800
' expect: 1 1 2 3 5 8 13 21 34 55 | 2.43290200817664E+18

' Currying: a partial application object collects arguments until it has enough
Class Partial
  Public Fn, Needed, Args
  Public Default Function Apply(x)
    Dim nxt, q
    Set nxt = New Partial
    Set nxt.Fn = Fn
    nxt.Needed = Needed
    nxt.Args = Args
    q = UBound(nxt.Args) + 1
    Dim grown : grown = nxt.Args
    ReDim Preserve grown(q)
    grown(q) = x
    nxt.Args = grown
    If q + 1 = Needed Then
      Select Case Needed
        Case 2 : Apply = Fn(grown(0), grown(1))
        Case 3 : Apply = Fn(grown(0), grown(1), grown(2))
      End Select
    Else
      Set Apply = nxt
    End If
  End Function
End Class
Function Curry(fnName, n)
  Set Curry = New Partial
  Set Curry.Fn = GetRef(fnName)
  Curry.Needed = n
  Curry.Args = Array()
End Function
Function Add3(a, b, c) : Add3 = a + b + c : End Function
Function Power(b, e) : Power = b ^ e : End Function
Dim add3c, add10, add10and5, sq
Set add3c = Curry("Add3", 3)
Set add10 = add3c(10)
Set add10and5 = add10(5)
Echo add10and5(1) & " " & add10and5(100) & " " & add10(1)(1) & " " & add3c(1)(2)(3)
Set sq = Curry("Power", 2)
Echo sq(2)(10) & " " & sq(3)(4)
' expect: 16 115 12 6
' expect: 1024 81

' Names made at run time
ExecuteGlobal "Dim dynCount" & vbLf & "dynCount = 0"
Dim nm
For Each nm In Array("alpha", "beta", "gamma")
  ExecuteGlobal "Dim " & nm & " : " & nm & " = """ & UCase(nm) & """"
  ExecuteGlobal "dynCount = dynCount + 1"
Next
Echo Eval("alpha") & " " & Eval("beta & gamma") & " " & Eval("dynCount")
ExecuteGlobal "Function Twice_(x) : Twice_ = 2 * x : End Function"
Echo Eval("Twice_(21)") & " " & GetRef("Twice_")(4)
Sub MakeLocal()
  Dim before
  before = "local"
  Execute "before = before & ""+executed"" : Dim madeHere : madeHere = 7"
  Echo before & " " & Eval("madeHere")
End Sub
MakeLocal
' expect: ALPHA BETAGAMMA 3
' expect: 42 8
' expect: local+executed 7

' Methods chosen by name at run time
Class Robot
  Public Name
  Public Function Greet(who) : Greet = Name & " greets " & who : End Function
  Public Function Walk(steps) : Walk = Name & " walks " & steps & " steps" : End Function
  Public Function Beep(times) : Beep = Name & " " & Trim(Replace(String(times, "b"), "b", "beep ")) : End Function
End Class
Dim bot, method
Set bot = New Robot
bot.Name = "R2"
For Each method In Array("Greet", "Walk", "Beep")
  Echo Eval("bot." & method & "(3)")
Next
On Error Resume Next
r = Eval("bot.Fly(3)")
Echo "unknown method: " & Err.Number
Err.Clear
On Error GoTo 0
' expect: R2 greets 3
' expect: R2 walks 3 steps
' expect: R2 beep beep beep
' expect: unknown method: 438

' Duck typing: any object with Area and Name can be listed
Class Circle
  Public Radius
  Public Property Get Name() : Name = "circle r=" & Radius : End Property
  Public Function Area() : Area = 3.14159265358979 * Radius * Radius : End Function
End Class
Class Rect
  Public W, H
  Public Property Get Name() : Name = "rect " & W & "x" & H : End Property
  Public Function Area() : Area = W * H : End Function
End Class
Function NewCircle(rr) : Set NewCircle = New Circle : NewCircle.Radius = rr : End Function
Function NewRect(w, h)
  Dim o : Set o = New Rect
  o.W = w : o.H = h
  Set NewRect = o
End Function
Dim shapes, sh, total
shapes = Array(NewCircle(1), NewRect(2, 3), NewCircle(0.5), NewRect(10, 0.1))
total = 0
For Each sh In shapes
  Echo Left(sh.Name & Space(13), 13) & FormatNumber(sh.Area(), 3) & " " & TypeName(sh)
  total = total + sh.Area()
Next
Echo "total " & FormatNumber(total, 4)
' expect: circle r=1   3.142 Circle
' expect: rect 2x3     6.000 Rect
' expect: circle r=0.5 0.785 Circle
' expect: rect 10x0.1  1.000 Rect
' expect: total 10.9270

' Object lifetimes: terminate runs when the last reference goes
Class Tracked
  Public Label
  Private Sub Class_Initialize() : Echo "  init" : End Sub
  Private Sub Class_Terminate() : Echo "  gone " & Label : End Sub
End Class
Dim t1, t2
Echo "make"
Set t1 = New Tracked : t1.Label = "first"
Set t2 = t1
Echo "drop one reference"
Set t1 = Nothing
Echo "drop the other"
Set t2 = Nothing
Echo "overwrite"
Set t1 = New Tracked : t1.Label = "second"
Set t1 = New Tracked
t1.Label = "third"
Echo "leave a procedure"
Sub Scoped()
  Dim local
  Set local = New Tracked
  local.Label = "local"
  Echo "  in procedure"
End Sub
Scoped
Echo "done"
Set t1 = Nothing
' expect: make
' expect:   init
' expect: drop one reference
' expect: drop the other
' expect:   gone first
' expect: overwrite
' expect:   init
' expect:   init
' expect:   gone second
' expect: leave a procedure
' expect:   init
' expect:   in procedure
' expect:   gone local
' expect: done
' expect:   gone third

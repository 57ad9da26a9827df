' Failing calls: argument counts, undefined procedures, procedures replaced
' at run time, and errors raised several calls deep, handled by a caller's
' On Error Resume Next or ending the run.
Function TwoArgs(a, b)
  TwoArgs = a & b
End Function
Sub NoArgs()
  Echo "NoArgs ran"
End Sub
Class Widget
  Function Size(n)
    Size = n
  End Function
End Class

' Wrong argument counts, in every call form, from inside a procedure.
Sub Counts()
  On Error Resume Next
  Dim x, w
  Set w = New Widget
  x = "kept"
  x = TwoArgs(1)
  Echo Err.Number & " " & Err.Description & " " & x
  Err.Clear
  TwoArgs 1, 2, 3
  Echo Err.Number & " " & Err.Description
  Err.Clear
  Call TwoArgs(1)
  Echo Err.Number
  Err.Clear
  NoArgs 1
  Echo Err.Number & " " & Err.Description
  Err.Clear
  x = w.Size(1, 2)
  Echo Err.Number & " " & x
  Err.Clear
  x = w.Size()
  Echo Err.Number & " " & x
  Err.Clear
  Set f = GetRef("TwoArgs")
  x = f(1, 2, 3)
  Echo Err.Number & " " & x
  Err.Clear
  Echo "right count " & TwoArgs(1, 2) & " " & w.Size(3) & " " & f("a", "b")
End Sub
Counts
' expect: 450 Wrong number of arguments or invalid property assignment kept
' expect: 450 Wrong number of arguments or invalid property assignment
' expect: 450
' expect: 450 Wrong number of arguments or invalid property assignment
' expect: 450 kept
' expect: 450 kept
' expect: 450 kept
' expect: right count 12 3 ab

' Calling a procedure that does not exist, as a statement.
Sub Undefined()
  On Error Resume Next
  NotThere 1, 2
  Echo Err.Number & " " & Err.Description
  Err.Clear
  Call NotThere()
  Echo Err.Number
End Sub
Undefined
' expect: 35 Sub or Function not defined
' expect: 35

' A procedure replaced by ExecuteGlobal: callers compiled before it call the
' new definition, with the new definition's ByVal/ByRef rules and count.
Function Swap(a)
  a = a + 1
  Swap = "old " & a
End Function
Sub SwapCaller()
  Dim x
  x = 1
  Echo Swap(x) & " " & x
End Sub
SwapCaller
' expect: old 2 2
ExecuteGlobal "Function Swap(ByVal a)" & vbCrLf & "a = a + 100" & vbCrLf & "Swap = ""new "" & a" & vbCrLf & "End Function"
SwapCaller
' expect: new 101 1
ExecuteGlobal "Function Swap(ByRef a) : a = a * 1000 : Swap = ""byref again"" : End Function"
SwapCaller
' expect: byref again 1000
ExecuteGlobal "Function Swap(a, b) : Swap = ""two"" : End Function"
Sub TryCaller()
  On Error Resume Next
  SwapCaller
  Echo "count changed " & Err.Number
End Sub
TryCaller
' expect: count changed 450
' A function that replaces itself: the running call finishes its old body,
' the recursive call runs the new one.
Function Self(n)
  If n = 0 Then ExecuteGlobal "Function Self(n) : Self = ""replaced "" & n : End Function"
  Self = "original " & n & " / " & Self(n + 1)
End Function
Echo Self(0)
' expect: original 0 / replaced 1
Echo Self(5)
' expect: replaced 5

' An error three calls deep under the outer caller's Resume Next: the failing
' procedures stop at the error, the caller goes on with its next statement.
Dim trail
Sub Level3(v)
  trail = trail & " L3a"
  v = v / 0
  trail = trail & " L3b"
End Sub
Sub Level2(v)
  trail = trail & " L2a"
  Level3 v
  trail = trail & " L2b"
End Sub
Function Level1(v)
  trail = trail & " L1a"
  Level2 v
  Level1 = "L1 result"
  trail = trail & " L1b"
End Function
Sub Top()
  On Error Resume Next
  Dim r, v
  r = "before"
  v = 5
  r = Level1(v)
  trail = trail & " top"
  Echo trail & " | " & r & " | " & v & " | " & Err.Number & " " & Err.Description
End Sub
Top
' expect:  L1a L2a L3a top | before | 5 | 11 Division by zero
' A handler in the middle: the innermost procedure stops, the middle one
' goes on, the outer one runs as if nothing happened.
Sub Middle()
  On Error Resume Next
  Level3 1
  trail = trail & " middle " & Err.Number
End Sub
Sub Outer()
  Middle
  trail = trail & " outer"
End Sub
trail = ""
Outer
Echo trail
' expect:  L3a middle 11 outer

' Err.Raise in a deep callee reaches the handling caller with its number,
' source and description; a callee's arithmetic type mismatch too.
Function Validate(n)
  If n < 0 Then Err.Raise vbObjectError + 7, "Validate", "negative: " & n
  Validate = n
End Function
Function Scale(n)
  Scale = Validate(n) * 2
End Function
Function Compute(s)
  Dim k
  k = 3
  Compute = s * k
End Function
Function Twice(s)
  Twice = Compute(s) + Compute(s)
End Function
Sub Handler()
  On Error Resume Next
  Dim a, b
  a = Scale(4)
  b = Scale(-4)
  Echo a & " [" & b & "] " & (Err.Number - vbObjectError) & " " & Err.Source & " " & Err.Description
  Err.Clear
  a = Twice("2")
  b = Twice("two")
  Echo a & " [" & b & "] " & Err.Number & " " & Err.Description
  Err.Clear
  If Scale(-1) > 0 Then Echo "resumed into Then " & Err.Number
  For i = 3 To -3 Step -3
    Echo "loop " & i & " " & Scale(i) & " " & Err.Number
  Next
  Echo "loop ended at " & i
End Sub
Handler
' expect: 8 [] 7 Validate negative: -4
' expect: 12 [] 13 Type mismatch
' expect: resumed into Then -2147221497
' expect: loop 3 6 -2147221497
' expect: loop 0 0 -2147221497
' expect: loop ended at -6

' A failing argument stops the call before it is made.
Sub NeverCalled(a, b)
  Echo "called"
End Sub
Sub FailingArgument()
  On Error Resume Next
  NeverCalled 1, Compute("x")
  Echo "skipped " & Err.Number
End Sub
FailingArgument
' expect: skipped 13

' Unhandled, an error several calls deep ends the run and is reported at the
' line of the failing statement in the deepest procedure.
Sub Deep1()
  Deep2 "abc"
End Sub
Sub Deep2(s)
  Dim n
  n = Len(s)
  Deep3 s, n
End Sub
Sub Deep3(s, n)
  Echo "deep3 " & n
  n = n - s
  Echo "never"
End Sub
Deep1
' expect: deep3 3
' expect error: 13 line 219

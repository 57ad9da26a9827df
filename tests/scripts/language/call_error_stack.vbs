' Runaway recursion inside a procedure, with no handler anywhere, ends the
' run with error 28 at the recursive call.
Function Grow(s)
  Grow = Grow(s & "x")
End Function
Sub Start()
  Echo "start"
  Echo Len(Grow(""))
  Echo "never"
End Sub
Start
' expect: start
' expect error: 28 line 4

' Code outside procedures under On Error Resume Next: a For loop turns the
' handling off and then fails. The error ends the run at the statement that
' failed inside the loop, not at the loop's first line. (The later loop
' calling a procedure is what has this code run as compact code.)
Sub Tick()
End Sub
Dim i
On Error Resume Next
Echo "resumed " & (1 / 0)
Echo "err " & Err.Number
For i = 1 To 3
  Echo "pass " & i
  If i = 2 Then On Error GoTo 0
  Echo 10 \ (i - 2)
Next
For i = 1 To 2
  Tick
Next
' expect: err 11
' expect: pass 1
' expect: -10
' expect: pass 2
' expect error: 11 line 14

' As for a For loop: an If, Select Case, Do loop or With block outside any
' procedure that turns Resume Next off reports a later error at the failing
' line inside it.
Class Box
  Public Size
End Class
Sub Tick()
End Sub
Dim i, b
Set b = New Box
On Error Resume Next
If True Then
  b.Size = CLng("x")
  Echo "if resumed " & Err.Number
End If
Err.Clear
Select Case 2
  Case 2
    Echo "case " & CLng("y")
    Echo "select resumed " & Err.Number
End Select
Err.Clear
With b
  .Size = 4
  Do While .Size > 0
    .Size = .Size - 2
    If .Size = 0 Then On Error GoTo 0
    Echo "size " & (8 \ .Size)
  Loop
End With
For i = 1 To 2
  Tick
Next
' expect: if resumed 13
' expect: select resumed 13
' expect: size 4
' expect error: 11 line 28

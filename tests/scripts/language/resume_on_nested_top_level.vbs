' Code outside procedures: On Error Resume Next reached inside a block
' nested in another statement (a With, For Each, While, Do or Select inside
' an If or a For) covers the rest of the outer statement too.
' (The last loop calls a procedure, which has this code run as compact code.)
Sub Tick()
End Sub
Sub Take(x)
End Sub
Class Box
  Public Size
End Class
Dim i, k, b
Set b = New Box
If True Then
  With b
    On Error Resume Next
  End With
  Tick Nothing
  Echo "with in if: " & Err.Number
End If
On Error GoTo 0
For i = 1 To 1
  For Each k In Array(1)
    On Error Resume Next
  Next
  Tick 1, 2
  Echo "for each in for: " & Err.Number
Next
On Error GoTo 0
If True Then
  k = 0
  While k < 1
    k = k + 1
    On Error Resume Next
  Wend
  Call Missing(k)
  Echo "while in if: " & Err.Number
End If
On Error GoTo 0
For i = 1 To 1
  Select Case i
    Case 1
      On Error Resume Next
  End Select
  Take 1 / 0
  Echo "select in for: " & Err.Number
Next
On Error GoTo 0
For i = 1 To 2
  Tick
Next
' expect: with in if: 450
' expect: for each in for: 450
' expect: while in if: 35
' expect: select in for: 11

' On Error GoTo 0 inside a compound statement begun under On Error Resume
' Next: an error after it leaves the procedure (the caller sees it), in
' every kind of block and whether raised there or in a called procedure;
' one raised before it, or after Resume Next is turned back on, is resumed.
Function Fails()
  Err.Raise 7
End Function
Class Holder
  Public Value
End Class

Sub Guarded(which)
  Dim i, k, h, a
  On Error Resume Next
  Select Case which
    Case 1
      If True Then
        On Error GoTo 0
        Err.Raise 9
      End If
    Case 2
      For i = 1 To 3
        If i = 2 Then On Error GoTo 0
        a = 10 / (i - 2)
      Next
    Case 3
      For Each k In Array(1, 2)
        On Error GoTo 0
        a = Fails()
      Next
    Case 4
      Do
        On Error GoTo 0
        a = CLng("x")
      Loop
    Case 5
      Set h = New Holder
      With h
        On Error GoTo 0
        .Missing = 1
      End With
    Case 6
      While True
        If True Then
          On Error GoTo 0
        End If
        a = 1 / 0
      Wend
    Case 7
      ' raised before handling is turned off: resumed inside the block
      If True Then
        a = 1 / 0
        Echo "7 resumed " & Err.Number
        Err.Clear
        On Error GoTo 0
      End If
    Case 8
      ' off and back on: resumed again
      If True Then
        On Error GoTo 0
        On Error Resume Next
        Err.Raise 5
        Echo "8 resumed " & Err.Number
      End If
  End Select
  Echo which & " continued"
End Sub

Dim n
For n = 1 To 8
  On Error Resume Next
  Guarded n
  Echo n & ": caller sees " & Err.Number
  Err.Clear
  On Error GoTo 0
Next
' expect: 1: caller sees 9
' expect: 2: caller sees 11
' expect: 3: caller sees 7
' expect: 4: caller sees 13
' expect: 5: caller sees 438
' expect: 6: caller sees 11
' expect: 7 resumed 11
' expect: 7 continued
' expect: 7: caller sees 0
' expect: 8 resumed 5
' expect: 8 continued
' expect: 8: caller sees 5

' In global code the same holds: the run ends at the error.
On Error Resume Next
If True Then
  On Error GoTo 0
  Echo "global"
  Err.Raise 6
End If
Echo "not reached"
' expect: global
' expect error: 6 line 95

Function Fail()
  Err.Raise 5
End Function
Sub Loops()
  On Error Resume Next
  Dim n, i
  Do : n = n + 1 : If n > 3 Then Exit Do
  Loop While Fail()
  For i = 1 To Fail() : n = n + 10 : Next
  For Each i In Empty : n = n + 100 : Next
  With 5 : n = n + 1000 : End With
  Select Case Fail()
    Case 1 : n = n + 10000
  End Select
  Echo n & " " & Err.Number
End Sub
Sub NoHandler()
  Dim i
  For i = 1 To Fail() : Echo "no" : Next
End Sub
Loops
On Error Resume Next
NoHandler
Echo Err.Number
Err.Raise &h8007000E&
Echo Err.Number & Err.Description

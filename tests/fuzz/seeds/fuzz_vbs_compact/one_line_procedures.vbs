Sub Hi(n) Echo "hi " & n End Sub
Function Twice(v) Twice = v * 2 End Function
Function Pick(n)
  Select Case n
    Case 1  Pick = "one"
    Case 2, 3 Pick = "few" : Exit Function
    Case Else Pick = "many" End Select
End Function
Dim i
For i = 0to 4 : Hi i : Echo Twice(i) & Pick(i) : Next

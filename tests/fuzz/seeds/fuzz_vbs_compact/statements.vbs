Class D
  Public Default Function Run()
    Echo "run"
  End Function
End Class
Function Pick(s)
  Select Case s
    Case "abc" : Pick = 1
    Case 1 + 2 : Pick = 2
    Case Else : Pick = 3
  End Select
End Function
Sub Bare(v)
  v
End Sub
Sub Late()
  Execute "Dim loc(2) : loc(1) = 5"
  loc(2) = loc(1) * 2
  Echo loc(2)
End Sub
Sub Undefined(k)
  If k = 1 Then x = Missing(1) Else Missing 1
End Sub
On Error Resume Next
Bare New D : Bare 3 : Echo Err.Number : Err.Clear
Late : Undefined 1 : Echo Err.Number : Err.Clear
Undefined 2 : Echo Err.Number
Echo Pick(3) & Pick("abc") & Pick("3")

Class Box
  Public v End Class
Class Holder
  Private mItems
  Public Property Get Count() Count = 2 End Property
  Public Default Function Item(i) Item = i * 3 End Function
End Class
Function Walk(n)
  Dim i, s
  For i = 1 To n
    If i Mod 2 = 0 Then
      s = s & "e"
    Else s = s & "o" End If
  Next
  With New Box
    .v = s End With
  Walk = s End Function
Echo Walk(5) & " " & (New Holder)(4)

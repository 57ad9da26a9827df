Function Flags(a, b)
  Dim property, Debug, hit
  property = a&b : hit = "!"
  Flags = property &hit & (&h04or&h01) & (a <> Not b) & (2 <> Not 1 = 1)
End Function
Function SetFirst(arr) arr(0) = 2 : SetFirst = 1 End Function
Sub Run
  Dim x, y
  x = Array(1) : Call (((SetFirst))) ((x)) : Echo x(0)
  x = Array(1) : y = (SetFirst)(x) : Echo y & " " & x(0)
  Echo ((x))(0)
  Echo Flags(True, False) & Flags(3, 4)
End Sub
Run

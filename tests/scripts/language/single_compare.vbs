' A Single meets a Double at Single precision: the Double rounded to a
' Single is compared.
Dim s, t : s = CSng(0.1) : t = 0.001
Echo (s = 0.1) & " " & (0.1 = s) & " " & (s <> 0.1) & " " & (CSng(t * t) = 0.000001)
' expect: True True False True
Echo (s < 0.1) & " " & (s > 0.1) & " " & (s <= 0.1) & " " & (0.1 >= s)
' expect: False False True True
' A Double that rounds to another Single still differs.
Echo (CSng(1) = 1.0000001) & " " & (CSng(1) < 1.0001) & " " & (CSng(1) < 1E+300) & " " & (CSng(1) = 1E+300) & " " & (CSng(-1) > -1E+300)
' expect: False True True False True
' Other pairs keep their own precision.
Echo (CSng(0.1) = CSng(0.1)) & " " & (CSng(3) = 3) & " " & (CSng(0.5) = CLng(1) / 2) & " " & (0.1 + 0.2 = 0.3) & " " & (CCur(0.1) = 0.1)
' expect: True True True False True
Select Case CSng(0.1)
  Case 0.2
    Echo "0.2"
  Case 0.1
    Echo "Select matched 0.1"
End Select
' expect: Select matched 0.1
Sub InProc(x)
  Dim d : d = 0.1
  Echo (x = d) & " " & (x <> d) & " " & (d < x) & " " & (x >= d)
End Sub
InProc CSng(0.1)
' expect: True False False True

Sub Show(v) : If v Then Echo "on" : Else : Echo "off" : End If : End Sub
Function Grade(n)
  If n > 9 Then : Grade = "big" Else : Grade = "small" : End If
  If n = 0 Then Grade = "zero" Else
  If n < 0 Then :
  If n > 100Then Grade = Grade & "!" End If
End Function
Dim k
For Each k In Array(-1, 0, 5, 50, 500)
  Show k > 0 : Echo Grade(k)
Next

Sub Swap(a, b)
  Dim t : t = a : a = b : b = t
End Sub
Sub Pass(a, b)
  Swap a, b
End Sub
Function Sorted(n)
  Dim v(5), i, j
  For i = 0 To 5 : v(i) = (i * 7 + n) Mod 6 : Next
  For i = 5 To 1 Step -1
    For j = 0 To i - 1
      If v(j) > v(j + 1) Then Pass v(j), v(j + 1)
    Next
  Next
  Sorted = Join(v, ",")
End Function
Sub Both(e, arr)
  Dim c : c = arr
  e = "E" : arr(1) = "A"
  Echo c(0) & arr(0) & e
End Sub
Dim g : g = Array(3, 1, 2)
Swap g(0), g(2) : Both g(0), g
Echo Sorted(1) & " " & Join(g, ",")

' A runtime error three procedure calls deep, no handler anywhere: the report
' names the innermost statement.
Function Level3(n)
  Dim d
  d = n - n
  Level3 = n / d
End Function
Function Level2(n)
  Level2 = Level3(n) + 1
End Function
Function Level1(n)
  Dim r
  r = Level2(n)
  Level1 = r
End Function
Sub Start()
  Dim v
  v = Level1(5)
  Echo "not reached"
End Sub
Start
' expect error: 11 line 6

' A Double result beyond the Double range is an Overflow (6), never an
' infinity: + - * / with Double variables (the inline paths), in procedure
' bodies, in script code and through Eval; results still inside the range
' stay plain numbers.
Function Ops(a, b)
  On Error Resume Next
  Dim out, r, k
  For k = 0 To 3
    Err.Clear
    r = Empty
    Select Case k
      Case 0: r = a + b
      Case 1: r = a - b
      Case 2: r = a * b
      Case 3: r = a / b
    End Select
    If Err.Number <> 0 Then out = out & " e" & Err.Number Else out = out & " " & r
  Next
  Ops = Mid(out, 2)
End Function
Echo Ops(1E308, 1E308)
' expect: e6 0 e6 1
Echo Ops(-1E308, 1E308)
' expect: 0 e6 e6 -1
Echo Ops(1E308, 1E-10)
' expect: 1E+308 1E+308 1E+298 e6
Echo Ops(1.5, 2.5)
' expect: 4 -1 3.75 0.6
On Error Resume Next
big = 1.7E308
r = "kept"
r = big + big
Echo Err.Number & " " & r
' expect: 6 kept
Err.Clear
r = big - -big
Echo Err.Number & " " & r
' expect: 6 kept
Err.Clear
r = big / 0.5
Echo Err.Number & " " & r
' expect: 6 kept
Err.Clear
total = 0
For i = 1 To 3
  total = total + big
Next
Echo Err.Number & " " & total
' expect: 6 1.7E+308
Err.Clear
Echo Eval("1E308 + 1E308")
Echo Err.Number
' expect: 6

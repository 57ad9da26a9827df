' ReDim of a fixed array fails with 10 before its new bounds are evaluated.
Dim calls : calls = 0
Function Bound()
  calls = calls + 1
  Bound = 3
End Function
Sub T
  Dim fixed(4), dyn()
  On Error Resume Next
  ReDim fixed("abc") : Echo Err.Number : Err.Clear
  ReDim fixed(Null) : Echo Err.Number : Err.Clear
  ReDim fixed(-5) : Echo Err.Number : Err.Clear
  ReDim Preserve fixed(9) : Echo Err.Number : Err.Clear
  ReDim fixed(Bound()) : Echo Err.Number & " calls " & calls : Err.Clear
  ReDim dyn("abc") : Echo Err.Number : Err.Clear
  ReDim dyn(Bound()) : Echo Err.Number & " calls " & calls & " ubound " & UBound(dyn)
End Sub
T
' expect: 10
' expect: 10
' expect: 10
' expect: 10
' expect: 10 calls 0
' expect: 13
' expect: 0 calls 1 ubound 3
Dim gf(2)
On Error Resume Next
ReDim gf("x") : Echo Err.Number
' expect: 10

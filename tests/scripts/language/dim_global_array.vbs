' A fixed array outside procedures comes into being when its Dim runs;
' before that the name is an Empty variable.
Echo TypeName(a) & " " & IsArray(a)
' expect: Empty False
Dim a(3)
Echo TypeName(a) & " " & UBound(a)
' expect: Variant() 3
Sub ShowB
  Echo TypeName(b)
End Sub
ShowB
' expect: Empty
Dim b(1, 2)
ShowB
' expect: Variant()
Echo UBound(b, 2)
' expect: 2
' A Dim that never runs leaves the name Empty.
If False Then
  Dim c(2)
End If
Echo TypeName(c)
' expect: Empty
' The same in global text run later.
ExecuteGlobal "Echo TypeName(d) : Dim d(4) : Echo TypeName(d) & UBound(d)"
' expect: Empty
' expect: Variant()4
' Still fixed: ReDim fails.
On Error Resume Next
ReDim a(5)
Echo Err.Number
' expect: 10

' A procedure replaced by ExecuteGlobal while callers compiled earlier keep
' calling it, with the calls written as plain assignments and nested calls:
' each call runs the definition current when it starts, with that
' definition's ByRef/ByVal rules and argument count.
Function F(a)
  a = a + 1
  F = a * 10
End Function
Function Caller()
  Dim x, y
  x = 1
  y = F(x)
  Caller = y & "/" & x
End Function
Sub Twice(n)
  Dim r
  r = F(F(n))
  Echo r & " " & n
End Sub
Echo Caller()
' expect: 20/2
ExecuteGlobal "Function F(ByVal a) : a = a + 5 : F = a * 100 : End Function"
Echo Caller()
' expect: 600/1
Dim k : k = 1
Twice k
' expect: 60500 1
ExecuteGlobal "Function F(ByRef a) : a = a + 2 : F = a : End Function"
Twice k
' expect: 5 3
Echo k
' expect: 3
ExecuteGlobal "Function F(a, b) : F = a + b : End Function"
Echo Caller()
' expect error: 450 line 12

' Execute, ExecuteGlobal and Eval with their scopes; With blocks.
x = 10
Echo Eval("x * 2")
' expect: 20
Echo Eval("x = 10")
' expect: True
Execute "y = x + 1"
Echo y
' expect: 11
Execute "Sub Dyn(a) : Echo ""dyn "" & a : End Sub"
Dyn 5
' expect: dyn 5
ExecuteGlobal "Function Sq(n)" & vbCrLf & "Sq = n * n" & vbCrLf & "End Function"
Echo Sq(7)
' expect: 49
Sub UsesExecute()
  Dim local
  local = 3
  Execute "local = local + 1"
  Echo "local " & local & " " & Eval("local * 10")
  Execute "Dim fresh : fresh = 5"
  Execute "Echo ""fresh "" & fresh"
  ExecuteGlobal "madeGlobal = 1"
End Sub
UsesExecute
' expect: local 4 40
' expect: fresh 5
Echo IsEmpty(fresh) & " " & madeGlobal
' expect: True 1
On Error Resume Next
Execute "x = "
Echo Err.Number
' expect: 1002
Err.Clear
v = Eval("1 +")
Echo Err.Number
' expect: 1002
Err.Clear
Execute "Err.Raise 17"
Echo Err.Number
' expect: 17
On Error GoTo 0

Class Box
  Public W, H
  Public Inner
End Class
Set b = New Box
Set b.Inner = New Box
With b
  .W = 2
  .H = 3
  With .Inner
    .W = 20
  End With
  Echo .W * .H & " " & .Inner.W
End With
' expect: 6 20
Sub WithInProc(o)
  With o
    .H = .H + 1
  End With
End Sub
WithInProc b
Echo b.H
' expect: 4
On Error Resume Next
Execute "Echo .W"
Echo Err.Number
' expect: 505
Err.Clear
Set r = GetRef("NoSuchProcedure")
Echo Err.Number
' expect: 5
On Error GoTo 0
Class Calc
  Private factor
  Sub Class_Initialize() : factor = 3 : End Sub
  Function Scaled(v)
    Scaled = Eval("v * factor")
    Execute "factor = factor + 1"
  End Function
End Class
Set calculator = New Calc
Echo calculator.Scaled(2) & " " & calculator.Scaled(2)
' expect: 6 8
Sub Nested()
  Execute "Execute ""inner = 5"" : Echo ""nested "" & inner"
End Sub
Nested
' expect: nested 5

' Execute inside a procedure runs in the procedure's scope: its Dim declares
' a local there, which the procedure's own code then reaches by name.
Option Explicit
Function F()
  Execute "Dim loc : loc = 55"
  F = loc
End Function
Echo F()
' expect: 55

' Written, read, indexed, passed ByRef and used as a loop counter after
' the Execute, from a procedure without On Error (compact code).
Sub Bump(n)
  n = n + 1
End Sub
Sub Uses()
  Execute "Dim count"
  count = 10
  Bump count
  Execute "Dim items(2)"
  items(1) = "b"
  Bump items(2)
  Execute "Dim dyn()"
  ReDim dyn(1)
  dyn(1) = "d"
  Execute "Dim k"
  For k = 1 To 3 : Next
  Echo count & " " & items(1) & items(2) & " " & UBound(dyn) & dyn(1) & " " & k
End Sub
Uses
' expect: 11 b1 1d 4

' Each call has its own: nothing is left from the last call, nor seen by
' other procedures or the global scope.
Function Fresh()
  Dim before
  On Error Resume Next
  before = sharedName
  Fresh = "before " & Err.Number
  Err.Clear
  Execute "Dim sharedName : sharedName = ""set"""
  Fresh = Fresh & ", after " & sharedName
End Function
Echo Fresh()
Echo Fresh()
' expect: before 500, after set
' expect: before 500, after set
Sub Other()
  On Error Resume Next
  Dim x
  x = sharedName
  Echo "other " & Err.Number
End Sub
Other
' expect: other 500
Dim globalSeen
On Error Resume Next
globalSeen = sharedName
Echo "global " & Err.Number
' expect: global 500
On Error GoTo 0

' Class methods too.
Class Worker
  Function Run()
    Execute "Dim part : part = 3"
    Run = part * 2
  End Function
End Class
Dim w
Set w = New Worker
Echo w.Run()
' expect: 6

Option Explicit
' Under Option Explicit an undeclared name fails only when its line runs.
Dim declared
declared = 1
Echo declared
' expect: 1
Sub NeverCalled()
  undeclaredInProc = 1
End Sub
ReDim dynamicArr(2)
Echo UBound(dynamicArr)
' expect: 2
Const LIMIT = 3
Echo LIMIT
' expect: 3
On Error Resume Next
notDeclared = 5
Echo Err.Number & " " & Err.Description
' expect: 500 Variable is undefined
Err.Clear
Echo readMissing
Echo Err.Number
' expect: 500
On Error GoTo 0
Function Uses()
  Dim inner
  inner = 2
  Uses = inner + alsoMissing
End Function
x = Uses()
' expect error: 500 line 28

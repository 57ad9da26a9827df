' Scopes: no block scope, implicit locals and globals, hoisting, constants.
Sub NoBlockScope()
  If True Then
    Dim inner
    inner = "visible"
  End If
  Echo inner
End Sub
NoBlockScope
' expect: visible
counter = 0
Sub Touch()
  counter = counter + 1
  fresh = "local"
End Sub
Touch
Touch
Echo counter & " [" & fresh & "]"
' expect: 2 []
If False Then
  Const HOISTED = "const from a block that never runs"
End If
Echo HOISTED
' expect: const from a block that never runs
Const NEG = -5, T = True, S = "text"
Echo NEG & " " & T & " " & S
' expect: -5 True text
Sub Shadow()
  Dim counter
  counter = 100
End Sub
Shadow
Echo counter
' expect: 2
Function Recurse(n)
  Dim mine
  mine = n
  If n > 0 Then Recurse n - 1
  Recurse = mine
End Function
Echo Recurse(3)
' expect: 3
On Error Resume Next
NEG = 1
Echo Err.Number
' expect: 501
Err.Clear
vbTab = "x"
Echo Err.Number & " " & Len(vbTab) & " " & AscW(vbTab)
' expect: 501 1 9

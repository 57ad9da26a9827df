' Under Option Explicit an undeclared name is 500 wherever it is used:
' New of a name that is neither a class nor a variable, indexing, calling.
Option Explicit
Class Known
End Class
Dim o, x, declaredVar, i
On Error Resume Next
Set o = New NoSuchThing
Echo "new undeclared: " & Err.Number : Err.Clear
Set o = New declaredVar
Echo "new declared variable: " & Err.Number : Err.Clear
Set o = New Known
Echo "new class: " & Err.Number & " " & TypeName(o) : Err.Clear
Set o = New RegExp
Echo "new regexp: " & Err.Number : Err.Clear
' expect: new undeclared: 500
' expect: new declared variable: 506
' expect: new class: 0 Known
' expect: new regexp: 0
x = NoSuch(1)
Echo "expression: " & Err.Number : Err.Clear
NoSuch 1
Echo "statement: " & Err.Number : Err.Clear
zz(0) = 42
Echo "indexed assignment: " & Err.Number : Err.Clear
' expect: expression: 500
' expect: statement: 500
' expect: indexed assignment: 500
Sub InProcedure(which)
  Dim local, p
  Select Case which
    Case 1 : Set p = New Undeclared
    Case 2 : Set p = New local
  End Select
End Sub
For i = 1 To 2
  InProcedure i
  Echo "procedure " & i & ": " & Err.Number : Err.Clear
Next
' expect: procedure 1: 500
' expect: procedure 2: 506

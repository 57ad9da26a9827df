' Names used as statements and called in expressions: a variable alone
' calls its value's default member; a name nothing defines is an unknown
' procedure as a statement and an Empty variable in an expression.
Class D
  Public Default Function Run()
    Echo "default member called"
  End Function
End Class
Class NoDefault
  Public Field
End Class
Sub Hello()
  Echo "hello via GetRef"
End Sub
Dim o, f, n, s, nd, nothingness, i
Set o = New D : Set f = GetRef("Hello") : n = 42 : s = "text"
Set nd = New NoDefault : Set nothingness = Nothing
On Error Resume Next
o
Echo "o: " & Err.Number : Err.Clear
Call o()
Echo "call o(): " & Err.Number : Err.Clear
f
Echo "f: " & Err.Number : Err.Clear
Call f()
Echo "call f(): " & Err.Number : Err.Clear
' expect: default member called
' expect: o: 0
' expect: default member called
' expect: call o(): 0
' expect: hello via GetRef
' expect: f: 0
' expect: hello via GetRef
' expect: call f(): 0
' Values that are no objects: 13; Nothing: 91; no default member: 438.
n
Echo "n: " & Err.Number : Err.Clear
s
Echo "s: " & Err.Number : Err.Clear
Call n()
Echo "call n(): " & Err.Number : Err.Clear
nothingness
Echo "nothing: " & Err.Number : Err.Clear
nd
Echo "no default: " & Err.Number : Err.Clear
' expect: n: 13
' expect: s: 13
' expect: call n(): 13
' expect: nothing: 91
' expect: no default: 438
' A variable assigned without Dim, and one never given a value.
implicitObj = 0
Set implicitObj = New D
implicitObj
Echo "implicit: " & Err.Number : Err.Clear
Dim neverSet
neverSet
Echo "empty: " & Err.Number : Err.Clear
' expect: default member called
' expect: implicit: 0
' expect: empty: 13

' Locals, parameters, class fields and Execute's locals, in procedures
' without On Error (compact code) failing into this handler.
Sub LocalForms(which)
  Dim local
  Select Case which
    Case 1
      Set local = New D
      local
    Case 2
      local = 5
      local
    Case 3
      Execute "Dim late : Set late = New D"
      late
    Case 4
      Execute "Dim late : late = 1"
      late
  End Select
End Sub
Sub ParamForm(p)
  p
End Sub
Class Holder
  Public Inner
  Sub CallInner()
    Inner
  End Sub
End Class
For i = 1 To 4
  LocalForms i
  Echo "local " & i & ": " & Err.Number : Err.Clear
Next
' expect: default member called
' expect: local 1: 0
' expect: local 2: 13
' expect: default member called
' expect: local 3: 0
' expect: local 4: 13
ParamForm o
ParamForm 3
Echo "param: " & Err.Number : Err.Clear
' expect: default member called
' expect: param: 13
Dim h
Set h = New Holder
Set h.Inner = New D
h.CallInner
h.Inner = "x"
h.CallInner
Echo "field: " & Err.Number : Err.Clear
' expect: default member called
' expect: field: 13

' A name nothing defines: 35 as a statement, 13 in an expression or when
' assigned through an index (an implicit Empty variable).
Dim x
x = NoSuch(1)
Echo "expression: " & Err.Number : Err.Clear
NoSuch 1
Echo "statement: " & Err.Number : Err.Clear
Call NoSuch(1)
Echo "call: " & Err.Number : Err.Clear
NoSuch
Echo "bare: " & Err.Number : Err.Clear
zz(0) = 42
Echo "indexed assignment: " & Err.Number : Err.Clear
zz(0, 1) = 42
Echo "two indexes: " & Err.Number : Err.Clear
Set zz(0) = o
Echo "set: " & Err.Number : Err.Clear
x = 1 + NoSuch(1, 2)
Echo "operand: " & Err.Number : Err.Clear
Echo Len(NoSuch(0))
Echo "argument: " & Err.Number : Err.Clear
' expect: expression: 13
' expect: statement: 35
' expect: call: 35
' expect: bare: 35
' expect: indexed assignment: 13
' expect: two indexes: 13
' expect: set: 13
' expect: operand: 13
' expect: argument: 13
Sub InProcedure(which)
  Dim y
  Select Case which
    Case 1 : y = Missing(1)
    Case 2 : Missing 1
    Case 3 : Missing(0) = 1
  End Select
End Sub
For i = 1 To 3
  InProcedure i
  Echo "procedure " & i & ": " & Err.Number : Err.Clear
Next
' expect: procedure 1: 13
' expect: procedure 2: 35
' expect: procedure 3: 13
' Once a procedure of that name exists, the same code calls it.
ExecuteGlobal "Function Later(a) : Later = a * 2 : End Function"
x = Later(21)
Echo "defined later: " & x & " " & Err.Number
' expect: defined later: 42 0

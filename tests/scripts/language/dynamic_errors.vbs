' Execute, ExecuteGlobal and Eval: what they accept as code, the errors of
' text that does not compile, and where Execute's declarations go.
On Error Resume Next
Dim v, i, kinds

' Only a string is code: numbers, Null, Empty, Booleans and arrays are 13;
' an object gives its default value.
Class CodeText
  Public Default Function Text()
    Text = "executedByDefault = 1"
  End Function
End Class
Class NoDefault
End Class
kinds = Array(7, Null, Empty, True, Array("x = 1"), 1.5)
For i = 0 To UBound(kinds)
  Err.Clear
  Execute kinds(i)
  v = Err.Number
  Err.Clear
  ExecuteGlobal kinds(i)
  Echo i & ": " & v & " " & Err.Number
Next
' expect: 0: 13 13
' expect: 1: 13 13
' expect: 2: 13 13
' expect: 3: 13 13
' expect: 4: 13 13
' expect: 5: 13 13
Err.Clear
ExecuteGlobal New CodeText
Echo Err.Number & " " & executedByDefault
' expect: 0 1
Err.Clear
Execute New NoDefault
Echo Err.Number
' expect: 438
Err.Clear
Execute ""
ExecuteGlobal ""
Echo "empty text: " & Err.Number
' expect: empty text: 0

' Text cut off where an expression is due, or a statement given to Eval: 1002.
Dim texts
texts = Array("2 * ", "total =", "If x Then y = ", "(1 + ", "Dim q", "ReDim")
For i = 0 To UBound(texts)
  Err.Clear
  v = Eval(texts(i))
  Echo "eval " & i & ": " & Err.Number & " " & Err.Description
Next
' expect: eval 0: 1002 Syntax error
' expect: eval 1: 1002 Syntax error
' expect: eval 2: 1002 Syntax error
' expect: eval 3: 1002 Syntax error
' expect: eval 4: 1002 Syntax error
' expect: eval 5: 1002 Syntax error
Err.Clear
ExecuteGlobal "total ="
Echo Err.Number & " " & Err.Description
' expect: 1002 Syntax error
Err.Clear
Execute "n = 1 +"
Echo Err.Number & " " & Err.Description
' expect: 1002 Syntax error
' An expression missing before the end of a line is still 1023.
Err.Clear
Execute "n = 1 +" & vbCrLf & "n = 2"
Echo Err.Number & " " & Err.Description
' expect: 1023 Expected expression
Err.Clear
v = Eval("1 + * 2")
Echo Err.Number
' expect: 1023

' Compile errors of such text have the compilation Source; runtime errors
' in it keep the runtime one.
Err.Clear
Execute "n = 1 +"
Echo Err.Source
' expect: VBScript compilation error
Err.Clear
ExecuteGlobal "If x Then"
Echo Err.Number & " " & Err.Source
' expect: 1014 VBScript compilation error
Err.Clear
v = Eval("(")
Echo Err.Source
' expect: VBScript compilation error
Err.Clear
Execute "n = 1 / 0"
Echo Err.Number & " " & Err.Source
' expect: 11 VBScript runtime error

' ExecuteGlobal cannot declare an existing global array again (13), and the
' array keeps its elements; declaring a scalar again is allowed.
ExecuteGlobal "Dim ga()"
Err.Clear
ExecuteGlobal "Dim ga()"
Echo Err.Number
' expect: 13
ExecuteGlobal "Dim fixedGa(2) : fixedGa(1) = ""kept"""
Err.Clear
ExecuteGlobal "Dim fixedGa(5)"
Echo Err.Number & " " & UBound(fixedGa) & " " & fixedGa(1)
' expect: 13 2 kept
Err.Clear
Execute "Dim fixedGa()"
Echo Err.Number
' expect: 13
Err.Clear
ExecuteGlobal "Dim gs"
ExecuteGlobal "Dim gs"
Echo Err.Number
' expect: 0
gs = Array(1)
Err.Clear
ExecuteGlobal "Dim gs"
Echo Err.Number & " " & IsArray(gs)
' expect: 0 True
ExecuteGlobal "Dim gsArr(1)"
Err.Clear
ExecuteGlobal "Dim gsArr"
Echo Err.Number
' expect: 0

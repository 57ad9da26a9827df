' Eval evaluates only a String; any other argument, Null and Empty
' included, is the result as it stands.
On Error Resume Next
Dim v
v = Eval(Null) : Echo "err " & Err.Number & ", IsNull " & IsNull(v) : Err.Clear
v = 1 : v = Eval(Empty) : Echo "err " & Err.Number & ", IsEmpty " & IsEmpty(v) : Err.Clear
' expect: err 0, IsNull True
' expect: err 0, IsEmpty True
Echo TypeName(Eval(5)) & " " & TypeName(Eval(1.5)) & " " & TypeName(Eval(True)) & " " & TypeName(Eval(#1/2/2003#)) & " " & Eval(#1/2/2003#)
' expect: Integer Double Boolean Date 1/2/2003
Echo Eval("1 + 1") & " " & TypeName(Eval("""text""")) & " " & Err.Number
' expect: 2 String 0

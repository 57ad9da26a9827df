' When Class_Terminate runs relative to the statements around it, when the
' last reference to an object is a procedure's local, a parameter, a
' function result or a temporary inside an expression.
Class Tracker
  Public Name
  Public Value
  Private Sub Class_Terminate()
    Note "end " & Name
  End Sub
End Class
Sub Note(text)
  Echo text
End Sub
Function Make(name)
  Set Make = New Tracker
  Make.Name = name
  Make.Value = Len(name)
  Note "made " & name
End Function

' A local: released when its procedure returns, before the caller goes on.
Function UseLocal()
  Dim o
  Set o = Make("local")
  UseLocal = o.Name & " result"
  Note "returning"
End Function
Echo UseLocal()
' expect: made local
' expect: returning
' expect: end local
' expect: local result
' Several locals, an array element and an implicit local.
Sub Several()
  Dim first, arr(1)
  Set first = Make("first")
  Set arr(1) = Make("element")
  Set implicit = Make("implicit")
  Note "leaving"
End Sub
Several
Note "after Several"
' expect: made first
' expect: made element
' expect: made implicit
' expect: leaving
' expect: end first
' expect: end element
' expect: end implicit
' expect: after Several
' A local that is also held by a global lives on.
Dim keeper
Sub Keep()
  Dim o
  Set o = Make("kept")
  Set keeper = o
End Sub
Keep
Note "kept alive: " & keeper.Name
Set keeper = Nothing
' expect: made kept
' expect: kept alive: kept
' expect: end kept
' Every recursion level releases its own local as it returns.
Sub Nest(n)
  Dim o
  Set o = Make("level" & n)
  If n > 0 Then Nest n - 1
  Note "unwinding " & n
End Sub
Nest 2
' expect: made level2
' expect: made level1
' expect: made level0
' expect: unwinding 0
' expect: end level0
' expect: unwinding 1
' expect: end level1
' expect: unwinding 2
' expect: end level2
' Exit Sub and an error that abandons the procedure release locals too.
Sub Leaves(how)
  Dim o
  Set o = Make(how)
  If how = "exit" Then Exit Sub
  o.Value = 1 / 0
End Sub
Sub LeavesCaller()
  On Error Resume Next
  Leaves "exit"
  Note "after exit"
  Leaves "error"
  Note "after error " & Err.Number
End Sub
LeavesCaller
' expect: made exit
' expect: end exit
' expect: after exit
' expect: made error
' expect: end error
' expect: after error 11

' A parameter: an object made for the argument lives until the call ends,
' unless the parameter lets it go first: the argument's object is the
' parameter's own, ByRef or ByVal.
Sub Consume(o)
  Note "consuming " & o.Name
End Sub
Sub DropByRef(o)
  Set o = Nothing
  Note "dropped byref"
End Sub
Sub DropByVal(ByVal o)
  Set o = Nothing
  Note "dropped byval"
End Sub
Sub ParamCaller()
  Consume Make("arg")
  Note "after Consume"
  DropByRef Make("byref")
  Note "after DropByRef"
  DropByVal Make("byval")
  Note "after DropByVal"
  Dim held
  Set held = Make("held")
  DropByRef held
  Note "held is " & TypeName(held)
  Set held = Make("held2")
  DropByVal held
  Note "held2 is " & TypeName(held)
End Sub
ParamCaller
' expect: made arg
' expect: consuming arg
' expect: end arg
' expect: after Consume
' expect: made byref
' expect: end byref
' expect: dropped byref
' expect: after DropByRef
' expect: made byval
' expect: end byval
' expect: dropped byval
' expect: after DropByVal
' expect: made held
' expect: end held
' expect: dropped byref
' expect: held is Nothing
' expect: made held2
' expect: dropped byval
' expect: held2 is Tracker
' expect: end held2

' A function result that is discarded goes right after the call.
Sub DiscardCaller()
  Make "statement"
  Note "after statement"
  Call Make("call")
  Note "after Call"
End Sub
DiscardCaller
' expect: made statement
' expect: end statement
' expect: after statement
' expect: made call
' expect: end call
' expect: after Call
' A result replaced inside the function goes when it is replaced.
Function Replaced()
  Set Replaced = Make("replaced")
  Set Replaced = Make("final")
  Note "replaced done"
End Function
Sub ReplaceCaller()
  Dim r
  Set r = Replaced()
  Note "holding " & r.Name
End Sub
ReplaceCaller
' expect: made replaced
' expect: made final
' expect: end replaced
' expect: replaced done
' expect: holding final
' expect: end final

' Temporaries inside expressions go as soon as their member has been read.
Sub TempCaller()
  Dim x
  x = Make("temp").Value + 1
  Note "x = " & x
  x = Make("left").Value & "/" & Make("right").Value
  Note "x = " & x
  If Make("cond").Value = 4 Then Note "condition true"
  Note Make("argument").Name
End Sub
TempCaller
' expect: made temp
' expect: end temp
' expect: x = 5
' expect: made left
' expect: end left
' expect: made right
' expect: end right
' expect: x = 4/5
' expect: made cond
' expect: end cond
' expect: condition true
' expect: made argument
' expect: end argument
' expect: argument

' Only the words the grammar itself uses are reserved. Words that old
' documentation lists "for future use" (type names, Debug, As, ...) and the
' words the grammar needs in one place only (Get, Step, Property, Error, ...)
' are ordinary names everywhere.
' include: grammar_try.vbi

' A Debug object of the script's own: Debug.Print in any case.
Class Printer
  Public Text
  Sub Print(s) : Text = Text & "[" & s & "]" : End Sub
End Class
Dim Debug : Set Debug = New Printer
Debug.Print "ready"
debug.print 1 + 1
DEBUG.PRINT "x"
Echo Debug.Text
' expect: [ready][2][x]

' Each word as a variable: declared, assigned and read back.
Dim word, seen
For Each word In Split("As Boolean Byte Currency Double EndIf Enum Implements Integer Like Long LSet Optional ParamArray RaiseEvent RSet Single Static Type TypeOf Variant Get Let GoTo Step Property Error Default Explicit", " ")
  ExecuteGlobal "Dim " & word & vbCrLf & word & " = """ & LCase(word) & """"
  seen = seen & Eval(word) & " "
Next
Echo seen
' expect: as boolean byte currency double endif enum implements integer like long lset optional paramarray raiseevent rset single static type typeof variant get let goto step property error default explicit 

' As procedure, parameter, class and member names.
Class Event
  Public Enum, Like
  Function Integer(Long, Optional)
    Integer = Long * 2 + Optional
  End Function
  Sub Static(ByRef Type)
    Type = Type & "!"
  End Sub
  Function Single(Double) : Single = Double & Enum : End Function
End Class
Sub Shared(Variant) : Echo "shared " & Variant : End Sub
Dim ev : Set ev = New Event : ev.Enum = "e" : ev.Like = "l"
Dim v : v = "a" : ev.Static v
Echo ev.Integer(20, 2) & " " & v & " " & ev.Single("d") & ev.Like & " " & TypeName(ev)
' expect: 42 a! del Event
Shared 1
' expect: shared 1

' As constant, ReDim, loop and With names.
Sub Others
  Const Currency = "EUR"
  ReDim Byte(2) : Byte(2) = 7
  Dim Variant, Boolean
  For Each Variant In Array(1, 2) : Boolean = Boolean & Variant : Next
  With New Event
    .Enum = "with"
    Echo Currency & " " & Byte(2) & " " & Boolean & " " & .Single("x")
  End With
End Sub
Others
' expect: EUR 7 12 xwith

' An undefined Debug is an ordinary undefined name: Object required.
Echo Compile("Sub NoDebug() : Dim Debug : Debug.Print ""x"" : End Sub : NoDebug")
' expect: 424

' The grammar's own words stay reserved: 1010 where a name is expected,
' 1023 where an expression is.
Echo Compile("Dim Next") & " " & Compile("Dim Stop") & " " & Compile("Dim Preserve") & " " & Compile("Dim rem")
' expect: 1010 1010 1010 1010
Echo Compile("Sub WEnd() : End Sub") & " " & Compile("Class Resume : End Class") & " " & Compile("Function F(Each) : End Function")
' expect: 1010 1010 1010
Echo Compile("x = Until") & " " & Compile("x = 1 + Call") & " " & Compile("Echo ByVal")
' expect: 1023 1023 1023
' In brackets even a reserved word is a name.
Echo Compile("Dim [Next] : [Next] = 3 : Echo [Next] * 2")
' expect: 6
' expect: ok

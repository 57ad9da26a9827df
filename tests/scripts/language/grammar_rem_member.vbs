' After ".", every keyword is a member name, Rem included; anywhere else
' Rem still starts a comment.
' include: grammar_try.vbi

Class C
  Public [rem], [next], [end], [class], [if]
  Sub [Stop](v) : [rem] = "stopped " & v : End Sub
End Class
Dim o : Set o = New C
o.rem = 10
Echo o.rem + 1
' expect: 11
o.REM = o.Rem * 2 : Echo o.rEm
' expect: 20
With o
  .Rem = "with" : .Next = "n" : .End = "e" : .Class = "c" : .If = "i"
  Echo .Rem & .Next & .End & .Class & .If
End With
' expect: withneci
o.Stop 5 : Echo o.rem
' expect: stopped 5

Dim r : r = 1 : Rem r = 2
Echo r
' expect: 1
r = 3 Rem after a statement
Echo r
' expect: 3
REM r = 4
Echo r
' expect: 3
' A Rem comment still swallows the rest of its line, even a ".".
Echo Compile("x = 5 : Rem o.rem = 1 : x = 6" & vbCrLf & "Echo x")
' expect: 5
' expect: ok

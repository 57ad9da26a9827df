' Single-line If: Then followed by anything but a line end keeps the whole
' statement on its line. Colons may lead either part, either part may be
' empty, Else may follow a statement directly, and "End If" may close it.
' include: grammar_try.vbi

Sub Show(v) : If v Then Echo "on" : Else : Echo "off" : End If : End Sub
Show True : Show False
' expect: on
' expect: off
Dim n : n = 12
If n > 9 Then : Echo "two digits" Else : Echo "one digit" : End If
' expect: two digits
n = 3
If n > 9 Then : Echo "two digits" Else : Echo "one digit" : End If
' expect: one digit

' Table: each form with a true and a false condition.
Dim log
Sub Mark(s) : log = log & s : End Sub
Sub Run(c)
  log = ""
  If c Then Mark "a" : Mark "b" Else Mark "c" : Mark "d"
  Mark "|"
  If c Then Mark "a" : Else : Mark "c" : End If
  Mark "|"
  If c Then : Mark "a" : Mark "b" Else : Mark "c" : End If
  Mark "|"
  If c Then Mark "a" : Mark "b" : End If
  Mark "|"
  If c Then Else Mark "c"
  Mark "|"
  If c Then Mark "a" Else
  Mark "|"
  If c Then Mark "a" Else:
  Mark "|"
  If c Then Mark "a" Else : :
  Mark "|"
  If c Then :
  Mark "|"
  If c Then : : Else : Mark "c"
  Mark "|"
  If c Then Mark "a" Else Mark "c" End If : Mark "e"
  Echo log
End Sub
Run True
' expect: ab|a|ab|ab||a|a|a|||ae
Run False
' expect: cd|c|c||c|||||c|ce

' Nested single-line Ifs: an Else belongs to the innermost If, and each
' "End If" closes one of them.
Sub Nested(a, b)
  log = ""
  If a Then If b Then Mark "1" Else Mark "2"
  Mark "|"
  If a Then If b Then Mark "1" Else Mark "2" End If Else Mark "3"
  Mark "|"
  If a Then Mark "x" : If b Then Mark "1" End If : Mark "y" End If
  Echo log
End Sub
Nested True, True
' expect: 1|1|x1y
Nested True, False
' expect: 2|2|xy
Nested False, True
' expect: |3|

' A colon right after Then makes the single-line form: the lines below are
' not its body.
n = 1
If n = 2 Then :
Echo "next line runs"
' expect: next line runs

' Still errors: ElseIf or a second Else on one line, a block If without
' End If, a stray End If after a closed single-line If.
Echo Compile("If 1 Then x = 1 ElseIf 2 Then x = 2") & " " & Compile("If 1 Then x = 1 Else x = 2 Else x = 3")
' expect: 1025 1025
Echo Compile("If 1 Then" & vbCrLf & "x = 1") & " " & Compile("If 1 Then :" & vbCrLf & "x = 1" & vbCrLf & "End If")
' expect: 1014 1024
Echo Compile("If 1 Then x = 1 End If End If") & " " & Compile("If 1 Then x = 1 End Sub")
' expect: 1024 1024
Echo Compile("If 1 Then x = 1 End") & " " & Compile("If 1 Then x = 1 End Select")
' expect: 1024 1024

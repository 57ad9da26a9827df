' Malformed text is a compile error reported before anything runs; the same
' errors surface as runtime errors of Execute with the same numbers.
Sub Try(code)
  On Error Resume Next
  Execute code
  Echo Err.Number
End Sub
Try "x = ""abc"
' expect: 1033
Try "x = &O8"
' expect: 1002
Try "x = 1e309"
' expect: 1031
Try "x = &H123456789"
' expect: 1031
Try "x = 1 +"
' expect: 1002
Try "x = (1 + 2"
' expect: 1006
Try "If x Then"
' expect: 1014
Try "For i = 1 To"
' expect: 1002
Try "For i = 1 2"
' expect: 1013
Try "Do" & vbCrLf & "x = 1"
' expect: 1019
Try "Loop"
' expect: 1038
Try "Next"
' expect: 1055
Try "Exit Do"
' expect: 1039
Try "Dim a(n)"
' expect: 1026
Try "Dim x As Integer"
' expect: 1025
Try "Const c = 1 + 2"
' expect: 1045
Try "Dim q" & vbCrLf & "Dim q"
' expect: 1041
Try "Foo(1, 2)"
' expect: 1044
Try "x = 1 y = 2"
' expect: 1025
Try "x = $"
' expect: 1032
Try "Select Case 1" & vbCrLf & "x = 1" & vbCrLf & "End Select"
' expect: 1021
Try "Class C" & vbCrLf & "Sub Class_Initialize(a)" & vbCrLf & "End Sub" & vbCrLf & "End Class"
' expect: 1053
Try "Class C" & vbCrLf & "Property Let P()" & vbCrLf & "End Property" & vbCrLf & "End Class"
' expect: 1054
Try "Class C" & vbCrLf & "Public Default Function A()" & vbCrLf & "End Function" & vbCrLf & "Public Default Function B()" & vbCrLf & "End Function" & vbCrLf & "End Class"
' expect: 1052
Try "Class C" & vbCrLf & "Private Default Function A()" & vbCrLf & "End Function" & vbCrLf & "End Class"
' expect: 1057
Try "Class C" & vbCrLf & "Property Get P(a)" & vbCrLf & "End Property" & vbCrLf & "Property Let P(v)" & vbCrLf & "End Property" & vbCrLf & "End Class"
' expect: 1051
Try "Property Get P()" & vbCrLf & "End Property"
' expect: 1048
Try "x = " & String(1000, "(") & "1" & String(1000, ")")
' expect: 28
Try "[abc = 1"
' expect: 1007
Try "While True" & vbCrLf & "x = 1"
' expect: 1018
Try "Sub A" & vbCrLf & "x = 1"
' expect: 1014
Try "Sub A" & vbCrLf & "End Function"
' expect: 1016
Try "For i = 1 To 2" & vbCrLf & "x = 1"
' expect: 1020
Try "With x" & vbCrLf & "End Sub"
' expect: 1029
Try "Me = 1"
' expect: 1037
Try "Set Me = Nothing"
' expect: 1037
Try "Class C" & vbCrLf & "Sub M" & vbCrLf & "Set Me = New C" & vbCrLf & "End Sub" & vbCrLf & "End Class"
' expect: 1037
Try "Class C" & vbCrLf & "Public X" & vbCrLf & "Sub M" & vbCrLf & "Set Me.X = Me" & vbCrLf & "End Sub" & vbCrLf & "End Class"
' expect: 0

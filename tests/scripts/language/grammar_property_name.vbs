' Property is a keyword only in "Property Get/Let/Set": anywhere else,
' including the start of a statement, it is an ordinary name.
' include: grammar_try.vbi

Sub T
  Dim property
  property = 5
  Echo property
End Sub
T
' expect: 5
property = "top" : property = property & "!"
Echo property
' expect: top!
Sub UsesArray
  Dim Property(2)
  Property(1) = "element" : Echo Property(1)
End Sub
UsesArray
' expect: element
Class Box
  Public property
  Public Property Get Size() Size = Len(property) End Property
End Class
Sub Holder
  Dim property : Set property = New Box
  property.property = "abc"
  Echo property.property & " " & property.Size
End Sub
Holder
' expect: abc 3
Class Report
  Sub Property(v) : Echo "called with " & v : End Sub
End Class
Dim r : Set r = New Report
r.Property 9
' expect: called with 9

' The declaration keeps its errors: outside a class 1048, without
' Get/Let/Set 1049.
Echo Compile("Property Get P" & vbCrLf & "End Property") & " " & Compile("Public Property Let P(v)" & vbCrLf & "End Property")
' expect: 1048 1048
Echo Compile("Sub S" & vbCrLf & "Property Set P(v)" & vbCrLf & "End Property" & vbCrLf & "End Sub")
' expect: 1048
Echo Compile("Class C" & vbCrLf & "Property P" & vbCrLf & "End Property" & vbCrLf & "End Class")
' expect: 1049

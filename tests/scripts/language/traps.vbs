' Traps that old pages rely on: Null conditions, Set, temporaries, copies.
x = Null
If x = 1 Then Echo "then" Else Echo "null compares to else"
' expect: null compares to else
If Not (x = 1) Then Echo "then" Else Echo "not null is still else"
' expect: not null is still else
Class Temp
  Public Value
  Private Sub Class_Initialize() : Value = "temp value" : End Sub
  Private Sub Class_Terminate() : Echo "temp gone" : End Sub
End Class
Function MakeTemp()
  Set MakeTemp = New Temp
End Function
' A temporary goes as soon as its member has been read.
Echo MakeTemp().Value
' expect: temp gone
' expect: temp value
Echo "next statement"
' expect: next statement
Set t = MakeTemp()
t2 = "plain"
Echo TypeName(t) & " " & TypeName(t2)
' expect: Temp String
Set t = Nothing
' expect: temp gone
On Error Resume Next
t3 = New Temp
Echo Err.Number
' expect: temp gone
' expect: 438
Err.Clear
Set t4 = "text"
Echo Err.Number
' expect: 424
On Error GoTo 0
a = Array(1, 2)
b = a
b(0) = 5
Echo a(0) & b(0)
' expect: 15
Function Forgot(n)
  result = n * 2
End Function
Echo "[" & Forgot(3) & "]"
' expect: []
s = "10" : n = 10
Echo (s = n) & " " & (s = "10") & " " & (n = 10)
' expect: False True True

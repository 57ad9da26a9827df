' GetRef needs a procedure name as a String.
Sub Hello
  Echo "hello"
End Sub
Class NameHolder
  Public Default Property Get Name()
    Name = "Hello"
  End Property
End Class
On Error Resume Next
Dim f, r
Set f = GetRef(7) : Echo Err.Number : Err.Clear
Set f = GetRef(Null) : Echo Err.Number : Err.Clear
Set f = GetRef(Empty) : Echo Err.Number : Err.Clear
Set f = GetRef(True) : Echo Err.Number : Err.Clear
' expect: 13
' expect: 13
' expect: 13
' expect: 13
Set f = GetRef("NoSuchProc") : Echo Err.Number : Err.Clear
' expect: 5
Set f = GetRef("hello") : r = f() : Echo Err.Number
' expect: hello
' expect: 0
Set f = GetRef(New NameHolder) : r = f() : Echo Err.Number
' expect: hello
' expect: 0

' On Error Resume Next / GoTo 0, per-procedure scope, the Err object.
On Error Resume Next
x = 1 / 0
Echo Err.Number & " " & Err.Description & " | " & Err.Source
' expect: 11 Division by zero | VBScript runtime error
y = 5
Echo Err.Number
' expect: 11
Err.Clear
Echo Err.Number & "[" & Err.Description & "]"
' expect: 0[]
Err.Raise 13
Echo Err.Number & " " & Err.Description
' expect: 13 Type mismatch
Err.Raise vbObjectError + 1, "MyApp", "Custom failure"
Echo Err.Number & " " & Err.Source & " " & Err.Description
' expect: -2147221503 MyApp Custom failure
Err.Clear
Err.Raise 1234
Echo Err.Description
' expect: Unknown runtime error
Err.Clear
Err.Raise 0
Echo Err.Number
' expect: 5
On Error GoTo 0
Echo Err.Number
' expect: 0

Sub Failing()
  Echo "before"
  x = 1 / 0
  Echo "not reached"
End Sub
Sub Caller()
  On Error Resume Next
  Failing
  Echo "caller continues " & Err.Number
End Sub
Caller
' expect: before
' expect: caller continues 11

Sub Handles()
  On Error Resume Next
  z = CLng("abc")
  Echo "handled " & Err.Number
End Sub
Sub NoHandler()
  Handles
  Echo "after handled callee"
End Sub
NoHandler
' expect: handled 13
' expect: after handled callee

Sub ResumeScope()
  On Error Resume Next
  Inner2
  Echo "outer sees " & Err.Number
End Sub
Sub Inner2()
  ' this procedure starts with handling off
  Err.Raise 9
  Echo "not reached"
End Sub
ResumeScope
' expect: outer sees 9

On Error Resume Next
If 1 / 0 = 5 Then
  Echo "resumed into Then"
Else
  Echo "else"
End If
' expect: resumed into Then
Err.Clear
Echo Err
' expect: 0
Err.Number = 70
If Err Then Echo "Err default member " & Err
' expect: Err default member 70
Err.Clear
For i = 1 To 3
  If i = 2 Then Err.Raise 6
  Echo "loop " & i & " err " & Err.Number
Next
' expect: loop 1 err 0
' expect: loop 2 err 6
' expect: loop 3 err 6
Err.Clear
Dim a(2)
a(5) = 1
Echo Err.Number
' expect: 9
Err.Clear
Call NoSuchProc(1)
Echo Err.Number
' expect: 35
Err.Clear
q = Nothing.Foo
Echo Err.Number
' expect: 424
Err.Clear
q = 5
q.Foo
Echo Err.Number
' expect: 424
Err.Clear
With 5
End With
Echo Err.Number
' expect: 424
On Error GoTo 0
Echo "before the unhandled error"
' expect: before the unhandled error
w = 1
w = w / 0
Echo "never"
' expect error: 11 line 118

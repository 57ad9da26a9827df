' Err.Raise: which number it stores, what it keeps of Err's current
' properties, and Err.Description as the plain message.
On Error Resume Next

' HelpFile and HelpContext are stored, and kept by a later Raise without them.
Err.Raise 1, "s", "d", "file.chm", 7
Echo Err.HelpFile & " " & Err.HelpContext
' expect: file.chm 7
Err.Raise 2
Echo Err.Number & " " & Err.HelpFile & " " & Err.HelpContext & " " & Err.Source
' expect: 2 file.chm 7 s
Err.Raise 3, , , "other.chm"
Echo Err.HelpFile & " " & Err.HelpContext
' expect: other.chm 7
Err.Clear
Echo "[" & Err.HelpFile & "] " & Err.HelpContext
' expect: [] 0
' Errors of the engine itself carry none.
Err.Raise 1, "s", "d", "file.chm", 7
x = 1 / 0
Echo Err.Number & " [" & Err.HelpFile & "] " & Err.HelpContext
' expect: 11 [] 0
Err.Clear

' HRESULTs of the engine's facility and common system ones read back as
' error numbers, with those numbers' texts; others stay as they are.
Dim cases, c
cases = Array(&h8007000E&, &h800A00AA&, &h800A000D&, &h80070057&, &h80020005&, _
              &h8002000B&, &h80004001&, &h80070005&, &h80004005&, vbObjectError + 1, -1)
For Each c In cases
  Err.Clear
  Err.Raise c
  Echo Err.Number & " [" & Err.Description & "]"
Next
' expect: 7 [Out of memory]
' expect: 170 [Unknown runtime error]
' expect: 13 [Type mismatch]
' expect: 5 [Invalid procedure call or argument]
' expect: 13 [Type mismatch]
' expect: 9 [Subscript out of range]
' expect: 445 [Object doesn't support this action]
' expect: 70 [Permission denied]
' expect: -2147467259 [Unknown runtime error]
' expect: -2147221503 [Unknown runtime error]
' expect: -1 [Unknown runtime error]
' A Source set before is kept.
Err.Clear
Err.Raise 1, "src"
Err.Raise &h8007000E&
Echo Err.Number & " [" & Err.Source & "]"
' expect: 7 [src]

' Numbers above 65535 are refused with 5; 65535 and below are stored.
Dim big
For Each big In Array(&h10000&, 70000, 2147483647, 65535, 1)
  Err.Clear
  Err.Raise big
  Echo big & " -> " & Err.Number
Next
' expect: 65536 -> 5
' expect: 70000 -> 5
' expect: 2147483647 -> 5
' expect: 65535 -> 65535
' expect: 1 -> 1
Err.Clear
Err.Raise 0
Echo "zero -> " & Err.Number
' expect: zero -> 5

' Without a description Raise keeps the current one; only an empty one is
' replaced by the standard text.
Err.Clear
Err.Raise 1, "s", "my text"
Err.Raise 5
Echo Err.Number & " [" & Err.Description & "]"
' expect: 5 [my text]
Err.Raise 6, , "new text"
Echo Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
' expect: 6 [new text] [s]
' Arguments left out between commas count as not given.
Err.Clear
Err.Raise 13, , "custom"
Echo Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
' expect: 13 [custom] [VBScript runtime error]
Err.Clear
Err.Raise 9, "src", , , 4
Echo Err.Number & " [" & Err.Description & "] [" & Err.Source & "] [" & Err.HelpFile & "] " & Err.HelpContext
' expect: 9 [Subscript out of range] [src] [] 4
Err.Clear
Err.Raise 9
Echo Err.Number & " [" & Err.Description & "]"
' expect: 9 [Subscript out of range]
Err.Clear
Err.Description = "set directly"
Err.Raise 11
Echo Err.Number & " [" & Err.Description & "]"
' expect: 11 [set directly]
Err.Clear
Err.Raise 13, "s", ""
Echo Err.Number & " [" & Err.Description & "]"
' expect: 13 [Type mismatch]

' Err.Description holds the plain message; the name is only in the report.
Err.Clear
Err.Bogus
Echo Err.Number & " [" & Err.Description & "]"
' expect: 438 [Object doesn't support this property or method]
Err.Clear
Call UBound(Array(1), 1, 2)
Echo Err.Number & " [" & Err.Description & "]"
' expect: 450 [Wrong number of arguments or invalid property assignment]
Err.Clear
NoSuchProcedure 1
Echo Err.Number & " [" & Err.Description & "]"
' expect: 35 [Sub or Function not defined]
Err.Clear
Set o = New NoSuchClass
Echo Err.Number & " [" & Err.Description & "]"
' expect: 506 [Class not defined]
Sub TwoArgs(a, b)
End Sub
Err.Clear
TwoArgs 1
Echo Err.Number & " [" & Err.Description & "]"
' expect: 450 [Wrong number of arguments or invalid property assignment]
Const Fixed = 1
Err.Clear
Fixed = 2
Echo Err.Number & " [" & Err.Description & "]"
' expect: 501 [Illegal assignment]
Dim scalar
Err.Clear
scalar
Echo Err.Number & " [" & Err.Description & "]"
' expect: 13 [Type mismatch]
Sub Explicitly()
  Execute "Option Explicit" & vbCrLf & "undeclaredName = 1"
End Sub
Err.Clear
Explicitly
Echo Err.Number & " [" & Err.Description & "]"
' expect: 500 [Variable is undefined]
On Error GoTo 0
' The error report still names what failed.
Err.Bogus
' expect error: 438 line 145

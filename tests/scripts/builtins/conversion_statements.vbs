' The numeric conversions called as statements (result discarded) raise
' 458 once their argument converts; bad input keeps its own error.
On Error Resume Next
Dim x
x = CInt(1) : Echo "assign " & Err.Number : Err.Clear
' expect: assign 0
Call CByte(1) : Echo "CByte " & Err.Number : Err.Clear
Call CCur(1) : Echo "CCur " & Err.Number : Err.Clear
Call CDate(1) : Echo "CDate " & Err.Number : Err.Clear
Call CDbl(2) : Echo "CDbl " & Err.Number : Err.Clear
Call CInt(1) : Echo "CInt " & Err.Number : Err.Clear
Call CLng(1) : Echo "CLng " & Err.Number : Err.Clear
Call CSng(1) : Echo "CSng " & Err.Number : Err.Clear
' expect: CByte 458
' expect: CCur 458
' expect: CDate 458
' expect: CDbl 458
' expect: CInt 458
' expect: CLng 458
' expect: CSng 458
CInt 1 : Echo "without Call " & Err.Number : Err.Clear
' expect: without Call 458
' CBool and CStr, and other functions, may be called as statements.
Call CBool(1) : Echo "CBool " & Err.Number : Err.Clear
Call CStr(1) : Echo "CStr " & Err.Number : Err.Clear
Call Len("abc") : Echo "Len " & Err.Number : Err.Clear
' expect: CBool 0
' expect: CStr 0
' expect: Len 0
' Invalid input fails first with its own number.
Call CInt("") : Echo Err.Number : Err.Clear
Call CByte(300) : Echo Err.Number : Err.Clear
Call CLng(Null) : Echo Err.Number : Err.Clear
Call CDate("x") : Echo Err.Number : Err.Clear
' expect: 13
' expect: 6
' expect: 94
' expect: 13
Sub InProc
  On Error Resume Next
  Dim y
  Call CDbl(1) : Echo "in a procedure " & Err.Number : Err.Clear
  y = CDbl(1) : Echo "assigned " & Err.Number
End Sub
InProc
' expect: in a procedure 458
' expect: assigned 0

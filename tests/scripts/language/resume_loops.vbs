' Loops under On Error Resume Next: an error in a loop's condition, bounds
' or group goes on with the statement that follows the failed part.
Function Fail()
  Err.Raise 5
End Function
Dim n, i, v, items

' A condition tested at the end: the loop ends (While and Until alike).
On Error Resume Next
n = 0
Do
  n = n + 1
  If n > 5 Then Exit Do
Loop While Fail()
Echo "loop while: " & n & ", err " & Err.Number
' expect: loop while: 1, err 5
Err.Clear
n = 0
Do
  n = n + 1
  If n > 5 Then Exit Do
Loop Until Fail()
Echo "loop until: " & n & ", err " & Err.Number
' expect: loop until: 1, err 5
Err.Clear
' A condition that fails only on the second test.
n = 0
Do
  n = n + 1
  If n > 5 Then Exit Do
Loop While 1 / (2 - n) > 0
Echo "second test: " & n & ", err " & Err.Number
' expect: second test: 2, err 11

' A condition tested at the top: the body runs (Do While, Do Until; While
' below); each test fails again, so only Exit ends these. Run from a
' procedure with its own handler.
Sub TopTest(which)
  On Error Resume Next
  Dim runs
  runs = 0
  Select Case which
    Case 1
      Do While Fail() : runs = runs + 1 : If runs > 2 Then Exit Do
      Loop
    Case 2
      Do Until Fail() : runs = runs + 1 : If runs > 2 Then Exit Do
      Loop
    Case 3
      Do While runs < 3 : runs = runs + 1 : Loop
  End Select
  Echo which & ": " & runs & ", err " & Err.Number
End Sub
For i = 1 To 3 : TopTest i : Next
' expect: 1: 3, err 5
' expect: 2: 3, err 5
' expect: 3: 3, err 0

' For with a failing start, end or step: the body runs once with the counter
' untouched, and Next fails with 92, which replaces the first error.
Sub ForBounds(which)
  On Error Resume Next
  Dim k, runs, zero
  k = "untouched" : runs = 0
  Select Case which
    Case 1
      For k = 1 / zero To 3 : runs = runs + 1 : Next
    Case 2
      For k = 1 To 1 / zero : runs = runs + 1 : Next
    Case 3
      For k = 1 To 3 Step 1 / zero : runs = runs + 1 : Next
    Case 4
      For k = 1 To Null : runs = runs + 1 : Next
    Case 5
      For k = 1 To Fail() : runs = runs + 1 : Next
    Case 6
      For k = 1 To "x" : runs = runs + 1 : Next
  End Select
  Echo which & ": runs " & runs & ", k " & k & ", err " & Err.Number
End Sub
For i = 1 To 6 : ForBounds i : Next
' expect: 1: runs 1, k untouched, err 92
' expect: 2: runs 1, k untouched, err 92
' expect: 3: runs 1, k untouched, err 92
' expect: 4: runs 1, k untouched, err 92
' expect: 5: runs 1, k untouched, err 92
' expect: 6: runs 1, k untouched, err 92
' Exit For in that one run leaves without 92; the first error stays.
Err.Clear
n = 0
For i = 1 To 1 / 0
  n = n + 1
  Exit For
Next
Echo "exit for: " & n & ", err " & Err.Number
' expect: exit for: 1, err 11
' The statement after Next runs.
Err.Clear
For i = Fail() To 2 : Next
Echo "after next: err " & Err.Number
' expect: after next: err 92
' Without On Error the first error stands.
Sub ForUnhandled()
  Dim k
  For k = 1 To 1 / 0
    Echo "not reached"
  Next
End Sub
Err.Clear
ForUnhandled
Echo "unhandled in callee: err " & Err.Number
' expect: unhandled in callee: err 11

' For Each over what is no collection, or a failing group: the body runs once.
Sub ForEachOver(which)
  On Error Resume Next
  Dim e, runs
  e = "untouched" : runs = 0
  Select Case which
    Case 1
      For Each e In Empty : runs = runs + 1 : Next
    Case 2
      For Each e In 42 : runs = runs + 1 : Next
    Case 3
      For Each e In Nothing : runs = runs + 1 : Next
    Case 4
      For Each e In Fail() : runs = runs + 1 : Next
    Case 5
      For Each e In Array(1, 2) : runs = runs + 1 : Next
  End Select
  Echo which & ": runs " & runs & ", e " & e & ", err " & Err.Number
End Sub
For i = 1 To 5 : ForEachOver i : Next
' expect: 1: runs 1, e untouched, err 451
' expect: 2: runs 1, e untouched, err 451
' expect: 3: runs 1, e untouched, err 451
' expect: 4: runs 1, e untouched, err 5
' expect: 5: runs 2, e 2, err 0
Err.Clear
n = 0
For Each v In "text"
  n = n + 1
Next
Echo "top level: " & n & ", err " & Err.Number
' expect: top level: 1, err 451

' While ... Wend: a failing condition runs the body, until it stops failing.
Function FailBelow(limit)
  If n < limit Then Err.Raise 5
  FailBelow = False
End Function
Err.Clear
n = 0
While FailBelow(3)
  n = n + 1
Wend
Echo "wend: " & n & ", err " & Err.Number
' expect: wend: 3, err 5

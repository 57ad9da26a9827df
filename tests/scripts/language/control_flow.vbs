' If, Select Case, loops and every Exit form.
x = 5
If x > 3 Then Echo "single then"
' expect: single then
If x < 3 Then Echo "no" Else Echo "single else"
' expect: single else
If x = 5 Then Echo "a" : Echo "b" Else Echo "c" : Echo "d"
' expect: a
' expect: b
If x = 6 Then Echo "a" : Echo "b" Else Echo "c" : Echo "d"
' expect: c
' expect: d
If x = 5 Then Echo "with end if" End If
' expect: with end if
If x = 1 Then
  Echo "one"
ElseIf x = 5 Then
  Echo "five"
ElseIf x = 5 Then
  Echo "not again"
Else
  Echo "else"
End If
' expect: five
If x = 1 Then
  Echo "one"
Else
  If x = 5 Then Echo "nested single" Else Echo "no"
End If
' expect: nested single
If Null Then Echo "null is true" Else Echo "null is false"
' expect: null is false
If Empty Then Echo "empty true" Else Echo "empty false"
' expect: empty false
If "True" Then Echo "string True"
' expect: string True
If 0.5 Then Echo "nonzero"
' expect: nonzero

Function Kind(v)
  Select Case v
    Case 1, 2, 3
      Kind = "small"
    Case 4, x
      Kind = "4 or x"
    Case Else
      Kind = "other"
  End Select
End Function
Echo Kind(2) & " " & Kind(4) & " " & Kind(5) & " " & Kind(9) & " " & Kind(Null)
' expect: small 4 or x 4 or x other other
Function Word(v)
  Select Case LCase(v)
    Case "a", "b": Word = "ab"
    Case "c": Word = "c"
  End Select
End Function
Echo Word("B") & "-" & Word("c") & "-" & Word("z") & "-"
' expect: ab-c--
Select Case True
  Case x > 10: Echo "big"
  Case x > 3: Echo "medium"
  Case Else: Echo "small"
End Select
' expect: medium
Select Case 1
End Select

s = ""
For i = 1 To 10 Step 3
  s = s & i & ","
Next
Echo s & " after=" & i
' expect: 1,4,7,10, after=13
s = ""
For i = 3 To 1 Step -1
  s = s & i
Next
Echo s & " " & i
' expect: 321 0
For i = 5 To 1
  Echo "never"
Next
Echo i
' expect: 5
s = ""
For i = 0 To 1 Step 0.25
  s = s & i & " "
Next
Echo s
' expect: 0 0.25 0.5 0.75 1 
s = ""
For i = 1 To 10
  If i = 4 Then Exit For
  s = s & i
Next
Echo s & " " & i
' expect: 123 4
s = ""
For i = 1 To 5
  i = i + 1
  s = s & i
Next
Echo s
' expect: 246
n = 3
s = ""
For i = 1 To n
  n = 10
  s = s & i
Next
Echo s
' expect: 123
s = ""
For i = 1 To 2
  For j = 1 To 2
    s = s & i & j & " "
  Next
Next
Echo s
' expect: 11 12 21 22 

s = ""
For Each v In Array(1, "two", 3.5)
  s = s & v & "|"
Next
Echo s
' expect: 1|two|3.5|
Dim grid(1, 2)
k = 0
For r = 0 To 1
  For c = 0 To 2
    k = k + 1
    grid(r, c) = r & c
  Next
Next
s = ""
For Each v In grid
  s = s & v & " "
Next
Echo s
' expect: 00 10 01 11 02 12 
For Each v In Array()
  Echo "never"
Next
arr = Array(1, 2, 3)
For Each v In arr
  v = v * 10
Next
Echo arr(0)
' expect: 1

i = 0
Do While i < 3
  i = i + 1
Loop
Echo i
' expect: 3
i = 0
Do Until i >= 3
  i = i + 1
Loop
Echo i
' expect: 3
i = 10
Do
  i = i + 1
Loop While i < 3
Echo i
' expect: 11
i = 10
Do
  i = i + 1
Loop Until True
Echo i
' expect: 11
i = 0
Do
  i = i + 1
  If i = 7 Then Exit Do
Loop
Echo i
' expect: 7
i = 0
While i < 4
  i = i + 1
Wend
Echo i
' expect: 4
i = 0
Do
  i = i + 1
  While True
    Exit Do
  Wend
Loop
Echo "exit do through while " & i
' expect: exit do through while 1
i = 0
Do While i < 2
  i = i + 1
  For j = 1 To 5
    If j = 2 Then Exit For
  Next
Loop
Echo i & " " & j
' expect: 2 2

Sub EarlySub()
  Echo "in sub"
  Exit Sub
  Echo "never"
End Sub
EarlySub
' expect: in sub
Function EarlyFn()
  EarlyFn = "set"
  Exit Function
  EarlyFn = "never"
End Function
Echo EarlyFn()
' expect: set
Function LoopExit()
  For i = 1 To 10
    Do
      If i = 3 Then
        LoopExit = i
        Exit Function
      End If
      Exit Do
    Loop
  Next
End Function
Echo LoopExit()
' expect: 3

' A Case clause may be followed by its first statement on the same line,
' with no colon: "Case 1  x = 2", "Case Else x = 0".
' include: grammar_try.vbi

Function Name(n)
  Select Case n
    Case 1  Name = "one"
    Case Else Name = "other"
  End Select
End Function
Echo Name(1) & " " & Name(7)
' expect: one other

Dim said
Sub Say(s) : said = said & s & " " : End Sub
Sub Greet : Say "greet" : End Sub
Sub Pick(v)
  Select Case v
    Case 1, 2 Say "low" : Say "small"
    Case 10 - 1, 10 Say "nine or ten"
    Case 3 Greet
    Case 4 If v Mod 2 = 0 Then Say "even" Else Say "odd"
    Case 5 If v > 4 Then
        Say "block if"
      End If
    Case 6 Select Case v * 2
        Case 12 Say "nested"
      End Select
    Case 7 Say "seven" End Select
  Say "|"
End Sub
Dim k
For Each k In Array(1, 2, 10, 3, 4, 5, 6, 7, 8)
  Pick k
Next
Echo said
' expect: low small | low small | nine or ten | greet | even | block if | nested | seven | | 
said = ""
Select Case "x" : Case "x" Say "colon form" : End Select
Select Case "b"
  Case "a" Say "a"
  Case Else Say "else" : Say "too"
End Select
Echo said
' expect: colon form else too 

' Still errors: a value the statement cannot start with, a Case with no
' value, an Else after Case Else.
Echo Compile("Select Case 1" & vbCrLf & "Case 1 2" & vbCrLf & "End Select") & " " & Compile("Select Case 1" & vbCrLf & "Case" & vbCrLf & "End Select")
' expect: 1024 1023
Echo Compile("Select Case 1" & vbCrLf & "Case Else x = 1" & vbCrLf & "Case 2" & vbCrLf & "End Select") & " " & Compile("Select Case 1" & vbCrLf & "Case 1 x = 1")
' expect: 1022 1014

' With and Select Case under On Error Resume Next, and how Case values are
' compared with the subject.
Function Fail()
  Err.Raise 5
End Function
Class Target
  Public Member
End Class
Dim hit, t, i

' With on a failing or non-object expression still runs its body; each
' .member in it then fails with 424.
Sub WithOver(which)
  On Error Resume Next
  Dim ran, errs
  ran = False
  Select Case which
    Case 1
      With Empty
        ran = True
        .Member = 1
        errs = Err.Number
      End With
    Case 2
      With 42
        ran = True
        errs = .Member
        errs = Err.Number
      End With
    Case 3
      With Fail()
        errs = "with " & Err.Number
        Err.Clear
        ran = True
        .Member = 1
        errs = errs & ", member " & Err.Number
      End With
    Case 4
      With "text"
        ran = True
        Call .Run(1)
        errs = Err.Number
      End With
  End Select
  Echo which & ": ran " & ran & ", " & errs
End Sub
For i = 1 To 4 : WithOver i : Next
' expect: 1: ran True, 424
' expect: 2: ran True, 424
' expect: 3: ran True, with 5, member 424
' expect: 4: ran True, 424
' A With on an object is unchanged, and Nothing fails only at a member.
On Error Resume Next
Set t = New Target
With t
  .Member = "set"
End With
Echo t.Member & " " & Err.Number
' expect: set 0
With Nothing
  hit = "body"
  .Member = 1
End With
Echo hit & " " & Err.Number
' expect: body 424
On Error GoTo 0
' Without On Error, With on a non-object still fails at once.
Sub WithUnhandled()
  With 5
    Echo "not reached"
  End With
End Sub
On Error Resume Next
WithUnhandled
Echo "unhandled: " & Err.Number
' expect: unhandled: 424
On Error GoTo 0

' A Case value that fails under On Error Resume Next runs that Case.
Sub SelectFailing(which)
  On Error Resume Next
  Dim s
  Select Case which
    Case 1
      Select Case False
        Case True : s = "case true"
        Case Fail() : s = "failed case"
        Case Else : s = "case else"
      End Select
    Case 2
      Select Case 3
        Case 1, Fail(), 3 : s = "list with failing value"
        Case Else : s = "case else"
      End Select
    Case 3
      Select Case 3
        Case 3 : s = "match before the failing case"
        Case Fail() : s = "failed case"
      End Select
    Case 4
      ' A failing subject goes on with the first clause.
      Select Case Fail()
        Case 1 : s = "first clause"
        Case Else : s = "case else"
      End Select
    Case 5
      Select Case 1 / 0
        Case Else : s = "only clause"
      End Select
  End Select
  Echo which & ": " & s & ", err " & Err.Number
End Sub
For i = 1 To 5 : SelectFailing i : Next
' expect: 1: failed case, err 5
' expect: 2: list with failing value, err 5
' expect: 3: match before the failing case, err 0
' expect: 4: first clause, err 5
' expect: 5: only clause, err 11
' Without On Error a failing Case value ends the Select with the error.
Sub SelectUnhandled()
  Select Case 1
    Case Fail() : Echo "not reached"
  End Select
End Sub
On Error Resume Next
SelectUnhandled
Echo "unhandled: " & Err.Number
' expect: unhandled: 5
On Error GoTo 0

' Case values are compared with the subject as evaluated values: a literal
' string that is no number does not match a number, and nothing converts.
Function Pick(subject)
  Select Case subject
    Case "abc" : Pick = "abc"
    Case 1 + 2 : Pick = "three"
    Case "4" : Pick = "string four"
    Case True : Pick = "true"
    Case Else : Pick = "else"
  End Select
End Function
Echo Pick(3) & " " & Pick("abc") & " " & Pick(4) & " " & Pick("4") & " " & Pick(-1) & " " & Pick(Null)
' expect: three abc else string four true else
Select Case 3
  Case "abc"
    Echo "matched abc"
  Case "3"
    Echo "matched string 3"
  Case 1 + 2
    Echo "matched 3"
End Select
' expect: matched 3
Select Case "10"
  Case 10 : Echo "number"
  Case "10" : Echo "string"
End Select
' expect: string
Select Case 2.5
  Case 5 / 2 : Echo "double"
End Select
' expect: double

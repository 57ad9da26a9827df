' Procedures calling procedures with plain statements (x = F(...), S x,
' Call S(x)): results, exits from every kind of block, ByRef chains, callees
' with their own error handling, errors unwinding several calls, object
' lifetimes and fresh locals after each of these.

' ---- results and exits ----
Function ByEnd(n)
  ByEnd = n * 2
End Function
Function ByIf(n)
  ByIf = "if"
  If n > 0 Then
    ByIf = "if " & n
    Exit Function
  End If
  ByIf = "after if"
End Function
Function ByFor(n)
  Dim i
  ByFor = "for"
  For i = 1 To 10
    If i = n Then
      ByFor = "for " & i
      Exit Function
    End If
  Next
  ByFor = "after for"
End Function
Function ByDo(n)
  ByDo = "do"
  Do While True
    n = n - 1
    If n < 0 Then Exit Function
    ByDo = "do " & n
  Loop
End Function
Function BySelect(n)
  BySelect = "select"
  Select Case n
    Case 1
      BySelect = "one"
      Exit Function
    Case Else
      BySelect = "other"
  End Select
  BySelect = BySelect & " after"
End Function
Dim subTrail
Sub SubExit(n)
  Dim k
  For k = 1 To 3
    subTrail = subTrail & k
    If k = n Then Exit Sub
  Next
  subTrail = subTrail & "!"
End Sub
Function LocalsNow()
  Dim a, b, c
  LocalsNow = TypeName(a) & TypeName(b) & TypeName(c)
  a = "x" : b = 1 : c = Now
End Function
Function RunExits()
  Dim r1, r2, r3, r4, r5, r6, r7, r8, r9, fresh
  r1 = ByEnd(21)
  r2 = ByIf(3)
  r3 = ByIf(0)
  fresh = LocalsNow()
  r4 = ByFor(4)
  fresh = fresh & " " & LocalsNow()
  r5 = ByFor(40)
  r6 = ByDo(3)
  fresh = fresh & " " & LocalsNow()
  r7 = BySelect(1)
  r8 = BySelect(2)
  fresh = fresh & " " & LocalsNow()
  SubExit 2
  Call SubExit(5)
  r9 = LocalsNow()
  RunExits = r1 & "|" & r2 & "|" & r3 & "|" & r4 & "|" & r5 & "|" & r6 & "|" & r7 & "|" & r8 & "|" & subTrail & "|" & fresh & "|" & r9
End Function
Echo RunExits()
' expect: 42|if 3|after if|for 4|after for|do 0|one|other after|12123!|EmptyEmptyEmpty EmptyEmptyEmpty EmptyEmptyEmpty EmptyEmptyEmpty|EmptyEmptyEmpty

' ---- ByRef chains through statements and assignments ----
Sub Inc(v)
  v = v + 1
End Sub
Sub IncVal(ByVal v)
  v = v + 1
End Sub
Sub IncTwice(w)
  Inc w
  Call Inc(w)
End Sub
Function IncAndReturn(u)
  IncTwice u
  IncAndReturn = u * 10
End Function
Function Chains()
  Dim x, y, z, r
  x = 1
  Inc x
  IncVal x
  Inc (x)
  Call Inc((x))
  y = 5
  r = IncAndReturn(y)
  z = 7
  IncTwice z
  Chains = x & " " & y & " " & r & " " & z
End Function
Echo Chains()
' expect: 2 7 70 9

' ---- a callee that handles its own errors (it keeps the tree) ----
Function Careful(a, ByVal b)
  On Error Resume Next
  a = a + 1
  Careful = a / b
  If Err.Number <> 0 Then Careful = "error " & Err.Number
  b = 99
End Function
Function UseCareful()
  Dim p, q, r1, r2
  p = 1 : q = 0
  r1 = Careful(p, q)
  r2 = Careful(p, 4)
  UseCareful = r1 & " " & r2 & " " & p & " " & q & " " & LocalsNow()
End Function
Echo UseCareful()
' expect: error 11 0.75 3 0 EmptyEmptyEmpty

' ---- an error several calls deep, handled by an outer caller ----
Function Deep(n)
  Dim here
  here = "level " & n
  If n = 0 Then
    Deep = 1 / n
  Else
    Deep = Deep(n - 1) + 1
  End If
End Function
Sub Handler()
  On Error Resume Next
  Dim r
  r = "unset"
  r = Deep(3)
  Echo "handled " & Err.Number & " " & r
  Err.Clear
  Echo "fresh " & LocalsNow()
  r = Deep(2)
  Echo "again " & Err.Number & " " & r
End Sub
Handler
' expect: handled 11 unset
' expect: fresh EmptyEmptyEmpty
' expect: again 11 unset

' ---- object lifetimes in frames of nested calls ----
Class Tracker
  Public Name
  Sub Class_Terminate()
    Echo "end " & Name
  End Sub
End Class
Function MakeAndDrop(label)
  Dim t
  Set t = New Tracker
  t.Name = label
  MakeAndDrop = label & " made"
End Function
Function Keep(label)
  Dim t
  Set t = New Tracker
  t.Name = label
  Set Keep = t
End Function
Sub Lifetimes()
  Dim r, kept
  r = MakeAndDrop("a")
  Echo r
  Set kept = Keep("b")
  Echo "holding " & kept.Name
  Set kept = Nothing
  Echo "done"
End Sub
Lifetimes
' expect: end a
' expect: a made
' expect: holding b
' expect: end b
' expect: done

' ---- calls inside arithmetic, comparisons and arguments ----
Function Id(v)
  Id = v
End Function
Function Twice(v)
  Twice = v * 2
End Function
Function Mixed()
  Dim r1, r2, r3, r4, r5
  r1 = Id(1) + Id(2) * Id(3) - Twice(Id(4))
  r2 = "1" + Id(2)
  r3 = Id("a") < Id("b")
  If Twice(Id(3)) >= Id(6) Then r4 = "ge" Else r4 = "lt"
  r5 = Twice(Twice(Twice(Id(32767))))
  Mixed = r1 & " " & r2 & " " & r3 & " " & r4 & " " & r5 & " " & TypeName(r5)
End Function
Echo Mixed()
' expect: -1 3 True ge 262136 Long

' ---- mutual recursion through plain assignments ----
Function IsEven(n)
  If n = 0 Then
    IsEven = True
  Else
    IsEven = IsOdd(n - 1)
  End If
End Function
Function IsOdd(n)
  If n = 0 Then
    IsOdd = False
  Else
    IsOdd = IsEven(n - 1)
  End If
End Function
Function Ack(m, n)
  If m = 0 Then
    Ack = n + 1
  ElseIf n = 0 Then
    Ack = Ack(m - 1, 1)
  Else
    Ack = Ack(m - 1, Ack(m, n - 1))
  End If
End Function
Function Recursions()
  Dim e, o, a
  e = IsEven(1000)
  o = IsOdd(777)
  a = Ack(2, 3)
  Recursions = e & " " & o & " " & a
End Function
Echo Recursions()
' expect: True True 9

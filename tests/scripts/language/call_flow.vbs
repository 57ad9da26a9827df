' Control state that belongs to one call: With blocks, loops, On Error
' handling and Exit, kept apart between a caller and its callees, and
' property procedures as procedure bodies.
Class Point
  Public X, Y
End Class
Function NewPoint(x, y)
  Set NewPoint = New Point
  NewPoint.X = x
  NewPoint.Y = y
End Function

' With is lexical: a callee's own With does not change the caller's, and a
' callee without one has no object for .Member.
Function InnerWith()
  With NewPoint(100, 200)
    InnerWith = .X + .Y
  End With
End Function
Sub NoWith()
  Echo .X
End Sub
Sub WithCaller()
  On Error Resume Next
  With NewPoint(1, 2)
    .X = .X + InnerWith()
    Echo .X & " " & .Y
    NoWith
    Echo "no With in callee: " & Err.Number & " " & .X
  End With
End Sub
WithCaller
' expect: 301 2
' expect: no With in callee: 505 301

' Loops: every recursion level has its own loop counter and limit, and an
' Exit in a callee leaves only the callee's loop.
Function Perms(prefix, rest)
  Dim i
  If Len(rest) = 0 Then
    Perms = prefix & " "
    Exit Function
  End If
  For i = 1 To Len(rest)
    Perms = Perms & Perms(prefix & Mid(rest, i, 1), Left(rest, i - 1) & Mid(rest, i + 1))
  Next
End Function
Echo Perms("", "abc")
' expect: abc acb bac bca cab cba 
Function FirstOver(arr, limit)
  Dim v
  FirstOver = "none"
  For Each v In arr
    If v > limit Then
      FirstOver = v
      Exit For
    End If
  Next
End Function
Sub LoopCaller()
  Dim i, out
  For i = 1 To 4
    out = out & FirstOver(Array(3, 6, 9), i * 2) & " "
    Do
      out = out & "."
      If FirstOver(Array(1), 0) = 1 Then Exit Do
    Loop
  Next
  Echo out & i
End Sub
LoopCaller
' expect: 3 .6 .9 .9 .5
Dim limit
Function NextLimit()
  limit = limit - 1
  NextLimit = limit
End Function
Sub BoundOnce()
  Dim i, out
  limit = 3
  For i = 1 To NextLimit() + 2
    out = out & i & ":" & NextLimit() & " "
  Next
  Echo out
End Sub
BoundOnce
' expect: 1:1 2:0 3:-1 4:-2 

' Exit Function from inside With, Select Case and Do.
Function Pick(n)
  With NewPoint(n, n * 2)
    Select Case .X
      Case 1: Pick = "one" : Exit Function
      Case 2
        Do
          Pick = "two " & .Y
          Exit Function
        Loop
    End Select
    Pick = "other " & .Y
  End With
End Function
Echo Pick(1) & "|" & Pick(2) & "|" & Pick(3)
' expect: one|two 4|other 6

' Error handling is per call: a level with On Error Resume Next catches
' what the levels below it raise; the levels above see nothing.
Dim marks
Function Guarded(n, handler)
  If n = handler Then On Error Resume Next
  marks = marks & "[" & n
  If n = 0 Then Err.Raise 1000 Else Guarded = Guarded(n - 1, handler)
  marks = marks & " " & n & "]"
  If n = handler Then Guarded = "caught " & Err.Number & " at " & n : Err.Clear
End Function
Echo Guarded(5, 2) & " " & marks
' expect: caught 1000 at 2 [5[4[3[2[1[0 2] 3] 4] 5]
Sub GuardCaller()
  On Error Resume Next
  Dim r
  marks = ""
  r = Guarded(3, -1)
  Echo "[" & r & "] " & Err.Number & " " & marks
End Sub
GuardCaller
' expect: [] 1000 [3[2[1[0
' Inside a procedure, Resume Next goes on with the statement after the
' failing one, also inside a loop and a single-line If.
Function ResumeInside()
  On Error Resume Next
  Dim i, out
  For i = 1 To 3
    out = out & "<" & i
    If i = 2 Then out = out & "a" : out = out & (1 / 0) : out = out & "b"
    out = out & 10 \ (i - 2) & ">"
  Next
  ResumeInside = out & " " & Err.Number
End Function
Echo ResumeInside()
' expect: <1-10><2ab<310> 11
' A callee's On Error GoTo 0 turns off only its own handling.
Sub GoToZero()
  On Error GoTo 0
  Dim x
  x = 1 / 0
  Echo "never"
End Sub
Sub ZeroCaller()
  On Error Resume Next
  GoToZero
  Echo "caller still handles " & Err.Number
  x = CLng("bad")
  Echo "and again " & Err.Number
End Sub
ZeroCaller
' expect: caller still handles 11
' expect: and again 13
' A handled error in a callee leaves the caller without handling.
Sub HandledInside()
  On Error Resume Next
  Dim x
  x = 1 / 0
End Sub
Sub UnhandledCaller()
  HandledInside
  Echo "caller ran on"
End Sub
UnhandledCaller
' expect: caller ran on

' Property procedures are procedure bodies too: recursion through a
' property, Exit Property, and a Let that passes its value on ByRef.
Class Link
  Public NextLink
  Public Tag
  Public Property Get Length()
    If IsObject(NextLink) Then Length = 1 + NextLink.Length Else Length = 1
  End Property
  Public Property Get Tags()
    Tags = Tag
    If Not IsObject(NextLink) Then Exit Property
    Tags = Tags & "," & NextLink.Tags
  End Property
  Public Property Let Label(v)
    Decorate v
    Tag = v
  End Property
End Class
Sub Decorate(ByRef s)
  s = "<" & s & ">"
End Sub
Function BuildChain(n)
  Dim head, i, node
  For i = 1 To n
    Set node = New Link
    node.Label = "t" & i
    If i > 1 Then Set node.NextLink = head
    Set head = node
  Next
  Set BuildChain = head
End Function
Set chain = BuildChain(4)
Echo chain.Length & " " & chain.Tags
' expect: 4 <t4>,<t3>,<t2>,<t1>
lbl = "plain"
chain.Label = lbl
Echo lbl & " " & chain.Tag
' expect: plain <plain>

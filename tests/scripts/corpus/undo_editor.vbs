' A line editor with undo and redo, built on command objects: each command
' class has the same Apply/Revert/Describe members and is called without
' knowing its class, a compound command holds others (a recorded macro),
' the history is two stacks of objects, the buffer is an array of lines
' shifted with ReDim Preserve, and editing scripts are read line by line
' with Select Case on the verb.
Option Explicit

Class Buffer
  Private lines(), n
  Private Sub Class_Initialize() : ReDim lines(0) : n = 0 : End Sub
  Public Property Get Count() : Count = n : End Property
  Public Default Property Get Line(i)
    If i < 1 Or i > n Then Err.Raise vbObjectError + 9, "Buffer", "no line " & i
    Line = lines(i - 1)
  End Property
  Public Property Let Line(i, text)
    If i < 1 Or i > n Then Err.Raise vbObjectError + 9, "Buffer", "no line " & i
    lines(i - 1) = text
  End Property
  Public Sub InsertAt(i, text)
    Dim k
    If i < 1 Or i > n + 1 Then Err.Raise vbObjectError + 9, "Buffer", "cannot insert at " & i
    ReDim Preserve lines(n)
    For k = n To i Step -1 : lines(k) = lines(k - 1) : Next
    lines(i - 1) = text : n = n + 1
  End Sub
  Public Function RemoveAt(i)
    Dim k
    RemoveAt = Line(i)
    For k = i To n - 1 : lines(k - 1) = lines(k) : Next
    n = n - 1
    If n > 0 Then ReDim Preserve lines(n - 1)
  End Function
  Public Function Text()
    Dim k, s
    For k = 1 To n : s = s & k & ": " & lines(k - 1) & vbLf : Next
    Text = s
  End Function
End Class

' ---- commands ----
Class InsertCmd
  Public At, Text
  Public Sub Apply(buf) : buf.InsertAt At, Text : End Sub
  Public Sub Revert(buf) : buf.RemoveAt At : End Sub
  Public Function Describe() : Describe = "insert line " & At : End Function
End Class

Class DeleteCmd
  Public At, Saved
  Public Sub Apply(buf) : Saved = buf.RemoveAt(At) : End Sub
  Public Sub Revert(buf) : buf.InsertAt At, Saved : End Sub
  Public Function Describe() : Describe = "delete line " & At & " (""" & Saved & """)" : End Function
End Class

Class ReplaceCmd
  Public At, Find, Repl, Before
  Public Sub Apply(buf)
    Before = buf(At)
    buf(At) = Replace(Before, Find, Repl)
  End Sub
  Public Sub Revert(buf) : buf(At) = Before : End Sub
  Public Function Describe() : Describe = "replace '" & Find & "' on line " & At : End Function
End Class

Class UpperCmd
  Public At, Before
  Public Sub Apply(buf) : Before = buf(At) : buf(At) = UCase(Before) : End Sub
  Public Sub Revert(buf) : buf(At) = Before : End Sub
  Public Function Describe() : Describe = "upper-case line " & At : End Function
End Class

' Several commands applied as one; reverted in the opposite order.
Class MacroCmd
  Public Name
  Private steps(), count
  Private Sub Class_Initialize() : ReDim steps(3) : count = 0 : End Sub
  Public Sub Add(cmd)
    If count > UBound(steps) Then ReDim Preserve steps(count * 2)
    Set steps(count) = cmd : count = count + 1
  End Sub
  Public Sub Apply(buf)
    Dim i
    For i = 0 To count - 1 : steps(i).Apply buf : Next
  End Sub
  Public Sub Revert(buf)
    Dim i
    For i = count - 1 To 0 Step -1 : steps(i).Revert buf : Next
  End Sub
  Public Function Describe() : Describe = "macro " & Name & " (" & count & " steps)" : End Function
End Class

' ---- the editor: history as two stacks ----
Class Editor
  Public Buf
  Private undoStack(), undoTop, redoStack(), redoTop, recording
  Private Sub Class_Initialize()
    Set Buf = New Buffer
    ReDim undoStack(7) : ReDim redoStack(7) : undoTop = -1 : redoTop = -1
    Set recording = Nothing
  End Sub
  Public Sub Run(cmd)
    cmd.Apply Buf
    If Not recording Is Nothing Then recording.Add cmd
    undoTop = undoTop + 1
    If undoTop > UBound(undoStack) Then ReDim Preserve undoStack(undoTop * 2)
    Set undoStack(undoTop) = cmd
    redoTop = -1
  End Sub
  Public Function Undo()
    Dim cmd
    If undoTop < 0 Then Undo = "nothing to undo" : Exit Function
    Set cmd = undoStack(undoTop) : Set undoStack(undoTop) = Nothing : undoTop = undoTop - 1
    cmd.Revert Buf
    redoTop = redoTop + 1
    If redoTop > UBound(redoStack) Then ReDim Preserve redoStack(redoTop * 2)
    Set redoStack(redoTop) = cmd
    Undo = "undid " & cmd.Describe()
  End Function
  Public Function Redo()
    Dim cmd, keep
    If redoTop < 0 Then Redo = "nothing to redo" : Exit Function
    Set cmd = redoStack(redoTop) : redoTop = redoTop - 1
    keep = redoTop
    Run cmd
    redoTop = keep
    Redo = "redid " & cmd.Describe()
  End Function
  Public Sub StartMacro(name)
    Set recording = New MacroCmd : recording.Name = name
  End Sub
  ' Ends the recording: the steps stay in the history one by one, and the
  ' macro is returned for replaying as a single command.
  Public Function EndMacro()
    Set EndMacro = recording
    Set recording = Nothing
  End Function
  Public Property Get Depth() : Depth = (undoTop + 1) & "/" & (redoTop + 1) : End Property
End Class

Function MakeCmd(verb, args)
  Dim c
  Select Case LCase(verb)
    Case "insert" : Set c = New InsertCmd : c.At = CInt(args(0)) : c.Text = args(1)
    Case "delete" : Set c = New DeleteCmd : c.At = CInt(args(0))
    Case "replace" : Set c = New ReplaceCmd : c.At = CInt(args(0)) : c.Find = args(1) : c.Repl = args(2)
    Case "upper" : Set c = New UpperCmd : c.At = CInt(args(0))
    Case Else : Err.Raise vbObjectError + 1, "Editor", "unknown command " & verb
  End Select
  Set MakeCmd = c
End Function

Dim ed, macros, script, entry, parts, verb, args, i, outText, outLines
Set ed = New Editor
Set macros = CreateObject("Scripting.Dictionary")
script = Array( _
  "insert|1|the quick brown fox", "insert|2|jumps over", "insert|3|the lazy dog", "show", _
  "replace|1|quick|slow", "upper|3", "show", "undo", "undo", "show", "redo", "show", _
  "delete|2", "show", "undo", "undo", "undo", "undo", "undo", "undo", "show", "redo", "redo", "redo", _
  "record|shout", "upper|1", "insert|1|HEADER", "stop", "show", "undo", "undo", "show", _
  "play|shout", "show", "undo", "show", "insert|9|past the end", "delete|7", "frobnicate|1", "show")
For Each entry In script
  parts = Split(entry, "|")
  verb = parts(0)
  If UBound(parts) > 0 Then
    ReDim args(UBound(parts) - 1)
    For i = 1 To UBound(parts) : args(i - 1) = parts(i) : Next
  Else
    args = Array()
  End If
  On Error Resume Next
  Select Case verb
    Case "show"
      outText = ed.Buf.Text()
      outLines = Split(outText, vbLf)
      Echo "-- " & ed.Buf.Count & " lines, history " & ed.Depth
      For i = 0 To UBound(outLines) - 1 : Echo "   " & outLines(i) : Next
    Case "undo" : Echo ed.Undo()
    Case "redo" : Echo ed.Redo()
    Case "record" : ed.StartMacro args(0)
    Case "stop"
      Dim finished : Set finished = ed.EndMacro()
      Set macros(finished.Name) = finished : Echo "recorded " & macros.Count
    Case "play" : ed.Run macros(args(0)) : Echo "played " & macros(args(0)).Describe()
    Case Else : ed.Run MakeCmd(verb, args)
  End Select
  If Err.Number <> 0 Then Echo "error: " & Err.Description : Err.Clear
  On Error GoTo 0
Next
' expect: -- 3 lines, history 3/0
' expect:    1: the quick brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog
' expect: -- 3 lines, history 5/0
' expect:    1: the slow brown fox
' expect:    2: jumps over
' expect:    3: THE LAZY DOG
' expect: undid upper-case line 3
' expect: undid replace 'quick' on line 1
' expect: -- 3 lines, history 3/2
' expect:    1: the quick brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog
' expect: redid replace 'quick' on line 1
' expect: -- 3 lines, history 4/1
' expect:    1: the slow brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog
' expect: -- 2 lines, history 5/0
' expect:    1: the slow brown fox
' expect:    2: the lazy dog
' expect: undid delete line 2 ("jumps over")
' expect: undid replace 'quick' on line 1
' expect: undid insert line 3
' expect: undid insert line 2
' expect: undid insert line 1
' expect: nothing to undo
' expect: -- 0 lines, history 0/5
' expect: redid insert line 1
' expect: redid insert line 2
' expect: redid insert line 3
' expect: recorded 1
' expect: -- 4 lines, history 5/0
' expect:    1: HEADER
' expect:    2: THE QUICK BROWN FOX
' expect:    3: jumps over
' expect:    4: the lazy dog
' expect: undid insert line 1
' expect: undid upper-case line 1
' expect: -- 3 lines, history 3/2
' expect:    1: the quick brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog
' expect: played macro shout (2 steps)
' expect: -- 4 lines, history 4/0
' expect:    1: HEADER
' expect:    2: THE QUICK BROWN FOX
' expect:    3: jumps over
' expect:    4: the lazy dog
' expect: undid macro shout (2 steps)
' expect: -- 3 lines, history 3/1
' expect:    1: the quick brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog
' expect: error: cannot insert at 9
' expect: error: no line 7
' expect: error: unknown command frobnicate
' expect: -- 3 lines, history 3/1
' expect:    1: the quick brown fox
' expect:    2: jumps over
' expect:    3: the lazy dog

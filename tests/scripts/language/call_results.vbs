' Function results, Exit Function / Exit Sub, recursion against the result
' variable, fresh locals on every call, deep and runaway recursion.
Function T(v)
  If IsNull(v) Then T = "Null" Else T = TypeName(v) & ":" & v
End Function

' A result assigned only on some calls: a call that skips the assignment
' gives Empty even right after a call that set it.
Function Maybe(n)
  If n > 0 Then Maybe = n * 10
End Function
Echo T(Maybe(5)) & " " & T(Maybe(-1)) & " " & T(Maybe(2)) & " " & T(Maybe(0))
' expect: Integer:50 Empty: Integer:20 Empty:
' The last assignment wins, whatever its subtype.
Function Twice(n)
  Twice = "text " & n
  Twice = n * 1.5
End Function
Echo T(Twice(2))
' expect: Double:3

' An object result set with Set and handed on; a value assigned over an
' object result replaces it.
Class Box
  Public Label
End Class
Function MakeBox(label)
  Set MakeBox = New Box
  MakeBox.Label = label
End Function
Function Relabel(label)
  Set Relabel = MakeBox("first")
  Relabel.Label = Relabel.Label & "+" & label
End Function
Set b = Relabel("second")
Echo TypeName(b) & " " & b.Label & " " & MakeBox("direct").Label
' expect: Box first+second direct
Function ObjectThenValue()
  Set ObjectThenValue = New Box
  ObjectThenValue = 3
End Function
Echo T(ObjectThenValue())
' expect: Integer:3
Function NothingResult()
  Set NothingResult = New Box
  Set NothingResult = Nothing
End Function
Echo TypeName(NothingResult()) & " " & (NothingResult() Is Nothing)
' expect: Nothing True

' Exit Function and Exit Sub from inside nested Ifs and loops keep the result
' assigned so far and skip the rest.
Function Grade(n)
  Grade = "start"
  If n >= 0 Then
    Grade = "non-negative"
    If n > 100 Then
      Grade = "huge"
      Exit Function
    ElseIf n > 10 Then
      For i = 1 To 5
        If i = n - 10 Then
          Grade = "loop " & i
          Exit Function
        End If
      Next
      Grade = "past loop"
    End If
  End If
  Grade = Grade & " end"
End Function
Echo Grade(500) & "|" & Grade(12) & "|" & Grade(30) & "|" & Grade(5) & "|" & Grade(-1)
' expect: huge|loop 2|past loop end|non-negative end|start end
' The same exits when the caller is a procedure assigning the result
' straight to its variables; the next call's locals start Empty again.
Function FreshLocals()
  Dim a, b
  FreshLocals = TypeName(a) & " " & TypeName(b)
  a = "left" : b = 2
End Function
Function GradeAll()
  Dim r1, r2, r3, r4
  r1 = Grade(500)
  r2 = Grade(12)
  r3 = FreshLocals()
  r4 = Grade(30)
  GradeAll = r1 & "|" & r2 & "|" & r3 & "|" & r4 & "|" & FreshLocals()
End Function
Echo GradeAll()
' expect: huge|loop 2|Empty Empty|past loop end|Empty Empty
Dim trail
Sub Walk(n)
  trail = trail & "in" & n
  Do
    If n > 1 Then
      If n Mod 2 = 0 Then trail = trail & " even;" : Exit Sub
    End If
    Exit Do
  Loop
  trail = trail & " out;"
End Sub
Walk 1 : Walk 2 : Walk 3 : Walk 4
Echo trail
' expect: in1 out;in2 even;in3 out;in4 even;

' The bare name reads the result so far; the name with arguments recurses and
' the callee's result does not touch the caller's.
Function Chain(n)
  Chain = n
  If n > 0 Then Chain = Chain & "," & Chain(n - 1)
  Chain = Chain & ";"
End Function
Echo Chain(3)
' expect: 3,2,1,0;;;;
Function Sum(n)
  Sum = 100
  If n > 0 Then
    Dim below
    below = Sum(n - 1)
    Sum = Sum + n + below
  Else
    Sum = 0
  End If
End Function
Echo Sum(4)
' expect: 410
Sub AddOne(ByRef v)
  v = v + 1
End Sub
Function ResultByRef()
  ResultByRef = 41
  AddOne ResultByRef
End Function
Echo ResultByRef()
' expect: 42
Function ResultInCondition(n)
  ResultInCondition = n
  Do While ResultInCondition < 50
    ResultInCondition = ResultInCondition * 3
  Loop
  If ResultInCondition = 81 Then ResultInCondition = "eighty-one"
End Function
Echo ResultInCondition(1) & " " & ResultInCondition(2)
' expect: eighty-one 54

' Mutual recursion between a Function and a Sub.
Dim path
Function IsEven(n)
  path = path & "E" & n
  If n = 0 Then IsEven = True Else IsEven = IsOdd(n - 1)
End Function
Function IsOdd(n)
  path = path & "O" & n
  If n = 0 Then IsOdd = False Else IsOdd = IsEven(n - 1)
End Function
Echo IsEven(4) & " " & IsOdd(4) & " " & IsEven(3)
' expect: True False False
Echo path
' expect: E4O3E2O1E0O4E3O2E1O0E3O2E1O0
Sub Countdown(n, ByRef out)
  out = out & n
  If n > 0 Then Countdown2 n - 1, out
End Sub
Sub Countdown2(n, ByRef out)
  out = out & "-"
  Countdown n, out
End Sub
s = ""
Countdown 3, s
Echo s
' expect: 3-2-1-0

' Locals start Empty on every call, also when the caller's own locals and the
' expression around the recursive call hold values.
Function Fresh(n)
  Dim seen, count
  seen = T(count) & " " & T(implicitLocal)
  count = n * 100
  implicitLocal = "set at " & n
  If n > 0 Then
    Fresh = seen & " / " & count & " " & (implicitLocal & " | " & Fresh(n - 1)) & " / " & implicitLocal
  Else
    Fresh = seen
  End If
End Function
Echo Fresh(2)
' expect: Empty: Empty: / 200 set at 2 | Empty: Empty: / 100 set at 1 | Empty: Empty: / set at 1 / set at 2
Function Counter()
  Dim c
  c = c + 1
  Counter = c
End Function
Echo Counter() & Counter() & Counter()
' expect: 111

' Fixed arrays and constants declared in a procedure exist anew on every call.
Function ArrayFrame(n)
  Const Width = 3
  Dim cells(2), i, line
  For i = 0 To Width - 1
    line = line & T(cells(i)) & " "
    cells(i) = n & i
  Next
  If n > 0 Then line = line & "(" & ArrayFrame(n - 1) & ") "
  ArrayFrame = line & Join(cells, ",")
End Function
Echo ArrayFrame(1)
' expect: Empty: Empty: Empty: (Empty: Empty: Empty: 00,01,02) 10,11,12
Function DynamicFrame(n)
  Dim items()
  ReDim items(n)
  items(n) = n
  If n > 0 Then DynamicFrame = DynamicFrame(n - 1) & "/"
  DynamicFrame = DynamicFrame & UBound(items) & ":" & items(n)
End Function
Echo DynamicFrame(3)
' expect: 0:0/1:1/2:2/3:3

' 1000 levels of recursion, plain, mutual and with a ByRef accumulator.
Function Depth(n)
  If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
Echo Depth(1000)
' expect: 1000
Sub Accumulate(n, ByRef total)
  If n = 0 Then Exit Sub
  total = total + n
  Accumulate n - 1, total
End Sub
total = 0
Accumulate 1000, total
Echo total
' expect: 500500
path = ""
Echo IsEven(1000) & " " & Len(path)
' expect: True 3895

' Runaway recursion ends in error 28 in the caller that handles errors; the
' run goes on and deep calls still work afterwards.
Function Runaway(n)
  Runaway = Runaway(n + 1)
End Function
Sub PingPong(n)
  PongPing n + 1
End Sub
Sub PongPing(n)
  PingPong n + 1
End Sub
Sub Survive()
  On Error Resume Next
  x = Runaway(1)
  Echo "runaway " & Err.Number & " " & Err.Description & " " & T(x)
  Err.Clear
  PingPong 1
  Echo "mutual " & Err.Number
End Sub
Survive
' expect: runaway 28 Out of stack space Empty:
' expect: mutual 28
Echo Depth(1000)
' expect: 1000

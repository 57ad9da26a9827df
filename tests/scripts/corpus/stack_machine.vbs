' A little assembler and stack machine as event-driven scripts structure
' them: source text split into lines, labels collected in a Dictionary,
' opcodes dispatched with Select Case on strings, handlers looked up with
' GetRef for the I/O "events", and a machine class with a ReDim'd stack.

Class Machine
  Private stack(), sp, cells(15)
  Public Output, Steps, Trace
  Private Sub Class_Initialize() : ReDim stack(3) : sp = -1 : Output = "" : Steps = 0 : End Sub
  Public Sub Push(v)
    sp = sp + 1
    If sp > UBound(stack) Then ReDim Preserve stack(UBound(stack) * 2 + 1)
    stack(sp) = v
  End Sub
  Public Function Pop()
    If sp < 0 Then Err.Raise vbObjectError + 1, "Machine", "stack underflow"
    Pop = stack(sp) : sp = sp - 1
  End Function
  Public Property Get Depth() : Depth = sp + 1 : End Property
  Public Property Get Capacity() : Capacity = UBound(stack) + 1 : End Property
  Public Property Get Mem(i) : Mem = cells(i) : End Property
  Public Property Let Mem(i, v) : cells(i) = v : End Property

  Public Function Run(program, labels, handlers)
    Dim pc, ins, op, arg, a, b
    pc = 0
    Do While pc <= UBound(program)
      ins = program(pc) : pc = pc + 1 : Steps = Steps + 1
      op = ins(0) : arg = ins(1)
      Select Case op
        Case "push": Push arg
        Case "load": Push cells(arg)
        Case "store": cells(arg) = Pop()
        Case "add", "sub", "mul", "div", "mod", "lt", "eq"
          b = Pop() : a = Pop()
          Select Case op
            Case "add": Push a + b
            Case "sub": Push a - b
            Case "mul": Push a * b
            Case "div": Push a \ b
            Case "mod": Push a Mod b
            Case "lt": Push CInt(a < b)
            Case "eq": Push CInt(a = b)
          End Select
        Case "dup": a = Pop() : Push a : Push a
        Case "swap": b = Pop() : a = Pop() : Push b : Push a
        Case "jmp": pc = labels(arg)
        Case "jz": If Pop() = 0 Then pc = labels(arg)
        Case "jnz": If Pop() <> 0 Then pc = labels(arg)
        Case "out", "outc"
          Call handlers(op)(Me, Pop())
        Case "halt": Exit Do
        Case Else
          Err.Raise vbObjectError + 2, "Machine", "bad opcode '" & op & "' at " & (pc - 1)
      End Select
    Loop
    Run = pc
  End Function
End Class

Sub OnOut(m, v) : m.Output = m.Output & v & " " : End Sub
Sub OnOutC(m, v) : m.Output = m.Output & Chr(v) : End Sub

Function Assemble(source, labels)
  Dim lines, ln, parts, code(), n, c
  Set labels = CreateObject("Scripting.Dictionary")
  labels.CompareMode = vbTextCompare
  lines = Split(Replace(source, vbCrLf, vbLf), vbLf)
  n = 0
  ReDim code(UBound(lines))
  For Each ln In lines
    c = InStr(ln, "'")
    If c > 0 Then ln = Left(ln, c - 1)
    ln = Trim(Replace(ln, vbTab, " "))
    If Right(ln, 1) = ":" Then
      labels.Add Left(ln, Len(ln) - 1), n
    ElseIf ln <> "" Then
      Do While InStr(ln, "  ") > 0 : ln = Replace(ln, "  ", " ") : Loop
      parts = Split(ln, " ", 2)
      If UBound(parts) = 0 Then
        code(n) = Array(LCase(parts(0)), Empty)
      ElseIf IsNumeric(parts(1)) Then
        code(n) = Array(LCase(parts(0)), CLng(parts(1)))
      Else
        code(n) = Array(LCase(parts(0)), parts(1))
      End If
      n = n + 1
    End If
  Next
  ReDim Preserve code(n - 1)
  Assemble = code
End Function

Dim handlers : Set handlers = CreateObject("Scripting.Dictionary")
Set handlers("out") = GetRef("OnOut")
Set handlers("outc") = GetRef("OnOutC")

Function RunSource(src)
  Dim labels, prog, m
  prog = Assemble(src, labels)
  Set m = New Machine
  m.Run prog, labels, handlers
  RunSource = Trim(m.Output) & " |steps=" & m.Steps & " depth=" & m.Depth & " cap=" & m.Capacity & " code=" & (UBound(prog) + 1) & " labels=" & labels.Count
End Function

' gcd(1071, 462) by Euclid
Echo RunSource("  push 1071" & vbLf & "push 462" & vbLf & _
  "loop:" & vbLf & "  dup" & vbLf & "  jz done ' b = 0 ends" & vbLf & _
  "  dup" & vbLf & "  store 0" & vbLf & "  mod" & vbLf & "  load 0" & vbLf & "  swap" & vbLf & "  jmp LOOP" & vbLf & _
  "done:" & vbLf & "  store 1" & vbLf & "  out" & vbLf & "  halt")
' expect: 21 |steps=31 depth=0 cap=4 code=13 labels=2

' primes below 30 by trial division
Dim primes
primes = Join(Array( _
  "push 2", "store 0", _
  "next:", "load 0", "push 30", "lt", "jz end", _
  "push 2", "store 1", _
  "try:", "load 1", "load 1", "mul", "load 0", "swap", "lt", "jnz prime", _
  "load 0", "load 1", "mod", "jz skip", _
  "load 1", "push 1", "add", "store 1", "jmp try", _
  "prime:", "load 0", "out", _
  "skip:", "load 0", "push 1", "add", "store 0", "jmp next", _
  "end:", "halt"), vbCrLf)
Echo RunSource(primes)
' expect: 2 3 5 7 11 13 17 19 23 29 |steps=1019 depth=0 cap=4 code=32 labels=5

' factorials 1..10 with a deep stack, then a message as characters
Dim facts
facts = "push 1" & vbLf & "push 1" & vbLf & "store 0" & vbLf & _
  "f:" & vbLf & "load 0" & vbLf & "mul" & vbLf & "dup" & vbLf & "load 0" & vbLf & "push 10" & vbLf & "eq" & vbLf & "jnz shout" & vbLf & _
  "load 0" & vbLf & "push 1" & vbLf & "add" & vbLf & "store 0" & vbLf & "jmp f" & vbLf & _
  "shout:" & vbLf & "out" & vbLf & _
  "push 33" & vbLf & "push 75" & vbLf & "push 79" & vbLf & "outc" & vbLf & "outc" & vbLf & "outc"
Echo RunSource(facts)
' expect: 3628800 OK! |steps=125 depth=10 cap=16 code=22 labels=2

Dim res
On Error Resume Next
res = "none" : res = RunSource("push 1" & vbLf & "frob 2")
Echo res & " " & Err.Number - vbObjectError & " " & Err.Source & " " & Err.Description
' expect: none 2 Machine bad opcode 'frob' at 1
Err.Clear
res = "none" : res = RunSource("add")
Echo res & " " & Err.Number - vbObjectError & " " & Err.Description
' expect: none 1 stack underflow
Err.Clear
res = "none" : res = RunSource("push 1" & vbLf & "push 0" & vbLf & "div")
Echo res & " " & Err.Number & " " & Err.Description
' expect: none 11 Division by zero
On Error GoTo 0

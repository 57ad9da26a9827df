' What one call keeps and the next does not: references into a caller's
' storage that must survive deep calls made in between, parameters in many
' positions, state left by an earlier call of the same procedure, and
' runaway recursion through every kind of call.

' A reference to the caller's local, array element or parameter stays valid
' while the callee goes 1000 calls deeper before writing through it.
Sub WriteAtBottom(ByRef target, n)
  If n > 0 Then
    WriteAtBottom target, n - 1
  Else
    target = target & " written at the bottom"
  End If
End Sub
Function Depth(n)
  If n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)
End Function
Sub WriteAfterDeep(ByRef target)
  Dim d
  d = Depth(1000)
  target = target & " written after " & d
End Sub
Sub ReferenceCaller()
  Dim s, arr(2)
  s = "local"
  arr(1) = "element"
  WriteAtBottom s, 1000
  WriteAtBottom arr(1), 1000
  WriteAfterDeep s
  WriteAfterDeep arr(1)
  Echo s
  Echo arr(1)
End Sub
ReferenceCaller
' expect: local written at the bottom written after 1000
' expect: element written at the bottom written after 1000
Sub ForEachAcrossDeep()
  Dim v, out
  For Each v In Array("a", "b")
    out = out & v & Depth(999) & " "
  Next
  Echo out
End Sub
ForEachAcrossDeep
' expect: a999 b999 

' Ten parameters, ByRef and ByVal in turn, then locals after them.
Sub Many(a, ByVal b, c, ByVal d, e, ByVal f, g, ByVal h, i, ByVal j)
  Dim k, l
  k = "k"
  l = a & b & c & d & e & f & g & h & i & j & k
  a = "A" : b = "B" : c = "C" : d = "D" : e = "E"
  f = "F" : g = "G" : h = "H" : i = "I" : j = "J"
  Echo l & " " & a & b & c & d & e & f & g & h & i & j & k
End Sub
Sub ManyCaller()
  Dim v1, v2, v3, v4, v5, v6, v7, v8, v9, v10
  v1 = 1 : v2 = 2 : v3 = 3 : v4 = 4 : v5 = 5 : v6 = 6 : v7 = 7 : v8 = 8 : v9 = 9 : v10 = 0
  Many v1, v2, v3, v4, v5, v6, v7, v8, v9, v10
  Echo v1 & v2 & v3 & v4 & v5 & v6 & v7 & v8 & v9 & v10
End Sub
ManyCaller
' expect: 1234567890k ABCDEFGHIJk
' expect: A2C4E6G8I0
' A parameter named like a global is the parameter.
Dim g
g = "global"
Sub Shadowed(g)
  g = g & " changed"
End Sub
Sub ShadowCaller()
  Dim mine
  mine = "argument"
  Shadowed mine
  Echo mine & " / " & g
End Sub
ShadowCaller
' expect: argument changed / global

' Nothing of an earlier call reaches the next one: an object local, a
' ReDim'd array, a With object, the On Error state.
Function Leftovers(n)
  Dim o, d(), x
  Leftovers = TypeName(o) & " " & IsEmpty(o)
  Set o = New RegExp
  On Error Resume Next
  x = UBound(d)
  Leftovers = Leftovers & " ubound error " & Err.Number & " " & TypeName(x)
  On Error GoTo 0
  ReDim d(n)
End Function
Echo Leftovers(3)
' expect: Empty True ubound error 9 Empty
Echo Leftovers(4)
' expect: Empty True ubound error 9 Empty
Function MayHandle(handle)
  If handle Then On Error Resume Next
  Dim x
  x = 1 / 0
  MayHandle = "survived"
End Function
Sub HandleCaller()
  On Error Resume Next
  Dim r
  r = MayHandle(True)
  Echo r & " " & Err.Number
  Err.Clear
  r = "unchanged"
  r = MayHandle(False)
  Echo r & " " & Err.Number
End Sub
HandleCaller
' expect: survived 11
' expect: unchanged 11

' A method of a class recursing by its bare name and through Me.
Class MathBox
  Public calls
  Function Fib(n)
    calls = calls + 1
    If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Me.Fib(n - 2)
  End Function
End Class
Set mb = New MathBox
mb.calls = 0
Echo mb.Fib(15) & " " & mb.calls
' expect: 610 1973

' Runaway recursion through Eval, Execute, a default property, a property, a
' Class_Initialize and a GetRef reference: each ends in error 28 for the
' caller that handles it, and the run goes on.
Function ViaEval(n)
  ViaEval = Eval("ViaEvalBack(n + 1)")
End Function
Function ViaEvalBack(n)
  ViaEvalBack = ViaEval(n)
End Function
Function ViaExecute(n)
  Execute "r = ViaExecuteBack(n + 1)"
End Function
Function ViaExecuteBack(n)
  ViaExecuteBack = ViaExecute(n)
End Function
Class SelfRef
  Public Default Property Get Value()
    Value = Me.Value + 1
  End Property
  Public Property Get P()
    P = Q()
  End Property
  Function Q()
    Q = Me.P
  End Function
End Class
Class Nested
  Public child
  Private Sub Class_Initialize()
    Set child = New Nested
  End Sub
End Class
Dim refBack
Function ViaRef(n)
  ViaRef = refBack(n + 1)
End Function
Set refBack = GetRef("ViaRef")
Sub Runaway(kind)
  On Error Resume Next
  Dim o, x
  x = "unset"
  Select Case kind
    Case "eval": x = ViaEval(1)
    Case "execute": x = ViaExecute(1)
    Case "default": Set o = New SelfRef : x = o + 1
    Case "property": Set o = New SelfRef : x = o.P
    Case "initialize": Set o = New Nested : x = TypeName(o) ' o stays Empty
    Case "getref": x = ViaRef(1)
  End Select
  Echo kind & " " & Err.Number & " " & x
End Sub
Runaway "eval"
Runaway "execute"
Runaway "default"
Runaway "property"
Runaway "initialize"
Runaway "getref"
Echo Depth(1000)
' expect: eval 28 unset
' expect: execute 28 unset
' expect: default 28 unset
' expect: property 28 unset
' expect: initialize 28 Empty
' expect: getref 28 unset
' expect: 1000

' Procedures that run dynamic code on their own locals, class methods and
' global procedures calling each other, calls through GetRef, and objects
' with a default member as operands inside procedures.
Function T(v)
  If IsNull(v) Then T = "Null" Else T = TypeName(v) & ":" & v
End Function

' Execute and Eval read and write the running call's locals and parameters;
' the procedure goes on with the values they left.
Function Dyn(n)
  Dim a, b
  a = n
  Execute "b = a * 2 : a = a + 1"
  Dyn = a & " " & b & " " & Eval("a + b") & " " & T(a * b)
End Function
Echo Dyn(5)
' expect: 6 10 16 Integer:60
Function DynLevels(n)
  Dim mine
  Execute "mine = ""level"" & n"
  If n > 0 Then DynLevels = DynLevels(n - 1) & " "
  DynLevels = DynLevels & mine & "=" & Eval("mine & n")
End Function
Echo DynLevels(2)
' expect: level0=level00 level1=level11 level2=level22
Sub ThroughParam(p)
  Execute "p = p & ""!"""
End Sub
Sub DynCaller()
  Dim s
  s = "ref"
  ThroughParam s
  ThroughParam (s)
  Echo s
End Sub
DynCaller
' expect: ref!
' ExecuteGlobal writes the global of that name, not the local, and what it
' defines can be called at once by code compiled before it.
Dim same
same = "global"
Sub GlobalWriter()
  Dim same
  same = "local"
  ExecuteGlobal "same = ""global written"" : Function MadeLater(n) : MadeLater = n * 3 : End Function"
  Echo same & " " & MadeLater(same = "local")
End Sub
GlobalWriter
Echo same
' expect: local -3
' expect: global written
Function Fact(n)
  If n <= 1 Then Fact = 1 Else Fact = n * Eval("Below(n)")
End Function
Function Below(k)
  Below = Fact(k - 1)
End Function
Echo Fact(6)
' expect: 720

' Class methods call global procedures, which call back into the object;
' inside the class its own members come before globals of the same name.
Function Describe(o)
  Describe = "global describe of " & o.Name
End Function
Function Walk(o, n)
  If n = 0 Then Walk = "bottom" Else Walk = n & ">" & o.Down(n - 1)
End Function
Dim Name
Name = "global name"
Class Node
  Public Name
  Function Describe()
    Describe = "member describe"
  End Function
  Function Both()
    Both = Describe() & " / " & Describe & " / " & Name
  End Function
  Function Down(n)
    Down = "[" & Walk(Me, n) & "]"
  End Function
  Function Outside()
    Dim Name
    Name = "method local"
    Outside = Name & " / " & Me.Name
  End Function
End Class
Set nd = New Node
nd.Name = "node"
Echo nd.Both()
' expect: member describe / member describe / node
Echo Describe(nd)
' expect: global describe of node
Echo Walk(nd, 3)
' expect: 3>[2>[1>[bottom]]]
Echo nd.Outside() & " / " & Name
' expect: method local / node / global name

' GetRef: a reference called directly, handed to another procedure, and
' used for recursion.
Function Square(x)
  Square = x * x
End Function
Function Apply(f, v)
  Apply = f(v) + 1
End Function
Function Map(f, arr)
  Dim i, out
  For i = 0 To UBound(arr)
    out = out & f(arr(i)) & " "
  Next
  Map = out
End Function
Dim selfRef
Function CountDown(n)
  If n = 0 Then CountDown = "go" Else CountDown = n & " " & selfRef(n - 1)
End Function
Set selfRef = GetRef("CountDown")
Sub RefCaller()
  Dim sq
  Set sq = GetRef("Square")
  Echo sq(7) & " " & Apply(sq, 3) & " " & Map(sq, Array(1, 2, 3)) & T(sq(CInt(200)))
  Echo selfRef(3)
End Sub
RefCaller
' expect: 49 10 1 4 9 Long:40000
' expect: 3 2 1 go

' Objects with a default member as operands, conditions and loop bounds in
' procedures; a default Function runs once for each time it is read.
Class Number
  Public v
  Public Default Property Get Value()
    Value = v
  End Property
End Class
Class Ticker
  Public count
  Public Default Function Tick()
    count = count + 1
    Tick = count
  End Function
End Class
Function Num(x)
  Set Num = New Number
  Num.v = x
End Function
Function Operands(a, ByVal b)
  Dim s, i
  s = T(a + b) & " " & T(a * 2) & " " & T(a & b) & " " & T(a = 5) & " " & T(a < b) & " " & T(-a)
  If a Then s = s & " a-true"
  For i = a - 2 To a
    s = s & " " & i
  Next
  Select Case b
    Case 7: s = s & " b-seven"
  End Select
  Operands = s
End Function
Echo Operands(Num(CInt(5)), Num(7))
' expect: Integer:12 Integer:10 String:57 Boolean:True Boolean:True Integer:-5 a-true 3 4 5 b-seven
Echo Operands(Num(CInt(32767)), Num(CInt(1)))
' expect: Long:32768 Long:65534 String:327671 Boolean:False Boolean:False Integer:-32767 a-true 32765 32766 32767
Function Ticks(t)
  Ticks = (t + t) & " " & (t * 10 + t) & " " & t.count
End Function
Set tk = New Ticker
tk.count = 0
Echo Ticks(tk)
' expect: 3 34 4

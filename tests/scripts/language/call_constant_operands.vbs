' Whole-number constants on the right of + - and the comparisons inside
' procedure bodies, with operands of every common subtype held in ByRef and
' ByVal parameters and in computed values; and functions whose result is
' set last, returned from calls made inside procedures and from outside.
Function T(v)
  If IsNull(v) Then T = "Null" Else T = TypeName(v) & ":" & v
End Function

' p arrives ByRef (a variable of the caller), q ByVal.
Function Steps(p, ByVal q)
  Steps = T(p + 1) & " " & T(p - 1) & " " & T(q + 40000) & " " & T(q - 40000) & " " & _
      T((p * 1) + 2) & " " & T(p + -3)
End Function
Sub Row(v)
  Dim held
  held = v
  Echo Steps(held, v)
End Sub
' A computed string on the left converts; its temporary is let go either way.
Function FromText(a, b)
  FromText = T((a & b) - 2) & " " & T((a & b) + 40000) & " " & ((a & b) < 2)
End Function
Echo FromText("1", "5") & " " & FromText("-0", ".5")
' expect: Double:13 Double:40015 False Double:-2.5 Double:39999.5 True

Row CInt(32767)
' expect: Long:32768 Integer:32766 Long:72767 Long:-7233 Long:32769 Integer:32764
Row CInt(-32768)
' expect: Integer:-32767 Long:-32769 Long:7232 Long:-72768 Integer:-32766 Long:-32771
Row 2147483647
' expect: Double:2147483648 Long:2147483646 Double:2147523647 Long:2147443647 Double:2147483649 Long:2147483644
Row -2147483647
' expect: Long:-2147483646 Long:-2147483648 Long:-2147443647 Double:-2147523647 Long:-2147483645 Double:-2147483650
Row 1.5
' expect: Double:2.5 Double:0.5 Double:40001.5 Double:-39998.5 Double:3.5 Double:-1.5
Row "12"
' expect: Double:13 Double:11 Double:40012 Double:-39988 Double:14 Double:9
Row Empty
' expect: Integer:1 Integer:-1 Long:40000 Long:-40000 Integer:2 Integer:-3
Row Null
' expect: Null Null Null Null Null Null
Row True
' expect: Integer:0 Integer:-2 Long:39999 Long:-40001 Integer:1 Integer:-4
Row CCur(2.5)
' expect: Currency:3.5 Currency:1.5 Currency:40002.5 Currency:-39997.5 Currency:4.5 Currency:-0.5
Row #1/31/2003#
' expect: Date:2/1/2003 Date:1/30/2003 Date:8/7/2112 Date:7/26/1893 Double:37654 Date:1/28/2003

' Conditions against whole-number constants: Null takes the Else branch,
' strings convert against the literal, a computed operand is read once.
Function Against(v)
  Dim r
  If v < 2 Then r = "lt" Else r = "-"
  If v <= 40000 Then r = r & " le" Else r = r & " -"
  If v > -1 Then r = r & " gt" Else r = r & " -"
  If v >= 0 Then r = r & " ge" Else r = r & " -"
  If v = 1 Then r = r & " eq" Else r = r & " -"
  If v <> 1 Then r = r & " ne" Else r = r & " -"
  If (v + 0) = 1 Then r = r & " eq+" Else r = r & " -"
  Against = r
End Function
Echo Against(CInt(1)) & " | " & Against(40001) & " | " & Against(-2147483648) & " | " & Against(1.5)
' expect: lt le gt ge eq - eq+ | - - gt ge - ne - | lt le - - - ne - | lt le gt ge - ne -
Echo Against("1") & " | " & Against("40001") & " | " & Against(Empty) & " | " & Against(Null) & " | " & Against(True)
' expect: lt le gt ge eq - eq+ | - - gt ge - ne - | lt le gt ge - ne - | - - - - - - - | lt le - - - ne -
Function Refuses(v)
  If v < 2 Then Refuses = "lt" Else Refuses = "-"
End Function
On Error Resume Next
x = Refuses("abc")
Echo Err.Number & " " & IsEmpty(x)
' expect: 13 True
On Error GoTo 0

' Recursion on constants: Integer arguments stay Integer, a Long one gives Longs.
Function Fib(n)
  If n < 2 Then
    Fib = n
  Else
    Fib = Fib(n - 1) + Fib(n - 2)
  End If
End Function
Function Countdown(n)
  If n <= 0 Then Countdown = TypeName(n) Else Countdown = Countdown(n - 1)
End Function
Echo T(Fib(CInt(20))) & " " & T(Fib(CLng(20))) & " " & T(Fib(20.0)) & " " & Countdown(CInt(3)) & " " & Countdown(CLng(3)) & " " & Countdown(2.5)
' expect: Integer:6765 Long:6765 Double:6765 Integer Long Double

' The result set last: numbers, strings, objects through their default
' member, a result that held a string before; returned inside procedures
' (Inner called from Outer) and from outside them.
Class Box
  Public Default Property Get Value() : Value = "boxed" : End Property
End Class
Function Inner(v, kind)
  If kind = 1 Then Inner = "was text"
  Inner = v
End Function
Function Outer(v, kind)
  Outer = T(Inner(v, kind))
End Function
Dim parcel
Set parcel = New Box
Echo Outer(7, 0) & " " & Outer(7, 1) & " " & Outer("s", 0) & " " & Outer(parcel, 0) & " " & Outer(Empty, 1) & " " & Outer(Null, 0)
' expect: Integer:7 Integer:7 String:s String:boxed Empty: Null
Echo T(Inner(2.5, 1)) & " " & T(Inner(parcel, 1)) & " " & T(Inner(Null, 1))
' expect: Double:2.5 String:boxed Null

' Temporaries of a computation are let go before a call reuses their room
' as the callee's frame: Fresh's variables start Empty (VarType 0).
Function Fresh()
  Dim a, b, c, d
  Fresh = VarType(a) + VarType(b) + VarType(c) + VarType(d)
End Function
Function Busy(n)
  Dim r
  r = ((n * 2) + 1) * ((n - 1) Mod 3)
  If (n * 2) < 3 Then r = r + 1
  r = r + (n + (n + (n + (n + (n * 2)))))
  Busy = r + Fresh()
End Function
Echo Busy(2) & " " & Busy(1) & " " & Busy(CLng(7)) & " " & Busy(2.5)
' expect: 17 7 42 27

' A sum set last as the result: whole numbers widen as they overflow, other
' subtypes and a result that held text take the general way.
Function Sum2(a, b, kind)
  If kind = 1 Then Sum2 = "text first"
  Sum2 = a + b
End Function
Function Via(a, b, kind)
  Via = T(Sum2(a, b, kind))
End Function
Echo Via(CInt(30000), CInt(30000), 0) & " " & Via(CInt(1), CInt(2), 0) & " " & Via(CInt(1), 2, 0) & " " & Via(2147483647, 1, 0) & " " & _
    Via(-2147483647, -2, 0) & " " & Via(1, 2, 1) & " " & Via("1", 2, 0) & " " & Via(Null, 1, 0) & " " & T(Sum2(CInt(3), CInt(4), 0))
' expect: Long:60000 Integer:3 Integer:3 Double:2147483648 Double:-2147483649 Integer:3 Double:3 Null Integer:7

' A function called from another one returns a number while its variables
' hold numbers and objects: the objects end, in the order of their
' variables, before the caller goes on.
Class Noisy
  Public Name
  Private Sub Class_Terminate()
    Echo "end " & Name
  End Sub
End Class
Function Holder(k)
  Dim n1, a, b, n2
  n1 = k
  Set a = New Noisy
  a.Name = "a" & k
  Set b = New Noisy
  b.Name = "b" & k
  n2 = 2
  Holder = n1 + n2
End Function
Function CallsHolder()
  CallsHolder = T(Holder(1) + Holder(CLng(2)))
End Function
Echo CallsHolder()
' expect: end a1
' expect: end b1
' expect: end a2
' expect: end b2
' expect: Long:7

' Language tasks as published task solutions show them: integer overflow
' and promotion, bitwise operations and rotations on Longs, Boolean values,
' integer arithmetic with rounding operands, exceptions across procedures,
' variadic helpers on arrays, jagged and multi-dimensional arrays,
' introspection, evaluation without short-circuit, and string building.

' Integer overflow: sums promote, conversions fail
Dim i16, i32, r
i16 = CInt(32767)
i16 = i16 + 1
Echo TypeName(i16) & " " & i16
i32 = CLng(2147483647)
i32 = i32 + 1
Echo TypeName(i32) & " " & i32
Echo TypeName(CInt(200) * CInt(200)) & " " & TypeName(CByte(200) + CByte(100)) & " " & TypeName(-CInt(-32768)) & " " & (-CInt(-32768))
Sub TryConvert(fn, v)
  Dim res
  On Error Resume Next
  res = Eval(fn & "(" & v & ")")
  If Err.Number <> 0 Then
    Echo fn & "(" & v & "): error " & Err.Number & " " & Err.Description
  Else
    Echo fn & "(" & v & ") = " & res & " " & TypeName(res)
  End If
End Sub
TryConvert "CInt", "32767.5"
TryConvert "CInt", "-32768.5"
TryConvert "CLng", "2147483647.6"
TryConvert "CByte", "255.5"
TryConvert "CByte", "-0.5"
TryConvert "CLng", "-2147483648.4"
Echo &HFFFF & " " & &H8000 & " " & &H7FFF & " " & &HFFFFFFFF & " " & &H80000000 & " " & &O177777 & " " & &HFFFF&
' expect: Long 32768
' expect: Double 2147483648
' expect: Long Integer Long 32768
' expect: CInt(32767.5): error 6 Overflow
' expect: CInt(-32768.5) = -32768 Integer
' expect: CLng(2147483647.6): error 6 Overflow
' expect: CByte(255.5): error 6 Overflow
' expect: CByte(-0.5) = 0 Byte
' expect: CLng(-2147483648.4) = -2147483648 Long
' expect: -1 -32768 32767 -1 -2147483648 -1 65535

' Bitwise operations and rotations of 32-bit values
Function Shl(ByVal v, n)
  Dim k
  For k = 1 To n
    If v And &H40000000 Then
      v = (v And &H3FFFFFFF) * 2 Or &H80000000
    Else
      v = (v And &H3FFFFFFF) * 2
    End If
  Next
  Shl = v
End Function
Function Shr(ByVal v, n)
  ' logical shift right: the sign bit comes in as zero
  Dim k
  For k = 1 To n
    If v < 0 Then
      v = ((v And &H7FFFFFFF) \ 2) Or &H40000000
    Else
      v = v \ 2
    End If
  Next
  Shr = v
End Function
Function RotL(v, n)
  RotL = Shl(v, n) Or Shr(v, 32 - n)
End Function
Function Hex8(v) : Hex8 = Right("0000000" & Hex(v), 8) : End Function
Dim a, b
a = 255 : b = 170
Echo (a And b) & " " & (a Or b) & " " & (a Xor b) & " " & (Not a) & " " & (a Eqv b) & " " & (a Imp b)
Echo Hex8(Shl(1, 31)) & " " & Hex8(Shl(&H12345678, 4)) & " " & Hex8(Shr(&H80000000, 4)) & " " & Hex8(Shr(-1, 28))
Echo Hex8(RotL(&H12345678, 8)) & " " & Hex8(RotL(&H80000001, 1)) & " " & Hex8(RotL(&HDEADBEEF, 16))
Echo Hex(-1) & " " & Hex(-32768) & " " & Hex(-32769) & " " & Hex(65535) & " " & Oct(-1) & " " & Hex(2 ^ 31 - 1) & " " & Hex(2.5) & " " & Hex(3.5)
' expect: 170 255 85 -256 -86 -86
' expect: 80000000 23456780 08000000 0000000F
' expect: 34567812 00000003 BEEFDEAD
' expect: FFFF FFFF8000 FFFF7FFF FFFF 177777 7FFFFFFF 2 4

' Boolean values
Echo True & " " & CInt(True) & " " & (True + True) & " " & TypeName(True + True) & " " & (Not True) & " " & (Not 0) & " " & CBool(-0.5) & " " & CBool("False")
Echo (True And 5) & " " & TypeName(True And 5) & " " & (True Or False) & " " & TypeName(True Xor False) & " " & (3 = 3) * 2
Dim bt
bt = 0
If bt Then Echo "zero is true" Else Echo "zero is false"
bt = "True"
If bt Then Echo "string True is true"
bt = Null
If bt Then Echo "null is true" Else Echo "null is false"
' expect: True -1 -2 Integer False -1 True False
' expect: 5 Integer True Boolean -2
' expect: zero is false
' expect: string True is true
' expect: null is false

' Integer arithmetic: \ and Mod on rounded operands, signs
Dim pairs, p, x, y
pairs = Array(7, 2, -7, 2, 7, -2, -7, -2, 7.5, 2, 6.5, 2, 10.5, 3, 2.5, 1)
r = ""
For p = 0 To UBound(pairs) Step 2
  x = pairs(p) : y = pairs(p + 1)
  r = r & x & "\" & y & "=" & (x \ y) & "," & (x Mod y) & " "
Next
Echo RTrim(r)
Echo Int(-8.4) & " " & Fix(-8.4) & " " & Int(8.6) & " " & Round(2.5) & " " & Round(3.5) & " " & Round(-2.5) & " " & Round(1.2345, 3) & " " & (2 ^ 10) & " " & (2 ^ -1) & " " & (-3) ^ 3 & " " & 2 ^ 3 ^ 2
Echo 17 / 4 & " " & 17 \ 4 & " " & 17 Mod 4 & " " & -17 Mod 4 & " " & TypeName(17 \ 4) & " " & TypeName(100000 \ 3) & " " & TypeName(17 / 4)
' expect: 7\2=3,1 -7\2=-3,-1 7\-2=-3,1 -7\-2=3,-1 7.5\2=4,0 6.5\2=3,0 10.5\3=3,1 2.5\1=2,0
' expect: -9 -8 8 2 4 -2 1.234 1024 0.5 -27 64
' expect: 4.25 4 1 -1 Integer Long Double

' Exceptions: errors raised in a callee reach the caller's handler
Dim trace
Sub Inner(kind)
  trace = trace & "in:" & kind & " "
  Select Case kind
    Case 1 : Err.Raise vbObjectError + 513, "Inner", "custom failure"
    Case 2 : r = 1 / 0
    Case 3 : r = CLng("x")
    Case 4 : Dim arr(2) : arr(5) = 1
  End Select
  trace = trace & "out:" & kind & " "
End Sub
Sub Middle(kind)
  trace = trace & "mid "
  Inner kind
  trace = trace & "mid-after "
End Sub
Sub Outer()
  Dim k
  On Error Resume Next
  For k = 0 To 4
    trace = ""
    Middle k
    If Err.Number = vbObjectError + 513 Then trace = "[" & Err.Source & "] " & trace
    Echo k & ": " & Err.Number & " " & Err.Description & " | " & trace
    Err.Clear
  Next
End Sub
Outer
Function SafeDivide(n, d)
  On Error Resume Next
  SafeDivide = n / d
  If Err.Number = 11 Then SafeDivide = Null
  On Error GoTo 0
End Function
Echo SafeDivide(1, 4) & " " & IsNull(SafeDivide(1, 0)) & " " & Err.Number
' a handler set in a procedure ends with it
Sub Careless()
  r = 1 / 0
  Echo "never here"
End Sub
Sub Careful()
  On Error Resume Next
  Careless
  Echo "careful sees " & Err.Number
End Sub
Careful
' expect: 0: 0  | mid in:0 out:0 mid-after 
' expect: 1: -2147220991 custom failure | [Inner] mid in:1 
' expect: 2: 11 Division by zero | mid in:2 
' expect: 3: 13 Type mismatch | mid in:3 
' expect: 4: 9 Subscript out of range | mid in:4 
' expect: 0.25 True 0
' expect: careful sees 11

' Variadic helpers: arguments in an array
Function SumAll(args)
  Dim v, t
  t = 0
  For Each v In args
    If IsArray(v) Then t = t + SumAll(v) Else t = t + v
  Next
  SumAll = t
End Function
Function Describe(args)
  Dim v, s
  For Each v In args
    s = s & TypeName(v) & ":" & v & " "
  Next
  Describe = RTrim(s)
End Function
Echo SumAll(Array(1, 2, 3)) & " " & SumAll(Array()) & " " & SumAll(Array(1, Array(2, Array(3, 4)), 5.5))
Echo Describe(Array(1, 100000, 1.5, "s", True, #1/2/2003#, Empty, CCur(2.5), CByte(7)))
' expect: 6 0 15.5
' expect: Integer:1 Long:100000 Double:1.5 String:s Boolean:True Date:1/2/2003 Empty: Currency:2.5 Byte:7

' Jagged and multi-dimensional arrays
Dim jag, row, m(2, 3), cnt, v3(1, 1, 1)
jag = Array(Array(1, 2), Array(3, 4, 5), Array())
jag(1)(2) = 50
jag(2) = Array("x")
r = ""
For Each row In jag
  r = r & "[" & Join(row, ",") & "]"
Next
Echo r & " " & UBound(jag(1)) & " " & jag(1)(2)
cnt = 0
For x = 0 To 2
  For y = 0 To 3
    m(x, y) = x * 10 + y
  Next
Next
r = ""
For Each cnt In m
  r = r & cnt & " "
Next
Echo RTrim(r)
Echo UBound(m) & " " & UBound(m, 1) & " " & UBound(m, 2) & " " & LBound(m, 2)
Dim dyn()
ReDim dyn(1, 2)
dyn(1, 2) = "corner"
ReDim Preserve dyn(1, 5)
dyn(0, 5) = "new"
Echo dyn(1, 2) & " " & dyn(0, 5) & " " & UBound(dyn, 2)
On Error Resume Next
ReDim Preserve dyn(2, 5)
Echo "preserve first dimension: " & Err.Number
Err.Clear
On Error GoTo 0
v3(1, 0, 1) = "deep"
Echo v3(1, 0, 1) & " " & UBound(v3, 3)
Dim copyA, copyB
copyA = Array(1, 2, 3)
copyB = copyA
copyB(0) = 99
Echo copyA(0) & " " & copyB(0)
' expect: [1,2][3,4,50][x] 2 50
' expect: 0 10 20 1 11 21 2 12 22 3 13 23
' expect: 2 2 3 0
' expect: corner new 5
' expect: preserve first dimension: 9
' expect: deep 1
' expect: 1 99

' Introspection
Dim d, re, nothingVar, pr
Set d = CreateObject("Scripting.Dictionary")
Set re = New RegExp
Set nothingVar = Nothing
Class Probe
  Public Value
End Class
Set pr = New Probe
r = ""
For Each x In Array(Empty, Null, 1, 70000, CSng(1.5), 1.5, CCur(1), Now, "s", d, True, CByte(1), Array(1))
  r = r & VarType(x) & " "
Next
Echo RTrim(r)
Echo TypeName(d) & " " & TypeName(re) & " " & TypeName(nothingVar) & " " & TypeName(pr) & " " & TypeName(Array()) & " " & TypeName(Empty) & " " & TypeName(Null)
Echo IsObject(nothingVar) & " " & IsObject(d) & " " & IsArray(Array()) & " " & IsEmpty(pr.Value) & " " & IsNumeric("1e3") & " " & IsNumeric("12abc") & " " & IsNumeric(" 12 ") & " " & IsNumeric("") & " " & IsDate("2024-02-29")
' expect: 0 1 2 3 4 5 6 7 8 9 11 17 8204
' expect: Dictionary IRegExp2 Nothing Probe Variant() Empty Null
' expect: True True True True True False True False True

' No short-circuit: both sides of And/Or always run
Dim calls
Function Noisy(v)
  calls = calls & v & " "
  Noisy = v
End Function
calls = ""
If Noisy(False) And Noisy(True) Then Echo "unexpected"
If Noisy(True) Or Noisy(False) Then calls = calls & "| "
Echo RTrim(calls)
Dim obj
Set obj = Nothing
On Error Resume Next
If obj Is Nothing Or obj.Value = 1 Then Echo "guarded"
Echo "unguarded test raised " & Err.Number
Err.Clear
On Error GoTo 0
If obj Is Nothing Then
  Echo "nested test is safe"
ElseIf obj.Value = 1 Then
  Echo "never"
End If
' expect: False True True False |
' expect: guarded
' expect: unguarded test raised 424
' expect: nested test is safe

' String building: placeholders, repetition, padding
Function Interpolate(template, values)
  Dim k, s
  s = template
  For k = 0 To UBound(values)
    s = Replace(s, "{" & k & "}", values(k))
  Next
  Interpolate = s
End Function
Echo Interpolate("{0} has {1} items costing {2}; {0} again", Array("cart", 3, FormatCurrency(12.5)))
Echo String(3, "ab") & "|" & String(3, 66) & "|" & Space(2) & "|" & Right(Space(6) & "42", 6) & "|" & Left("42" & Space(6), 6) & "|"
Echo Replace("aaaa", "a", "b", 2, 2) & " " & Replace("Hello hello HELLO", "hello", "bye", 1, -1, vbTextCompare) & " " & Replace("abc", "", "x")
Echo InStr("Hello", "l") & " " & InStrRev("Hello", "l") & " " & InStr(1, "Hello", "L", vbTextCompare) & " " & InStr(4, "Hello", "l") & " " & InStr("", "a") & " " & InStr("abc", "")
Echo StrComp("a", "B") & " " & StrComp("a", "B", vbTextCompare) & " " & ("a" < "B") & " " & ("abc" < "abd") & " " & ("Z" < "a")
' expect: cart has 3 items costing $12.50; cart again
' expect: aaa|BBB|  |    42|42    |
' expect: bba bye bye bye abc
' expect: 3 4 3 4 0 1
' expect: 1 -1 False True True

' Arithmetic and comparisons inside procedure bodies: the same operators on
' parameters (ByRef and ByVal), locals, declared globals and constants of each
' common subtype must give the same value and subtype as the rules say.
Function T(v)
  If IsNull(v) Then T = "Null" Else T = TypeName(v) & ":" & v
End Function

' Every operand kind runs the same operators; the row printed is the one of
' the ByRef parameters and the others must match it.
Function OpsParams(a, b)
  OpsParams = T(a + b) & " " & T(a - b) & " " & T(a * b) & " " & T(a & b) & " " & _
      T(a = b) & " " & T(a <> b) & " " & T(a < b) & " " & T(a >= b)
End Function
Function OpsValParams(ByVal a, ByVal b)
  OpsValParams = T(a + b) & " " & T(a - b) & " " & T(a * b) & " " & T(a & b) & " " & _
      T(a = b) & " " & T(a <> b) & " " & T(a < b) & " " & T(a >= b)
End Function
Function OpsLocals(p, q)
  Dim a, b
  a = p : b = q
  OpsLocals = T(a + b) & " " & T(a - b) & " " & T(a * b) & " " & T(a & b) & " " & _
      T(a = b) & " " & T(a <> b) & " " & T(a < b) & " " & T(a >= b)
End Function
Function OpsImplicitLocals(p, q)
  a = p : b = q
  OpsImplicitLocals = T(a + b) & " " & T(a - b) & " " & T(a * b) & " " & T(a & b) & " " & _
      T(a = b) & " " & T(a <> b) & " " & T(a < b) & " " & T(a >= b)
End Function
Dim ga, gb
Function OpsGlobals()
  OpsGlobals = T(ga + gb) & " " & T(ga - gb) & " " & T(ga * gb) & " " & T(ga & gb) & " " & _
      T(ga = gb) & " " & T(ga <> gb) & " " & T(ga < gb) & " " & T(ga >= gb)
End Function
Function Divs(a, b)
  Dim x, y
  x = a : y = b
  Divs = T(a / b) & " " & T(a \ b) & " " & T(a Mod b) & " | " & T(x / y) & " " & T(x \ y) & " " & T(x Mod y)
End Function
Sub Row(p, q)
  Dim shown
  shown = OpsParams(p, q)
  ga = p : gb = q
  If OpsValParams(p, q) <> shown Then shown = shown & " [ByVal differs: " & OpsValParams(p, q) & "]"
  If OpsLocals(p, q) <> shown Then shown = shown & " [locals differ: " & OpsLocals(p, q) & "]"
  If OpsImplicitLocals(p, q) <> shown Then shown = shown & " [implicit locals differ: " & OpsImplicitLocals(p, q) & "]"
  If OpsGlobals() <> shown Then shown = shown & " [globals differ: " & OpsGlobals() & "]"
  Echo shown
End Sub

Row CInt(32767), CInt(2)
' expect: Long:32769 Integer:32765 Long:65534 String:327672 Boolean:False Boolean:True Boolean:False Boolean:True
Row CInt(-32768), CInt(1)
' expect: Integer:-32767 Long:-32769 Integer:-32768 String:-327681 Boolean:False Boolean:True Boolean:True Boolean:False
Row 200, 200
' expect: Integer:400 Integer:0 Long:40000 String:200200 Boolean:True Boolean:False Boolean:False Boolean:True
Row 2147483647, 2
' expect: Double:2147483649 Long:2147483645 Double:4294967294 String:21474836472 Boolean:False Boolean:True Boolean:False Boolean:True
Row -2147483647, 3
' expect: Long:-2147483644 Double:-2147483650 Double:-6442450941 String:-21474836473 Boolean:False Boolean:True Boolean:True Boolean:False
Row 1.5, CInt(2)
' expect: Double:3.5 Double:-0.5 Double:3 String:1.52 Boolean:False Boolean:True Boolean:True Boolean:False
Row "12", 5
' expect: Double:17 Double:7 Double:60 String:125 Boolean:False Boolean:True Boolean:False Boolean:True
Row "12", "5"
' expect: String:125 Double:7 Double:60 String:125 Boolean:False Boolean:True Boolean:True Boolean:False
Row Empty, CInt(3)
' expect: Integer:3 Integer:-3 Integer:0 String:3 Boolean:False Boolean:True Boolean:True Boolean:False
Row Empty, Empty
' expect: Integer:0 Integer:0 Integer:0 String: Boolean:True Boolean:False Boolean:False Boolean:True
Row Empty, "3"
' expect: String:3 Double:-3 Double:0 String:3 Boolean:False Boolean:True Boolean:True Boolean:False
Row Null, 1
' expect: Null Null Null String:1 Null Null Null Null
Row True, True
' expect: Integer:-2 Integer:0 Integer:1 String:TrueTrue Boolean:True Boolean:False Boolean:False Boolean:True
Row False, 100000
' expect: Long:100000 Long:-100000 Long:0 String:False100000 Boolean:False Boolean:True Boolean:True Boolean:False
Row #1/31/2003#, 1
' expect: Date:2/1/2003 Date:1/30/2003 Double:37652 String:1/31/20031 Boolean:False Boolean:True Boolean:False Boolean:True
Row CCur(2.5), CInt(3)
' expect: Currency:5.5 Currency:-0.5 Currency:7.5 String:2.53 Boolean:False Boolean:True Boolean:True Boolean:False
Row CCur(2.5), 1.5
' expect: Currency:4 Currency:1 Double:3.75 String:2.51.5 Boolean:False Boolean:True Boolean:False Boolean:True
Row 100000, 100000
' expect: Long:200000 Long:0 Double:10000000000 String:100000100000 Boolean:True Boolean:False Boolean:False Boolean:True

Echo Divs(CInt(7), CInt(2))
' expect: Double:3.5 Integer:3 Integer:1 | Double:3.5 Integer:3 Integer:1
Echo Divs(100000, 7)
' expect: Double:14285.7142857143 Long:14285 Long:5 | Double:14285.7142857143 Long:14285 Long:5
Echo Divs(7.5, CInt(2))
' expect: Double:3.75 Long:4 Long:0 | Double:3.75 Long:4 Long:0
Echo Divs("9", "2")
' expect: Double:4.5 Long:4 Long:1 | Double:4.5 Long:4 Long:1
Echo Divs(True, True)
' expect: Double:1 Integer:1 Integer:0 | Double:1 Integer:1 Integer:0
Echo Divs(Empty, 4)
' expect: Double:0 Integer:0 Integer:0 | Double:0 Integer:0 Integer:0
Echo Divs(Null, 4)
' expect: Null Null Null | Null Null Null
Echo Divs(#1/4/2003#, 2)
' expect: Double:18812.5 Long:18812 Long:1 | Double:18812.5 Long:18812 Long:1

' Unary minus and powers of locals.
Function Negations(n)
  Dim i
  i = n
  Negations = T(-i) & " " & T(-n) & " " & T(i ^ 2) & " " & T(-(-i))
End Function
Echo Negations(CInt(-32768))
' expect: Long:32768 Long:32768 Double:1073741824 Long:-32768
Echo Negations(Empty) & " " & Negations(Null)
' expect: Integer:0 Integer:0 Double:0 Integer:0 Null Null Null Null

' A local grows from Integer to Long to Double in a loop, one step at a time.
Function GrowByOne()
  Dim i, kinds
  i = CInt(32765)
  Do While i < 32769
    i = i + 1
    kinds = kinds & TypeName(i) & " "
  Loop
  GrowByOne = kinds & i
End Function
Echo GrowByOne()
' expect: Integer Integer Long Long 32769
Function Doublings(ByVal n)
  Dim count
  Do While n < 3000000000
    n = n * 2
    count = count + 1
    If count = 15 Or count = 16 Or count = 30 Or count = 31 Then Doublings = Doublings & T(n) & " "
  Loop
End Function
Echo Doublings(CInt(1))
' expect: Long:32768 Long:65536 Long:1073741824 Double:2147483648 

' Declared globals and constants as operands inside a procedure.
Dim gInt, gLong, gDbl, gStr, gCur, gDate, gBool, gEmpty, gNull
gInt = CInt(32767) : gLong = 2147483647 : gDbl = 1.5 : gStr = "12"
gCur = CCur(2.5) : gDate = #1/31/2003# : gBool = True : gNull = Null
Const KInt = 30000, KStr = "7", KDbl = 0.25, KNeg = -5, KTrue = True
Function FromGlobals()
  FromGlobals = T(gInt + 1) & " " & T(gLong + 1) & " " & T(gDbl * 2) & " " & T(gStr + 0) & " " & _
      T(gStr + gStr) & " " & T(gCur * 2) & " " & T(gDate + 1) & " " & T(gBool + 1) & " " & _
      T(gEmpty + 1) & " " & T(gNull + 1) & " " & T(gDate - #1/1/2003#)
End Function
Echo FromGlobals()
' expect: Long:32768 Double:2147483648 Double:3 Double:12 String:1212 Currency:5 Date:2/1/2003 Integer:0 Integer:1 Null Double:30
Function FromConstants(p)
  FromConstants = T(KInt + KInt) & " " & T(KStr + 1) & " " & T(KStr & 1) & " " & T(KDbl * 4) & " " & _
      T(KNeg * p) & " " & T(KTrue + p) & " " & T(KInt * p)
End Function
Echo FromConstants(CInt(2))
' expect: Long:60000 Double:8 String:71 Double:1 Integer:-10 Integer:1 Long:60000

' A literal on one side converts the other side (a parameter or local);
' between two variables a number is always less than a string.
Function Mixed(s, n)
  Dim ls, ln
  ls = s : ln = n
  Mixed = (s = 10) & " " & (ln = "10") & " " & (ls = n) & " " & (ln < ls) & " " & (s > 9) & " " & ("10" = ln) & " " & (ls = "10")
End Function
Echo Mixed("10", 10)
' expect: True True False True True True True
Function EmptyCompares(e)
  Dim le
  EmptyCompares = (e = 0) & " " & (e = "") & " " & (le = e) & " " & (le < 1) & " " & (le < "a") & " " & IsNull(le = Null)
End Function
Echo EmptyCompares(Empty)
' expect: True True True True True True

' If chains on parameters: Null and Empty take the Else branch, strings
' "True"/"False" and numeric strings convert, other strings fail.
Function Classify(v)
  If v > 10 Then
    Classify = "big"
  ElseIf v = 10 Then
    Classify = "ten"
  ElseIf v Then
    Classify = "truthy"
  Else
    Classify = "falsy"
  End If
End Function
Echo Classify(11) & " " & Classify(10) & " " & Classify(3) & " " & Classify(0) & " " & Classify(Null) & " " & _
    Classify(Empty) & " " & Classify(-0.5) & " " & Classify(CCur(0)) & " " & Classify(#1/1/2003#)
' expect: big ten truthy falsy falsy falsy truthy falsy big
Echo Classify("11") & " " & Classify("10") & " " & Classify("3") & " " & Classify("0") & " " & Classify(True) & " " & Classify(False)
' expect: big ten truthy falsy truthy falsy
Function Truth(v)
  Dim r
  If v Then r = "then" Else r = "else"
  If Not v Then r = r & "/not-then" Else r = r & "/not-else"
  Truth = r
End Function
Echo Truth(Null) & " " & Truth(Empty) & " " & Truth(1) & " " & Truth(0) & " " & Truth(True) & " " & Truth(2.5)
' expect: else/not-else else/not-then then/not-then else/not-then then/not-else then/not-then
Function StringTruth(s)
  If s Then StringTruth = "then" Else StringTruth = "else"
End Function
Echo StringTruth("True") & " " & StringTruth("false") & " " & StringTruth("1") & " " & StringTruth("0.0") & " " & StringTruth(" 2 ")
' expect: then else then else then
Sub ConditionFails()
  On Error Resume Next
  Echo Classify("abc")
  Echo "after: " & Err.Number
End Sub
ConditionFails
' expect: after: 13
Function SingleLine(n)
  If n Mod 2 = 0 Then SingleLine = "even" : Exit Function Else SingleLine = "odd"
  If n > 10 Then SingleLine = SingleLine & " big"
End Function
Echo SingleLine(4) & " " & SingleLine(7) & " " & SingleLine(13) & " " & SingleLine(14)
' expect: even odd odd big even

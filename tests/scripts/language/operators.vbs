' Precedence, promotion, Null propagation, comparisons and the traps of the
' language (no short-circuit, + versus &, literal comparisons, ...).
Echo -3 ^ 2 & " " & 2 ^ 3 ^ 2 & " " & 2 * 3 ^ 2 & " " & 2 ^ -1
' expect: 9 64 18 0.5
Echo 1 + 2 * 3 - 4 / 2 & " " & 7 \ 2 * 2 & " " & 7 Mod 4 + 1 & " " & 10 - 2 - 3
' expect: 5 1 4 5
Echo "a" & 1 + 2
' expect: a3
Echo Not 1 = 2
' expect: True
Echo (True And False Or True) & " " & (True Xor True) & " " & (False Eqv False) & " " & (True Imp False)
' expect: True False True False
Echo (6 And 3) & " " & (6 Or 3) & " " & (Not 0) & " " & (Not Empty)
' expect: 2 7 -1 -1
a = 32767
b = a + 1
Echo b & " " & TypeName(a) & " " & TypeName(b)
' expect: 32768 Integer Long
c = 2147483647
Echo TypeName(c + 1) & " " & c + 1
' expect: Double 2147483648
Echo TypeName(200 * 200) & " " & TypeName(2 * 3) & " " & TypeName(7 \ 2) & " " & TypeName(7 / 2)
' expect: Long Integer Integer Double
Echo TypeName(True + True) & " " & (True + True)
' expect: Integer -2
Echo 7.5 \ 2 & " " & 6.5 \ 2 & " " & -7 \ 2 & " " & -7 Mod 3 & " " & 10.5 Mod 3
' expect: 4 3 -3 -1 1
Echo "1" + "2" & " " & "1" + 2 & " " & 1 & 2
' expect: 12 3 12
Echo IsNull(Null + 1) & " " & IsNull(Null & Null) & " " & (Null & "x") & " " & IsNull(1 = Null)
' expect: True True x True
Echo (False And Null) & " " & IsNull(True And Null) & " " & (True Or Null) & " " & IsNull(False Or Null)
' expect: False True True True
Echo (Empty = 0) & " " & (Empty = "") & " " & (Empty + 1) & " [" & Empty & "]"
' expect: True True 1 []
n = 10 : s = "10"
Echo (n = s) & " " & (n < s) & " " & (s = 10) & " " & (n = "10")
' expect: False True True True
Echo ("a" < "B") & " " & ("abc" = "ABC") & " " & ("a" < "b")
' expect: False False True
Echo (0.1 + 0.2 = 0.3) & " " & (0.1 + 0.2)
' expect: False 0.3
Echo 1 / 3
' expect: 0.333333333333333
Dim o
Set o = Nothing
On Error Resume Next
If o Is Nothing Or o.X = 1 Then Echo "the failing condition resumes into Then"
Echo "no short-circuit: " & Err.Number
' expect: the failing condition resumes into Then
' expect: no short-circuit: 424
Err.Clear
r = 1 / 0
Echo Err.Number
' expect: 11
Err.Clear
r = 5 \ 0
Echo Err.Number
' expect: 11
Err.Clear
r = 5 Mod 0
Echo Err.Number
' expect: 11
Err.Clear
r = "a" + 1
Echo Err.Number
' expect: 13
Err.Clear
r = Not "abc"
Echo Err.Number
' expect: 13
Err.Clear
r = 1 Is 2
Echo Err.Number
' expect: 424
On Error GoTo 0
i = 5
i = i * 100000
Echo i & " " & TypeName(i)
' expect: 500000 Long
d = -32768
Echo TypeName(d) & " " & TypeName(-d)
' expect: Long Long
Echo 5 - 7 & " " & -(-3) & " " & 2 * -3
' expect: -2 3 -6
Echo 1 = 1 = True
' expect: True
' Mod by a constant divisor: same value, sign and type as by a variable one.
Echo -7 Mod 7 & " " & -8 Mod 7 & " " & 2147483647 Mod 7 & " " & -2147483647 Mod 8 & " " & 1000000 Mod 1024
' expect: 0 -1 1 -7 576
mMin = -2147483647 - 1
Echo mMin Mod 7 & " " & mMin Mod 16 & " " & TypeName(mMin) & " " & TypeName(5 Mod 3) & " " & TypeName(100000 Mod 3) & " " & TypeName(5 Mod 100000) & " " & 7.5 Mod 2
' expect: -2 0 Long Integer Long Long 0
mD3 = 3 : mD7 = 7 : mD16 = 16 : mBad = 0
For mI = -40000 To 40000 Step 37
  If mI Mod 3 <> mI Mod mD3 Or mI Mod 7 <> mI Mod mD7 Or mI Mod 16 <> mI Mod mD16 Then mBad = mBad + 1
Next
For mI = -300 To 300
  If mI Mod 7 <> mI Mod mD7 Or TypeName(mI Mod 7) <> TypeName(mI Mod mD7) Then mBad = mBad + 1
Next
Echo mBad
' expect: 0
' Operands are read left to right: a variable on the left keeps the value it
' had before the right side ran code that changed it, local or global, in
' arithmetic, comparisons and Mod.
Dim g
Function Bump()
  g = g + 10
  Bump = 1
End Function
g = 5
Echo g + Bump() & " " & g - Bump() & " " & (g < Bump()) & " " & g Mod (Bump() + 99)
' expect: 6 14 False 35
Sub LocalOrder()
  Dim x
  x = 3
  Echo x * Twice(x) & " " & x
End Sub
Function Twice(ByRef v)
  v = v * 2
  Twice = v
End Function
LocalOrder
' expect: 18 6
' The same for a class field and for the other operators (&, /, And).
Class Counter
  Public n
  Function Step1()
    n = n + 100
    Step1 = 1
  End Function
  Function Show()
    n = 2
    Show = (n + Step1()) & " " & (n & Step1()) & " " & (n / Step1())
  End Function
End Class
Dim cnt
Set cnt = New Counter
Echo cnt.Show() & " " & cnt.n
' expect: 3 1021 202 302
g = 6
Echo (g & Bump()) & " " & (g And Bump())
' expect: 61 0

' Whole-number loops outside procedures and the arithmetic in their bodies:
' the counter's subtype and its overflow, a body that changes the counter,
' x = x + e across Integer, Long and Double, Mod of a computed dividend of
' any subtype, and values a function stores in its own name.
Dim i, s, t, n

s = 0
For i = 1 To 10
  s = s + i
  If i = 3 Then i = i + 2
Next
Echo s & " " & i & " " & TypeName(i)
' expect: 46 11 Integer

' Counter and end as (Integer, Long, Double at the Long range's edge)
For i = 32760 To 32770
Next
Echo i & " " & TypeName(i)
' expect: 32771 Long
For i = CInt(32760) To CInt(32767)
Next
Echo i & " " & TypeName(i)
' expect: 32768 Long
n = 0
For i = 2147483640 To 2147483647
  n = n + 1
Next
Echo i & " " & TypeName(i) & " " & n
' expect: 2147483648 Double 8
n = 0
For i = -2147483647 To -2147483648 Step -1
  n = n + 1
Next
Echo i & " " & TypeName(i) & " " & n
' expect: -2147483649 Double 2

' The body gives the counter another subtype: the loop steps that.
s = ""
For i = 1 To 5
  i = "7"
  s = s & "x"
Next
Echo i & " " & TypeName(i) & " " & s
' expect: 8 Double x
For i = 1 To 5
  i = 4.5
Next
Echo i & " " & TypeName(i)
' expect: 5.5 Double

' x = x + e: Integer + Integer stays Integer up to 32767, a Long stays a
' Long up to its range, then both become Double.
t = 32765
For i = 1 To 3
  t = t + 1
Next
Echo t & " " & TypeName(t)
' expect: 32768 Long
t = CInt(5)
For i = 1 To 3
  t = t + CInt(7)
Next
Echo t & " " & TypeName(t)
' expect: 26 Integer
t = CInt(32760)
For i = 1 To 3
  t = t + CInt(3)
Next
Echo t & " " & TypeName(t)
' expect: 32769 Long
t = 2147483646
For i = 1 To 2
  t = t + 1
Next
Echo t & " " & TypeName(t)
' expect: 2147483648 Double
t = -2147483647
For i = 1 To 2
  t = t + (-1)
Next
Echo t & " " & TypeName(t)
' expect: -2147483649 Double
t = "ab"
For i = 1 To 2
  t = t + "c"
Next
Echo t & " " & TypeName(t)
' expect: abcc String

' Mod of a computed dividend: whole numbers, Doubles (rounded), strings,
' negative dividends (the sign of the dividend) and Null.
t = 1.5
For i = 1 To 2
  t = t + ((i * 2) Mod 7)
Next
Echo t & " " & TypeName(t)
' expect: 7.5 Double
t = 0
For i = 1 To 4
  t = t + ((i * 2.5) Mod 3)
Next
Echo t & " " & TypeName(t)
' expect: 7 Long
t = 0
For i = 1 To 4
  t = t + (("1" & i) Mod 3)
Next
Echo t & " " & TypeName(t)
' expect: 5 Long
t = CInt(0)
For i = CInt(1) To CInt(4)
  t = t + ((i * CInt(2)) Mod 7)
Next
Echo t & " " & TypeName(t) & " " & TypeName(i)
' expect: 13 Integer Integer
t = 0
For i = -5 To -1
  t = t + ((i * 3) Mod 4) + ((i - 0) Mod 3)
Next
Echo t
' expect: -15
t = 0
For i = 1 To 3
  t = t + ((Null * 2) Mod 7)
Next
Echo IsNull(t)
' expect: True

' A function's own name given a number, a string, a Double, Empty.
Function Pick(v)
  If v < 2 Then
    Pick = v
  Else
    Pick = Pick(v - 1) + Pick(v - 2)
  End If
End Function
Function Same(v)
  Same = v
End Function
Dim e
s = ""
For i = 1 To 1
  s = Pick(15) & " " & Same("str") & " " & TypeName(Same(2.5)) & " " & TypeName(Same(e)) & " " & TypeName(Pick(CInt(1)))
Next
Echo s
' expect: 610 str Double Empty Integer

' An error in the body is reported at its line.
t = 0
For i = 1 To 3
  t = t + ((i * "x") Mod 7)
Next
' expect error: 13 line 151

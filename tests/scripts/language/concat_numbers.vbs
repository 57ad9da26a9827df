' Whole numbers joined to text: after text, before text, appended to a
' variable, and after a byte string of odd length, at every digit count and
' at the ends of the Integer and Long ranges.
Function Forms(n)
  Dim s
  s = "<"
  s = s & n
  Forms = "k" & n & " " & n & "k" & " " & s & " " & Len("" & n) & " " & LenB(ChrB(65) & n)
End Function
Dim cases, c
cases = Array(0, 7, 10, 99, 100, 101, 999, 1000, 12345, 32767, -1, -9, -10, -99, -100, -32768)
For Each c In cases
  Echo Forms(CInt(c))
Next
' expect: k0 0k <0 1 3
' expect: k7 7k <7 1 3
' expect: k10 10k <10 2 5
' expect: k99 99k <99 2 5
' expect: k100 100k <100 3 7
' expect: k101 101k <101 3 7
' expect: k999 999k <999 3 7
' expect: k1000 1000k <1000 4 9
' expect: k12345 12345k <12345 5 11
' expect: k32767 32767k <32767 5 11
' expect: k-1 -1k <-1 2 5
' expect: k-9 -9k <-9 2 5
' expect: k-10 -10k <-10 3 7
' expect: k-99 -99k <-99 3 7
' expect: k-100 -100k <-100 4 9
' expect: k-32768 -32768k <-32768 6 13
cases = Array(32768, 100000, 999999, 1000000, 123456789, 2147483647, -32769, -1000000, -2147483647, -2147483648)
For Each c In cases
  Echo Forms(CLng(c)) & " " & TypeName(CLng(c))
Next
' expect: k32768 32768k <32768 5 11 Long
' expect: k100000 100000k <100000 6 13 Long
' expect: k999999 999999k <999999 6 13 Long
' expect: k1000000 1000000k <1000000 7 15 Long
' expect: k123456789 123456789k <123456789 9 19 Long
' expect: k2147483647 2147483647k <2147483647 10 21 Long
' expect: k-32769 -32769k <-32769 6 13 Long
' expect: k-1000000 -1000000k <-1000000 8 17 Long
' expect: k-2147483647 -2147483647k <-2147483647 11 23 Long
' expect: k-2147483648 -2147483648k <-2147483648 11 23 Long
Echo Forms(CByte(255)) & " " & Forms(CByte(0)) & " " & Forms(Empty) & " " & Forms(Null) & " " & Forms(2.5)
' expect: k255 255k <255 3 7 k0 0k <0 1 3 k k < 0 1 k k < 0 1 k2.5 2.5k <2.5 3 7
Dim loopText, i
For i = 8 To 12
  loopText = loopText & "k" & i & ";"
Next
Echo loopText
' expect: k8;k9;k10;k11;k12;

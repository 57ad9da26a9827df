' Elements of a one-dimensional array held in a declared global, read as an
' operand and written, with indexes of each kind: whole numbers in variables
' and constants, numbers to round, numeric text, and indexes out of range.
Dim a(), total, i, k, big, idx
ReDim a(4)
For i = 0 To 4
  a(i) = i * 10
Next
total = 0
For i = 0 To 4
  total = total + a(i)
Next
Echo total & " " & (a(4) + 1) & " " & (a(CLng(3)) - 1) & " " & (1 + a(2))
' expect: 100 41 29 21
big = CLng(2)
idx = Array(CInt(1), CLng(2), 2.5, 3.5, "4", True * -1)
For Each k In idx
  Echo TypeName(k) & " " & (a(k) + 0) & " " & (a(big) + a(k))
Next
' expect: Integer 10 30
' expect: Long 20 40
' expect: Double 20 40
' expect: Double 40 60
' expect: String 40 60
' expect: Integer 10 30
' Writes: whole-number and other indexes, text and numbers as values.
a(CInt(0)) = "zero"
a(CLng(1)) = 1.5
a(2.5) = "rounded down to 2"
a("3") = Null
Echo a(0) & "|" & a(1) & "|" & a(2) & "|" & IsNull(a(3)) & "|" & a(4)
' expect: zero|1.5|rounded down to 2|True|40
' Out of range on either side, read and written: error 9, nothing changed.
On Error Resume Next
Dim probes, p, r
probes = Array(-1, 5, CLng(-2147483647), 2147483647, 4.6)
For Each p In probes
  Err.Clear
  r = a(p) + 1
  Echo "read " & p & ": " & Err.Number
  Err.Clear
  a(p) = 7
  Echo "write " & p & ": " & Err.Number
Next
On Error GoTo 0
' expect: read -1: 9
' expect: write -1: 9
' expect: read 5: 9
' expect: write 5: 9
' expect: read -2147483647: 9
' expect: write -2147483647: 9
' expect: read 2147483647: 9
' expect: write 2147483647: 9
' expect: read 4.6: 9
' expect: write 4.6: 9
Echo a(0) & "|" & a(1) & "|" & a(4)
' expect: zero|1.5|40
' The name holding something else than an array: element syntax fails.
a = 5
On Error Resume Next
r = a(0) + 1
Echo Err.Number
' expect: 13
Err.Clear
a(0) = 1
Echo Err.Number
' expect: 13

' Byte strings: LeftB, RightB, MidB and ChrB make strings of exactly the
' bytes asked for, odd counts included; AscB gives a Byte; ChrB needs a
' byte (6).
' include: show_try.vbi
Echo LenB(LeftB("ABC", 3)) & " " & LenB(RightB("ABC", 3)) & " " & LenB(ChrB(65)) & " " & LenB(MidB("ABC", 2, 3)) & " " & LenB(LeftB("ABC", 4)) & " " & LenB(LeftB("ABC", 1))
' expect: 3 3 1 3 4 1
' The odd last byte is part of the string, and only it.
Dim odd : odd = LeftB("ABC", 5)
Echo LenB(odd) & " " & AscB(MidB(odd, 5, 1)) & " " & LenB(RightB(odd, 10)) & " " & LenB(MidB(odd, 4)) & " " & LenB(LeftB(ChrB(65), 1)) & " " & LenB(odd) Mod 2
' expect: 5 67 5 2 1 1
Echo InStrB(odd, ChrB(0)) & " " & InStrB("AB", ChrB(66)) & " " & InStrB(ChrB(65), "A") & " " & AscB(ChrB(200))
' expect: 2 3 0 200
Echo TypeName(AscB("A")) & " " & (AscB("A") + 1) & " " & TypeName(Asc("A")) & " " & TypeName(AscW("A"))
' expect: Byte 66 Integer Integer
Echo Try("ChrB(300)") & "|" & Try("ChrB(-2)") & "|" & Try("ChrB(256)") & "|" & Try("ChrB(-1)") & "|" & LenB(ChrB(255)) & "|" & Try("Chr(256)") & "|" & Try("ChrB(Null)")
' expect: error 6|error 6|error 6|error 6|1|error 5|error 94

' & (and + on two strings) joins the bytes: after a string of odd byte
' length the other side moves by one byte, so ChrB(65) & ChrB(66) is the one
' character "AB", and a binary string can be built a byte at a time.
Function Bytes(s)
  Dim i, r
  For i = 1 To LenB(s)
    r = r & Right("0" & Hex(AscB(MidB(s, i, 1))), 2)
  Next
  Bytes = r
End Function
Dim ab : ab = ChrB(65) & ChrB(66)
Echo LenB(ab) & " " & Len(ab) & " " & AscW(ab) & " " & Bytes(ab) & " " & Bytes(ChrB(65) + ChrB(66))
' expect: 2 1 16961 4142 4142
Echo Bytes(ChrB(65) & "BC") & " " & Bytes("AB" & ChrB(67)) & " " & Bytes(ChrB(1) & ChrB(2) & ChrB(3)) & " " & Bytes(ChrB(65) & 5) & " " & Bytes(Null & ChrB(65) & Empty)
' expect: 4142004300 4100420043 010203 413500 41
Echo Bytes(ChrB(138) & ChrB(200) & ChrB(7)) & " " & Bytes(LeftB("ABC", 3) & LeftB("DEF", 1)) & " " & AscB(RightB("AB" & ChrB(138), 1))
' expect: 8AC807 41004244 138
' A ChrB above 127 on its own is still that byte to the B functions: sliced,
' searched for, and searched in.
Dim hi : hi = ChrB(138)
Echo Bytes(MidB(hi, 1)) & " " & Bytes(LeftB(hi, 1)) & " " & Bytes(RightB(ChrB(255), 1)) & " " & InStrB(ChrB(218) & ChrB(255), ChrB(255)) & " " & InStrB("x" & hi, hi) & " " & InStrB(hi, hi) & " " & InStrB(1, ChrB(200), ChrB(200), vbTextCompare)
' expect: 8A 8A FF 2 3 1 1
' Appending in place (s = s & x) joins the same way, also a string to itself.
Dim bin, k
For k = 1 To 5
  bin = bin & ChrB(k)
Next
Echo LenB(bin) & " " & Bytes(bin)
' expect: 5 0102030405
Dim twice : twice = ChrB(9) : twice = twice & twice & twice
Dim kept : kept = bin : bin = bin & ChrB(6)
Echo Bytes(twice) & " " & LenB(kept) & " " & Bytes(bin)
' expect: 090909 5 010203040506
' The usual conversion to bytes and back.
Function ToBinary(text)
  Dim i
  For i = 1 To Len(text)
    ToBinary = ToBinary & ChrB(Asc(Mid(text, i, 1)))
  Next
End Function
Function FromBinary(b)
  Dim i
  For i = 1 To LenB(b)
    FromBinary = FromBinary & Chr(AscB(MidB(b, i, 1)))
  Next
End Function
Echo LenB(ToBinary("Hello")) & " " & FromBinary(ToBinary("Hello")) & " " & FromBinary(ToBinary("Šíp"))
' expect: 5 Hello Šíp

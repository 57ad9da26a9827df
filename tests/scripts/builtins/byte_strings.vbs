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

' Conversion functions, integer parts, Round, Hex and Oct: subtypes, banker's
' rounding, ranges and the Null / Empty rules.
' include: show_try.vbi

' Banker's rounding in the integer conversions.
Echo CInt(0.5) & CInt(1.5) & CInt(2.5) & CInt(3.5) & " " & CInt(-0.5) & " " & CInt(-1.5) & " " & CInt(-2.5) & " " & CLng(2.5) & " " & CByte(254.5)
' expect: 0224 0 -2 -2 2 254
' 32767 + 1 is a Long, not an overflow; CInt of it is.
Echo Show(32767 + 1) & " " & Try("CInt(32767 + 1)") & " " & Show(CInt(-32768)) & " " & Try("CInt(32767.5)") & " " & Show(CInt(-32768.5))
' expect: Long:32768 error 6 Integer:-32768 error 6 Integer:-32768
Echo Try("CLng(2147483647.5)") & " " & Show(CLng(-2147483648.5)) & " " & Try("CByte(256)") & " " & Try("CByte(-1)") & " " & Show(CByte(True))
' expect: error 6 Long:-2147483648 error 6 error 6 Byte:255
Echo Show(CBool("false")) & " " & Show(CBool(0.1)) & " " & Show(CBool("#TRUE#")) & " " & Try("CBool(""yes"")") & " " & Show(CBool(Empty))
' expect: Boolean:False Boolean:True Boolean:True error 13 Boolean:False
Echo Show(CDbl("1e3")) & " " & Show(CDbl(" 12 ")) & " " & Show(CSng(1 / 3)) & " " & Show(CCur(1.23456)) & " " & Show(CCur("12.5"))
' expect: Double:1000 Double:12 Single:0.3333333 Currency:1.2346 Currency:12.5
' Short plain numbers read to the same double as the literal.
Echo (CDbl("0.3") = 0.3) & " " & (CDbl("-1234567890.12345") = -1234567890.12345) & " " & (CDbl("9999999999999999") = 9999999999999999) & " " & (CDbl("0.000000000000001") = 1E-15) & " " & Show(CDbl("5.")) & " " & Show(CDbl("-.5")) & " " & Show("007" * 1) & " " & Try("CDbl(""-"")") & " " & Try("CDbl(""1.2.3"")")
' expect: True True True True Double:5 Double:-0.5 Double:7 error 13 error 13
' Text to Currency keeps all 19 digits (no pass through a double), rounds
' half to even past the fourth decimal and overflows just past the range.
Echo Show(CCur("123456789012345.1234")) & " " & Show(CCur("922337203685477.5807")) & " " & Show(CCur("-922337203685477.5808")) & " " & Try("CCur(""922337203685477.5808"")")
' expect: Currency:123456789012345.1234 Currency:922337203685477.5807 Currency:-922337203685477.5808 error 6
Echo Show(CCur("0.00005")) & " " & Show(CCur("0.00015")) & " " & Show(CCur("0.000050001")) & " " & Show(CCur("(1,234.56785)")) & " " & Show(CCur("&H10")) & " " & Show(CCur("1e3")) & " " & Try("CCur(""1.2.3"")")
' expect: Currency:0 Currency:0.0002 Currency:0.0001 Currency:-1234.5678 Currency:16 Currency:1000 error 13
Echo Show(CDate("1/2/2003")) & " " & Show(CDate(37623.5)) & " " & Show(CStr(0.5)) & " " & Show(CStr(Empty)) & " " & Show(CLng("&H10000")) & " " & Show(CInt("&HFFFF"))
' expect: Date:1/2/2003 Date:1/2/2003 12:00:00 PM String:0.5 String: Long:65536 Integer:-1
Echo Try("CStr(Null)") & " " & Try("CInt(Null)") & " " & Try("CDbl("""")") & " " & Try("CDbl(""abc"")") & " " & Try("CInt(Array(1))") & " " & Try("CDate(""x"")")
' expect: error 94 error 94 error 13 error 13 error 13 error 13
Echo Show(CInt(Empty)) & " " & Show(CDbl(Empty)) & " " & Show(CStr(True)) & " " & Show(CStr(-0.5 + 0.5))
' expect: Integer:0 Double:0 String:True String:0

' Int floors, Fix truncates; both keep the subtype. A zero result never
' shows as -0.
Echo Show(Int(-8.4)) & " " & Show(Fix(-8.4)) & " " & Show(Int(8.7)) & " " & Show(Fix(-0.5)) & " " & Show(Int(-0.5)) & " " & Show(Int("2.7"))
' expect: Double:-9 Double:-8 Double:8 Double:0 Double:-1 Double:2
Echo Show(Int(True)) & " " & Show(Int(Empty)) & " " & Show(Int(Null)) & " " & Show(Fix(CSng(2.5))) & " " & Show(Int(CCur(-1.5))) & " " & Show(Fix(CCur(-1.5)))
' expect: Integer:-1 Integer:0 Null Single:2 Currency:-2 Currency:-1
Echo Show(Int(#1/2/2003 18:00#)) & " " & Show(Fix(32767)) & " " & Show(Int(CByte(7))) & " " & Try("Int(""x"")")
' expect: Date:1/2/2003 Integer:32767 Byte:7 error 13

' Round: half to even, at n decimals.
Echo Round(0.5) & Round(1.5) & Round(2.5) & Round(3.5) & " " & Round(-0.5) & " " & Round(-1.5) & " " & Round(-2.5) & " " & Round(-0.4)
' expect: 0224 0 -2 -2 0
Echo Round(2.675, 2) & " " & Round(2.665, 2) & " " & Round(1.23456, 3) & " " & Round(1234.5678, 0) & " " & Round(0.125, 2) & " " & Round(1E+300, 2)
' expect: 2.68 2.66 1.235 1235 0.12 1E+300
Echo Show(Round(7)) & " " & Show(Round(CCur(2.5))) & " " & Show(Round(CCur(1.23456), 2)) & " " & Show(Round("2.5")) & " " & Show(Round(Null)) & " " & Show(Round(Empty)) & " " & Show(Round(CSng(2.5)))
' expect: Integer:7 Currency:2 Currency:1.23 Double:2 Null Integer:0 Single:2
Echo Try("Round(1.5, -1)") & " " & Try("Round(1.5, Null)") & " " & Try("Round(""x"")")
' expect: error 5 error 94 error 13

' Hex / Oct: two's complement of the subtype.
Echo Hex(255) & " " & Hex(-1) & " " & Hex(-40000) & " " & Hex(CLng(-1)) & " " & Hex(CInt(-32768)) & " " & Hex(-32768) & " " & Hex(2.5) & " " & Hex(3.5) & " " & Hex(Empty) & " " & Show(Hex(Null))
' expect: FF FFFF FFFF63C0 FFFFFFFF 8000 FFFF8000 2 4 0 Null
Echo Hex(True) & " " & Hex(CByte(255)) & " " & Hex("255") & " " & Hex(2147483647) & " " & Try("Hex(2147483648)") & " " & Try("Hex(""x"")")
' expect: FFFF FF FF 7FFFFFFF error 6 error 13
Echo Oct(8) & " " & Oct(-1) & " " & Oct(CLng(-1)) & " " & Oct(0) & " " & TypeName(Oct(1))
' expect: 10 177777 37777777777 0 String

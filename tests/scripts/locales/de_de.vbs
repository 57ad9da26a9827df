' German (1031): "," decimal, "." groups, euro after the number, dd.MM.yyyy.
' include: samples.vbi
Echo SetLocale("de-de") & " " & GetLocale()
' expect: 1033 1031
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1.234.567,89 | -0,5 | 1.234,57 € | -1.234,57 € | (5 €) | 12,50%
ShowDates
' expect: 13.12.2026 20:37:03 | Sonntag, 13. Dezember 2026 | 13.12.2026 | 20:37:03 | 20:37 | 08:05:09
' expect: März Mrz Dezember Sonntag So Montag 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
' Text to number: "," is the decimal separator, "." groups digits.
Echo CDbl("1,5") & " " & CDbl("1.234,5") & " " & CDbl("1.5") & " " & Try("CDbl(""1,5 €"")") & " " & IsNumeric("1,5") & " " & IsNumeric("1.234,5") & " " & IsNumeric("1,2,3") & " " & "2,5" + 1
' expect: 1,5 1234,5 15 Double:1,5 True True False 3,5
Echo CCur("123.456.789.012.345,6789") & " | " & CCur("1,23455") & " | " & FormatCurrency(CCur("922337203685477,5807")) & " | " & FormatNumber(CCur("-123456789012345,6789"), 4)
' expect: 123456789012345,6789 | 1,2346 | 922.337.203.685.477,58 € | -123.456.789.012.345,6789
Echo Ymd("CDate(""13.12.2026"")") & " | " & Ymd("DateValue(""3/4/2026"")") & " | " & Ymd("CDate(""13. März 2026 20:37"")") & " | " & IsDate("13.12.2026") & " " & IsDate("31.02.2026") & " | " & Ymd("CDate(""1,5"")")
' expect: 2026-12-13 0:0 | 2026-4-3 0:0 | 2026-3-13 20:37 | True False | 1899-12-31 12:0
Echo UCase("größe äöü") & " " & LCase("ÄÖÜ STRAßE") & " " & StrComp("ÄRGER", "ärger", vbTextCompare) & " " & InStr(1, "GRÖSSE", "ö", vbTextCompare)
' expect: GRÖßE ÄÖÜ äöü straße 0 3
Echo StrComp("ärger", "Arzt", vbTextCompare) & " " & StrComp("ärger", "Arzt") & " " & StrComp("Äpfel", "apfel", vbTextCompare)
' expect: -1 1 1
' The system's week rules: Monday first, week 1 the first with four days
' (Friday 1 January 2027 is in week 53 of 2026); left out, weeks start on Sunday.
Echo DatePart("ww", #1/1/2027#, vbUseSystemDayOfWeek, vbUseSystem) & " " & DatePart("ww", #1/1/2027#) & " " & DatePart("w", #12/13/2026#, vbUseSystemDayOfWeek) & " " & DateDiff("ww", #12/12/2026#, #12/13/2026#, vbUseSystemDayOfWeek)
' expect: 53 1 7 0
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1031 1033 1.5

' French (1036): "," decimal, no-break space groups, euro after the number, dd/MM/yyyy.
' include: samples.vbi
Echo SetLocale(1036) & " " & GetLocale()
' expect: 1033 1036
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1_234_567,89 | -0,5 | 1_234,57 € | -1_234,57 € | (5 €) | 12,50%
ShowDates
' expect: 13/12/2026 20:37:03 | dimanche 13 décembre 2026 | 13/12/2026 | 20:37:03 | 20:37 | 08:05:09
' expect: mars mars décembre dimanche dim. lundi 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
' Groups may be typed with a plain space too.
Echo CDbl("1 234,5") & " " & CDbl("1" & ChrW(160) & "234,5") & " " & Try("CDbl(""1.5"")") & " " & Ymd("DateValue(""3/4/2026"")") & " " & Ymd("CDate(""13 déc. 2026"")") & " " & IsDate("15.03.2026")
' expect: 1234,5 1234,5 error 13 2026-4-3 0:0 2026-12-13 0:0 False
Echo UCase("élève à côté") & " " & LCase("ÇA ÉTÉ") & " " & StrComp("ÉTÉ", "été", vbTextCompare)
' expect: ÉLÈVE À CÔTÉ ça été 0
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1036 1033 1.5

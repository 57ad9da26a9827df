' Polish (1045): "," decimal, no-break space groups, zł after the number,
' yyyy-MM-dd, month names after a day in the genitive.
' include: samples.vbi
Echo SetLocale(1045) & " " & GetLocale()
' expect: 1033 1045
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1_234_567,89 | -0,5 | 1_234,57 zł | -1_234,57 zł | (5 zł) | 12,50%
ShowDates
' expect: 2026-12-13 20:37:03 | 13 grudnia 2026 | 2026-12-13 | 20:37:03 | 20:37 | 08:05:09
' expect: marzec mar grudzień niedziela N poniedziałek 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("12,5 zł") & " " & Ymd("CDate(""13 grudnia 2026"")") & " " & Ymd("CDate(""2026-12-13"")") & " " & Ymd("CDate(""13/12/2026"")")
' expect: 12,5 2026-12-13 0:0 2026-12-13 0:0 2026-12-13 0:0
Echo UCase("zażółć gęślą jaźń") & " " & LCase("ŻÓŁW") & " " & StrComp("ŁÓDŹ", "łódź", vbTextCompare)
' expect: ZAŻÓŁĆ GĘŚLĄ JAŹŃ żółw 0
' ł is a letter after l, ż one after ź.
Echo StrComp("łąka", "lody", vbTextCompare) & " " & StrComp("łąka", "mama", vbTextCompare) & " " & StrComp("żaba", "źle", vbTextCompare)
' expect: 1 -1 1
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1045 1033 1.5

' Hungarian (1038): "," decimal, no-break space groups, Ft after the number,
' yyyy.MM.dd., dates read year first.
' include: samples.vbi
Echo SetLocale("hu-HU") & " " & GetLocale()
' expect: 1033 1038
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1_234_567,89 | -0,5 | 1_234,57 Ft | -1_234,57 Ft | (5 Ft) | 12,50%
ShowDates
' expect: 2026.12.13. 20:37:03 | 2026. december 13. | 2026.12.13. | 20:37:03 | 20:37 | 8:05:09
' expect: március márc. december vasárnap V hétfő 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("1 234,5 Ft") & " " & Ymd("CDate(""2026. 12. 13."")") & " " & Ymd("CDate(""26.12.13"")") & " " & Ymd("CDate(""2026.12.13. 8:37:03 du."")") & " " & Ymd("CDate(""2026. márc. 3."")")
' expect: 1234,5 2026-12-13 0:0 2026-12-13 0:0 2026-12-13 20:37 2026-3-3 0:0
Echo UCase("árvíztűrő tükörfúrógép") & " " & LCase("ŐŰ") & " " & StrComp("TŰRŐ", "tűrő", vbTextCompare) & " " & InStr(1, "ÁRVÍZTŰRŐ", "tűr", vbTextCompare)
' expect: ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP őű 0 6
' cs is a letter after c, ö one after o.
Echo StrComp("csak", "cukor", vbTextCompare) & " " & StrComp("öt", "ozon", vbTextCompare) & " " & StrComp("öt", "pap", vbTextCompare)
' expect: 1 1 -1
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1038 1033 1.5

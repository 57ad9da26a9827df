' Spanish (3082): "," decimal, "." groups, euro after the number, dd/MM/yyyy, H:mm:ss.
' include: samples.vbi
Echo SetLocale(3082) & " " & GetLocale()
' expect: 1033 3082
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1.234.567,89 | -0,5 | 1.234,57 € | -1.234,57 € | (5 €) | 12,50%
ShowDates
' expect: 13/12/2026 20:37:03 | domingo, 13 de diciembre de 2026 | 13/12/2026 | 20:37:03 | 20:37 | 8:05:09
' expect: marzo mar diciembre domingo dom lunes 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("1.234,5 €") & " " & Ymd("CDate(""domingo, 13 de diciembre de 2026"")") & " " & Ymd("CDate(""3-4-2026"")") & " " & UCase("añejo") & " " & LCase("ÑANDÚ")
' expect: 1234,5 2026-12-13 0:0 2026-4-3 0:0 AÑEJO ñandú
' ñ is a letter after n.
Echo StrComp("año", "anzuelo", vbTextCompare) & " " & StrComp("ñu", "oso", vbTextCompare)
' expect: 1 -1
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 3082 1033 1.5

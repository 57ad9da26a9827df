' Czech (1029): "," decimal, no-break space groups, Kč after the number,
' d.M.yyyy, month names after a day in the genitive.
' include: samples.vbi
Echo SetLocale("cs-cz") & " " & GetLocale()
' expect: 1033 1029
ShowNumbers
' expect: 1234,5 | -0,25 | 1234,5678 | 1,5 | 2,5E+19 | 1234
' expect: 1_234_567,89 | -0,5 | 1_234,57 Kč | -1_234,57 Kč | (5 Kč) | 12,50%
ShowDates
' expect: 13.12.2026 20:37:03 | 13. prosince 2026 | 13.12.2026 | 20:37:03 | 20:37 | 8:05:09
' expect: březen bře prosinec neděle ne pondělí 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("12,5 Kč") & " " & Ymd("CDate(""2.1.2003"")") & " " & Ymd("CDate(""13. prosince 2026"")") & " " & Ymd("CDate(""8:37 odp."")")
' expect: 12,5 2003-1-2 0:0 2026-12-13 0:0 1899-12-30 20:37
Echo UCase("příliš žluťoučký kůň") & " " & LCase("ŘEŘICHA") & " " & StrComp("ČÁP", "čáp", vbTextCompare)
' expect: PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ řeřicha 0
' ch is a letter after h, č one after c.
Echo StrComp("chata", "hrad", vbTextCompare) & " " & StrComp("chata", "ivan", vbTextCompare) & " " & StrComp("čas", "cvik", vbTextCompare)
' expect: 1 -1 1
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1029 1033 1.5

' English-US (1033), the default: "." decimal, "," groups, M/d/yyyy, 12-hour times.
' include: samples.vbi
Echo SetLocale("EN-US") & " " & GetLocale()
' expect: 1033 1033
ShowNumbers
' expect: 1234.5 | -0.25 | 1234.5678 | 1.5 | 2.5E+19 | 1234
' expect: 1,234,567.89 | -0.5 | $1,234.57 | ($1,234.57) | ($5) | 12.50%
ShowDates
' expect: 12/13/2026 8:37:03 PM | Sunday, December 13, 2026 | 12/13/2026 | 8:37:03 PM | 20:37 | 8:05:09 AM
' expect: March Mar December Sunday Sun Sunday 1 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("1,5") & " " & CDbl("1.5") & " " & Try("CDbl(""1,5 €"")") & " " & IsNumeric("$1,234.5") & " " & IsNumeric("1.234,5") & " " & "2.5" + 1
' expect: 15 1.5 error 13 True False 3.5
' Numeric dates are month/day/year, day/month/year when that is the only
' reading; dotted dates are no dates here.
Echo Ymd("CDate(""3/4/2026"")") & " | " & Ymd("DateValue(""13/4/2026"")") & " | " & Try("CDate(""15.03.2026"")") & " | " & IsDate("21.07.2025") & " " & IsDate("December 13, 2026") & " " & IsDate("13. Dezember 2026")
' expect: 2026-3-4 0:0 | 2026-4-13 0:0 | error 13 | False True False
' Text compare ignores case; accents sort with their base letter.
Echo StrComp("a", "B", vbTextCompare) & " " & StrComp("a", "B") & " " & StrComp("éa", "eb", vbTextCompare) & " " & StrComp("čas", "dom", vbTextCompare)
' expect: -1 1 -1 -1
' The system's week rules: Sunday first, the week of 1 January is week 1.
Echo DatePart("ww", #1/1/2027#, vbUseSystemDayOfWeek, vbUseSystem) & " " & DatePart("w", #12/13/2026#, vbUseSystemDayOfWeek) & " " & DateDiff("ww", #12/12/2026#, #12/13/2026#, vbUseSystemDayOfWeek)
' expect: 1 1 1
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1033 1033 1.5

' English-UK (2057): pound sign, dd/MM/yyyy, 24-hour times, weeks from Monday.
' include: samples.vbi
Echo SetLocale(2057) & " " & GetLocale()
' expect: 1033 2057
ShowNumbers
' expect: 1234.5 | -0.25 | 1234.5678 | 1.5 | 2.5E+19 | 1234
' expect: 1,234,567.89 | -0.5 | £1,234.57 | -£1,234.57 | (£5) | 12.50%
ShowDates
' expect: 13/12/2026 20:37:03 | 13 December 2026 | 13/12/2026 | 20:37:03 | 20:37 | 08:05:09
' expect: March Mar December Sunday Sun Monday 7 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo Try("CDbl(""£12.5"")") & " " & Try("CDbl(""$12"")") & " " & Ymd("CDate(""3/4/2026"")") & " " & Ymd("CDate(""4/13/2026"")") & " " & IsDate("15.03.2026")
' expect: Double:12.5 error 13 2026-4-3 0:0 2026-4-13 0:0 False
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 2057 1033 1.5

' Japanese (1041): "." decimal, "," groups, yen without decimals, yyyy/MM/dd,
' weeks from Sunday.
' include: samples.vbi
Echo SetLocale("ja-jp") & " " & GetLocale()
' expect: 1033 1041
ShowNumbers
' expect: 1234.5 | -0.25 | 1234.5678 | 1.5 | 2.5E+19 | 1234
' expect: 1,234,567.89 | -0.5 | ¥1,235 | -¥1,235 | (¥5) | 12.50%
ShowDates
' expect: 2026/12/13 20:37:03 | 2026年12月13日 | 2026/12/13 | 20:37:03 | 20:37 | 8:05:09
' expect: 3月 3月 12月 日曜日 日 日曜日 1 1
' expect: 2026-3-4 0:0 2026-3-4 18:7 2026-3-4 0:0
Echo CDbl("¥1,235") & " " & Ymd("CDate(""2026年12月13日"")") & " " & Ymd("CDate(""2026/12/13 8:37 午後"")") & " " & Len(MonthName(12))
' expect: 1235 2026-12-13 0:0 2026-12-13 20:37 3
Echo SetLocale(0) & " " & GetLocale() & " " & CStr(1.5)
' expect: 1041 1033 1.5

' Date puzzles: last Friday of each month, Christmas on a Sunday, DateDiff
' with week intervals and first-day arguments, DateAdd at month ends,
' DatePart weeks by the three first-week rules, Easter dates and the named
' FormatDateTime forms (English-US).

Dim m, d, s, y
s = ""
For m = 1 To 12
  d = DateSerial(2012, m + 1, 0)
  Do While Weekday(d) <> vbFriday : d = d - 1 : Loop
  s = s & Right("0" & Month(d), 2) & "-" & Day(d) & " "
Next
Echo RTrim(s)
' expect: 01-27 02-24 03-30 04-27 05-25 06-29 07-27 08-31 09-28 10-26 11-30 12-28
s = ""
For y = 2008 To 2121
  If Weekday(DateSerial(y, 12, 25)) = vbSunday Then s = s & y & " "
Next
Echo RTrim(s)
' expect: 2011 2016 2022 2033 2039 2044 2050 2061 2067 2072 2078 2089 2095 2101 2107 2112 2118
Echo WeekdayName(Weekday(#12/25/2026#)) & " " & WeekdayName(Weekday(#2026-07-04#), True) & " " & MonthName(2) & " " & MonthName(11, True)
' expect: Friday Sat February Nov
Dim d1, d2
d1 = #1/1/2026# : d2 = #3/15/2026#
Echo DateDiff("d", d1, d2) & " " & DateDiff("w", d1, d2) & " " & DateDiff("ww", d1, d2) & " " & DateDiff("ww", d1, d2, vbMonday) & " " & DateDiff("ww", d1, d2, vbThursday) & " " & DateDiff("ww", d1, d2, vbSunday)
' expect: 73 10 11 10 10 11
Echo DateDiff("ww", #1/4/2026#, #1/11/2026#) & " " & DateDiff("ww", #1/4/2026#, #1/10/2026#) & " " & DateDiff("ww", #1/11/2026#, #1/4/2026#) & " " & DateDiff("w", #1/11/2026#, #1/4/2026#) & " " & DateDiff("w", #1/1/2026#, #1/7/2026#)
' expect: 1 0 -1 -1 0
Echo DateDiff("m", #1/31/2026#, #2/1/2026#) & " " & DateDiff("yyyy", #12/31/2025#, #1/1/2026#) & " " & DateDiff("q", #3/31/2026#, #4/1/2026#) & " " & DateDiff("h", #1/1/2026 11:59:59 PM#, #1/2/2026#) & " " & DateDiff("n", #1/1/2026 10:00#, #1/1/2026 8:30#) & " " & DateDiff("s", #1/1/2026#, #1/2/2026#)
' expect: 1 1 1 1 -90 86400
Echo DateAdd("m", 1, #1/31/2026#) & " " & DateAdd("m", 1, #1/31/2024#) & " " & DateAdd("yyyy", 1, #2/29/2024#) & " " & DateAdd("d", -1, #3/1/2024#) & " " & DateAdd("ww", 2, #12/25/2026#) & " " & DateAdd("q", -1, #5/31/2026#)
' expect: 2/28/2026 2/29/2024 2/28/2025 2/29/2024 1/8/2027 2/28/2026
Echo DatePart("ww", #1/1/2026#) & " " & DatePart("ww", #12/31/2026#) & " " & DatePart("ww", #12/31/2026#, vbMonday, vbFirstFourDays) & " " & DatePart("ww", #1/1/2027#, vbMonday, vbFirstFourDays) & " " & DatePart("ww", #12/29/2025#, vbMonday, vbFirstFullWeek) & " " & DatePart("y", #12/31/2024#) & " " & DatePart("w", #12/25/2026#, vbMonday)
' expect: 1 53 53 53 52 366 5
Echo Year(DateSerial(2026, 14, 1)) & "/" & Month(DateSerial(2026, 14, 1)) & " " & DateSerial(2026, 1, -1) & " " & TimeSerial(25, -1, 0) & " " & CDate(DateSerial(2026, 3, 1) - 1)
' expect: 2027/2 12/30/2025 12/31/1899 12:59:00 AM 2/28/2026
' easter by the anonymous Gregorian algorithm
Function Easter(y)
  Dim a, b, c, dd, e, f, g, h, i, k, l, mm
  a = y Mod 19 : b = y \ 100 : c = y Mod 100
  dd = b \ 4 : e = b Mod 4 : f = (b + 8) \ 25 : g = (b - f + 1) \ 3
  h = (19 * a + b - dd - g + 15) Mod 30
  i = c \ 4 : k = c Mod 4
  l = (32 + 2 * e + 2 * i - h - k) Mod 7
  mm = (a + 11 * h + 22 * l) \ 451
  Easter = DateSerial(y, (h + l - 7 * mm + 114) \ 31, ((h + l - 7 * mm + 114) Mod 31) + 1)
End Function
s = ""
For Each y In Array(2000, 2024, 2025, 2026, 2038, 2100)
  s = s & FormatDateTime(Easter(y), vbShortDate) & " "
Next
Echo RTrim(s)
' expect: 4/23/2000 3/31/2024 4/20/2025 4/5/2026 4/25/2038 3/28/2100
Echo FormatDateTime(#3/5/2026 14:07:09#, vbLongDate) & " | " & FormatDateTime(#3/5/2026 14:07:09#, vbLongTime) & " | " & FormatDateTime(#3/5/2026 14:07:09#, vbShortTime) & " | " & FormatDateTime(#3/5/2026 14:07:09#) & " | " & FormatDateTime(#14:07:09#) & " | " & FormatDateTime(#3/5/2026#)
' expect: Thursday, March 5, 2026 | 2:07:09 PM | 14:07 | 3/5/2026 2:07:09 PM | 2:07:09 PM | 3/5/2026

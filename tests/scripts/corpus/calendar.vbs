' Date helpers from calendar pages: a month grid, Easter by the anonymous
' Gregorian algorithm, working days between dates, ISO-style stamps, time
' arithmetic across midnight. Known answers: published Easter dates and
' the weekdays of the months shown.
Function Pad2(n) : Pad2 = Right("0" & n, 2) : End Function
Function Stamp(d)
  Stamp = Year(d) & "-" & Pad2(Month(d)) & "-" & Pad2(Day(d)) & " " & Pad2(Hour(d)) & ":" & Pad2(Minute(d)) & ":" & Pad2(Second(d))
End Function

Function MonthGrid(y, m, firstDay)
  Dim first, lead, d, lines, row, col, days
  first = DateSerial(y, m, 1)
  days = Day(DateSerial(y, m + 1, 0))
  lead = (Weekday(first, firstDay) - 1)
  row = ""
  For col = 0 To 6 : row = row & Left(WeekdayName(((firstDay - 1 + col) Mod 7) + 1, True), 2) & " " : Next
  lines = RTrim(row)
  row = String(lead * 3, " ")
  For d = 1 To days
    row = row & Right(" " & d, 2) & " "
    If (lead + d) Mod 7 = 0 Then lines = lines & "/" & RTrim(row) : row = ""
  Next
  If row <> "" Then lines = lines & "/" & RTrim(row)
  MonthGrid = MonthName(m) & " " & y & "/" & lines
End Function

Function Easter(y)
  Dim a, b, c, d, e, f, g, h, i, k, l, m, mon, dy
  a = y Mod 19 : b = y \ 100 : c = y Mod 100
  d = b \ 4 : e = b Mod 4 : f = (b + 8) \ 25 : g = (b - f + 1) \ 3
  h = (19 * a + b - d - g + 15) Mod 30
  i = c \ 4 : k = c Mod 4
  l = (32 + 2 * e + 2 * i - h - k) Mod 7
  m = (a + 11 * h + 22 * l) \ 451
  mon = (h + l - 7 * m + 114) \ 31
  dy = ((h + l - 7 * m + 114) Mod 31) + 1
  Easter = DateSerial(y, mon, dy)
End Function

Function WorkingDays(d1, d2)
  Dim d, n
  n = 0
  For d = d1 To d2
    Select Case Weekday(d)
      Case vbSaturday, vbSunday
      Case Else : n = n + 1
    End Select
  Next
  WorkingDays = n
End Function

Dim g
g = Split(MonthGrid(2026, 12, vbSunday), "/")
For Each line In g : Echo line : Next
' expect: December 2026
' expect: Su Mo Tu We Th Fr Sa
' expect:        1  2  3  4  5
' expect:  6  7  8  9 10 11 12
' expect: 13 14 15 16 17 18 19
' expect: 20 21 22 23 24 25 26
' expect: 27 28 29 30 31
g = Split(MonthGrid(2024, 2, vbMonday), "/")
For Each line In g : Echo line : Next
' expect: February 2024
' expect: Mo Tu We Th Fr Sa Su
' expect:           1  2  3  4
' expect:  5  6  7  8  9 10 11
' expect: 12 13 14 15 16 17 18
' expect: 19 20 21 22 23 24 25
' expect: 26 27 28 29
Dim y, eas
For Each y In Array(2000, 2019, 2024, 2025, 2038, 1961)
  eas = eas & FormatDateTime(Easter(y), vbShortDate) & " " & WeekdayName(Weekday(Easter(y)), True) & "; "
Next
Echo eas
' expect: 4/23/2000 Sun; 4/21/2019 Sun; 3/31/2024 Sun; 4/20/2025 Sun; 4/25/2038 Sun; 4/2/1961 Sun; 
Echo WorkingDays(#12/1/2026#, #12/31/2026#) & " " & WorkingDays(#2/1/2024#, #2/29/2024#) & " " & WorkingDays(#12/12/2026#, #12/13/2026#)
' expect: 23 21 0
Dim t : t = #12/31/2026 23:58:30#
Echo Stamp(DateAdd("n", 3, t)) & " | " & Stamp(DateAdd("s", -90, #1/1/2027#)) & " | " & Stamp(t + TimeSerial(0, 0, 95)) & " | " & Stamp(DateSerial(2026, 12, 31) + TimeSerial(25, 61, 0))
' expect: 2027-01-01 00:01:30 | 2026-12-31 23:58:30 | 2027-01-01 00:00:05 | 2027-01-01 02:01:00
Echo DateDiff("h", t, #1/1/2027 6:00#) & " " & DateDiff("n", #1/1/2027#, t) & " " & DateDiff("d", t, #1/1/2027 0:01#) & " " & DateDiff("yyyy", #12/31/2026#, #1/1/2027#) & " " & DateDiff("q", #1/15/2026#, #12/1/2026#)
' expect: 7 -2 1 1 3
Echo TimeSerial(12, 90, 0) & " " & CDate(0.75) & " " & Hour(0.99) & " " & DateSerial(99, 1, 1) & " " & DateSerial(2026, 0, 0)
' expect: 1:30:00 PM 6:00:00 PM 23 1/1/1999 11/30/2025

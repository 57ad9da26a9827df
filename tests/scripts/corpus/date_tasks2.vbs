' More date and time tasks: compound durations, the Chinese zodiac, ISO
' long years, Unix time both ways, the Doomsday rule, the n-th weekday of
' a month and a holiday table, Julian calendar dates, quarters, rounding
' times to a quarter hour and clock formats by hand.
Option Explicit
Dim item, r, y, d, k

' Seconds as a compound duration
Function Compound(ByVal secs)
  Dim units, sizes, q, n, res
  units = Array("wk", "d", "hr", "min", "sec")
  sizes = Array(604800, 86400, 3600, 60, 1)
  For q = 0 To 4
    n = Int(secs / sizes(q))
    If n > 0 Then
      res = res & ", " & n & " " & units(q)
      secs = secs - n * sizes(q)
    End If
  Next
  Compound = Mid(res, 3)
End Function
For Each item In Array(7259, 86400, 6000000, 59, 3600 * 24 * 7 + 1)
  Echo item & " = " & Compound(item)
Next
' expect: 7259 = 2 hr, 59 sec
' expect: 86400 = 1 d
' expect: 6000000 = 9 wk, 6 d, 10 hr, 40 min
' expect: 59 = 59 sec
' expect: 604801 = 1 wk, 1 sec

' Chinese zodiac: animal, element and aspect from the year
Function Zodiac(yr)
  Dim animals, elements, n
  animals = Split("Rat Ox Tiger Rabbit Dragon Snake Horse Goat Monkey Rooster Dog Pig")
  elements = Split("Wood Fire Earth Metal Water")
  n = yr - 4
  Zodiac = yr & " " & elements((n Mod 10) \ 2) & " " & animals(n Mod 12) & " (" & Array("yang", "yin")(n Mod 2) & ")"
End Function
For Each item In Array(1935, 1938, 1968, 1972, 1976, 2017, 2026)
  Echo Zodiac(item)
Next
' expect: 1935 Wood Pig (yin)
' expect: 1938 Earth Tiger (yang)
' expect: 1968 Earth Monkey (yang)
' expect: 1972 Water Rat (yang)
' expect: 1976 Fire Dragon (yang)
' expect: 2017 Fire Rooster (yin)
' expect: 2026 Fire Horse (yang)

' ISO long years (53 weeks): 1 January or 31 December on a Thursday
r = ""
For y = 2000 To 2100
  If Weekday(DateSerial(y, 1, 1)) = vbThursday Or Weekday(DateSerial(y, 12, 31)) = vbThursday Then r = r & y & " "
Next
Echo RTrim(r)
' expect: 2004 2009 2015 2020 2026 2032 2037 2043 2048 2054 2060 2065 2071 2076 2082 2088 2093 2099

' Unix time both ways
Const EPOCH = #1/1/1970#
Function FromUnix(t) : FromUnix = DateAdd("s", t, EPOCH) : End Function
Function ToUnix(dt) : ToUnix = DateDiff("s", EPOCH, dt) : End Function
Echo FromUnix(0) & " | " & FromUnix(1234567890) & " | " & FromUnix(2147483647) & " | " & FromUnix(-86400)
Echo ToUnix(#2/13/2009 11:31:30 PM#) & " " & ToUnix(#1/1/2000#) & " " & ToUnix(#12/13/2026 9:00:00 PM#)
' expect: 1/1/1970 | 2/13/2009 11:31:30 PM | 1/19/2038 3:14:07 AM | 12/31/1969
' expect: 1234567890 946684800 1797195600

' Doomsday rule against Weekday
Function Doomsday(yr, mo, dy)
  Dim anchor, c, yy, dd, leap, anchors
  c = yr \ 100 : yy = yr Mod 100
  anchor = (5 * (c Mod 4) + 2) Mod 7
  dd = (yy \ 12 + yy Mod 12 + (yy Mod 12) \ 4 + anchor) Mod 7
  leap = (yr Mod 4 = 0 And yr Mod 100 <> 0) Or yr Mod 400 = 0
  If leap Then
    anchors = Array(4, 29, 7, 4, 9, 6, 11, 8, 5, 10, 7, 12)
  Else
    anchors = Array(3, 28, 7, 4, 9, 6, 11, 8, 5, 10, 7, 12)
  End If
  Doomsday = ((dd + dy - anchors(mo - 1)) Mod 7 + 7) Mod 7
End Function
Dim agree
agree = True
r = ""
For Each item In Array(#1/6/1800#, #3/29/1875#, #12/7/1915#, #12/23/1970#, #5/14/2043#, #2/29/2024#, #7/4/2026#)
  k = Doomsday(Year(item), Month(item), Day(item))
  r = r & WeekdayName(k + 1, True) & " "
  If k + 1 <> Weekday(item) Then agree = False
Next
Echo RTrim(r) & " | agrees " & agree
' expect: Mon Mon Tue Wed Thu Thu Sat | agrees True

' The n-th weekday of a month (n = -1 for the last), and a holiday table
Function NthWeekday(yr, mo, wd, n)
  Dim first, last
  If n > 0 Then
    first = DateSerial(yr, mo, 1)
    NthWeekday = first + ((wd - Weekday(first) + 7) Mod 7) + 7 * (n - 1)
  Else
    last = DateSerial(yr, mo + 1, 0)
    NthWeekday = last - ((Weekday(last) - wd + 7) Mod 7)
  End If
End Function
Function Observed(dt)
  Select Case Weekday(dt)
    Case vbSaturday : Observed = dt - 1
    Case vbSunday : Observed = dt + 1
    Case Else : Observed = dt
  End Select
End Function
Dim holidays, h
Set holidays = CreateObject("Scripting.Dictionary")
y = 2026
holidays.Add "New Year's Day", Observed(DateSerial(y, 1, 1))
holidays.Add "Martin Luther King Jr. Day", NthWeekday(y, 1, vbMonday, 3)
holidays.Add "Presidents' Day", NthWeekday(y, 2, vbMonday, 3)
holidays.Add "Memorial Day", NthWeekday(y, 5, vbMonday, -1)
holidays.Add "Juneteenth", Observed(DateSerial(y, 6, 19))
holidays.Add "Independence Day", Observed(DateSerial(y, 7, 4))
holidays.Add "Labor Day", NthWeekday(y, 9, vbMonday, 1)
holidays.Add "Columbus Day", NthWeekday(y, 10, vbMonday, 2)
holidays.Add "Veterans Day", Observed(DateSerial(y, 11, 11))
holidays.Add "Thanksgiving", NthWeekday(y, 11, vbThursday, 4)
holidays.Add "Christmas Day", Observed(DateSerial(y, 12, 25))
For Each h In holidays.Keys
  Echo Left(h & Space(28), 28) & WeekdayName(Weekday(holidays(h)), True) & " " & MonthName(Month(holidays(h)), True) & " " & Right(" " & Day(holidays(h)), 2)
Next
Echo "Thanksgiving 2000-2005: " & Day(NthWeekday(2000, 11, 5, 4)) & " " & Day(NthWeekday(2001, 11, 5, 4)) & " " & Day(NthWeekday(2002, 11, 5, 4)) & " " & Day(NthWeekday(2003, 11, 5, 4)) & " " & Day(NthWeekday(2004, 11, 5, 4)) & " " & Day(NthWeekday(2005, 11, 5, 4))
' expect: New Year's Day              Thu Jan  1
' expect: Martin Luther King Jr. Day  Mon Jan 19
' expect: Presidents' Day             Mon Feb 16
' expect: Memorial Day                Mon May 25
' expect: Juneteenth                  Fri Jun 19
' expect: Independence Day            Fri Jul  3
' expect: Labor Day                   Mon Sep  7
' expect: Columbus Day                Mon Oct 12
' expect: Veterans Day                Wed Nov 11
' expect: Thanksgiving                Thu Nov 26
' expect: Christmas Day               Fri Dec 25
' expect: Thanksgiving 2000-2005: 23 22 28 27 25 24

' Julian calendar: the Julian day number of a Julian date, shown as Gregorian
Function JulianCalendarToDate(yr, mo, dy)
  Dim a, yy, mm, jdn
  a = (14 - mo) \ 12
  yy = yr + 4800 - a
  mm = mo + 12 * a - 3
  jdn = dy + (153 * mm + 2) \ 5 + 365 * yy + yy \ 4 - 32083
  JulianCalendarToDate = CDate(jdn - 2415019)
End Function
Echo JulianCalendarToDate(1582, 10, 5) & " " & JulianCalendarToDate(1752, 9, 3) & " " & JulianCalendarToDate(1918, 2, 1) & " " & JulianCalendarToDate(2026, 12, 13)
Echo DateDiff("d", JulianCalendarToDate(1900, 3, 1), DateSerial(1900, 3, 1)) & " " & DateDiff("d", JulianCalendarToDate(2100, 3, 1), DateSerial(2100, 3, 1))
' expect: 10/15/1582 9/14/1752 2/14/1918 12/26/2026
' expect: -13 -14

' Quarters: number, first and last day
For Each item In Array(#1/1/2026#, #5/15/2026#, #9/30/2026#, #12/31/2026#)
  k = DatePart("q", item)
  Echo item & " Q" & k & " " & DateSerial(Year(item), 3 * k - 2, 1) & " - " & DateSerial(Year(item), 3 * k + 1, 0) & " day " & DateDiff("d", DateSerial(Year(item), 3 * k - 2, 1), item) + 1
Next
' expect: 1/1/2026 Q1 1/1/2026 - 3/31/2026 day 1
' expect: 5/15/2026 Q2 4/1/2026 - 6/30/2026 day 45
' expect: 9/30/2026 Q3 7/1/2026 - 9/30/2026 day 92
' expect: 12/31/2026 Q4 10/1/2026 - 12/31/2026 day 92

' Times rounded to the nearest quarter hour, and clock formats by hand
Function RoundQuarter(t)
  Dim mins
  mins = Hour(t) * 60 + Minute(t) + Second(t) / 60
  mins = Int(mins / 15 + 0.5) * 15
  RoundQuarter = TimeSerial(0, mins, 0)
End Function
Function Clock12(t)
  Dim hh, suffix
  hh = Hour(t)
  If hh < 12 Then suffix = "am" Else suffix = "pm"
  hh = hh Mod 12
  If hh = 0 Then hh = 12
  Clock12 = hh & ":" & Right("0" & Minute(t), 2) & suffix
End Function
Function Clock24(t) : Clock24 = Right("0" & Hour(t), 2) & Right("0" & Minute(t), 2) : End Function
r = ""
For Each item In Array(#12:07:29 AM#, #12:07:30 AM#, #9:52:31 AM#, #11:59:59 AM#, #12:22:30 PM#, #11:53:00 PM#)
  r = r & Clock12(item) & ">" & Clock12(RoundQuarter(item)) & "/" & Clock24(RoundQuarter(item)) & " "
Next
Echo RTrim(r)
Echo TimeSerial(23, 53 + 15, 0) & " | " & CDbl(TimeSerial(24, 0, 0)) & " | " & FormatDateTime(#6:05:09 PM#, vbShortTime) & " | " & FormatDateTime(#6:05:09 PM#, vbLongTime) & " | " & (#11:00 PM# + #2:30 AM#)
' expect: 12:07am>12:00am/0000 12:07am>12:15am/0015 9:52am>10:00am/1000 11:59am>12:00pm/1200 12:22pm>12:30pm/1230 11:53pm>12:00am/0000
' expect: 12/31/1899 12:08:00 AM | 1 | 18:05 | 6:05:09 PM | 12/31/1899 1:30:00 AM

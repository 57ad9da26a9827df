' Date tasks as published scripts do them, mostly by hand and checked
' against the built-in functions: Christmas weekdays over a 400-year cycle,
' last Sundays, leap-year rules, Zeller's congruence, months with five
' weekends, ISO and long formats, ISO week numbers, Julian day numbers,
' Discordian dates, DateDiff intervals and ages in years, months and days.
Option Explicit

Function Pad(n, w) : Pad = Right(String(w, "0") & n, w) : End Function
Function IsoDate(d) : IsoDate = Year(d) & "-" & Pad(Month(d), 2) & "-" & Pad(Day(d), 2) : End Function
Function Ordinal(n)
  Select Case n Mod 100
    Case 11, 12, 13 : Ordinal = n & "th" : Exit Function
  End Select
  Select Case n Mod 10
    Case 1 : Ordinal = n & "st"
    Case 2 : Ordinal = n & "nd"
    Case 3 : Ordinal = n & "rd"
    Case Else : Ordinal = n & "th"
  End Select
End Function
Function LongDate(d)
  LongDate = WeekdayName(Weekday(d)) & ", the " & Ordinal(Day(d)) & " of " & MonthName(Month(d)) & " " & Year(d)
End Function

' Christmas weekdays over one 400-year Gregorian cycle
Dim hist(7), y, wd, line
For y = 2001 To 2400
  wd = Weekday(DateSerial(y, 12, 25))
  hist(wd) = hist(wd) + 1
Next
For wd = 1 To 7
  line = line & WeekdayName(wd, True) & "=" & hist(wd) & " "
Next
Echo RTrim(line)
' the same by Zeller's congruence (0 = Saturday)
Function Zeller(ByVal yy, ByVal mm, dd)
  Dim k, j
  If mm < 3 Then mm = mm + 12 : yy = yy - 1
  k = yy Mod 100 : j = yy \ 100
  Zeller = (dd + (13 * (mm + 1)) \ 5 + k + k \ 4 + j \ 4 + 5 * j) Mod 7
End Function
Dim agree : agree = True
For y = 1600 To 2400 Step 7
  Dim mth
  For mth = 1 To 12
    If (Zeller(y, mth, 13) + 6) Mod 7 + 1 <> Weekday(DateSerial(y, mth, 13)) Then agree = False
  Next
Next
Echo "Zeller agrees with Weekday: " & agree
' expect: Sun=58 Mon=56 Tue=58 Wed=57 Thu=57 Fri=58 Sat=56
' expect: Zeller agrees with Weekday: True

' Last Sunday of each month of 2013, from the last day backwards
line = ""
Dim lastDay
For mth = 1 To 12
  lastDay = DateSerial(2013, mth + 1, 0)
  line = line & Pad(Day(lastDay - (Weekday(lastDay) - vbSunday)), 2) & " "
Next
Echo RTrim(line)
' and by Weekday with Monday as the first day of the week
line = ""
For mth = 1 To 12
  lastDay = DateSerial(2013, mth + 1, 0)
  line = line & Day(DateAdd("d", -(Weekday(lastDay, vbMonday) Mod 7), lastDay)) & " "
Next
Echo RTrim(line)
' expect: 27 24 31 28 26 30 28 25 29 27 24 29
' expect: 27 24 31 28 26 30 28 25 29 27 24 29

' Leap years: the rule by hand, the 29th of February, and day 366
Function IsLeap(yy) : IsLeap = (yy Mod 4 = 0 And yy Mod 100 <> 0) Or yy Mod 400 = 0 : End Function
Dim leaps, agreeLeap
agreeLeap = True
For Each y In Array(1600, 1700, 1800, 1900, 1996, 1999, 2000, 2004, 2100, 2400)
  If IsLeap(y) Then leaps = leaps & y & " "
  If IsLeap(y) <> (Month(DateSerial(y, 2, 29)) = 2) Then agreeLeap = False
  If IsLeap(y) <> (DatePart("y", DateSerial(y, 12, 31)) = 366) Then agreeLeap = False
Next
Echo RTrim(leaps) & " | " & agreeLeap
Dim cnt : cnt = 0
For y = 1901 To 2100
  If IsLeap(y) Then cnt = cnt + 1
Next
Echo cnt & " leap years in 1901-2100; " & IsDate("February 29, 2000")
' expect: 1600 1996 2000 2004 2400 | True
' expect: 49 leap years in 1901-2100; True

' Months with five Fridays, Saturdays and Sundays, 1900 to 2100
Dim fiveCount, first5, last5, noneYears, yearHas, d1
fiveCount = 0 : noneYears = 0
For y = 1900 To 2100
  yearHas = False
  For mth = 1 To 12
    d1 = DateSerial(y, mth, 1)
    If Weekday(d1) = vbFriday And Day(DateSerial(y, mth + 1, 0)) = 31 Then
      fiveCount = fiveCount + 1
      yearHas = True
      If fiveCount <= 5 Then first5 = first5 & MonthName(mth, True) & " " & y & ", "
      last5 = last5 & MonthName(mth, True) & " " & y & ", "
    End If
  Next
  If Not yearHas Then noneYears = noneYears + 1
Next
Dim tail : tail = Split(last5, ", ")
Echo fiveCount & " months; first " & Left(first5, Len(first5) - 2)
Echo "last " & tail(UBound(tail) - 5) & ", " & tail(UBound(tail) - 4) & ", " & tail(UBound(tail) - 3) & ", " & tail(UBound(tail) - 2) & ", " & tail(UBound(tail) - 1)
Echo noneYears & " years without one"
' expect: 201 months; first Mar 1901, Aug 1902, May 1903, Jan 1904, Jul 1904
' expect: last Mar 2097, Aug 2098, May 2099, Jan 2100, Oct 2100
' expect: 29 years without one

' ISO and long formats by hand
Dim samples, s
samples = Array(DateSerial(2007, 11, 23), DateSerial(1969, 7, 20), DateSerial(2000, 1, 1), DateSerial(2012, 2, 29), DateSerial(1812, 6, 24), #3/11/2023#)
For Each s In samples
  Echo IsoDate(s) & " | " & LongDate(s)
Next
' expect: 2007-11-23 | Friday, the 23rd of November 2007
' expect: 1969-07-20 | Sunday, the 20th of July 1969
' expect: 2000-01-01 | Saturday, the 1st of January 2000
' expect: 2012-02-29 | Wednesday, the 29th of February 2012
' expect: 1812-06-24 | Wednesday, the 24th of June 1812
' expect: 2023-03-11 | Saturday, the 11th of March 2023

' ISO 8601 week numbers by hand: the week holding the year's first Thursday
Function IsoWeek(d, ByRef isoYear)
  Dim thursday, jan1
  thursday = d - ((Weekday(d) + 5) Mod 7) + 3
  isoYear = Year(thursday)
  jan1 = DateSerial(isoYear, 1, 1)
  IsoWeek = (thursday - jan1) \ 7 + 1
End Function
Dim iy, wk
line = ""
For Each s In Array(#12/29/2008#, #1/3/2010#, #1/4/2010#, #12/31/2012#, #12/31/2015#, #1/1/2016#, #12/28/2020#, #1/1/2021#, #6/15/2026#)
  wk = IsoWeek(s, iy)
  line = line & iy & "-W" & Pad(wk, 2) & "-" & ((Weekday(s) + 5) Mod 7 + 1) & " "
Next
Echo RTrim(line)
' expect: 2009-W01-1 2009-W53-7 2010-W01-1 2013-W01-1 2015-W53-4 2015-W53-5 2020-W53-1 2020-W53-5 2026-W25-1

' Julian day numbers by the integer formula and from the date serial
Function JulianDay(yy, mm, dd)
  Dim a, y2, m2
  a = (14 - mm) \ 12
  y2 = yy + 4800 - a
  m2 = mm + 12 * a - 3
  JulianDay = dd + (153 * m2 + 2) \ 5 + 365 * y2 + y2 \ 4 - y2 \ 100 + y2 \ 400 - 32045
End Function
Dim jd, jdOk
line = ""
For Each s In Array(DateSerial(2000, 1, 1), DateSerial(1858, 11, 17), DateSerial(1899, 12, 30), DateSerial(1600, 3, 1), DateSerial(2026, 12, 13))
  jd = JulianDay(Year(s), Month(s), Day(s))
  line = line & jd & "/" & (jd - 2415019 = CLng(s)) & " "
Next
Echo RTrim(line)
Echo CLng(DateSerial(1600, 3, 1)) & " " & CDbl(#1/1/100#) & " " & CDbl(#12/31/9999#)
' expect: 2451545/True 2400001/True 2415019/True 2305508/True 2461388/True
' expect: -109511 -657434 2958465

' Discordian calendar: 73-day seasons, St. Tib's Day on leap years
Function Discordian(d)
  Dim doy, seasons, days, yold, leapShift
  seasons = Array("Chaos", "Discord", "Confusion", "Bureaucracy", "The Aftermath")
  days = Array("Sweetmorn", "Boomtime", "Pungenday", "Prickle-Prickle", "Setting Orange")
  doy = DatePart("y", d)
  yold = Year(d) + 1166
  If IsLeap(Year(d)) Then
    If Month(d) = 2 And Day(d) = 29 Then Discordian = "St. Tib's Day, YOLD " & yold : Exit Function
    If doy > 60 Then doy = doy - 1
  End If
  doy = doy - 1
  Discordian = days(doy Mod 5) & ", " & seasons(doy \ 73) & " " & (doy Mod 73 + 1) & ", YOLD " & yold
End Function
For Each s In Array(#1/1/2010#, #2/29/2012#, #3/1/2012#, #7/22/2011#, #12/31/2011#, #9/26/2026#)
  Echo IsoDate(s) & " -> " & Discordian(s)
Next
' expect: 2010-01-01 -> Sweetmorn, Chaos 1, YOLD 3176
' expect: 2012-02-29 -> St. Tib's Day, YOLD 3178
' expect: 2012-03-01 -> Setting Orange, Chaos 60, YOLD 3178
' expect: 2011-07-22 -> Pungenday, Confusion 57, YOLD 3177
' expect: 2011-12-31 -> Setting Orange, The Aftermath 73, YOLD 3177
' expect: 2026-09-26 -> Prickle-Prickle, Bureaucracy 50, YOLD 3192

' DateDiff by interval over the same pair, against counts done by hand
Dim a, b
a = #12/31/2023 11:30:00 PM#
b = #3/1/2024 12:15:00 AM#
Echo DateDiff("yyyy", a, b) & " " & DateDiff("q", a, b) & " " & DateDiff("m", a, b) & " " & DateDiff("d", a, b) & " " & DateDiff("w", a, b) & " " & DateDiff("ww", a, b) & " " & DateDiff("h", a, b) & " " & DateDiff("n", a, b)
Echo DateDiff("d", b, a) & " " & Int(CDbl(b) - CDbl(a)) & " " & DateDiff("s", #1/1/2024#, #1/2/2024 1:01:01 AM#)
Function DaysBetween(d1x, d2x) : DaysBetween = DateDiff("d", d1x, d2x) : End Function
Echo DaysBetween(#7/4/1776#, #7/4/1976#) & " " & DaysBetween(#1/1/1900#, #1/1/2000#) & " " & DaysBetween(#12/25/2026#, #12/25/2025#)
' expect: 1 1 3 61 8 8 1441 86445
' expect: -61 60 90061
' expect: 73048 36524 -365

' Ages in completed years, months and days
Function Age(born, onDay)
  Dim months, mark
  months = DateDiff("m", born, onDay)
  If DateAdd("m", months, born) > onDay Then months = months - 1
  mark = DateAdd("m", months, born)
  Age = months \ 12 & "y " & months Mod 12 & "m " & DateDiff("d", mark, onDay) & "d"
End Function
Echo Age(#7/20/1969#, #3/5/2026#) & " | " & Age(#2/29/2000#, #2/28/2026#) & " | " & Age(#12/31/1999#, #1/1/2026#) & " | " & Age(#3/5/2000#, #3/5/2026#) & " | " & Age(#1/31/2000#, #3/1/2026#)
' expect: 56y 7m 13d | 26y 0m 0d | 26y 0m 1d | 26y 0m 0d | 26y 1m 1d

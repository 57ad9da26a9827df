' Date functions: the clock, building dates with roll-over, components,
' names and FormatDateTime.
' include: show_try.vbi

' The clock: Date has no time, Time no date, Now both; Timer is seconds
' since midnight as a Single.
d = Date : t = Time : n = Now : tm = Timer
Echo TypeName(d) & " " & TypeName(t) & " " & TypeName(n) & " " & TypeName(tm)
' expect: Date Date Date Single
Echo (d = Int(d)) & " " & (CDbl(t) < 1) & " " & (Year(n) >= 2024) & " " & (tm >= 0 And tm < 86401) & " " & (Abs(DateDiff("d", d, n)) <= 1)
' expect: True True True True True

' DateSerial rolls months and days over; two-digit years map to 1930-2029.
Echo DateSerial(2003, 13, 1) & " " & DateSerial(2003, 3, 0) & " " & DateSerial(2003, 1, -1) & " " & DateSerial(2003, 0, 1) & " " & DateSerial(2003, -11, 1)
' expect: 1/1/2004 2/28/2003 12/30/2002 12/1/2002 1/1/2002
Echo DateSerial(2004, 2, 29) & " " & DateSerial(2003, 2, 29) & " " & DateSerial(2000, 2, 29) & " " & DateSerial(1900, 2, 29)
' expect: 2/29/2004 3/1/2003 2/29/2000 3/1/1900
Echo Year(DateSerial(0, 1, 1)) & " " & Year(DateSerial(29, 1, 1)) & " " & Year(DateSerial(30, 1, 1)) & " " & Year(DateSerial(99, 1, 1)) & " " & DateSerial(99, 13, 1) & " " & Year(DateSerial(100, 1, 1))
' expect: 2000 2029 1930 1999 1/1/2000 100
Echo DateSerial(9999, 12, 31) & " " & Try("DateSerial(9999, 12, 32)") & " " & Try("DateSerial(10000, 1, 1)") & " " & Try("DateSerial(-1, 1, 1)") & " " & Try("DateSerial(Null, 1, 1)")
' expect: 12/31/9999 error 5 error 5 error 5 error 94
Echo DateSerial(2003.5, 1.5, 1) & " " & Show(DateSerial("2003", "1", "2"))
' expect: 2/1/2004 Date:1/2/2003
' TimeSerial carries into the date part, below zero into 29 Dec 1899.
Echo TimeSerial(13, 45, 10) & " | " & TimeSerial(25, 0, 0) & " | " & TimeSerial(12, -30, 0) & " | " & TimeSerial(0, 0, 90) & " | " & TimeSerial(-1, 0, 0) & " | " & TimeSerial(0, 0, 0)
' expect: 1:45:10 PM | 12/31/1899 1:00:00 AM | 11:30:00 AM | 12:01:30 AM | 12/29/1899 11:00:00 PM | 12:00:00 AM

' Components accept any date expression; Null gives Null.
x = #2/29/2004 1:45:10 PM#
Echo Year(x) & " " & Month(x) & " " & Day(x) & " " & Hour(x) & " " & Minute(x) & " " & Second(x) & " " & TypeName(Day(x))
' expect: 2004 2 29 13 45 10 Integer
Echo Year("1/2/2003") & " " & Month("March 5, 2003") & " " & Day("2003-04-07") & " " & Hour("10:30 PM") & " " & Year(0) & " " & Day(1)
' expect: 2003 3 7 22 1899 31
Echo Show(Year(Null)) & " " & Show(Hour(Null)) & " " & Try("Month(""x"")") & " " & Year(Empty)
' expect: Null Null error 13 1899
' Before 1900 the time is a positive fraction below a negative day, so plain
' serial arithmetic there does not follow the clock (-1 + 0.25 is 30 Dec
' 6 PM), while the date functions do.
y = #12/29/1899 6:00:00 AM#
Echo y & " " & Hour(y) & " " & Day(y) & " | " & DateSerial(1899, 12, 29) + TimeSerial(6, 0, 0) & " | " & DateAdd("h", 6, #12/29/1899#)
' expect: 12/29/1899 6:00:00 AM 6 29 | 6:00:00 PM | 12/29/1899 6:00:00 AM

' DateValue / TimeValue.
Echo DateValue("1/2/2003 10:00") & " | " & TimeValue("1/2/2003 10:00") & " | " & TimeValue("22:15:30") & " | " & DateValue(#12/29/1899 6:00#) & " | " & TimeValue(#12/29/1899 6:00#)
' expect: 1/2/2003 | 10:00:00 AM | 10:15:30 PM | 12/29/1899 | 6:00:00 AM
Echo TypeName(DateValue("1/2/2003")) & " " & Try("DateValue(Null)") & " " & Try("DateValue(""not a date"")") & " " & Try("TimeValue(""25:00"")")
' expect: Date error 94 error 13 error 13

' Weekday, WeekdayName, MonthName.
w = #1/1/2003#
Echo Weekday(w) & " " & Weekday(w, vbMonday) & " " & Weekday(w, vbSaturday) & " " & Weekday(w, 0) & " " & Weekday("1/5/2003") & " " & Show(Weekday(Null))
' expect: 4 3 5 4 1 Null
Echo Try("Weekday(w, 8)") & " " & Try("Weekday(w, -1)")
' expect: error 5 error 5
Echo WeekdayName(1) & " " & WeekdayName(7, True) & " " & WeekdayName(1, False, vbMonday) & " " & WeekdayName(7, , vbMonday) & " " & WeekdayName(Weekday(w))
' expect: Sunday Sat Monday Sunday Wednesday
Echo Try("WeekdayName(0)") & " " & Try("WeekdayName(8)") & " " & Try("WeekdayName(1, False, 9)") & " " & Try("WeekdayName(Null)")
' expect: error 5 error 5 error 5 error 94
Echo MonthName(1) & " " & MonthName(2, False) & " " & MonthName(12, True) & " " & MonthName(9, 1) & " " & Try("MonthName(0)") & " " & Try("MonthName(13)")
' expect: January February Dec Sep error 5 error 5

' FormatDateTime with every named format.
f = #5/31/2019 1:45:07 PM#
Echo FormatDateTime(f) & " | " & FormatDateTime(f, vbLongDate) & " | " & FormatDateTime(f, vbShortDate) & " | " & FormatDateTime(f, vbLongTime) & " | " & FormatDateTime(f, vbShortTime)
' expect: 5/31/2019 1:45:07 PM | Friday, May 31, 2019 | 5/31/2019 | 1:45:07 PM | 13:45
Echo FormatDateTime("1/2/2003") & " | " & FormatDateTime(#1/2/2003#, 3) & " | " & FormatDateTime(0) & " | " & FormatDateTime(#8:05#, 4)
' expect: 1/2/2003 | 12:00:00 AM | 12:00:00 AM | 08:05
Echo Try("FormatDateTime(f, 5)") & " " & Try("FormatDateTime(f, -1)") & " " & Try("FormatDateTime(Null)") & " " & Try("FormatDateTime(""x"")")
' expect: error 5 error 5 error 13 error 13

' Business-day arithmetic as office scripts do it: holiday rules (fixed
' dates moved off weekends, nth and last weekdays of a month) evaluated per
' year into a Dictionary keyed by date serial, working days counted and
' added across year ends, a weekly meeting series with skipped dates, and
' room bookings checked for overlaps with minute arithmetic.
Option Explicit

Dim holidayCache : Set holidayCache = CreateObject("Scripting.Dictionary")

' The nth given weekday of a month; n = -1 is the last one.
Function NthWeekday(y, m, weekday_, n)
  Dim d
  If n > 0 Then
    d = DateSerial(y, m, 1)
    Do While Weekday(d) <> weekday_ : d = d + 1 : Loop
    NthWeekday = d + 7 * (n - 1)
  Else
    d = DateSerial(y, m + 1, 0)
    Do While Weekday(d) <> weekday_ : d = d - 1 : Loop
    NthWeekday = d
  End If
End Function

' A fixed holiday on a Saturday is kept on the Friday before, on a Sunday
' on the Monday after.
Function Observed(d)
  Select Case Weekday(d)
    Case vbSaturday : Observed = d - 1
    Case vbSunday : Observed = d + 1
    Case Else : Observed = d
  End Select
End Function

Sub AddHolidays(y)
  Dim list, h
  If holidayCache.Exists("year " & y) Then Exit Sub
  holidayCache("year " & y) = True
  list = Array(Array("New Year's Day", Observed(DateSerial(y, 1, 1))), _
               Array("Birthday of Martin Luther King, Jr.", NthWeekday(y, 1, vbMonday, 3)), _
               Array("Washington's Birthday", NthWeekday(y, 2, vbMonday, 3)), _
               Array("Memorial Day", NthWeekday(y, 5, vbMonday, -1)), _
               Array("Juneteenth", Observed(DateSerial(y, 6, 19))), _
               Array("Independence Day", Observed(DateSerial(y, 7, 4))), _
               Array("Labor Day", NthWeekday(y, 9, vbMonday, 1)), _
               Array("Columbus Day", NthWeekday(y, 10, vbMonday, 2)), _
               Array("Veterans Day", Observed(DateSerial(y, 11, 11))), _
               Array("Thanksgiving Day", NthWeekday(y, 11, vbThursday, 4)), _
               Array("Christmas Day", Observed(DateSerial(y, 12, 25))))
  For Each h In list : holidayCache(CLng(h(1))) = h(0) : Next
End Sub

Function IsHoliday(d)
  AddHolidays Year(d) : AddHolidays Year(d) + 1
  IsHoliday = holidayCache.Exists(CLng(d))
End Function

Function IsWorkday(d)
  IsWorkday = Weekday(d, vbMonday) <= 5 And Not IsHoliday(d)
End Function

' Working days from start to finish, both counted.
Function Workdays(start, finish)
  Dim d, n
  For d = start To finish
    If IsWorkday(d) Then n = n + 1
  Next
  Workdays = n
End Function

' The working day n working days after d (before it for negative n).
Function AddWorkdays(d, n)
  Dim stepBy, left_
  stepBy = Sgn(n) : left_ = Abs(n) : AddWorkdays = d
  Do While left_ > 0
    AddWorkdays = AddWorkdays + stepBy
    If IsWorkday(AddWorkdays) Then left_ = left_ - 1
  Loop
End Function

Function Iso(d) : Iso = Year(d) & "-" & Right("0" & Month(d), 2) & "-" & Right("0" & Day(d), 2) : End Function

Dim y, k, names
For Each y In Array(2026, 2027)
  AddHolidays y
  names = ""
  For Each k In holidayCache.Keys
    If VarType(k) = vbLong Then
      If Year(CDate(k)) = y Then names = names & Iso(CDate(k)) & " " & WeekdayName(Weekday(CDate(k)), True) & "; "
    End If
  Next
  Echo y & ": " & Left(names, Len(names) - 2)
Next

Echo "Q1 2026 working days: " & Workdays(#1/1/2026#, #3/31/2026#) & ", all 2026: " & Workdays(#1/1/2026#, #12/31/2026#) & _
     ", Dec 2026 to Jan 2027: " & Workdays(#12/15/2026#, #1/15/2027#)
Dim starts, s
For Each starts In Array(Array(#12/23/2026#, 3), Array(#11/25/2026#, 1), Array(#7/2/2027#, 1), Array(#1/4/2027#, -2), _
                         Array(#5/28/2027#, 10), Array(#12/31/2026#, -5))
  s = starts(0)
  Echo Iso(s) & " " & WeekdayName(Weekday(s), True) & " + " & starts(1) & " working days = " & Iso(AddWorkdays(s, starts(1))) & _
       " " & WeekdayName(Weekday(AddWorkdays(s, starts(1))), True)
Next

' A weekly meeting on Mondays and Thursdays from 1 Feb 2027, ten times,
' moved to the next working day when it falls on a holiday, skipping the
' dates listed as cancelled.
Dim cancelled, d, meetings, count_
Set cancelled = CreateObject("Scripting.Dictionary")
cancelled(CLng(#2/11/2027#)) = True
d = #2/1/2027# : count_ = 0 : meetings = ""
Do While count_ < 10
  If Weekday(d) = vbMonday Or Weekday(d) = vbThursday Then
    If Not cancelled.Exists(CLng(d)) Then
      If IsWorkday(d) Then
        meetings = meetings & Month(d) & "/" & Day(d) & " "
      Else
        meetings = meetings & Month(d) & "/" & Day(d) & "->" & Month(AddWorkdays(d, 1)) & "/" & Day(AddWorkdays(d, 1)) & " "
      End If
      count_ = count_ + 1
    End If
  End If
  d = DateAdd("d", 1, d)
Loop
Echo "meetings: " & RTrim(meetings)

' Room bookings: start and end times; a booking overlapping an earlier one
' for the same room is refused.
Class Booking
  Public Room, Who, Starts, Ends
  Public Function Overlaps(other)
    Overlaps = (Room = other.Room) And (Starts < other.Ends) And (other.Starts < Ends)
  End Function
  Public Function Describe()
    Describe = Who & " in " & Room & " " & FormatDateTime(Starts, vbShortTime) & "-" & FormatDateTime(Ends, vbShortTime) & _
               " (" & DateDiff("n", Starts, Ends) & " min)"
  End Function
End Class
Dim accepted(), nAccepted, req, b, i, clash
ReDim accepted(0) : nAccepted = 0
For Each req In Array("Oak|ann|9:00|10:30", "Oak|bob|10:30|11:00", "Elm|cat|10:00|12:00", "Oak|dan|10:15|10:45", _
                      "Elm|eve|11:59|13:00", "Oak|fay|8:00|9:00", "Elm|gus|12:00|12:30", "Oak|hal|7:30|11:30")
  Set b = New Booking
  b.Room = Split(req, "|")(0) : b.Who = Split(req, "|")(1)
  b.Starts = #3/3/2027# + TimeValue(Split(req, "|")(2)) : b.Ends = #3/3/2027# + TimeValue(Split(req, "|")(3))
  Set clash = Nothing
  For i = 0 To nAccepted - 1
    If accepted(i).Overlaps(b) Then Set clash = accepted(i) : Exit For
  Next
  If clash Is Nothing Then
    ReDim Preserve accepted(nAccepted) : Set accepted(nAccepted) = b : nAccepted = nAccepted + 1
    Echo "booked " & b.Describe()
  Else
    Echo "refused " & b.Who & ": clashes with " & clash.Who
  End If
Next
Dim minutesByRoom : Set minutesByRoom = CreateObject("Scripting.Dictionary")
For i = 0 To nAccepted - 1
  minutesByRoom(accepted(i).Room) = minutesByRoom(accepted(i).Room) + DateDiff("n", accepted(i).Starts, accepted(i).Ends)
Next
For Each k In minutesByRoom.Keys : Echo k & " busy " & minutesByRoom(k) \ 60 & "h" & Right("0" & minutesByRoom(k) Mod 60, 2) : Next
' expect: 2026: 2026-01-01 Thu; 2026-01-19 Mon; 2026-02-16 Mon; 2026-05-25 Mon; 2026-06-19 Fri; 2026-07-03 Fri; 2026-09-07 Mon; 2026-10-12 Mon; 2026-11-11 Wed; 2026-11-26 Thu; 2026-12-25 Fri
' expect: 2027: 2027-01-01 Fri; 2027-01-18 Mon; 2027-02-15 Mon; 2027-05-31 Mon; 2027-06-18 Fri; 2027-07-05 Mon; 2027-09-06 Mon; 2027-10-11 Mon; 2027-11-11 Thu; 2027-11-25 Thu; 2027-12-24 Fri
' expect: Q1 2026 working days: 61, all 2026: 250, Dec 2026 to Jan 2027: 22
' expect: 2026-12-23 Wed + 3 working days = 2026-12-29 Tue
' expect: 2026-11-25 Wed + 1 working days = 2026-11-27 Fri
' expect: 2027-07-02 Fri + 1 working days = 2027-07-06 Tue
' expect: 2027-01-04 Mon + -2 working days = 2026-12-30 Wed
' expect: 2027-05-28 Fri + 10 working days = 2027-06-14 Mon
' expect: 2026-12-31 Thu + -5 working days = 2026-12-23 Wed
' expect: meetings: 2/1 2/4 2/8 2/15->2/16 2/18 2/22 2/25 3/1 3/4 3/8
' expect: booked ann in Oak 09:00-10:30 (90 min)
' expect: booked bob in Oak 10:30-11:00 (30 min)
' expect: booked cat in Elm 10:00-12:00 (120 min)
' expect: refused dan: clashes with ann
' expect: refused eve: clashes with cat
' expect: booked fay in Oak 08:00-09:00 (60 min)
' expect: booked gus in Elm 12:00-12:30 (30 min)
' expect: refused hal: clashes with ann
' expect: Oak busy 3h00
' expect: Elm busy 2h30

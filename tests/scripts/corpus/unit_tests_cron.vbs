' A unit-test framework of the kind published as a single include, used on a
' cron-schedule class: tests are Subs named Test_*, found by a RegExp over
' their own source (loaded with ExecuteGlobal) and called through GetRef;
' each runs with Setup/Teardown under On Error Resume Next, assertions raise
' errors with their own numbers, expected errors are checked by running a
' statement with Execute, and a test that fails on purpose shows how a
' failure is reported.
Option Explicit

' ---- the framework ----
Const ASSERT_FAILED = 1000

Class TestRunner
  Public Passed, Failed, Errors, Report
  Private Sub Class_Initialize() : Passed = 0 : Failed = 0 : Errors = 0 : Report = "" : End Sub

  Private Function Shown(v)
    If IsArray(v) Then
      Shown = "Array(" & Join(v, ", ") & ")"
    ElseIf IsNull(v) Then
      Shown = "Null"
    ElseIf IsEmpty(v) Then
      Shown = "Empty"
    ElseIf VarType(v) = vbString Then
      Shown = """" & v & """"
    Else
      Shown = CStr(v) & " (" & TypeName(v) & ")"
    End If
  End Function

  Public Sub AreEqual(expected, actual, what)
    Dim same, i
    If IsArray(expected) And IsArray(actual) Then
      same = (UBound(expected) = UBound(actual))
      If same Then
        For i = 0 To UBound(expected)
          If expected(i) <> actual(i) Then same = False : Exit For
        Next
      End If
    ElseIf IsArray(expected) Or IsArray(actual) Then
      same = False
    ElseIf IsNull(expected) Or IsNull(actual) Then
      same = IsNull(expected) And IsNull(actual)
    Else
      same = (VarType(expected) = vbString) = (VarType(actual) = vbString)
      If same Then same = (expected = actual)
    End If
    If Not same Then
      Err.Raise vbObjectError + ASSERT_FAILED, "assert", what & ": expected " & Shown(expected) & ", got " & Shown(actual)
    End If
  End Sub

  Public Sub IsTrue(cond, what)
    If Not cond Then Err.Raise vbObjectError + ASSERT_FAILED, "assert", what & ": not true"
  End Sub

  ' Runs one statement and checks the error it raises.
  Public Sub Raises(number, statement)
    Dim got, desc
    On Error Resume Next
    Execute statement
    got = Err.Number : desc = Err.Description
    On Error GoTo 0
    If got <> number Then
      Err.Raise vbObjectError + ASSERT_FAILED, "assert", statement & ": expected error " & number & ", got " & got & " " & desc
    End If
  End Sub

  Public Sub RunAll(source)
    Dim re, m, name, test, hook, number, desc, source_
    ExecuteGlobal source
    Set re = New RegExp
    re.Global = True : re.Multiline = True : re.IgnoreCase = True
    re.Pattern = "^\s*Sub\s+Test_(\w+)\s*\(?\)?\s*$"
    For Each m In re.Execute(source)
      name = m.SubMatches(0)
      Set test = GetRef("Test_" & name)
      On Error Resume Next
      Set hook = Nothing
      Set hook = GetRef("Setup")
      If Not hook Is Nothing Then hook
      If Err.Number = 0 Then test
      number = Err.Number : desc = Err.Description : source_ = Err.Source
      Err.Clear
      Set hook = Nothing
      Set hook = GetRef("Teardown")
      If Not hook Is Nothing Then hook
      Err.Clear
      On Error GoTo 0
      If number = 0 Then
        Passed = Passed + 1
        Report = Report & "ok    " & name & vbLf
      ElseIf number = vbObjectError + ASSERT_FAILED Then
        Failed = Failed + 1
        Report = Report & "FAIL  " & name & ": " & desc & vbLf
      Else
        Errors = Errors + 1
        Report = Report & "ERROR " & name & ": " & number & " " & desc & vbLf
      End If
    Next
  End Sub
End Class

' ---- the code under test: cron schedules ----
Class CronField
  Public Allowed, Star
  Public Sub Parse(text, lo, hi, names)
    Dim part, range_, stepBy, a, b, v, slash, dash
    ReDim Allowed(hi)
    For v = 0 To hi : Allowed(v) = False : Next
    Star = (text = "*")
    For Each part In Split(text, ",")
      stepBy = 1
      slash = InStr(part, "/")
      If slash > 0 Then stepBy = CInt(Mid(part, slash + 1)) : part = Left(part, slash - 1)
      If stepBy < 1 Then Err.Raise vbObjectError + 51, "cron", "bad step in '" & text & "'"
      If part = "*" Then
        a = lo : b = hi
      Else
        dash = InStr(part, "-")
        If dash > 0 Then
          a = Value(Left(part, dash - 1), names) : b = Value(Mid(part, dash + 1), names)
        Else
          a = Value(part, names)
          If slash > 0 Then b = hi Else b = a
        End If
      End If
      If a < lo Or b > hi Or a > b Then Err.Raise vbObjectError + 52, "cron", "'" & text & "' outside " & lo & "-" & hi
      For v = a To b Step stepBy : Allowed(v) = True : Next
    Next
  End Sub
  Private Function Value(s, names)
    Dim k
    If IsNumeric(s) Then Value = CInt(s) : Exit Function
    If IsArray(names) Then
      For k = 0 To UBound(names)
        If StrComp(names(k), s, vbTextCompare) = 0 Then Value = k : Exit Function
      Next
    End If
    Err.Raise vbObjectError + 53, "cron", "unknown name '" & s & "'"
  End Function
  Public Function Has(v) : Has = Allowed(v) : End Function
  Public Sub Allow(v) : Allowed(v) = True : End Sub
End Class

Class CronSchedule
  Private minutes, hours, days, months, weekdays
  Public Sub Init(expression)
    Dim f
    f = Split(Trim(expression))
    If UBound(f) <> 4 Then Err.Raise vbObjectError + 50, "cron", "need 5 fields, got " & (UBound(f) + 1)
    Set minutes = New CronField : minutes.Parse f(0), 0, 59, Empty
    Set hours = New CronField : hours.Parse f(1), 0, 23, Empty
    Set days = New CronField : days.Parse f(2), 1, 31, Empty
    Set months = New CronField
    months.Parse f(3), 1, 12, Split("- JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC")
    Set weekdays = New CronField : weekdays.Parse f(4), 0, 7, Split("SUN MON TUE WED THU FRI SAT")
    If weekdays.Has(7) Then weekdays.Allow 0
  End Sub
  Private Function DayMatches(d)
    Dim byDay, byWeek
    byDay = days.Has(Day(d)) : byWeek = weekdays.Has(Weekday(d) - 1)
    ' both fields restricted: either may match
    If days.Star Or weekdays.Star Then DayMatches = byDay And byWeek Else DayMatches = byDay Or byWeek
  End Function
  ' The first matching minute after t.
  Public Function NextAfter(t)
    Dim d, guard
    d = DateAdd("n", 1, DateSerial(Year(t), Month(t), Day(t)) + TimeSerial(Hour(t), Minute(t), 0))
    Do
      guard = guard + 1
      If guard > 100000 Then Err.Raise vbObjectError + 60, "cron", "no time matches"
      If Not months.Has(Month(d)) Then
        d = DateSerial(Year(d), Month(d) + 1, 1)
      ElseIf Not DayMatches(d) Then
        d = DateSerial(Year(d), Month(d), Day(d) + 1)
      ElseIf Not hours.Has(Hour(d)) Then
        d = DateSerial(Year(d), Month(d), Day(d)) + TimeSerial(Hour(d) + 1, 0, 0)
      ElseIf Not minutes.Has(Minute(d)) Then
        d = DateAdd("n", 1, d)
      Else
        Exit Do
      End If
    Loop
    NextAfter = d
  End Function
  Public Function Upcoming(t, n)
    Dim list(), i, d
    ReDim list(n - 1) : d = t
    For i = 0 To n - 1
      d = NextAfter(d)
      list(i) = FormatDateTime(d, vbShortDate) & " " & FormatDateTime(d, vbShortTime)
    Next
    Upcoming = list
  End Function
End Class

Function Schedule(expression)
  Set Schedule = New CronSchedule
  Schedule.Init expression
End Function

' ---- the tests, as source text ----
Dim runner : Set runner = New TestRunner
Dim setups : setups = 0
Dim tests
tests = Join(Array( _
  "Sub Setup() : setups = setups + 1 : End Sub", _
  "Sub Test_EveryQuarterHour()", _
  "  runner.AreEqual Array(""12/13/2026 20:45"", ""12/13/2026 21:00"", ""12/13/2026 21:15""), _", _
  "    Schedule(""*/15 * * * *"").Upcoming(#12/13/2026 8:38:30 PM#, 3), ""next three""", _
  "End Sub", _
  "Sub Test_WorkingHoursEveryFour", _
  "  runner.AreEqual Array(""12/11/2026 17:00"", ""12/14/2026 09:00"", ""12/14/2026 13:00"", ""12/14/2026 17:00""), _", _
  "    Schedule(""0 9-17/4 * * MON-FRI"").Upcoming(#12/11/2026 4:00 PM#, 4), ""weekdays""", _
  "End Sub", _
  "Sub Test_LeapDayOnly()", _
  "  runner.AreEqual Array(""2/29/2028 02:30"", ""2/29/2032 02:30""), Schedule(""30 2 29 2 *"").Upcoming(#3/1/2025#, 2), ""leap days""", _
  "End Sub", _
  "Sub Test_DayOfMonthOrWeekday()", _
  "  runner.AreEqual Array(""1/2/2026 00:00"", ""1/9/2026 00:00"", ""1/15/2026 00:00"", ""1/16/2026 00:00"", ""1/23/2026 00:00""), _", _
  "    Schedule(""0 0 1,15 * 5"").Upcoming(#1/1/2026#, 5), ""1st, 15th or Friday""", _
  "End Sub", _
  "Sub Test_AcrossTheYear()", _
  "  runner.AreEqual Array(""1/3/2027 04:05"", ""1/10/2027 04:05""), Schedule(""5 4 * * sun"").Upcoming(#12/31/2026 11:59 PM#, 2), ""sundays""", _
  "  runner.AreEqual Array(""12/31/2027 23:59""), Schedule(""59 23 31 DEC *"").Upcoming(#12/31/2026 11:59 PM#, 1), ""new year's eve""", _
  "End Sub", _
  "Sub Test_MonthsWithA31st()", _
  "  runner.AreEqual Array(""1/31/2026 12:00"", ""3/31/2026 12:00"", ""5/31/2026 12:00""), _", _
  "    Schedule(""0 12 31 */2 *"").Upcoming(#1/1/2026#, 3), ""odd months""", _
  "End Sub", _
  "Sub Test_SevenIsSunday()", _
  "  runner.AreEqual Array(""3/1/2026 00:00"", ""3/8/2026 00:00""), Schedule(""0 0 * * 7"").Upcoming(#2/27/2026#, 2), ""7 = 0""", _
  "End Sub", _
  "Sub Test_BadExpressions()", _
  "  runner.Raises vbObjectError + 50, ""Schedule """"* * *"""""" ", _
  "  runner.Raises vbObjectError + 52, ""Schedule """"60 * * * *"""""" ", _
  "  runner.Raises vbObjectError + 52, ""Schedule """"* * * * 5-2"""""" ", _
  "  runner.Raises vbObjectError + 51, ""Schedule """"*/0 * * * *"""""" ", _
  "  runner.Raises vbObjectError + 53, ""Schedule """"* * * FOO *"""""" ", _
  "  runner.Raises 13, ""Schedule(""""* * * * *"""").Upcoming """"soon"""", 1""", _
  "  runner.Raises vbObjectError + 60, ""Schedule(""""0 0 31 2 *"""").NextAfter #1/1/2026#""", _
  "End Sub", _
  "Sub Test_FrameworkComparesTypes()", _
  "  runner.AreEqual 3, 3, ""numbers"" : runner.AreEqual ""x"", ""x"", ""strings"" : runner.AreEqual Null, Null, ""nulls""", _
  "  runner.Raises vbObjectError + 1000, ""runner.AreEqual 1, """"1"""", """"number and text""""""", _
  "  runner.Raises vbObjectError + 1000, ""runner.AreEqual Array(1, 2), Array(1, 3), """"arrays""""""", _
  "  runner.IsTrue setups > 0, ""setup ran""", _
  "End Sub", _
  "Sub Test_KnownFloatingPointTrap()", _
  "  runner.AreEqual 0.3, 0.1 + 0.2, ""tenths""", _
  "End Sub", _
  "Sub Test_AnErrorInsideTheCode()", _
  "  Dim s : Set s = Schedule(""0 0 * * *"") : s.Missing", _
  "End Sub"), vbLf)

runner.RunAll tests
Dim lines, k
lines = Split(runner.Report, vbLf)
For k = 0 To UBound(lines) - 1 : Echo lines(k) : Next
Echo runner.Passed & " passed, " & runner.Failed & " failed, " & runner.Errors & " errors; setup ran " & setups & " times"
' expect: ok    EveryQuarterHour
' expect: ok    WorkingHoursEveryFour
' expect: ok    LeapDayOnly
' expect: ok    DayOfMonthOrWeekday
' expect: ok    AcrossTheYear
' expect: ok    MonthsWithA31st
' expect: ok    SevenIsSunday
' expect: ok    BadExpressions
' expect: ok    FrameworkComparesTypes
' expect: FAIL  KnownFloatingPointTrap: tenths: expected 0.3 (Double), got 0.3 (Double)
' expect: ERROR AnErrorInsideTheCode: 438 Object doesn't support this property or method
' expect: 9 passed, 1 failed, 1 errors; setup ran 11 times

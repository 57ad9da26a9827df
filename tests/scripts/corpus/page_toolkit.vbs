' Page-helper toolkit: a string builder, quick sort on a ByRef array with a
' comparison through GetRef, a template engine on RegExp.Replace with a
' replacement function, date formatting helpers and a CSV line parser.
Class StringBuilder
  Private buf(), cnt
  Private Sub Class_Initialize() : ReDim buf(15) : cnt = 0 : End Sub
  Public Sub Append(s)
    If cnt > UBound(buf) Then ReDim Preserve buf(UBound(buf) * 2 + 1)
    buf(cnt) = CStr(s) : cnt = cnt + 1
  End Sub
  Public Sub AppendLine(s) : Append s : Append vbCrLf : End Sub
  Public Default Property Get Value() : Value = Join(Slice(), "") : End Property
  Private Function Slice()
    Dim r() : ReDim r(cnt - 1) : Dim i
    For i = 0 To cnt - 1 : r(i) = buf(i) : Next
    Slice = r
  End Function
  Public Property Get Count() : Count = cnt : End Property
End Class

Dim sb : Set sb = New StringBuilder
Dim i
For i = 1 To 40 : sb.Append i Mod 10 : Next
Echo sb.Count & " " & sb & " " & Len(sb.Value)
' expect: 40 1234567890123456789012345678901234567890 40

' ---- quick sort ----
Function CompareNum(a, b) : CompareNum = a - b : End Function
Function CompareTextDesc(a, b) : CompareTextDesc = StrComp(b, a, vbTextCompare) : End Function
Function CompareByAge(a, b)
  CompareByAge = a.Age - b.Age
  If CompareByAge = 0 Then CompareByAge = StrComp(a.Name, b.Name)
End Function

Sub Swap(arr, i, j)
  Dim t
  If IsObject(arr(i)) Then
    Set t = arr(i) : Set arr(i) = arr(j) : Set arr(j) = t
  Else
    t = arr(i) : arr(i) = arr(j) : arr(j) = t
  End If
End Sub

Sub QuickSort(ByRef arr, ByVal lo, ByVal hi, cmp)
  Dim p, i, j
  If lo >= hi Then Exit Sub
  i = lo : j = hi
  If IsObject(arr((lo + hi) \ 2)) Then Set p = arr((lo + hi) \ 2) Else p = arr((lo + hi) \ 2)
  Do While i <= j
    Do While cmp(arr(i), p) < 0 : i = i + 1 : Loop
    Do While cmp(arr(j), p) > 0 : j = j - 1 : Loop
    If i <= j Then Swap arr, i, j : i = i + 1 : j = j - 1
  Loop
  QuickSort arr, lo, j, cmp
  QuickSort arr, i, hi, cmp
End Sub

Dim nums : nums = Array(31, -4, 15, 9, 26, 5, 3, 58, 9, 7, 93, 0, -23, 84)
QuickSort nums, 0, UBound(nums), GetRef("CompareNum")
Echo Join(nums, ",")
' expect: -23,-4,0,3,5,7,9,9,15,26,31,58,84,93
Dim words : words = Split("pear,Apple,fig,banana,Cherry,apple2,date", ",")
QuickSort words, LBound(words), UBound(words), GetRef("CompareTextDesc")
Echo Join(words, " ")
' expect: pear fig date Cherry banana apple2 Apple

Class Person
  Public Name, Age
  Public Function Init(n, a) : Name = n : Age = a : Set Init = Me : End Function
End Class
Dim people(4)
Set people(0) = (New Person).Init("Carol", 41)
Set people(1) = (New Person).Init("alan", 29)
Set people(2) = (New Person).Init("Bob", 41)
Set people(3) = (New Person).Init("Dee", 19)
Set people(4) = (New Person).Init("Eve", 29)
QuickSort people, 0, 4, GetRef("CompareByAge")
Dim out, per : out = ""
For Each per In people : out = out & per.Name & ":" & per.Age & " " : Next
Echo RTrim(out)
' expect: Dee:19 Eve:29 alan:29 Bob:41 Carol:41

' ---- template engine ----
Dim vars : Set vars = CreateObject("Scripting.Dictionary")
vars.CompareMode = vbTextCompare
vars("name") = "World" : vars("count") = 3 : vars("amp") = "a&b<c>"

Function HtmlEncode(s)
  HtmlEncode = Replace(Replace(Replace(Replace(s, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), """", "&quot;")
End Function

Function FillVar(m, name, filter, offset, source)
  Dim v
  If vars.Exists(name) Then v = vars(name) Else v = "{" & name & "?}"
  Select Case LCase(filter)
    Case "" : FillVar = v
    Case "|upper" : FillVar = UCase(v)
    Case "|html" : FillVar = HtmlEncode(v)
    Case "|pos" : FillVar = offset & "/" & Len(source)
    Case Else : FillVar = m
  End Select
End Function

Function Render(tpl)
  Dim re : Set re = New RegExp
  re.Pattern = "\{\{\s*(\w+)\s*(\|\w+)?\s*\}\}"
  re.Global = True
  Render = re.Replace(tpl, GetRef("FillVar"))
End Function
Echo Render("Hello, {{ name }}! {{NAME|upper}} x{{count}} {{amp|html}} {{missing}} {{name|bogus}} at {{ name|pos }}")
' expect: Hello, World! WORLD x3 a&amp;b&lt;c&gt; {missing?} {{name|bogus}} at 88/102

' the other common form: turn the template into code and Execute it
Function RenderCode(tpl)
  Dim re, m, code, result, last
  Set re = New RegExp
  re.Pattern = "<%=\s*([\s\S]+?)\s*%>" : re.Global = True
  code = "result = """"" : last = 1
  For Each m In re.Execute(tpl)
    code = code & " & """ & Replace(Mid(tpl, last, m.FirstIndex + 1 - last), """", """""") & """ & (" & m.SubMatches(0) & ")"
    last = m.FirstIndex + m.Length + 1
  Next
  code = code & " & """ & Replace(Mid(tpl, last), """", """""") & """"
  Execute code
  RenderCode = result
End Function
Dim qty : qty = 4
Echo RenderCode("<b><%= qty * 2 %></b> items, ""quoted"", <%= UCase(vars(""name"")) %>, <%=Right(""0"" & qty, 2)%>")
' expect: <b>8</b> items, "quoted", WORLD, 04

' ---- dates ----
Function Pad2(n) : Pad2 = Right("0" & n, 2) : End Function
Function IsoDate(d) : IsoDate = Year(d) & "-" & Pad2(Month(d)) & "-" & Pad2(Day(d)) : End Function
Function IsoDateTime(d) : IsoDateTime = IsoDate(d) & "T" & Pad2(Hour(d)) & ":" & Pad2(Minute(d)) & ":" & Pad2(Second(d)) : End Function
Function LastDayOfMonth(y, m) : LastDayOfMonth = Day(DateSerial(y, m + 1, 0)) : End Function
Function NthWeekday(y, m, wd, nth)
  ' the nth given weekday of a month (wd as vbSunday..vbSaturday)
  Dim first : first = DateSerial(y, m, 1)
  NthWeekday = first + ((wd - Weekday(first) + 7) Mod 7) + (nth - 1) * 7
End Function
Function AgeOn(birth, onDay)
  AgeOn = Year(onDay) - Year(birth)
  If DateSerial(Year(onDay), Month(birth), Day(birth)) > onDay Then AgeOn = AgeOn - 1
End Function

Echo IsoDateTime(DateSerial(2024, 2, 29) + TimeSerial(7, 5, 9))
' expect: 2024-02-29T07:05:09
Echo LastDayOfMonth(2024, 2) & " " & LastDayOfMonth(2023, 2) & " " & LastDayOfMonth(2023, 12) & " " & LastDayOfMonth(1900, 2)
' expect: 29 28 31 28
Echo IsoDate(DateSerial(2023, 14, 1)) & " " & IsoDate(DateSerial(2023, 1, 0)) & " " & IsoDate(DateSerial(2023, 3, -1))
' expect: 2024-02-01 2022-12-31 2023-02-27
Echo IsoDate(NthWeekday(2024, 11, vbThursday, 4)) & " " & IsoDate(NthWeekday(2025, 5, vbMonday, 1)) & " " & WeekdayName(Weekday(#7/4/1976#))
' expect: 2024-11-28 2025-05-05 Sunday
Echo AgeOn(#3/15/1990#, #3/14/2024#) & " " & AgeOn(#3/15/1990#, #3/15/2024#) & " " & DateDiff("d", #1/1/2000#, #1/1/2024#) & " " & IsoDate(DateAdd("m", 1, #1/31/2024#))
' expect: 33 34 8766 2024-02-29
Echo Weekday(#12/13/2026#) & " " & Weekday(#12/13/2026#, vbMonday) & " " & DatePart("ww", #1/1/2026#) & " " & DatePart("y", #12/31/2024#)
' expect: 1 7 1 366

' ---- CSV ----
Function ParseCsvLine(line)
  Dim fields(), n, i, c, inQ, cur
  n = 0 : ReDim fields(0) : inQ = False : cur = ""
  i = 1
  Do While i <= Len(line)
    c = Mid(line, i, 1)
    If inQ Then
      If c = """" Then
        If Mid(line, i + 1, 1) = """" Then cur = cur & """" : i = i + 1 Else inQ = False
      Else
        cur = cur & c
      End If
    Else
      Select Case c
        Case """" : inQ = True
        Case "," : ReDim Preserve fields(n) : fields(n) = cur : n = n + 1 : cur = ""
        Case Else : cur = cur & c
      End Select
    End If
    i = i + 1
  Loop
  ReDim Preserve fields(n) : fields(n) = cur
  ParseCsvLine = fields
End Function

Dim rows, r, f, total
rows = Array("id,name,note,amount", "1,""Smith, John"",""said """"hi"""""",10.5", "2,Ann,,-3", "3,""x"""",y"",""a" & vbLf & "b"",0")
total = 0
For r = 1 To UBound(rows)
  f = ParseCsvLine(rows(r))
  Echo UBound(f) + 1 & " [" & Replace(Join(f, "|"), vbLf, "\n") & "]"
  total = total + CDbl(f(3))
Next
' expect: 4 [1|Smith, John|said "hi"|10.5]
' expect: 4 [2|Ann||-3]
' expect: 4 [3|x",y|a\nb|0]
Echo total
' expect: 7.5

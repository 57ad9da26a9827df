' A log analyser as admin scripts write one: access-log lines parsed with a
' RegExp, requests counted by status, hour and path in Dictionaries, keys
' sorted, a histogram drawn with String, sizes totalled, and a paragraph
' wrapped and justified to a width.

Dim logText
logText = Join(Array( _
  "10.0.0.1 - - [05/Mar/2026:09:15:02 +0000] ""GET /index.html HTTP/1.1"" 200 5120", _
  "10.0.0.2 - bob [05/Mar/2026:09:47:10 +0000] ""GET /img/logo.png HTTP/1.1"" 200 20480", _
  "10.0.0.1 - - [05/Mar/2026:10:01:00 +0000] ""POST /login HTTP/1.1"" 302 -", _
  "10.0.0.3 - - [05/Mar/2026:10:02:33 +0000] ""GET /missing HTTP/1.1"" 404 312", _
  "garbage line that does not parse", _
  "10.0.0.3 - - [05/Mar/2026:10:59:59 +0000] ""GET /index.html HTTP/1.0"" 200 5120", _
  "10.0.0.4 - - [05/Mar/2026:13:00:00 +0000] ""GET /api/items?id=7 HTTP/1.1"" 500 77", _
  "10.0.0.1 - - [05/Mar/2026:13:30:45 +0000] ""GET /index.html HTTP/1.1"" 304 0", _
  "10.0.0.2 - bob [05/Mar/2026:23:59:59 +0000] ""GET /img/logo.png HTTP/1.1"" 200 20480"), vbLf)

Dim re, m, ms, byStatus, byHour, byPath, byHost, bytes, bad, hour, path, k
Set re = New RegExp
re.Pattern = "^(\S+) \S+ (\S+) \[(\d\d)/(\w{3})/(\d{4}):(\d\d):(\d\d):(\d\d) [+-]\d{4}\] ""(\w+) ([^ ?""]+)(\?[^ ""]*)? HTTP/[\d.]+"" (\d{3}) (\d+|-)$"
re.Multiline = True
re.Global = True
Set ms = re.Execute(logText)
Set byStatus = CreateObject("Scripting.Dictionary")
Set byHour = CreateObject("Scripting.Dictionary")
Set byPath = CreateObject("Scripting.Dictionary")
Set byHost = CreateObject("Scripting.Dictionary")
bytes = 0
For Each m In ms
  k = m.SubMatches(11)
  byStatus(k) = byStatus(k) + 1
  hour = CInt(m.SubMatches(5))
  byHour(hour) = byHour(hour) + 1
  path = m.SubMatches(9)
  byPath(path) = byPath(path) + 1
  byHost(m.SubMatches(0)) = byHost(m.SubMatches(0)) + 1
  If m.SubMatches(12) <> "-" Then bytes = bytes + CLng(m.SubMatches(12))
Next
bad = UBound(Split(logText, vbLf)) + 1 - ms.Count
Echo ms.Count & " parsed, " & bad & " rejected, " & bytes & " bytes, " & FormatNumber(bytes / 1024, 1) & " KB"
' expect: 8 parsed, 1 rejected, 51589 bytes, 50.4 KB

Function SortedKeys(d)
  Dim a, i, j, t
  a = d.Keys
  For i = 1 To UBound(a)
    t = a(i) : j = i - 1
    Do While j >= 0
      If a(j) <= t Then Exit Do
      a(j + 1) = a(j) : j = j - 1
    Loop
    a(j + 1) = t
  Next
  SortedKeys = a
End Function

Dim line
line = ""
For Each k In SortedKeys(byStatus) : line = line & k & "=" & byStatus(k) & " " : Next
Echo RTrim(line)
' expect: 200=4 302=1 304=1 404=1 500=1
For Each k In SortedKeys(byHour)
  Echo Right("0" & k, 2) & ":00 " & String(byHour(k), "#") & Space(5 - byHour(k)) & "|" & byHour(k)
Next
' expect: 09:00 ##   |2
' expect: 10:00 ###  |3
' expect: 13:00 ##   |2
' expect: 23:00 #    |1
line = ""
For Each k In SortedKeys(byPath) : line = line & k & "(" & byPath(k) & ") " : Next
Echo RTrim(line)
' expect: /api/items(1) /img/logo.png(2) /index.html(3) /login(1) /missing(1)
Echo Join(SortedKeys(byHost), ",") & " " & TypeName(SortedKeys(byHour)(0)) & " " & ms(1).SubMatches(1) & " " & IsEmpty(ms(0).SubMatches(10)) & " " & ms(5).SubMatches(10)
' expect: 10.0.0.1,10.0.0.2,10.0.0.3,10.0.0.4 Integer bob True ?id=7

Dim m1 : Set m1 = ms(3)
Dim when : when = DateSerial(CInt(m1.SubMatches(4)), (InStr("JanFebMarAprMayJunJulAugSepOctNovDec", m1.SubMatches(3)) + 2) / 3, CInt(m1.SubMatches(2))) + TimeSerial(m1.SubMatches(5), m1.SubMatches(6), m1.SubMatches(7))
Echo when & " " & WeekdayName(Weekday(when)) & " " & DateDiff("s", when, DateSerial(2026, 3, 6))
' expect: 3/5/2026 10:02:33 AM Thursday 50247

Function Wrap(text, width)
  Dim words, w, cur, out
  words = Split(Trim(text))
  For Each w In words
    If w <> "" Then
      If cur = "" Then
        cur = w
      ElseIf Len(cur) + 1 + Len(w) <= width Then
        cur = cur & " " & w
      Else
        out = out & Justify(cur, width) & vbLf
        cur = w
      End If
    End If
  Next
  Wrap = out & cur
End Function
Function Justify(s, width)
  Dim parts, gaps, extra, i, r, each1
  parts = Split(s, " ")
  gaps = UBound(parts)
  If gaps = 0 Then Justify = s : Exit Function
  extra = width - Len(Replace(s, " ", ""))
  For i = 0 To gaps - 1
    each1 = extra \ (gaps - i)
    r = r & parts(i) & Space(each1)
    extra = extra - each1
  Next
  Justify = r & parts(gaps)
End Function
Dim wrapped
wrapped = Wrap("  The quick brown fox jumps over the lazy dog, and then   runs far away into the distant hills.  ", 20)
For Each line In Split(wrapped, vbLf) : Echo "[" & line & "]" : Next
' expect: [The quick brown  fox]
' expect: [jumps over the  lazy]
' expect: [dog, and  then  runs]
' expect: [far  away  into  the]
' expect: [distant hills.]

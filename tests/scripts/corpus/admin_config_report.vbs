' Administration-script style without Windows objects: an INI text parsed
' with Split/InStr/Trim and Select Case True, a fixed-width report built with
' Space/Left/Right/String, a logging helper with formatted time stamps, and
' On Error Resume Next around failing calls with Err checks.

Option Explicit
Dim iniText
iniText = "; server settings" & vbCrLf & _
  "[General]" & vbCrLf & _
  "Name = web01 " & vbCrLf & _
  "Port=8080" & vbCrLf & _
  "  Debug = yes   ; inline comment" & vbCrLf & _
  vbCrLf & _
  "[Paths]" & vbLf & _
  "Root = C:\inetpub\wwwroot" & vbLf & _
  "Logs=D:\logs\web = main" & vbLf & _
  "# hash comment" & vbLf & _
  "[ Users ]" & vbCr & vbLf & _
  "admin=Alice;Bob" & vbCrLf & _
  "guest=" & vbCrLf & _
  "broken line without equals" & vbCrLf

Function ParseIni(text)
  Dim d, lines, ln, section, p, k, v, sc
  Set d = CreateObject("Scripting.Dictionary")
  d.CompareMode = vbTextCompare
  text = Replace(Replace(text, vbCrLf, vbLf), vbCr, vbLf)
  lines = Split(text, vbLf)
  section = ""
  For Each ln In lines
    ln = Trim(ln)
    Select Case True
      Case ln = ""
      Case Left(ln, 1) = ";", Left(ln, 1) = "#"
      Case Left(ln, 1) = "[" And Right(ln, 1) = "]"
        section = Trim(Mid(ln, 2, Len(ln) - 2))
      Case Else
        p = InStr(ln, "=")
        If p > 0 Then
          k = Trim(Left(ln, p - 1))
          v = Trim(Mid(ln, p + 1))
          sc = InStr(v, " ;")
          If sc > 0 Then v = RTrim(Left(v, sc - 1))
          d(section & "." & k) = v
        End If
    End Select
  Next
  Set ParseIni = d
End Function

Dim ini, key
Set ini = ParseIni(iniText)
Echo ini.Count
' expect: 7
For Each key In ini.Keys
  Echo key & "=[" & ini(key) & "]"
Next
' expect: General.Name=[web01]
' expect: General.Port=[8080]
' expect: General.Debug=[yes]
' expect: Paths.Root=[C:\inetpub\wwwroot]
' expect: Paths.Logs=[D:\logs\web = main]
' expect: Users.admin=[Alice;Bob]
' expect: Users.guest=[]
Echo ini("general.PORT") + 1 & " " & ini.Exists("users.GUEST") & " " & Len(ini("Users.guest")) & " " & UBound(Split(ini("users.admin"), ";"))
' expect: 8081 True 0 1

Function Pad(s, width, align)
  Select Case LCase(align)
    Case "l", "left": Pad = Left(s & Space(width), width)
    Case "r", "right": Pad = Right(Space(width) & s, width)
    Case "c", "center"
      Dim total, lft : total = width - Len(s)
      If total <= 0 Then Pad = Left(s, width) : Exit Function
      lft = total \ 2
      Pad = Space(lft) & s & Space(total - lft)
    Case Else: Err.Raise 5, "Pad", "bad alignment: " & align
  End Select
End Function

Dim report, rows, r, totalSize, cells
rows = Array( _
  Array("C:", "NTFS", 512110190592, 0.4213), _
  Array("D:", "NTFS", 2000396321280, 0.0875), _
  Array("E:", "FAT32", 31488000000, 0.999), _
  Array("NetworkShare01", "SMB", 1099511627776, 0))
report = String(46, "=") & vbCrLf & Pad("Drive", 8, "l") & Pad("FS", 6, "c") & Pad("Size GB", 14, "r") & Pad("Used", 10, "r") & vbCrLf & String(46, "-") & vbCrLf
totalSize = 0
For Each r In rows
  report = report & Pad(r(0), 8, "l") & Pad(r(1), 6, "c") & Pad(FormatNumber(r(2) / 1024 ^ 3, 1), 14, "r") & Pad(FormatPercent(r(3), 1), 10, "r") & vbCrLf
  totalSize = totalSize + r(2)
Next
report = report & String(46, "-") & vbCrLf & Pad("Total", 14, "l") & Pad(FormatNumber(totalSize / 1024 ^ 3, 1), 14, "r")
Dim rl
For Each rl In Split(report, vbCrLf) : Echo "|" & rl & "|" : Next
' expect: |==============================================|
' expect: |Drive     FS         Size GB      Used|
' expect: |----------------------------------------------|
' expect: |C:       NTFS          476.9     42.1%|
' expect: |D:       NTFS        1,863.0      8.8%|
' expect: |E:      FAT32           29.3     99.9%|
' expect: |NetworkS SMB         1,024.0      0.0%|
' expect: |----------------------------------------------|
' expect: |Total                3,393.3|
Echo TypeName(totalSize) & " " & TypeName(rows(0)(2))
' expect: Double Double

Function Stamp(d)
  Stamp = Year(d) & "-" & Right("0" & Month(d), 2) & "-" & Right("0" & Day(d), 2) & " " & _
    Right("0" & Hour(d), 2) & ":" & Right("0" & Minute(d), 2) & ":" & Right("0" & Second(d), 2)
End Function
Dim logLines : logLines = ""
Sub LogMsg(level, msg, when)
  Dim tag
  Select Case UCase(level)
    Case "E", "ERR", "ERROR": tag = "ERROR"
    Case "W", "WARN": tag = "WARN "
    Case "I", "INFO", "": tag = "INFO "
    Case Else: tag = "?" & Left(UCase(level), 4)
  End Select
  logLines = logLines & Stamp(when) & " [" & tag & "] " & msg & vbLf
End Sub
LogMsg "info", "started", #3/7/2026 9:05:03 AM#
LogMsg "warn", "disk E: almost full", #3/7/2026 12:00:00 PM#
LogMsg "Err", "backup failed", #3/7/2026 11:59:59 PM#
LogMsg "", "no level", #12/31/2026#
LogMsg "debug", "verbose", DateAdd("s", 1, #12/31/2026 11:59:59 PM#)
Echo Replace(logLines, vbLf, "/")
' expect: 2026-03-07 09:05:03 [INFO ] started/2026-03-07 12:00:00 [WARN ] disk E: almost full/2026-03-07 23:59:59 [ERROR] backup failed/2026-12-31 00:00:00 [INFO ] no level/2027-01-01 00:00:00 [?DEBU] verbose/
Echo Len(Stamp(Now)) & " " & (Stamp(Now) >= "2026") & " " & IsDate(Replace(Stamp(Now), "-", "/"))
' expect: 19 True True

' error handling around failing calls
Class Service
  Public Name
  Public Sub Start()
    If Name = "" Then Err.Raise vbObjectError + 513, "Service.Start", "no name given"
    If Name = "bad" Then Dim x : x = 1 / 0
  End Sub
End Class
Function TryStart(nm)
  Dim svc : Set svc = New Service : svc.Name = nm
  On Error Resume Next
  svc.Start
  If Err.Number <> 0 Then
    TryStart = nm & ": " & Err.Number & " / " & Err.Description & " / " & Err.Source
    Err.Clear
  Else
    TryStart = nm & ": ok " & Err.Number & " [" & Err.Description & "]"
  End If
End Function
Echo TryStart("web")
' expect: web: ok 0 []
Echo TryStart("")
' expect: : -2147220991 / no name given / Service.Start
Echo TryStart("bad")
' expect: bad: 11 / Division by zero / VBScript runtime error

Dim results, i, v
On Error Resume Next
results = ""
For Each v In Array("12", "abc", "7.5", Null, "0")
  Err.Clear
  i = 100 \ CInt(v)
  If Err.Number = 0 Then
    results = results & i & ","
  Else
    results = results & "E" & Err.Number & ","
  End If
Next
Echo results
' expect: 8,E13,12,E94,E11,
Err.Clear
Dim o : Set o = CreateObject("No.Such.Object")
Echo Err.Number & " " & IsEmpty(o) & " " & (Err.Source <> "")
' expect: 429 True True
Err.Clear
Pad "x", 3, "diagonal"
Echo Err.Number & " " & Err.Source & " " & Err.Description
' expect: 5 Pad bad alignment: diagonal
Err.Raise 11
Echo Err.Number & " " & Err.Description
' expect: 11 bad alignment: diagonal
Err.Clear
Echo Err.Number & " [" & Err.Description & "] [" & Err.Source & "]"
' expect: 0 [] []
On Error GoTo 0

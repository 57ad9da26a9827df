' An inventory report in the style of published administration scripts: a
' Debug logger of the script's own, concatenation written without blanks,
' keywords run into numbers, one-line helpers, Case lines carrying their
' statements and single-line Ifs closed with End If.
Option Explicit

Class DebugLog
  Private mLines
  Public Sub Print(s) mLines = mLines & "debug: " & s & vbCrLf End Sub
  Public Property Get Text() Text = Left(mLines, Len(mLines) - 2) End Property
End Class

Const FLAG_ONLINE = &h01, FLAG_BACKUP = &h02, FLAG_MONITORED = &h04

Dim Debug : Set Debug = New DebugLog
Dim servers : servers = Array("web01", "web02", "db01", "mail01")
Dim sizes : sizes = Array(120, 480, 960, 75)
Dim flags : flags = Array(&h01or&h04, &h01, &h07, &h00)

Function Describe(f)
  Dim s
  If f And FLAG_ONLINE Then s = "online" Else s = "offline" End If
  If (f And FLAG_BACKUP) <> 0 Then s = s&", backup"
  If f And FLAG_MONITORED Then : s = s&", monitored" : End If
  Describe = s End Function

Function SizeClass(gb)
  Select Case True
    Case gb > 900  SizeClass = "large"
    Case gb > 350  SizeClass = "medium"
    Case Else SizeClass = "small"
  End Select
End Function

Dim i, total, online, line
total = 0 : online = 0
For i = 0to UBound(servers)
  total = total + sizes(i)
  If flags(i) And FLAG_ONLINE Then online = online + 1
  line = servers(i)&": "&sizes(i)&" GB ("&SizeClass(sizes(i))&"), "&Describe(flags(i))
  Echo line
  If sizes(i) > 350then Debug.Print servers(i)&" needs a capacity check"
Next
' expect: web01: 120 GB (small), online, monitored
' expect: web02: 480 GB (medium), online
' expect: db01: 960 GB (large), online, backup, monitored
' expect: mail01: 75 GB (small), offline
Echo "Total: "&total&" GB on "&online&" of "&(UBound(servers) + 1)&" servers online"
' expect: Total: 1635 GB on 3 of 4 servers online
If total > 1000Then Echo "over a terabyte" Else Echo "under a terabyte"
' expect: over a terabyte

Function StateText(code)
  Select Case code
    Case 1  StateText = "running"
    Case 4  StateText = "stopped"
    Case Else StateText = "state "&code
  End Select
End Function
Sub Report(name, state) Echo "  "&name&" is "&StateText(state) End Sub

Dim services : Set services = CreateObject("Scripting.Dictionary")
services.Add "spooler", 1 : services.Add "backup", 4 : services.Add "indexer", 7
Dim svc, stopped
For Each svc In services.Keys
  If services(svc) <> 1 Then Report svc, services(svc) : stopped = stopped + 1
Next
' expect:   backup is stopped
' expect:   indexer is state 7
If stopped > 0Then Debug.Print stopped&" services need attention" Else Debug.Print "all services run"
debug.print "report done"
Echo Debug.Text
' expect: debug: web02 needs a capacity check
' expect: debug: db01 needs a capacity check
' expect: debug: 2 services need attention
' expect: debug: report done

' An event-driven controller in the style of large published scripts: an
' event queue dispatched to handlers found by name, one-line handlers whose
' single-line Ifs close with End If, Case lines carrying their statements,
' hex flags run into keywords, and handlers called through a parenthesised
' reference.
Option Explicit

Dim log : log = ""
Sub Note(s) log = log & s & vbCrLf End Sub
Sub Start(what) Note "start " & what End Sub
Sub Halt(what) Note "halt " & what End Sub

Dim magnetOn, pumpRate, alarms
magnetOn = False : pumpRate = 0 : alarms = 0

Sub OnMagnet(state) : If state Then Start "magnet" : Else : Halt "magnet" : End If : magnetOn = state : End Sub
Sub OnPump(rate) If rate > 0 Then Start "pump at " & rate Else Halt "pump" End If : pumpRate = rate End Sub
Sub OnAlarm(code)
  alarms = alarms + 1
  Select Case code
    Case &h01  Note "alarm: overheat" : OnPump 0
    Case &h02  Note "alarm: pressure"
    Case &h01or&h02  Note "alarm: overheat and pressure" : OnPump 0 : OnMagnet False
    Case Else Note "alarm: code " & code
  End Select
End Sub
Sub OnStatus(unused) Note "status: magnet " & magnetOn & ", pump " & pumpRate & ", alarms " & alarms End Sub

' The queue: "name:argument" entries, handlers found by name.
Dim queue : queue = Array("Magnet:1", "Pump:40", "Status:", "Alarm:1", "Pump:20", "Alarm:3", "Alarm:9", "Status:")
Dim entry, parts, handler, arg, previous
previous = magnetOn
For Each entry In queue
  parts = Split(entry, ":")
  Set handler = GetRef("On" & parts(0))
  arg = parts(1)
  Select Case parts(0)
    Case "Magnet" arg = CBool(arg)
    Case "Pump", "Alarm" arg = CInt(arg)
  End Select
  Call (handler)(arg)
  If previous = Not magnetOn Then Note "  magnet toggled" End If : previous = magnetOn
Next
Echo Left(log, Len(log) - 2)
' expect: start magnet
' expect:   magnet toggled
' expect: start pump at 40
' expect: status: magnet True, pump 40, alarms 0
' expect: alarm: overheat
' expect: halt pump
' expect: start pump at 20
' expect: alarm: overheat and pressure
' expect: halt pump
' expect: halt magnet
' expect:   magnet toggled
' expect: alarm: code 9
' expect: status: magnet False, pump 0, alarms 3

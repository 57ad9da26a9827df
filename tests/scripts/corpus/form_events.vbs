' An order form driven by events, shaped like the large scripts written for
' HTML applications: controls are objects found by id in a Dictionary,
' handlers are global Subs named id_onevent and looked up with GetRef (a
' missing one is skipped), setting a control's Value raises onchange (and so
' may raise more events while one is running), a timer fires every few
' ticks, and messages go through a MsgBox-like helper of the script's own.
Option Explicit

Dim controls, eventLog, depth, maxDepth
Set controls = CreateObject("Scripting.Dictionary")
controls.CompareMode = vbTextCompare
depth = 0 : maxDepth = 0

Sub Alert(text) : Echo "  [alert] " & text : End Sub

Class Control
  Public Id, Kind, Enabled, Visible, Options
  Private mValue
  Private Sub Class_Initialize() : Enabled = True : Visible = True : mValue = "" : End Sub
  Public Default Property Get Value() : Value = mValue : End Property
  Public Property Let Value(v)
    If CStr(v) = CStr(mValue) Then Exit Property
    mValue = v
    Fire "onchange"
  End Property
  ' Sets the value without raising onchange (what a script does on load).
  Public Sub Preset(v) : mValue = v : End Sub
  Public Sub Fire(eventName)
    Dim handler
    If Not Enabled Then Echo "  (" & Id & " is disabled: " & eventName & " ignored)" : Exit Sub
    On Error Resume Next
    Set handler = GetRef(Id & "_" & eventName)
    If Err.Number <> 0 Then Exit Sub
    On Error GoTo 0
    depth = depth + 1
    If depth > maxDepth Then maxDepth = depth
    Call handler(Me)
    depth = depth - 1
  End Sub
End Class

Function AddControl(id, kind)
  Dim c : Set c = New Control
  c.Id = id : c.Kind = kind
  controls.Add id, c
  Set AddControl = c
End Function

Function GetById(id)
  If Not controls.Exists(id) Then Err.Raise vbObjectError + 404, "form", "no element '" & id & "'"
  Set GetById = controls(id)
End Function

' ---- the form ----
Const PRICE_WIDGET = 12.5, PRICE_GADGET = 30
Dim c
Set c = AddControl("product", "select") : c.Options = Array("widget", "gadget")
AddControl "quantity", "text"
AddControl "express", "checkbox"
AddControl "total", "label"
AddControl "submit", "button"
AddControl "status", "label"
Set c = Nothing

Sub window_onload(sender)
  GetById("product").Preset "widget"
  GetById("quantity").Preset "1"
  GetById("express").Preset False
  Recalculate
  GetById("status").Preset "ready"
End Sub

Function UnitPrice()
  Select Case GetById("product").Value
    Case "widget" : UnitPrice = PRICE_WIDGET
    Case "gadget" : UnitPrice = PRICE_GADGET
    Case Else : UnitPrice = 0
  End Select
End Function

Sub Recalculate()
  Dim q, amount
  q = GetById("quantity").Value
  If Not IsNumeric(q) Then
    GetById("total").Value = "-"
    GetById("submit").Enabled = False
    Exit Sub
  End If
  amount = CCur(UnitPrice() * CLng(q))
  If GetById("express").Value Then amount = amount + 5
  GetById("total").Value = FormatCurrency(amount)
  GetById("submit").Enabled = (CLng(q) > 0)
End Sub

Sub product_onchange(sender)
  Echo "  product is now " & sender.Value
  Recalculate
End Sub
Sub quantity_onchange(sender)
  Dim q : q = Trim(sender.Value)
  If q <> sender.Value Then sender.Value = q : Exit Sub   ' the trimmed value raises onchange again
  If Not IsNumeric(q) Then Alert "'" & q & "' is not a number"
  If IsNumeric(q) Then
    If CLng(q) > 99 Then Alert "at most 99" : sender.Value = "99" : Exit Sub
  End If
  Recalculate
End Sub
Sub express_onchange(sender) : Recalculate : End Sub
Sub total_onchange(sender) : Echo "  total shows " & sender.Value : End Sub
Sub submit_onclick(sender)
  GetById("status").Value = "sent " & GetById("quantity").Value & " x " & GetById("product").Value & _
                            " for " & GetById("total").Value
  GetById("quantity").Value = "1"
End Sub
Sub status_onchange(sender) : Echo "  status: " & sender.Value : End Sub

Dim ticks : ticks = 0
Sub window_ontimer()
  ticks = ticks + 1
  If ticks Mod 3 = 0 Then Echo "  tick " & ticks & ", status " & GetById("status")
End Sub

' ---- the user's actions ----
Dim actions, action, parts, target, k
window_onload Nothing
Echo "loaded: " & GetById("total") & ", " & GetById("status")
actions = Array("set quantity 3", "set express True", "set product gadget", "set quantity   4  ", "set quantity lots", _
                "click submit", "set quantity 250", "click submit", "set quantity 0", "click submit", "click nothing", "set express False")
For Each action In actions
  window_ontimer
  Echo "> " & action
  parts = Split(action, " ", 3)
  On Error Resume Next
  Set target = GetById(parts(1))
  If Err.Number <> 0 Then
    Echo "  error " & (Err.Number - vbObjectError) & ": " & Err.Description
    Err.Clear
  Else
    On Error GoTo 0
    Select Case parts(0)
      Case "set"
        If target.Kind = "checkbox" Then target.Value = CBool(parts(2)) Else target.Value = parts(2)
      Case "click" : target.Fire "onclick"
    End Select
  End If
  On Error GoTo 0
Next
Echo "deepest chain of events: " & maxDepth & ", ticks: " & ticks
For Each k In controls.Keys
  Echo k & " = [" & controls(k).Value & "]" & Mid(" (disabled)", 1, 11 * -(Not controls(k).Enabled))
Next
' expect:   total shows $12.50
' expect: loaded: $12.50, ready
' expect: > set quantity 3
' expect:   total shows $37.50
' expect: > set express True
' expect:   total shows $42.50
' expect:   tick 3, status ready
' expect: > set product gadget
' expect:   product is now gadget
' expect:   total shows $95.00
' expect: > set quantity   4  
' expect:   total shows $125.00
' expect: > set quantity lots
' expect:   [alert] 'lots' is not a number
' expect:   total shows -
' expect:   tick 6, status ready
' expect: > click submit
' expect:   (submit is disabled: onclick ignored)
' expect: > set quantity 250
' expect:   [alert] at most 99
' expect:   total shows $2,975.00
' expect: > click submit
' expect:   status: sent 99 x gadget for $2,975.00
' expect:   total shows $35.00
' expect:   tick 9, status sent 99 x gadget for $2,975.00
' expect: > set quantity 0
' expect:   total shows $5.00
' expect: > click submit
' expect:   (submit is disabled: onclick ignored)
' expect: > click nothing
' expect:   error 404: no element 'nothing'
' expect:   tick 12, status sent 99 x gadget for $2,975.00
' expect: > set express False
' expect:   total shows $0.00
' expect: deepest chain of events: 3, ticks: 12
' expect: product = [gadget]
' expect: quantity = [0]
' expect: express = [False]
' expect: total = [$0.00]
' expect: submit = [] (disabled)
' expect: status = [sent 99 x gadget for $2,975.00]

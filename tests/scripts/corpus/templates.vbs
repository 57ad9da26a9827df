' A template engine and an HTML table builder of the kind page scripts
' carry around: placeholders filled by RegExp.Replace calling a function
' found with GetRef (the match and its groups as arguments), filters looked
' up by name, for/if blocks parsed into a tree with a stack, values escaped
' for HTML, and a table written through nested With blocks on builder
' objects that return themselves.
Option Explicit

' ---- values and escaping ----
Function HtmlEscape(s)
  Dim t : t = CStr(s)
  t = Replace(t, "&", "&amp;") : t = Replace(t, "<", "&lt;")
  t = Replace(t, ">", "&gt;") : t = Replace(t, """", "&quot;")
  HtmlEscape = t
End Function

Function Filter_upper(v) : Filter_upper = UCase(v) : End Function
Function Filter_lower(v) : Filter_lower = LCase(v) : End Function
Function Filter_money(v) : Filter_money = FormatCurrency(v, 2) : End Function
Function Filter_count(v)
  If IsArray(v) Then Filter_count = UBound(v) + 1 Else Filter_count = Len(v)
End Function
Function Filter_join(v) : Filter_join = Join(v, ", ") : End Function
Function Filter_title(v)
  Dim words, i
  words = Split(LCase(v), " ")
  For i = 0 To UBound(words)
    If Len(words(i)) > 0 Then words(i) = UCase(Left(words(i), 1)) & Mid(words(i), 2)
  Next
  Filter_title = Join(words, " ")
End Function

' The scopes a template sees: a stack of Dictionaries, innermost last.
Dim scopes(), depth
ReDim scopes(7) : depth = -1
Sub PushScope(d) : depth = depth + 1 : Set scopes(depth) = d : End Sub
Sub PopScope() : Set scopes(depth) = Nothing : depth = depth - 1 : End Sub

' A dotted path ("item.name") looked up from the innermost scope outwards.
Function Resolve(path)
  Dim parts, i, k, v, found
  parts = Split(path, ".")
  For i = depth To 0 Step -1
    If scopes(i).Exists(parts(0)) Then found = True : Exit For
  Next
  If Not found Then Err.Raise vbObjectError + 404, "template", "no value named '" & parts(0) & "'"
  If IsObject(scopes(i)(parts(0))) Then Set v = scopes(i)(parts(0)) Else v = scopes(i)(parts(0))
  For k = 1 To UBound(parts)
    If IsObject(v(parts(k))) Then Set v = v(parts(k)) Else v = v(parts(k))
  Next
  If IsObject(v) Then Set Resolve = v Else Resolve = v
End Function

' Called by RegExp.Replace for each placeholder: whole match, the three
' groups, the offset and the subject.
Function ExpandPlaceholder(whole, raw, path, filters, offset, subject)
  Dim v, f, name
  If raw <> "" Then path = raw
  v = Resolve(Trim(path))
  If filters <> "" Then
    For Each name In Split(Mid(filters, 2), "|")
      Set f = GetRef("Filter_" & Trim(name))
      v = f(v)
    Next
  End If
  If raw <> "" Then ExpandPlaceholder = CStr(v) Else ExpandPlaceholder = HtmlEscape(v)
End Function

Dim placeholder : Set placeholder = New RegExp
placeholder.Global = True
placeholder.Pattern = "\{\{\{\s*([\w.]+)\s*\}\}\}|\{\{\s*([\w.]+)\s*((?:\|\s*\w+\s*)*)\}\}"

' ---- the template tree ----
Class TextPart
  Public Text
  Public Function Render() : Render = placeholder.Replace(Text, GetRef("ExpandPlaceholder")) : End Function
End Class

Class Section
  Public Kind, Arg1, Arg2, Children, Otherwise, InElse
  Private Sub Class_Initialize()
    Set Children = CreateObject("Scripting.Dictionary")
    Set Otherwise = CreateObject("Scripting.Dictionary")
  End Sub
  Public Sub Add(part)
    If InElse Then Otherwise.Add Otherwise.Count, part Else Children.Add Children.Count, part
  End Sub
  Public Function Render()
    Dim out, list, i, scope, v
    Select Case Kind
      Case "root" : Render = RenderAll(Children)
      Case "if"
        v = Resolve(Arg1)
        If IsArray(v) Then v = UBound(v) >= 0
        If v = "" Then v = False
        If CBool(v) Then Render = RenderAll(Children) Else Render = RenderAll(Otherwise)
      Case "for"
        list = Resolve(Arg2)
        If UBound(list) < 0 Then Render = RenderAll(Otherwise) : Exit Function
        out = ""
        For i = 0 To UBound(list)
          Set scope = CreateObject("Scripting.Dictionary")
          If IsObject(list(i)) Then Set scope(Arg1) = list(i) Else scope(Arg1) = list(i)
          scope("index") = i + 1
          scope("first") = (i = 0)
          scope("last") = (i = UBound(list))
          PushScope scope
          out = out & RenderAll(Children)
          PopScope
        Next
        Render = out
    End Select
  End Function
  Private Function RenderAll(parts)
    Dim k, s
    For Each k In parts : s = s & parts(k).Render() : Next
    RenderAll = s
  End Function
End Class

Function ParseTemplate(text)
  Dim re, m, stack(), top, at, node, part, words
  Set re = New RegExp
  re.Global = True
  re.Pattern = "\{%\s*(\w+)((?:\s+[\w.]+)*)\s*%\}"
  ReDim stack(9) : top = 0
  Set stack(0) = New Section : stack(0).Kind = "root"
  at = 1
  For Each m In re.Execute(text)
    If m.FirstIndex + 1 > at Then
      Set part = New TextPart : part.Text = Mid(text, at, m.FirstIndex + 1 - at)
      stack(top).Add part
    End If
    at = m.FirstIndex + m.Length + 1
    words = Split(Trim(m.SubMatches(1)))
    Select Case LCase(m.SubMatches(0))
      Case "for"
        If UBound(words) <> 2 Then Err.Raise vbObjectError + 1, "template", "bad for at " & m.FirstIndex
        If words(1) <> "in" Then Err.Raise vbObjectError + 1, "template", "bad for at " & m.FirstIndex
        Set node = New Section : node.Kind = "for" : node.Arg1 = words(0) : node.Arg2 = words(2)
        stack(top).Add node : top = top + 1 : Set stack(top) = node
      Case "if"
        Set node = New Section : node.Kind = "if" : node.Arg1 = words(0)
        stack(top).Add node : top = top + 1 : Set stack(top) = node
      Case "else" : stack(top).InElse = True
      Case "endfor", "endif"
        If top = 0 Then Err.Raise vbObjectError + 2, "template", m.Value & " without a block"
        If "end" & stack(top).Kind <> LCase(m.SubMatches(0)) Then
          Err.Raise vbObjectError + 3, "template", m.Value & " closes " & stack(top).Kind
        End If
        top = top - 1
      Case Else
        Err.Raise vbObjectError + 4, "template", "unknown tag " & m.SubMatches(0)
    End Select
  Next
  If at <= Len(text) Then
    Set part = New TextPart : part.Text = Mid(text, at)
    stack(top).Add part
  End If
  If top <> 0 Then Err.Raise vbObjectError + 5, "template", "unclosed " & stack(top).Kind
  Set ParseTemplate = stack(0)
End Function

Function RenderText(templateText, data)
  PushScope data
  RenderText = ParseTemplate(templateText).Render()
  PopScope
End Function

Sub EchoLines(text)
  Dim l
  For Each l In Split(text, vbLf)
    If Trim(l) <> "" Then Echo l
  Next
End Sub

Function Dish(name, price, tags)
  Dim d : Set d = CreateObject("Scripting.Dictionary")
  d("name") = name : d("price") = price : d("tags") = tags
  Set Dish = d
End Function

Dim data, menu
Set data = CreateObject("Scripting.Dictionary")
data("title") = "Fish & Chips <today>"
data("owner") = "ada o'neil"
data("dishes") = Array(Dish("cod", 8.5, Array("fish", "fried")), Dish("chips", 2.25, Array()), _
                       Dish("mushy peas", 1.1, Array("green")))
data("notes") = Array()
data("open") = True
Set data("place") = CreateObject("Scripting.Dictionary")
data("place")("town") = "Whitby"

menu = "<h1>{{ title }}</h1> by {{owner|title}} in {{ place.town | upper }}" & vbLf & _
       "{% for d in dishes %}{{index}}. {{d.name|title}} {{ d.price|money }}" & _
       "{% if d.tags %} [{{d.tags|join}}]{% else %} [plain]{% endif %}" & _
       "{% if last %}.{% else %},{% endif %}" & vbLf & "{% endfor %}" & _
       "{% for n in notes %}note {{n}}{% else %}no notes{% endfor %}" & vbLf & _
       "{% if open %}{{{title}}} is open: {{dishes|count}} dishes{% endif %}"
EchoLines RenderText(menu, data)
' expect: <h1>Fish &amp; Chips &lt;today&gt;</h1> by Ada O'neil in WHITBY
' expect: 1. Cod $8.50 [fish, fried],
' expect: 2. Chips $2.25 [plain],
' expect: 3. Mushy Peas $1.10 [green].
' expect: no notes
' expect: Fish & Chips <today> is open: 3 dishes

' Nested loops see the outer loop's variables.
Set data = CreateObject("Scripting.Dictionary")
data("rows") = Array(1, 2, 3)
data("cols") = Array("a", "b")
EchoLines RenderText("{% for r in rows %}{% for c in cols %}{{c}}{{r}}{% if last %}{% else %} {% endif %}{% endfor %}" & vbLf & "{% endfor %}", data)
' expect: a1 b1
' expect: a2 b2
' expect: a3 b3

' Template errors surface with their numbers.
Dim bad
For Each bad In Array("{% for x of y %}{% endfor %}", "{% if a %}", "{% endif %}", "{% for x in y %}{% endif %}", _
                      "{% loop %}", "{% for x in nothing %}{% endfor %}")
  On Error Resume Next
  Set data = CreateObject("Scripting.Dictionary")
  data("y") = Array(1) : data("a") = True
  EchoLines RenderText(bad, data)
  Echo (Err.Number - vbObjectError) & " " & Err.Description
  Err.Clear
  ' a failed render leaves its scopes pushed: start again from none
  Do While depth >= 0 : PopScope : Loop
  On Error GoTo 0
Next
' expect: 1 bad for at 0
' expect: 5 unclosed if
' expect: 2 {% endif %} without a block
' expect: 3 {% endif %} closes for
' expect: 4 unknown tag loop
' expect: 404 no value named 'nothing'

' ---- an HTML table builder used through nested With blocks ----
Class HtmlElement
  Private mTag, mAttrs, mKids, mCount
  Public Property Let Tag(v) : mTag = v : End Property
  Private Sub Class_Initialize() : mAttrs = "" : ReDim mKids(1) : mCount = 0 : End Sub
  Public Function Attr(name, value)
    mAttrs = mAttrs & " " & name & "=""" & HtmlEscape(value) & """"
    Set Attr = Me
  End Function
  Public Function Child(tagName)
    Dim e : Set e = New HtmlElement
    e.Tag = tagName
    Append e
    Set Child = e
  End Function
  Public Function Text(s)
    Append HtmlEscape(s)
    Set Text = Me
  End Function
  Private Sub Append(x)
    If mCount > UBound(mKids) Then ReDim Preserve mKids(mCount * 2)
    If IsObject(x) Then Set mKids(mCount) = x Else mKids(mCount) = x
    mCount = mCount + 1
  End Sub
  Public Function Html()
    Dim i, s
    s = "<" & mTag & mAttrs & ">"
    For i = 0 To mCount - 1
      If IsObject(mKids(i)) Then s = s & mKids(i).Html() Else s = s & mKids(i)
    Next
    Html = s & "</" & mTag & ">"
  End Function
End Class

Dim table, entry, total, r
Set table = New HtmlElement
table.Tag = "table"
total = 0
With table.Attr("class", "menu").Attr("title", "a ""quoted"" title")
  With .Child("tr")
    .Child("th").Text "Dish"
    .Child("th").Text "Price"
  End With
  r = 0
  For Each entry In Array(Array("cod & chips", 10.75), Array("pie <hot>", 4.5), Array("tea", 1))
    r = r + 1
    With .Child("tr")
      If r Mod 2 = 0 Then .Attr "class", "even"
      .Child("td").Text entry(0)
      With .Child("td")
        .Attr("align", "right").Text FormatNumber(entry(1), 2)
      End With
      total = total + entry(1)
    End With
  Next
  With .Child("tr").Attr("class", "total")
    .Child("td").Text "Total"
    .Child("td").Attr("align", "right").Text FormatNumber(total, 2)
  End With
End With
Echo table.Html()
' expect: <table class="menu" title="a &quot;quoted&quot; title"><tr><th>Dish</th><th>Price</th></tr><tr><td>cod &amp; chips</td><td align="right">10.75</td></tr><tr class="even"><td>pie &lt;hot&gt;</td><td align="right">4.50</td></tr><tr><td>tea</td><td align="right">1.00</td></tr><tr class="total"><td>Total</td><td align="right">16.25</td></tr></table>

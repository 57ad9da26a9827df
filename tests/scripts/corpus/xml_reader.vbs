' A small XML reader and writer in script: a tokenizer walking the text with
' InStr/Mid, attributes through RegExp.Execute, entities decoded with
' ChrW(CLng("&H" ...)), a tree of element objects with child lists, path
' look-ups, and serialisation back to text.
Class XmlElement
  Public Name, Text, Parent
  Private mAttrs, mKids, mCount
  Private Sub Class_Initialize()
    Set mAttrs = CreateObject("Scripting.Dictionary")
    ReDim mKids(1) : mCount = 0 : Text = "" : Set Parent = Nothing
  End Sub
  Public Property Get Attrs() : Set Attrs = mAttrs : End Property
  Public Property Get ChildCount() : ChildCount = mCount : End Property
  Public Property Get Child(i) : Set Child = mKids(i) : End Property
  Public Sub AddChild(e)
    If mCount > UBound(mKids) Then ReDim Preserve mKids(mCount * 2)
    Set mKids(mCount) = e : mCount = mCount + 1
    Set e.Parent = Me
  End Sub
  ' first descendant along a path like "items/item"
  Public Function Find(path)
    Dim first, rest, i, p
    p = InStr(path, "/")
    If p > 0 Then first = Left(path, p - 1) : rest = Mid(path, p + 1) Else first = path : rest = ""
    Set Find = Nothing
    For i = 0 To mCount - 1
      If mKids(i).Name = first Then
        If rest = "" Then Set Find = mKids(i) Else Set Find = mKids(i).Find(rest)
        If Not Find Is Nothing Then Exit Function
      End If
    Next
  End Function
  Public Function FindAll(name)
    Dim i, out, n
    ReDim out(-1) : n = 0
    For i = 0 To mCount - 1
      If mKids(i).Name = name Then ReDim Preserve out(n) : Set out(n) = mKids(i) : n = n + 1
    Next
    FindAll = out
  End Function
End Class

Function DecodeEntities(s)
  Dim re, ms, m, out, last, ent, ch
  Set re = New RegExp
  re.Global = True
  re.Pattern = "&(#x[0-9a-fA-F]+|#\d+|\w+);"
  last = 1
  For Each m In re.Execute(s)
    out = out & Mid(s, last, m.FirstIndex + 1 - last)
    ent = m.SubMatches(0)
    Select Case True
      Case LCase(Left(ent, 2)) = "#x" : ch = ChrW(CLng("&H" & Mid(ent, 3)))
      Case Left(ent, 1) = "#" : ch = ChrW(CLng(Mid(ent, 2)))
      Case ent = "lt" : ch = "<"
      Case ent = "gt" : ch = ">"
      Case ent = "amp" : ch = "&"
      Case ent = "quot" : ch = """"
      Case ent = "apos" : ch = "'"
      Case Else : ch = m.Value
    End Select
    out = out & ch
    last = m.FirstIndex + m.Length + 1
  Next
  DecodeEntities = out & Mid(s, last)
End Function

Function EncodeText(s)
  EncodeText = Replace(Replace(Replace(s, "&", "&amp;"), "<", "&lt;"), ">", "&gt;")
End Function

Function ParseXml(src)
  Dim root, cur, pos, lt, gt, tag, el, attrRe, am, text, selfClose
  Set root = New XmlElement : root.Name = "#document"
  Set cur = root
  Set attrRe = New RegExp
  attrRe.Global = True
  attrRe.Pattern = "([\w:-]+)\s*=\s*(""([^""]*)""|'([^']*)')"
  pos = 1
  Do
    lt = InStr(pos, src, "<")
    If lt = 0 Then Exit Do
    text = Trim(Replace(Replace(Mid(src, pos, lt - pos), vbCr, ""), vbLf, ""))
    If text <> "" Then cur.Text = cur.Text & DecodeEntities(text)
    If Mid(src, lt, 4) = "<!--" Then
      pos = InStr(lt, src, "-->") + 3
    ElseIf Mid(src, lt, 9) = "<![CDATA[" Then
      gt = InStr(lt, src, "]]>")
      cur.Text = cur.Text & Mid(src, lt + 9, gt - lt - 9)
      pos = gt + 3
    ElseIf Mid(src, lt, 2) = "<?" Then
      pos = InStr(lt, src, "?>") + 2
    Else
      gt = InStr(lt, src, ">")
      tag = Mid(src, lt + 1, gt - lt - 1)
      If Left(tag, 1) = "/" Then
        If Mid(tag, 2) <> cur.Name Then Err.Raise 1001, "ParseXml", "mismatched </" & Mid(tag, 2) & "> in <" & cur.Name & ">"
        Set cur = cur.Parent
      Else
        selfClose = (Right(tag, 1) = "/")
        If selfClose Then tag = Left(tag, Len(tag) - 1)
        Set el = New XmlElement
        el.Name = Split(Trim(Replace(Replace(tag, vbLf, " "), vbTab, " ")) & " ", " ")(0)
        For Each am In attrRe.Execute(tag)
          If IsEmpty(am.SubMatches(2)) Then
            el.Attrs.Item(am.SubMatches(0)) = DecodeEntities(am.SubMatches(3))
          Else
            el.Attrs.Item(am.SubMatches(0)) = DecodeEntities(am.SubMatches(2))
          End If
        Next
        cur.AddChild el
        If Not selfClose Then Set cur = el
      End If
      pos = gt + 1
    End If
  Loop
  If Not cur Is root Then Err.Raise 1002, "ParseXml", "unclosed <" & cur.Name & ">"
  Set ParseXml = root
End Function

Function ToXml(el)
  Dim s, k, i
  s = "<" & el.Name
  For Each k In el.Attrs.Keys : s = s & " " & k & "=""" & Replace(EncodeText(el.Attrs(k)), """", "&quot;") & """" : Next
  If el.ChildCount = 0 And el.Text = "" Then ToXml = s & "/>" : Exit Function
  s = s & ">" & EncodeText(el.Text)
  For i = 0 To el.ChildCount - 1 : s = s & ToXml(el.Child(i)) : Next
  ToXml = s & "</" & el.Name & ">"
End Function

Dim src
src = "<?xml version=""1.0""?>" & vbCrLf & _
  "<catalog name='Caf&#233; &amp; Co'>" & vbCrLf & _
  "  <!-- products -->" & vbCrLf & _
  "  <items count=""3"">" & vbCrLf & _
  "    <item id=""a1"" price=""2.50"">Tea &lt;green&gt;</item>" & vbCrLf & _
  "    <item id=""b2"" price=""19.99"" sale=""yes"">Pot &#x2615;</item>" & vbCrLf & _
  "    <item id='c3' price='1'><![CDATA[raw <b>&</b>]]></item>" & vbCrLf & _
  "    <empty/>" & vbCrLf & _
  "  </items>" & vbCrLf & _
  "</catalog>"

Dim doc, cat, items, it, sum, line
Set doc = ParseXml(src)
Set cat = doc.Find("catalog")
Echo cat.Attrs("name") & " | " & doc.Find("catalog/items").Attrs("count") & " | " & (doc.Find("catalog/nothing") Is Nothing)
' expect: Café & Co | 3 | True
items = cat.Find("items").FindAll("item")
sum = 0
For Each it In items
  line = line & it.Attrs("id") & "=" & it.Text & "; "
  sum = sum + CDbl(Replace(it.Attrs("price"), ".", Mid(1.5, 2, 1)))
Next
Echo UBound(items) + 1 & " " & sum & " " & AscW(Right(items(1).Text, 1)) & " " & it.Parent.Parent.Name & " " & items(1).Attrs.Exists("sale")
' expect: 3 23.49 9749 catalog True
Echo line
' expect: a1=Tea <green>; b2=Pot ☕; c3=raw <b>&</b>; 
Echo ToXml(cat)
' expect: <catalog name="Café &amp; Co"><items count="3"><item id="a1" price="2.50">Tea &lt;green&gt;</item><item id="b2" price="19.99" sale="yes">Pot ☕</item><item id="c3" price="1">raw &lt;b&gt;&amp;&lt;/b&gt;</item><empty/></items></catalog>
Echo ToXml(ParseXml(ToXml(cat)).Child(0)) = ToXml(cat)
' expect: True
On Error Resume Next
Set doc = ParseXml("<a><b></a>")
Echo Err.Number & " " & Err.Description
' expect: 1001 mismatched </a> in <b>
Err.Clear
Set doc = ParseXml("<a><b/>")
Echo Err.Number & " " & Err.Description
' expect: 1002 unclosed <a>

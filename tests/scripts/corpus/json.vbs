' A JSON encoder and parser class: objects become Scripting.Dictionary,
' arrays become VBScript arrays, strings carry \uXXXX escapes through
' ChrW/AscW, numbers are written and read in the invariant format.
Class JsonParser
  Private src, pos, n

  Public Function Parse(text)
    src = text : pos = 1 : n = Len(text)
    SkipWs
    Dim v : Assign v, ParseValue()
    SkipWs
    If pos <= n Then Err.Raise 1001, "JsonParser", "trailing text at " & pos
    Assign Parse, v
  End Function

  ' Set or Let, whichever the value needs
  Private Sub Assign(target, value)
    If IsObject(value) Then Set target = value Else target = value
  End Sub

  Private Sub SkipWs()
    Do While pos <= n
      Select Case Mid(src, pos, 1)
        Case " ", vbTab, vbCr, vbLf : pos = pos + 1
        Case Else : Exit Do
      End Select
    Loop
  End Sub

  Private Function Peek() : Peek = Mid(src, pos, 1) : End Function

  Private Sub Expect(c)
    If Mid(src, pos, 1) <> c Then Err.Raise 1002, "JsonParser", "expected " & c & " at " & pos
    pos = pos + 1
  End Sub

  Private Function ParseValue()
    Select Case Peek()
      Case "{" : Set ParseValue = ParseObject()
      Case "[" : ParseValue = ParseArray()
      Case """" : ParseValue = ParseString()
      Case "t" : Expect "t" : Expect "r" : Expect "u" : Expect "e" : ParseValue = True
      Case "f" : pos = pos + 5 : ParseValue = False
      Case "n" : pos = pos + 4 : ParseValue = Null
      Case Else : ParseValue = ParseNumber()
    End Select
  End Function

  Private Function ParseObject()
    Dim d, k
    Set d = CreateObject("Scripting.Dictionary")
    Expect "{" : SkipWs
    If Peek() = "}" Then pos = pos + 1 : Set ParseObject = d : Exit Function
    Do
      SkipWs : k = ParseString() : SkipWs : Expect ":" : SkipWs
      If Peek() = "{" Then
        Set d(k) = ParseValue()
      Else
        d(k) = ParseValue()
      End If
      SkipWs
      If Peek() = "," Then pos = pos + 1 Else Exit Do
    Loop
    Expect "}"
    Set ParseObject = d
  End Function

  Private Function ParseArray()
    Dim items(), count, v
    count = 0 : ReDim items(-1)
    Expect "[" : SkipWs
    If Peek() = "]" Then pos = pos + 1 : ParseArray = items : Exit Function
    Do
      SkipWs
      ReDim Preserve items(count)
      If Peek() = "{" Then Set items(count) = ParseValue() Else items(count) = ParseValue()
      count = count + 1
      SkipWs
      If Peek() = "," Then pos = pos + 1 Else Exit Do
    Loop
    Expect "]"
    ParseArray = items
  End Function

  Private Function ParseString()
    Dim sb, c
    Expect """"
    Do While pos <= n
      c = Mid(src, pos, 1)
      If c = """" Then Exit Do
      If c = "\" Then
        pos = pos + 1
        c = Mid(src, pos, 1)
        Select Case c
          Case "n" : sb = sb & vbLf
          Case "r" : sb = sb & vbCr
          Case "t" : sb = sb & vbTab
          Case "b" : sb = sb & Chr(8)
          Case "f" : sb = sb & Chr(12)
          Case "u" : sb = sb & ChrW(CLng("&H" & Mid(src, pos + 1, 4))) : pos = pos + 4
          Case Else : sb = sb & c
        End Select
      Else
        sb = sb & c
      End If
      pos = pos + 1
    Loop
    Expect """"
    ParseString = sb
  End Function

  Private Function ParseNumber()
    Dim start : start = pos
    Do While pos <= n
      If InStr("+-0123456789.eE", Mid(src, pos, 1)) = 0 Then Exit Do
      pos = pos + 1
    Loop
    Dim t : t = Mid(src, start, pos - start)
    If t = "" Then Err.Raise 1003, "JsonParser", "unexpected " & Peek() & " at " & pos
    If InStr(t, ".") = 0 And InStr(LCase(t), "e") = 0 And Len(t) < 10 Then
      ParseNumber = CLng(t)
    Else
      ParseNumber = CDbl(Replace(t, ".", Mid(CStr(1.5), 2, 1)))
    End If
  End Function
End Class

Function JsonQuote(s)
  Dim i, c, code, out
  For i = 1 To Len(s)
    c = Mid(s, i, 1) : code = AscW(c)
    If code < 0 Then code = code + 65536
    Select Case True
      Case c = """" : out = out & "\"""
      Case c = "\" : out = out & "\\"
      Case c = vbLf : out = out & "\n"
      Case c = vbCr : out = out & "\r"
      Case c = vbTab : out = out & "\t"
      Case code < 32 Or code > 126 : out = out & "\u" & Right("000" & LCase(Hex(code)), 4)
      Case Else : out = out & c
    End Select
  Next
  JsonQuote = """" & out & """"
End Function

Function JsonNumber(x)
  Dim s : s = CStr(x)
  ' CStr follows the locale; JSON wants a point
  JsonNumber = Replace(s, Mid(CStr(1.5), 2, 1), ".")
End Function

Function ToJson(v)
  Dim k, parts, i
  Select Case VarType(v)
    Case vbNull : ToJson = "null"
    Case vbBoolean : If v Then ToJson = "true" Else ToJson = "false"
    Case vbString : ToJson = JsonQuote(v)
    Case vbInteger, vbLong, vbDouble, vbSingle, vbCurrency, vbByte : ToJson = JsonNumber(v)
    Case vbObject
      parts = ""
      For Each k In v.Keys
        If parts <> "" Then parts = parts & ","
        parts = parts & JsonQuote(k) & ":" & ToJson(v(k))
      Next
      ToJson = "{" & parts & "}"
    Case Else
      If IsArray(v) Then
        parts = ""
        For i = LBound(v) To UBound(v)
          If i > LBound(v) Then parts = parts & ","
          parts = parts & ToJson(v(i))
        Next
        ToJson = "[" & parts & "]"
      Else
        ToJson = "?" & TypeName(v)
      End If
  End Select
End Function

Dim doc
doc = "{""name"":""Caf\u00e9 \u201cquoted\u201d"",""id"":42,""price"":-12.5," & _
      """ratio"":1.5e-3,""big"":12345678901,""tags"":[""a"",""b\\c"",""line\nbreak""]," & _
      """nested"":{""ok"":true,""none"":null,""empty"":[],""list"":[{""x"":1},{""x"":2}]}}"

Dim p, o
Set p = New JsonParser
Set o = p.Parse(doc)
Echo o("name") & "|" & Len(o("name")) & "|" & AscW(Mid(o("name"), 4, 1)) & "|" & Hex(AscW(Right(o("name"), 1)))
' expect: Café “quoted”|13|233|201D
Echo TypeName(o("id")) & " " & TypeName(o("price")) & " " & o("price") * 2 & " " & (o("ratio") = 0.0015) & " " & TypeName(o("big")) & " " & (o("big") = 12345678901)
' expect: Long Double -25 True Double True
Echo UBound(o("tags")) & " " & o("tags")(1) & " " & InStr(o("tags")(2), vbLf)
' expect: 2 b\c 5
Echo TypeName(o("nested")) & " " & o("nested")("ok") & " " & IsNull(o("nested")("none")) & " " & UBound(o("nested")("empty")) & " " & o("nested")("list")(1)("x")
' expect: Dictionary True True -1 2
With o("nested")
  .Item("count") = o("nested")("list")(0)("x") + .Item("list")(1).Item("x")
  Echo .Count & " " & .Item("count")
End With
' expect: 5 3
Dim back
o("nested").Remove "count"
back = ToJson(o)
Echo back
' expect: {"name":"Caf\u00e9 \u201cquoted\u201d","id":42,"price":-12.5,"ratio":0.0015,"big":12345678901,"tags":["a","b\\c","line\nbreak"],"nested":{"ok":true,"none":null,"empty":[],"list":[{"x":1},{"x":2}]}}
Echo (ToJson(p.Parse(back)) = back)
' expect: True

On Error Resume Next
Set o = p.Parse("{""a"":1 ""b"":2}")
Echo Err.Number & " " & Err.Source & ": " & Err.Description
' expect: 1002 JsonParser: expected } at 8
Err.Clear
o = p.Parse("[1,2,]")
Echo Err.Number & ": " & Err.Description
' expect: 1003: unexpected ] at 6

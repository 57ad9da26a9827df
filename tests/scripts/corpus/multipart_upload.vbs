' A multipart/form-data parser of the kind pure-script upload pages carry:
' the body is a byte string (ChrB/MidB/InStrB/AscB/LenB), parts are found by
' their boundary, headers are turned to text byte by byte, file contents
' stay bytes.
Function ToBytes(s)
  Dim i, b
  For i = 1 To Len(s) : b = b & ChrB(Asc(Mid(s, i, 1))) : Next
  ToBytes = b
End Function
Function ToText(b)
  Dim i, s
  For i = 1 To LenB(b) : s = s & Chr(AscB(MidB(b, i, 1))) : Next
  ToText = s
End Function

Class FormPart
  Public Name, FileName, ContentType, Data
  Public Property Get IsFile() : IsFile = (FileName <> "") : End Property
  Public Property Get Size() : Size = LenB(Data) : End Property
  Public Property Get Text() : Text = ToText(Data) : End Property
End Class

Class MultipartParser
  Private mParts
  Private Sub Class_Initialize() : Set mParts = CreateObject("Scripting.Dictionary") : End Sub
  Public Property Get Parts() : Set Parts = mParts : End Property
  Public Default Property Get Item(name) : Set Item = mParts(name) : End Property

  Private Function HeaderValue(headers, key)
    Dim re, ms
    Set re = New RegExp
    re.IgnoreCase = True
    re.Pattern = key & "=""([^""]*)"""
    Set ms = re.Execute(headers)
    If ms.Count > 0 Then HeaderValue = ms(0).SubMatches(0) Else HeaderValue = ""
  End Function

  Public Sub Parse(body, boundary)
    Dim sep, crlf2, pos, nextPos, headEnd, headers, part, p
    sep = ToBytes("--" & boundary)
    crlf2 = ChrB(13) & ChrB(10) & ChrB(13) & ChrB(10)
    pos = InStrB(1, body, sep)
    Do While pos > 0
      pos = pos + LenB(sep)
      If MidB(body, pos, 2) = ChrB(45) & ChrB(45) Then Exit Do   ' "--" closes
      pos = pos + 2                                             ' CRLF
      headEnd = InStrB(pos, body, crlf2)
      headers = ToText(MidB(body, pos, headEnd - pos))
      nextPos = InStrB(headEnd + 4, body, sep)
      Set part = New FormPart
      With part
        .Name = HeaderValue(headers, "name")
        .FileName = HeaderValue(headers, "filename")
        p = InStr(1, headers, "Content-Type:", vbTextCompare)
        If p > 0 Then .ContentType = Trim(Mid(headers, p + 13)) Else .ContentType = "text/plain"
        .Data = MidB(body, headEnd + 4, nextPos - (headEnd + 4) - 2)   ' less the CRLF
      End With
      Set mParts(part.Name) = part
      pos = nextPos
    Loop
  End Sub
End Class

Dim nl : nl = vbCrLf
Dim bodyText
bodyText = "--XyZ" & nl & _
  "Content-Disposition: form-data; name=""title""" & nl & nl & _
  "Hello upload" & nl & _
  "--XyZ" & nl & _
  "Content-Disposition: form-data; name=""file""; filename=""a b.bin""" & nl & _
  "Content-Type: application/octet-stream" & nl & nl & _
  "@@BIN@@" & nl & _
  "--XyZ" & nl & _
  "Content-Disposition: form-data; name=""empty""" & nl & nl & _
  "" & nl & _
  "--XyZ--" & nl

' the file content: every byte value, CR LF and a fake boundary prefix among them
Dim binary, k
For k = 0 To 255 : binary = binary & ChrB(k) : Next
binary = binary & ChrB(13) & ChrB(10) & ToBytes("--Xy") & ChrB(0)
Dim at : at = InStr(bodyText, "@@BIN@@")
Dim body : body = ToBytes(Left(bodyText, at - 1)) & binary & ToBytes(Mid(bodyText, at + 7))
Echo LenB(body) & " " & Len(body) & " " & LenB(binary) & " " & TypeName(body)
' expect: 514 257 263 String

Dim parser : Set parser = New MultipartParser
parser.Parse body, "XyZ"
Echo parser.Parts.Count & " " & Join(parser.Parts.Keys, ",")
' expect: 3 title,file,empty
Echo "[" & parser("title").Text & "] " & parser("title").IsFile & " " & parser("title").ContentType
' expect: [Hello upload] False text/plain
With parser("file")
  Echo .FileName & " " & .ContentType & " " & .Size & " " & (.Data = binary) & " " & AscB(MidB(.Data, 256, 1)) & " " & AscB(RightB(.Data, 1)) & " " & InStrB(.Data, ChrB(255))
End With
' expect: a b.bin application/octet-stream 263 True 255 0 256
Echo "[" & parser("empty").Text & "] " & parser("empty").Size
' expect: [] 0
Dim bad
On Error Resume Next
Set bad = parser("nope")
Echo Err.Number
' expect: 424

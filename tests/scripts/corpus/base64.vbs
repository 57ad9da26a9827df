' Base64 encode/decode in script (Mid, Asc, Chr, InStr), checked against the
' RFC 4648 section 10 vectors and a round trip over all byte values.
Const B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

Function Base64Encode(ByVal s)
  Dim i, n, b1, b2, b3, out, chunk
  n = Len(s)
  For i = 1 To n Step 3
    b1 = Asc(Mid(s, i, 1))
    If i + 1 <= n Then b2 = Asc(Mid(s, i + 1, 1)) Else b2 = -1
    If i + 2 <= n Then b3 = Asc(Mid(s, i + 2, 1)) Else b3 = -1
    chunk = Mid(B64, (b1 \ 4) + 1, 1)
    If b2 < 0 Then
      chunk = chunk & Mid(B64, ((b1 And 3) * 16) + 1, 1) & "=="
    Else
      chunk = chunk & Mid(B64, ((b1 And 3) * 16 + b2 \ 16) + 1, 1)
      If b3 < 0 Then
        chunk = chunk & Mid(B64, ((b2 And 15) * 4) + 1, 1) & "="
      Else
        chunk = chunk & Mid(B64, ((b2 And 15) * 4 + b3 \ 64) + 1, 1) & Mid(B64, (b3 And 63) + 1, 1)
      End If
    End If
    out = out & chunk
  Next
  Base64Encode = out
End Function

Function Base64Decode(ByVal s)
  Dim i, c, v, bits, nbits, out
  s = Replace(Replace(Replace(s, vbCrLf, ""), vbLf, ""), " ", "")
  bits = 0 : nbits = 0
  For i = 1 To Len(s)
    c = Mid(s, i, 1)
    If c = "=" Then Exit For
    v = InStr(1, B64, c, vbBinaryCompare) - 1
    If v < 0 Then Err.Raise 5, "Base64Decode", "bad character " & c
    bits = bits * 64 + v : nbits = nbits + 6
    If nbits >= 8 Then
      nbits = nbits - 8
      out = out & Chr(bits \ (2 ^ nbits))
      bits = bits Mod (2 ^ nbits)
    End If
  Next
  Base64Decode = out
End Function

Dim vectors, v
vectors = Array("", "f", "fo", "foo", "foob", "fooba", "foobar")
For Each v In vectors
  Echo "[" & v & "] -> [" & Base64Encode(v) & "] -> [" & Base64Decode(Base64Encode(v)) & "]"
Next
' expect: [] -> [] -> []
' expect: [f] -> [Zg==] -> [f]
' expect: [fo] -> [Zm8=] -> [fo]
' expect: [foo] -> [Zm9v] -> [foo]
' expect: [foob] -> [Zm9vYg==] -> [foob]
' expect: [fooba] -> [Zm9vYmE=] -> [fooba]
' expect: [foobar] -> [Zm9vYmFy] -> [foobar]

' case matters in the alphabet: a text compare would find "a" at "A"
Echo Base64Decode("YWJj") & " " & Base64Decode("QUJD") & " " & Base64Decode("Zm9v" & vbCrLf & "YmFy")
' expect: abc ABC foobar

Dim all, k, enc, dec, same
For k = 0 To 255 : all = all & Chr(k) : Next
enc = Base64Encode(all)
dec = Base64Decode(enc)
same = (StrComp(all, dec, vbBinaryCompare) = 0)
Echo Len(enc) & " " & Len(dec) & " " & same & " " & Left(enc, 12) & " " & Right(enc, 8)
' expect: 344 256 True AAECAwQFBgcI /P3+/w==
On Error Resume Next
dec = Base64Decode("ab$c")
Echo Err.Number & " " & Err.Source & " " & Err.Description
' expect: 5 Base64Decode bad character $

' Character codes through the code page (Windows-1250 by default), UTF-16
' codes, and the byte functions on the UTF-16 little-endian form (2 bytes per
' character).
Function Try(expr)
  On Error Resume Next
  Dim r
  r = Eval(expr)
  If Err.Number <> 0 Then
    Try = "error " & Err.Number
  ElseIf IsNull(r) Then
    Try = "Null"
  Else
    Try = TypeName(r) & ":" & r
  End If
End Function

Echo Chr(65) & Chr(138) & Chr(128) & Chr(154) & Chr(245) & " " & Asc("Š") & " " & Asc("ő") & " " & Asc("€")
' expect: AŠ€šő 138 245 128
Echo Len(Chr(0)) & " " & Asc(Chr(0)) & " " & Asc("Abc") & " " & Asc(123) & " " & TypeName(Asc("A"))
' expect: 1 0 65 49 Integer
' Every byte maps to a character and back.
ok = True
For i = 0 To 255
  If Asc(Chr(i)) <> i Then ok = False
Next
Echo ok
' expect: True
Echo Asc(ChrW(&H5B57)) & " " & Try("Chr(256)") & " " & Try("Chr(-1)") & " " & Try("Asc("""")") & " " & Try("Asc(Null)") & " " & Try("Chr(Null)")
' expect: 63 error 5 error 5 error 5 error 94 error 94

' ChrW / AscW: -32768..65535; AscW gives an Integer, negative from &H8000.
Echo ChrW(8364) & ChrW(&H150) & " " & AscW("€") & " " & AscW(ChrW(65535)) & " " & AscW(ChrW(-1)) & " " & AscW(ChrW(&H8000))
' expect: €Ő 8364 -1 -1 -32768
Echo Try("ChrW(65536)") & " " & Try("ChrW(-32769)") & " " & Try("AscW("""")") & " " & TypeName(AscW("a"))
' expect: error 5 error 5 error 5 Integer

' ChrB / AscB use the same code page; AscB of a character outside it gives
' its low byte. (ChrB's one-byte string is shown alone: joined to other text
' its byte would pair with theirs.)
Echo ChrB(138)
' expect: Š
Echo AscB(ChrB(138)) & " " & AscB("Š") & " " & AscB(ChrW(&H5B57)) & " " & AscB(ChrB(200))
' expect: 138 138 87 200

' Byte functions.
Echo LenB("abc") & " " & Try("LenB(Null)") & " " & LenB("") & " " & LenB(12)
' expect: 6 Null 0 4
Echo LeftB("abcd", 4) & "|" & RightB("abcd", 2) & "|" & MidB("abcd", 3, 4) & "|" & MidB("abcd", 5) & "|" & RightB("ab", 10)
' expect: ab|d|bc|cd|ab
' An odd byte count keeps the half character as a character of its own.
Echo AscW(LeftB("ab", 1)) & " " & AscW(MidB(ChrW(&H4142), 2, 1)) & " " & Len(LeftB("abc", 3))
' expect: 97 65 2
Echo InStrB("abcb", "b") & " " & InStrB(4, "abcb", "b") & " " & InStrB("abc", "x") & " " & InStrB(1, "aBc", "b", 1) & " " & Try("InStrB(Null, ""x"")")
' expect: 3 7 0 3 Null
Echo Try("MidB(""abc"", 0)") & " " & Try("LeftB(""abc"", -1)") & " " & Try("LeftB(Null, 1)")
' expect: error 5 error 5 Null

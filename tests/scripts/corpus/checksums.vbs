' CRC-32 with a table of Longs, Adler-32 with Mod, RC4 over a byte array
' (the cipher classic pages used for cookies), and the Long/Integer rules
' they depend on: And with a negative operand, \ on a masked value, Integer
' results widening to Long.
Dim CrcTable(255)
Sub BuildCrcTable()
  Dim n, c, k
  For n = 0 To 255
    c = n
    For k = 1 To 8
      If c And 1 Then
        ' logical shift right of a possibly negative Long: mask off the
        ' sign first, then put its bit back one place lower
        c = (((c And &H7FFFFFFE) \ 2) Or (((c And &H80000000) <> 0) And &H40000000)) Xor &HEDB88320
      Else
        c = ((c And &H7FFFFFFE) \ 2) Or (((c And &H80000000) <> 0) And &H40000000)
      End If
    Next
    CrcTable(n) = c
  Next
End Sub
BuildCrcTable

Function Crc32(s)
  Dim crc, i, idx, shifted
  crc = &HFFFFFFFF
  For i = 1 To Len(s)
    idx = (crc Xor Asc(Mid(s, i, 1))) And &HFF
    shifted = ((crc And &H7FFFFF00) \ &H100) Or (((crc And &H80000000) <> 0) And &H800000)
    crc = CrcTable(idx) Xor shifted
  Next
  Crc32 = Not crc
End Function

Function Adler32(s)
  Dim a, b, i
  a = 1 : b = 0
  For i = 1 To Len(s)
    a = (a + Asc(Mid(s, i, 1))) Mod 65521
    b = (b + a) Mod 65521
  Next
  ' b * 65536 overflows a Long for b >= 32768: build the Long from halves
  If b >= 32768 Then Adler32 = ((b - 32768) * 65536 + a) Or &H80000000 Else Adler32 = b * 65536 + a
End Function

Function Rc4(key, text)
  Dim S(255), i, j, t, k, out, kl
  kl = Len(key)
  For i = 0 To 255 : S(i) = i : Next
  j = 0
  For i = 0 To 255
    j = (j + S(i) + Asc(Mid(key, (i Mod kl) + 1, 1))) Mod 256
    t = S(i) : S(i) = S(j) : S(j) = t
  Next
  i = 0 : j = 0
  For k = 1 To Len(text)
    i = (i + 1) Mod 256
    j = (j + S(i)) Mod 256
    t = S(i) : S(i) = S(j) : S(j) = t
    out = out & Chr(Asc(Mid(text, k, 1)) Xor S((S(i) + S(j)) Mod 256))
  Next
  Rc4 = out
End Function

Function ToHex(s)
  Dim i : For i = 1 To Len(s) : ToHex = ToHex & Right("0" & Hex(Asc(Mid(s, i, 1))), 2) : Next
End Function

Echo Hex(CrcTable(1)) & " " & Hex(CrcTable(128)) & " " & Hex(CrcTable(255))
' expect: 77073096 EDB88320 2D02EF8D
Echo Hex(Crc32("123456789")) & " " & Hex(Crc32("")) & " " & Hex(Crc32("The quick brown fox jumps over the lazy dog"))
' expect: CBF43926 0 414FA339
Echo Hex(Adler32("Wikipedia")) & " " & Hex(Adler32("abc")) & " " & Adler32("")
' expect: 11E60398 24D0127 1
Dim long1 : long1 = String(1000, "z")
Echo Hex(Adler32(long1))
' expect: F1FDDCA0
Echo ToHex(Rc4("Key", "Plaintext")) & " " & ToHex(Rc4("Wiki", "pedia")) & " " & ToHex(Rc4("Secret", "Attack at dawn"))
' expect: BBF316E8D940AF0AD3 1021BF0420 45A01F645FC35B383552544B9BF5
Echo Rc4("Secret", Rc4("Secret", "round trip")) 
' expect: round trip

' the operator rules underneath
Echo TypeName(&HFF And 1) & " " & TypeName(&H7FFF + 1) & " " & (&H7FFF + 1) & " " & TypeName(32767 * 2) & " " & TypeName(2147483647 + 1)
' expect: Integer Long 32768 Long Double
Echo (-1 And &HFF) & " " & (&HFFFF And &HFFFF&) & " " & Hex(-2 \ 2) & " " & (-7 \ 2) & " " & (-7 Mod 3) & " " & (7.6 \ 2) & " " & (2.5 \ 1)
' expect: 255 65535 FFFF -3 -1 4 2
Echo Hex(True And &H40000000) & " " & (False Or 5) & " " & TypeName(True And 1) & " " & TypeName(CByte(200) And CByte(15)) & " " & (CByte(200) Xor 255)
' expect: 40000000 5 Integer Byte 55

' SHA-1 and SHA-256 of strings in pure script. This one does its 32-bit
' arithmetic in Doubles (words as unsigned values 0..2^32-1) and goes back to
' Longs for the bit operations: the other common way such helpers are written.
Const TWO32 = 4294967296

' unsigned Double -> signed Long with the same 32 bits
Function ToLong(d)
  If d >= 2147483648 Then ToLong = CLng(d - TWO32) Else ToLong = CLng(d)
End Function
' signed Long -> unsigned Double
Function ToU(l)
  If l < 0 Then ToU = CDbl(l) + TWO32 Else ToU = CDbl(l)
End Function

Function AddW(a, b)
  Dim s : s = ToU(a) + ToU(b)
  If s >= TWO32 Then s = s - TWO32
  AddW = ToLong(s)
End Function

Function Add5(a, b, c, d, e)
  Add5 = AddW(AddW(AddW(a, b), AddW(c, d)), e)
End Function

Dim Pow2(31)
Sub InitPow()
  Dim i : Pow2(0) = 1
  For i = 1 To 31 : Pow2(i) = Pow2(i - 1) * 2 : Next
End Sub
InitPow

' logical shifts by division and multiplication of the unsigned value
Function Shr(l, n)
  If n = 0 Then Shr = l : Exit Function
  Shr = ToLong(Fix(ToU(l) / Pow2(n)))
End Function
Function Shl(l, n)
  Dim u
  If n = 0 Then Shl = l : Exit Function
  u = ToU(l And (Pow2(32 - n) - 1))   ' bits that survive
  Shl = ToLong(u * Pow2(n))
End Function
Function Rotl(l, n) : Rotl = Shl(l, n) Or Shr(l, 32 - n) : End Function
Function Rotr(l, n) : Rotr = Shr(l, n) Or Shl(l, 32 - n) : End Function

Function HexW(l) : HexW = LCase(Right("0000000" & Hex(l), 8)) : End Function

' message -> array of big-endian words, padded
Function Pad(s)
  Dim n, words, w(), i, b
  n = Len(s)
  words = ((n + 8) \ 64 + 1) * 16
  ReDim w(words - 1)
  For i = 0 To words - 1 : w(i) = 0 : Next
  For i = 0 To n - 1
    b = AscB(Mid(s, i + 1, 1)) And &HFF
    w(i \ 4) = w(i \ 4) Or Shl(b, 24 - (i Mod 4) * 8)
  Next
  w(n \ 4) = w(n \ 4) Or Shl(&H80&, 24 - (n Mod 4) * 8)
  w(words - 1) = ToLong(CDbl(n) * 8)
  Pad = w
End Function

Function SHA1(s)
  Dim w, blk, t, a, b, c, d, e, f, k, tmp, x(79)
  Dim h0, h1, h2, h3, h4
  h0 = &H67452301 : h1 = &HEFCDAB89 : h2 = &H98BADCFE : h3 = &H10325476 : h4 = &HC3D2E1F0
  w = Pad(s)
  For blk = 0 To UBound(w) Step 16
    For t = 0 To 15 : x(t) = w(blk + t) : Next
    For t = 16 To 79 : x(t) = Rotl(x(t - 3) Xor x(t - 8) Xor x(t - 14) Xor x(t - 16), 1) : Next
    a = h0 : b = h1 : c = h2 : d = h3 : e = h4
    For t = 0 To 79
      Select Case True
        Case t < 20 : f = (b And c) Or ((Not b) And d) : k = &H5A827999
        Case t < 40 : f = b Xor c Xor d : k = &H6ED9EBA1
        Case t < 60 : f = (b And c) Or (b And d) Or (c And d) : k = &H8F1BBCDC
        Case Else : f = b Xor c Xor d : k = &HCA62C1D6
      End Select
      tmp = Add5(Rotl(a, 5), f, e, k, x(t))
      e = d : d = c : c = Rotl(b, 30) : b = a : a = tmp
    Next
    h0 = AddW(h0, a) : h1 = AddW(h1, b) : h2 = AddW(h2, c) : h3 = AddW(h3, d) : h4 = AddW(h4, e)
  Next
  SHA1 = HexW(h0) & HexW(h1) & HexW(h2) & HexW(h3) & HexW(h4)
End Function

Dim K256
K256 = Array( _
  &H428A2F98, &H71374491, &HB5C0FBCF, &HE9B5DBA5, &H3956C25B, &H59F111F1, &H923F82A4, &HAB1C5ED5, _
  &HD807AA98, &H12835B01, &H243185BE, &H550C7DC3, &H72BE5D74, &H80DEB1FE, &H9BDC06A7, &HC19BF174, _
  &HE49B69C1, &HEFBE4786, &H0FC19DC6, &H240CA1CC, &H2DE92C6F, &H4A7484AA, &H5CB0A9DC, &H76F988DA, _
  &H983E5152, &HA831C66D, &HB00327C8, &HBF597FC7, &HC6E00BF3, &HD5A79147, &H06CA6351, &H14292967, _
  &H27B70A85, &H2E1B2138, &H4D2C6DFC, &H53380D13, &H650A7354, &H766A0ABB, &H81C2C92E, &H92722C85, _
  &HA2BFE8A1, &HA81A664B, &HC24B8B70, &HC76C51A3, &HD192E819, &HD6990624, &HF40E3585, &H106AA070, _
  &H19A4C116, &H1E376C08, &H2748774C, &H34B0BCB5, &H391C0CB3, &H4ED8AA4A, &H5B9CCA4F, &H682E6FF3, _
  &H748F82EE, &H78A5636F, &H84C87814, &H8CC70208, &H90BEFFFA, &HA4506CEB, &HBEF9A3F7, &HC67178F2)

Function SHA256(s)
  Dim w, blk, t, x(63), hh(7), v(7), s0, s1, ch, maj, t1, t2
  hh(0) = &H6A09E667 : hh(1) = &HBB67AE85 : hh(2) = &H3C6EF372 : hh(3) = &HA54FF53A
  hh(4) = &H510E527F : hh(5) = &H9B05688C : hh(6) = &H1F83D9AB : hh(7) = &H5BE0CD19
  w = Pad(s)
  For blk = 0 To UBound(w) Step 16
    For t = 0 To 15 : x(t) = w(blk + t) : Next
    For t = 16 To 63
      s0 = Rotr(x(t - 15), 7) Xor Rotr(x(t - 15), 18) Xor Shr(x(t - 15), 3)
      s1 = Rotr(x(t - 2), 17) Xor Rotr(x(t - 2), 19) Xor Shr(x(t - 2), 10)
      x(t) = AddW(AddW(x(t - 16), s0), AddW(x(t - 7), s1))
    Next
    For t = 0 To 7 : v(t) = hh(t) : Next
    For t = 0 To 63
      s1 = Rotr(v(4), 6) Xor Rotr(v(4), 11) Xor Rotr(v(4), 25)
      ch = (v(4) And v(5)) Xor ((Not v(4)) And v(6))
      t1 = Add5(v(7), s1, ch, K256(t), x(t))
      s0 = Rotr(v(0), 2) Xor Rotr(v(0), 13) Xor Rotr(v(0), 22)
      maj = (v(0) And v(1)) Xor (v(0) And v(2)) Xor (v(1) And v(2))
      t2 = AddW(s0, maj)
      v(7) = v(6) : v(6) = v(5) : v(5) = v(4) : v(4) = AddW(v(3), t1)
      v(3) = v(2) : v(2) = v(1) : v(1) = v(0) : v(0) = AddW(t1, t2)
    Next
    For t = 0 To 7 : hh(t) = AddW(hh(t), v(t)) : Next
  Next
  For t = 0 To 7 : SHA256 = SHA256 & HexW(hh(t)) : Next
End Function

' FIPS 180 examples
Echo SHA1("abc")
' expect: a9993e364706816aba3e25717850c26c9cd0d89d
Echo SHA1("")
' expect: da39a3ee5e6b4b0d3255bfef95601890afd80709
Echo SHA1("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
' expect: 84983e441c3bd26ebaae4aa1f95129e5e54670f1
Echo SHA256("abc")
' expect: ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
Echo SHA256("")
' expect: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855
Echo SHA256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
' expect: 248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1

' the literal forms these helpers lean on
Echo TypeName(&H80000000) & " " & &H80000000 & " " & TypeName(&HFFFFFFFF) & " " & &HFFFFFFFF
' expect: Long -2147483648 Long -1
Echo TypeName(&HFFFF) & " " & &HFFFF & " " & TypeName(&HFFFF&) & " " & &HFFFF& & " " & &H8000& & " " & &H8000
' expect: Integer -1 Long 65535 32768 -32768
Echo (&H7FFFFFFF And &HFFFF0000) & " " & (Not &H7FFFFFFF) & " " & Hex(&H80000000 Xor &HFFFFFFFF) & " " & Hex(&HC0000000 \ 4)
' expect: 2147418112 -2147483648 7FFFFFFF F0000000

' A script packer of the kind shipped with published scripts: the source is
' turned into numbers (each character XORed with a rolling key and written
' in base 36), unpacked again with Chr and Mid, and run with ExecuteGlobal;
' the unpacked code defines a class and functions the rest of the file
' uses. A second layer builds its statements from Chr codes and StrReverse,
' the way packed one-liners are written.
Option Explicit

Const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"

Function ToBase36(ByVal n)
  Dim s
  Do
    s = Mid(DIGITS, (n Mod 36) + 1, 1) & s
    n = n \ 36
  Loop While n > 0
  ToBase36 = s
End Function

Function FromBase36(s)
  Dim i
  FromBase36 = 0
  For i = 1 To Len(s) : FromBase36 = FromBase36 * 36 + InStr(DIGITS, Mid(s, i, 1)) - 1 : Next
End Function

Function Pack(source, seed)
  Dim i, key, parts()
  ReDim parts(Len(source) - 1)
  key = seed
  For i = 1 To Len(source)
    parts(i - 1) = ToBase36(AscW(Mid(source, i, 1)) Xor key)
    key = (key * 31 + 7) Mod 251
  Next
  Pack = Join(parts, ".")
End Function

Function Unpack(packed, seed)
  Dim codes, i, key, out
  codes = Split(packed, ".")
  key = seed
  For i = 0 To UBound(codes)
    out = out & ChrW(FromBase36(codes(i)) Xor key)
    key = (key * 31 + 7) Mod 251
  Next
  Unpack = out
End Function

Dim source, packed
source = "Class Counter" & vbCrLf & _
         "  Private n" & vbCrLf & _
         "  Public Default Function Bump(by) : n = n + by : Bump = n : End Function" & vbCrLf & _
         "End Class" & vbCrLf & _
         "Function Greet(who) : Greet = ""Hello, "" & who & ""! (" & ChrW(233) & ChrW(8364) & ")"" : End Function" & vbCrLf & _
         "Dim unpackedAt : unpackedAt = ""run "" & 1 + 1"
packed = Pack(source, 97)
Echo Len(source) & " characters packed into " & (UBound(Split(packed, ".")) + 1) & " numbers, " & Len(packed) & " bytes"
Echo Left(packed, 40) & "..."
Echo "round trip: " & (Unpack(packed, 97) = source) & ", wrong key: " & (Unpack(packed, 98) = source)
ExecuteGlobal Unpack(packed, 97)
Dim tally : Set tally = New Counter
tally 5 : tally 10
Echo Greet("packer") & " " & tally(0) & " " & unpackedAt

' Statements written as character codes and reversed text.
Dim codes, i, built
codes = Array(69, 99, 104, 111, 32, 34, 99, 111, 100, 101, 115, 34)
built = ""
For i = 0 To UBound(codes) : built = built & Chr(codes(i)) : Next
Execute built
Execute StrReverse("""!"" & )""backwards""(esreveRrtS ohcE")
Execute Replace(Replace("E~ho ~hr(7*1O+9) & ~hr(8O-5) & ~hr(3*11)", "~", "C"), "O", "0")
Echo Eval(StrReverse("2 ^ 01 + 9 * 7"))
' expect: 231 characters packed into 231 numbers, 654 bytes
' expect: y.32.10.6x.2p.v.3s.3a.2w.6v.4c.5q.2f.4b....
' expect: round trip: True, wrong key: False
' expect: Hello, packer! (é€) 15 run 2
' expect: codes
' expect: backwards!
' expect: OK!
' expect: 163

' Lexical rules: case, continuation, separators, comments, literals, names.
DIM Abc : abc = 1 : ABC = ABC + 1
Echo aBc
' expect: 2
x = 1 + _
    2 + _
    3
Echo x
' expect: 6
y =_
  7
Echo y
' expect: 7
Echo "say ""hi""" ' a comment after code
' expect: say "hi"
z = 5 : Rem a Rem comment after a colon
Echo z
' expect: 5
REM a whole-line Rem comment
Echo &HFF
' expect: 255
Echo &hff
' expect: 255
Echo &HFFFF
' expect: -1
Echo &H8000
' expect: -32768
Echo &HFFFFFFFF
' expect: -1
Echo &HE18F4994
' expect: -510703212
Echo &HFFFF&
' expect: 65535
Echo &O17
' expect: 15
Echo &H0000000000FF
' expect: 255
Echo 32767 & " " & TypeName(32767) & " " & TypeName(32768) & " " & TypeName(3000000000)
' expect: 32767 Integer Long Double
Echo TypeName(&HFFFF) & " " & TypeName(&H8000) & " " & TypeName(&H10000)
' expect: Integer Long Long
Echo 1.5 & " " & .5 & " " & 1E3 & " " & 2.5e-3
' expect: 1.5 0.5 1000 0.0025
Echo TypeName(1.5)
' expect: Double
[my var] = 10
Echo [my var] + 1
' expect: 11
[Dim] = "reserved word as a bracketed name"
Echo [Dim]
' expect: reserved word as a bracketed name
Echo #1/2/2003# = DateSerialCheck()
Function DateSerialCheck()
  DateSerialCheck = #January 2, 2003#
End Function
' expect: True
Echo TypeName(#20:30#)
' expect: Date
Echo True & " " & False & " " & IsNull(Null) & " " & IsEmpty(Empty)
' expect: True False True True
a = 1 : b = 2 : c = a + b : Echo c
' expect: 3
Echo (5 >< 4) & " " & (3 =< 3) & " " & (4 => 5)
' expect: True True False

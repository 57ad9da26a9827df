' For counters that a call in the body can see: stepping past the Integer
' and Long ranges promotes the counter (Integer to Long, Long to Double), and
' a counter replaced through a ByRef parameter by a Double, a string or a
' Byte goes on from the new value with the subtype the addition gives.
Dim seen
Sub Note(v)
  seen = seen & v & ":" & TypeName(v) & " "
End Sub
Sub SetTo(ByRef v, x)
  v = x
End Sub
Function Span(first, last)
  Dim k
  seen = ""
  For k = first To last
    Note k
  Next
  Span = RTrim(seen) & " | " & k & ":" & TypeName(k)
End Function
Echo Span(32766, 32768)
Echo Span(CLng(32766), 32767)
Echo Span(2147483646, 2147483647)
Echo Span(-32767, -32769)
Echo Span(-2, 0)
Function Replaced(replacement)
  Dim k
  seen = ""
  For k = 1 To 6
    Note k
    If k = 2 Then SetTo k, replacement
  Next
  Replaced = RTrim(seen) & " | " & k & ":" & TypeName(k)
End Function
Echo Replaced(3.5)
Echo Replaced("4")
Echo Replaced(CByte(4))
Echo Replaced(CCur(4.5))
' the same outside procedures
Dim i
seen = ""
For i = 32766 To 32767
  Note i
Next
Echo RTrim(seen) & " | " & i & ":" & TypeName(i)
seen = ""
For i = 1 To 6
  Note i
  If i = 2 Then SetTo i, 4.5
Next
Echo RTrim(seen) & " | " & i & ":" & TypeName(i)
' expect: 32766:Integer 32767:Integer 32768:Long | 32769:Long
' expect: 32766:Long 32767:Long | 32768:Long
' expect: 2147483646:Long 2147483647:Long | 2147483648:Double
' expect:  | -32767:Integer
' expect: -2:Integer -1:Integer 0:Integer | 1:Integer
' expect: 1:Integer 2:Integer 4.5:Double 5.5:Double | 6.5:Double
' expect: 1:Integer 2:Integer 5:Double 6:Double | 7:Double
' expect: 1:Integer 2:Integer 5:Integer 6:Integer | 7:Integer
' expect: 1:Integer 2:Integer 5.5:Currency | 6.5:Currency
' expect: 32766:Integer 32767:Integer | 32768:Long
' expect: 1:Integer 2:Integer 5.5:Double | 6.5:Double

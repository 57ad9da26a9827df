' A line built with s = s & ... where the pieces call built-in functions:
' the built-ins see the value before the append, a failing one leaves the
' variable as it was, and it works alike for globals, locals and class
' fields.
Dim s, i
s = ""
For i = 1 To 300 : s = s & "ab" & Chr(13) & LCase("C") : Next
Echo Len(s) & " " & (s = Replace(Space(300), " ", "ab" & vbCr & "c"))
' expect: 1200 True
s = "xyz"
s = s & Len(s) & Right(s, 1) & UCase(Left(s, 1)) & Mid(s, 2, 1)
Echo s
' expect: xyz3zXy
s = "keep"
On Error Resume Next
s = s & "x" & Chr(-1)
Echo s & " " & Err.Number
Err.Clear
s = s & CStr(Empty) & CLng("nope")
Echo s & " " & Err.Number
On Error GoTo 0
' expect: keep 5
' expect: keep 13

Class Named
  Public Default Property Get Title() : Title = "named" : End Property
End Class
Class Report
  Private text
  Public Function Build(n)
    Dim line, k
    line = ""
    For k = 1 To n : line = line & Hex(k * 255) & vbTab : text = text & String(k, "*") & Len(text) & " " : Next
    Build = line & "| " & text
  End Function
End Class
Dim r : Set r = New Report
Echo r.Build(3)
' expect: FF	1FE	2FD	| *0 **3 ***7 
Dim o : Set o = New Named
s = "<" : s = s & UCase(o) & ">" & TypeName(o)
Echo s
' expect: <NAMED>Named

' A function's result built the same way, with its own value as a piece;
' a recursive call among the pieces sees the result as it was.
Function Numbered(n)
  Dim k
  Numbered = "<"
  For k = 1 To n : Numbered = Numbered & Len(Numbered) & Chr(44) : Next
End Function
Function Nest(n)
  Nest = "(" & n
  If n > 0 Then Nest = Nest & Nest(n - 1)
  Nest = Nest & ")"
End Function
Class Lines
  Public Property Get Text()
    Dim k
    For k = 1 To 3 : Text = Text & "p" & k & LCase("Q") : Next
  End Property
End Class
Dim page : Set page = New Lines
Echo Numbered(5) & " " & Nest(3) & " " & page.Text
' expect: <1,3,5,7,9, (3(2(1(0)))) p1qp2qp3q

' Appending never changes another variable holding the same text, and goes
' through a ByRef parameter to the caller's variable or array element.
Sub AddTo(ByRef text) : text = text & "x" & Len(text) : End Sub
Function Snapshot(n)
  Dim k, before
  Snapshot = "a" : before = Snapshot
  For k = 1 To n : Snapshot = Snapshot & UCase("b") & Len(Snapshot) : Next
  Snapshot = Snapshot & "|" & before
End Function
Dim copy, cells(1)
s = "ab" : copy = s
AddTo s : AddTo s
cells(0) = "q" : AddTo cells(0)
Echo s & " " & copy & " " & cells(0) & " " & Snapshot(3)
' expect: abx2x4 ab qx1 aB1B3B5|a

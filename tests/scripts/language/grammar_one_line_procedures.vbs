' A Sub, Function or Property header may be followed by its body on the same
' line, with no colon: "Sub S() stmt End Sub".
' include: grammar_try.vbi

Sub Hi() Echo "one-line sub" End Sub
Function Answer() Answer = 42 End Function
Hi
Echo Answer()
' expect: one-line sub
' expect: 42

Sub Bare Echo "no parentheses" End Sub
Function Add(a, b) Add = a + b End Function
Sub Bump(ByRef x) x = x + 1 : x = x * 10 End Sub
Bare
' expect: no parentheses
Dim n : n = 1 : Bump n
Echo Add(2, 3) & " " & n
' expect: 5 20
' The body may go on over more lines after a first statement on the header's.
Function Squares(count) Dim i, s
  For i = 1 To count : s = s & i * i & " " : Next
  Squares = s End Function
Echo Squares(4)
' expect: 1 4 9 16 
Sub Guard(v) If IsEmpty(v) Then Exit Sub
  Echo "given " & v
End Sub
Guard Empty : Guard 3
' expect: given 3

Class Counter
  Private mCount
  Private Sub Class_Initialize() mCount = 100 End Sub
  Public Sub Add(v) mCount = mCount + v End Sub
  Private Function Twice(v) Twice = v * 2 End Function
  Public Function Doubled() Doubled = Twice(mCount) End Function
  Public Property Get Count() Count = mCount End Property
  Public Property Let Count(v) mCount = v End Property
  Public Property Set Source(o) mCount = o.Count End Property
  Public Default Function Text() Text = "count " & mCount End Function
End Class
Dim c, d : Set c = New Counter : Set d = New Counter
c.Add 5
Echo c.Count & " " & c.Doubled() & " " & c
' expect: 105 210 count 105
c.Count = 7 : Set d.Source = c
Echo d.Count
' expect: 7

' Still errors: the wrong End, an Exit of another kind, a bad header.
Echo Compile("Sub S1() x = 1 End Function") & " " & Compile("Function F1() Exit Sub End Function") & " " & Compile("Sub S2(a b) End Sub")
' expect: 1016 1039 1006
Echo Compile("Sub S3() Sub S4() End Sub End Sub") & " " & Compile("Function F2() Dim Sub End Function") & " " & Compile("Sub S5() x = 1")
' expect: 1024 1010 1014
' A result or parameter type is still the end of statement it always was.
Echo Compile("Function F3() As String" & vbCrLf & "End Function") & " " & Compile("Sub S6(x As Integer)" & vbCrLf & "End Sub") & " " & Compile("Dim d As Long")
' expect: 1025 1025 1025
' A Class header keeps its own line.
Echo Compile("Class C1 Public v End Class")
' expect: 1025

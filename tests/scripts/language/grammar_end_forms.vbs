' An "End ..." ends the statement before it on the same line: no colon or
' line break is needed, and several may follow one another.
' include: grammar_try.vbi

Dim x
If x Then
  x = 2
Else x = 3 End If
Echo x
' expect: 3
Function Twice(v)
  Twice = v * 2 End Function
Echo Twice(4)
' expect: 8
Class Box
  Public v End Class
Class Holder
  Public Default Property Get P
    P = 7 End Property End Class
Dim b : Set b = New Box : b.v = 5 : Echo b.v
' expect: 5
Dim h : Set h = New Holder : Echo h.P
' expect: 7

' After each kind of statement, for each block it can close.
Dim trail
Sub Note(s) : trail = trail & s & " " End Sub
Sub NoArgs : Note "noargs" End Sub
Sub Closers(c)
  Dim a, o
  If c Then
    Note "then" End If
  If c Then
    Note "x"
  ElseIf Not c Then Note "elseif" End If
  Select Case c
    Case True
      Note "case" End Select
  With New Box
    .v = "with" End With
  For a = 1 To 1
    If a Then Note "for" End If
  Next
  Set o = Nothing End Sub
Closers True
Closers False
Echo trail
' expect: then x case for elseif for 
Sub Statements(n)
  If n = 1 Then
    Dim a1 End If
  If n = 2 Then
    ReDim arr(2) : arr(2) = "redim" : Note arr(2) End If
  If n = 3 Then
    NoArgs End If
  If n = 4 Then
    Note "four" : Exit Sub End If
  Note "end" End Sub
trail = ""
Statements 1 : Statements 2 : Statements 3 : Statements 4
Echo trail
' expect: end redim end noargs end four 
Function Early(n)
  Early = "early" : If n Then Exit Function End If
  Early = "late" End Function
Echo Early(True) & " " & Early(False)
' expect: early late
Class Props
  Private mItems
  Public Property Let Item(v)
    mItems = v End Property
  Public Property Set Obj(v)
    Set mItems = v End Property
  Public Property Get Item
    If IsObject(mItems) Then Item = "object" Else Item = mItems End If End Property
End Class
Dim p : Set p = New Props
p.Item = "let" : Echo p.Item
' expect: let
Set p.Obj = New Box : Echo p.Item
' expect: object

' The end of a loop or block may be followed by the End of what holds it.
Sub Countdown(n)
  Do While n > 0 : trail = trail & n : n = n - 1
  Loop End Sub
Function Digits()
  Dim i : For i = 1 To 3 : Digits = Digits & i
  Next End Function
Sub Grow(ByRef n)
  While n < 3 : n = n + 1
  Wend End Sub
Sub Kinds(v)
  Select Case v
    Case 1 trail = trail & "one"
  End Select End Sub
trail = "" : Countdown 3 : Kinds 1
Dim g : g = 0 : Grow g
Echo trail & " " & Digits() & " " & g
' expect: 321one 123 3

' An End that closes nothing open, or the wrong block, is still an error.
Echo Compile("Sub S1" & vbCrLf & "x = 1 End Function") & " " & Compile("Function F1" & vbCrLf & "x = 1 End Sub")
' expect: 1016 1015
Echo Compile("If 1 Then" & vbCrLf & "x = 1 End Sub") & " " & Compile("x = 1 End If") & " " & Compile("x = 1 End")
' expect: 1012 1024 1024
Echo Compile("Class C1" & vbCrLf & "Public v End Sub") & " " & Compile("Sub S2" & vbCrLf & "x = 1 End Property")
' expect: 1024 1016
' Loop, Next and Wend still need a separator before them.
Echo Compile("Do" & vbCrLf & "x = 1 Loop") & " " & Compile("For i = 1 To 2" & vbCrLf & "x = 1 Next") & " " & Compile("While x" & vbCrLf & "x = 1 Wend")
' expect: 1025 1025 1025

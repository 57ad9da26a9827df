' For loops inside procedures: exits from the loop, from inner blocks and
' from nested loops, counters changed by the body or passed by reference,
' bounds of other subtypes, calls in the bounds and in the body, and locals
' fresh after a procedure left from inside a loop.
Dim trail
Function Note(v)
  trail = trail & v & ";"
  Note = v
End Function
Function Fresh()
  Dim a, b, c
  Fresh = TypeName(a) & TypeName(b) & TypeName(c)
  a = 1 : b = "x" : c = 2.5
End Function

Function Sums()
  Dim i, s, down, frac
  For i = 1 To 10
    s = s + i
  Next
  For i = 10 To 1 Step -3
    down = down & i & ","
  Next
  For i = 0 To 1 Step 0.25
    frac = frac & i & ","
  Next
  Sums = s & " " & down & " " & frac & " " & i
End Function
Echo Sums()
' expect: 55 10,7,4,1, 0,0.25,0.5,0.75,1, 1.25

Function Exits()
  Dim i, j, r
  For i = 1 To 10
    If i = 3 Then Exit For
  Next
  r = i
  For i = 1 To 10
    Select Case i
      Case 4
        Exit For
    End Select
  Next
  r = r & " " & i
  For i = 1 To 3
    For j = 1 To 3
      If j = 2 Then Exit For
      r = r & " " & i & j
    Next
  Next
  For i = 1 To 5
    Exit For
  Next
  r = r & " " & i
  Do
    For j = 1 To 5
      If j = 2 Then Exit Do
    Next
  Loop
  Exits = r & " " & j
End Function
Echo Exits()
' expect: 3 4 11 21 31 1 2

Function FindAt(n)
  Dim i, j
  FindAt = "none"
  For i = 1 To 5
    For j = 1 To 5
      If i * j = n Then
        FindAt = i & "x" & j
        Exit Function
      End If
    Next
  Next
End Function
Function UseFind()
  Dim a, b, c
  a = FindAt(12)
  b = Fresh()
  c = FindAt(7)
  UseFind = a & " " & b & " " & c & " " & Fresh()
End Function
Echo UseFind()
' expect: 3x4 EmptyEmptyEmpty none EmptyEmptyEmpty

Function Counters()
  Dim i, r, n
  For i = 1 To 10
    r = r & i & ","
    i = i + 2
  Next
  r = r & " " & i
  For i = 32765 To 32768
    n = n & TypeName(i) & ","
  Next
  r = r & " " & n
  For i = 5 To 1
    r = r & "never"
  Next
  r = r & " " & i
  For i = "2" To "4"
    r = r & " " & TypeName(i) & i
  Next
  Counters = r
End Function
Echo Counters()
' expect: 1,4,7,10, 13 Integer,Integer,Integer,Long, 5 Double2 Double3 Double4

Sub CountInto(n)
  For n = 1 To 3
  Next
End Sub
Function ByRefCounter()
  Dim k
  k = 100
  CountInto k
  ByRefCounter = k
End Function
Echo ByRefCounter()
' expect: 4

Function Bounds()
  Dim i, r
  trail = ""
  For i = Note(1) To Note(3) Step Note(1)
    r = r & i
  Next
  Bounds = r & " " & trail
End Function
Echo Bounds()
' expect: 123 1;3;1;

Function Perms(n, used)
  Dim i, total
  If n = 0 Then
    Perms = 1
    Exit Function
  End If
  total = 0
  For i = 1 To 4
    If InStr(used, i) = 0 Then total = total + Perms(n - 1, used & i)
  Next
  Perms = total
End Function
Function CountPerms()
  CountPerms = Perms(4, "") & " " & Perms(2, "")
End Function
Echo CountPerms()
' expect: 24 12

Function NullBound()
  Dim i, x
  For i = 1 To x
  Next
  x = Null
  For i = 1 To x
    NullBound = "ran"
  Next
  NullBound = "after"
End Function
Sub TryNull()
  On Error Resume Next
  Dim r
  r = NullBound()
  Echo Err.Number & " " & TypeName(r) & " " & Fresh()
End Sub
TryNull
' expect: 94 Empty EmptyEmptyEmpty

' ReDim Preserve as published scripts use it: an array grown by one element
' at a time, shrunk, grown on the last of two dimensions, shared with a copy,
' a String array from Split, an array in a ByRef argument. Every element
' keeps its value and the bounds follow each ReDim.
Dim a(), i, total, ok
ReDim a(-1)
For i = 0 To 2999
  ReDim Preserve a(i)
  a(i) = i * 3
Next
total = 0 : ok = True
For i = 0 To UBound(a)
  total = total + a(i)
  If a(i) <> i * 3 Then ok = False
Next
Echo UBound(a) & " " & total & " " & ok
' expect: 2999 13495500 True

' Shrinking releases the elements cut off (their Class_Terminate runs, and
' may look at the array).
Dim seen
Class Watcher
  Public Name
  Private Sub Class_Terminate() : seen = UBound(a) : Echo "gone " & Name : End Sub
End Class
Dim w
ReDim a(3)
For i = 0 To 3 : Set w = New Watcher : w.Name = "w" & i : Set a(i) = w : Next
Set w = Nothing
ReDim Preserve a(1)
Echo a(0).Name & " " & a(1).Name & " " & UBound(a)
' expect: gone w2
' expect: gone w3
' expect: w0 w1 1
ReDim Preserve a(-1)
' expect: gone w0
' expect: gone w1
Echo "empty " & UBound(a)
' expect: empty -1

' Two dimensions: the last one grows, the first may not change.
Dim g(), r, c, line
ReDim g(2, 0)
For c = 0 To 4
  If c > 0 Then ReDim Preserve g(2, c)
  For r = 0 To 2 : g(r, c) = r & c : Next
Next
line = ""
For r = 0 To 2
  For c = 0 To 4 : line = line & g(r, c) & " " : Next
Next
Echo UBound(g, 1) & "x" & UBound(g, 2) & ": " & line
' expect: 2x4: 00 01 02 03 04 10 11 12 13 14 20 21 22 23 24 
On Error Resume Next
ReDim Preserve g(3, 4)
Echo "first dimension: " & Err.Number & ", still " & UBound(g, 1) & "x" & UBound(g, 2) : Err.Clear
ReDim Preserve g(2)
Echo "fewer dimensions: " & Err.Number & ", still " & UBound(g, 1) & "x" & UBound(g, 2) : Err.Clear
On Error GoTo 0
' expect: first dimension: 9, still 2x4
' expect: fewer dimensions: 9, still 2x4

' A copy made before the ReDim keeps its own elements and bounds.
Dim b
ReDim a(2) : a(0) = "x" : a(1) = "y" : a(2) = "z"
b = a
ReDim Preserve a(4) : a(0) = "changed" : a(4) = "new"
Echo Join(a, ",") & " | " & Join(b, ",") & " " & UBound(b)
' expect: changed,y,z,,new | x,y,z 2

' A String array (from Split) stays one: its new elements are empty Strings.
Dim s : s = Split("p q")
ReDim Preserve s(3)
Echo TypeName(s(3)) & " " & VarType(s) & " [" & Join(s, "|") & "]"
' expect: String 8200 [p|q||]

' An array in a ByRef argument grows for the caller.
Sub Append(arr, v)
  ReDim Preserve arr(UBound(arr) + 1)
  arr(UBound(arr)) = v
End Sub
Dim list : list = Array()
For i = 1 To 5 : Append list, i * i : Next
Echo Join(list, " ") & " " & UBound(list)
' expect: 1 4 9 16 25 4

' Four dimensions and more than four.
Dim four(), five()
ReDim four(2, 3, 4, 1) : four(2, 3, 4, 1) = 7
ReDim Preserve four(2, 3, 4, 2)
ReDim five(1, 2, 3, 4, 5) : five(1, 2, 3, 4, 5) = "x"
ReDim Preserve five(1, 2, 3, 4, 6)
Echo four(2, 3, 4, 1) & " " & UBound(four, 4) & " " & five(1, 2, 3, 4, 5) & " " & UBound(five, 5) & " " & UBound(five, 1)
' expect: 7 2 x 6 1

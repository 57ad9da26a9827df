' Elements of one array passed ByRef: each parameter is its own element of
' the array that was passed, also when two of them belong to the same array,
' when the whole array is passed beside them, and when the references are
' passed on. Procedures without On Error run as compact code; the same
' routines also run from code outside procedures.
Sub Swap(a, b)
  Dim t
  t = a : a = b : b = t
End Sub
Sub SwapOn(a, b)
  Swap a, b
End Sub
Sub SwapTwiceOn(a, b)
  SwapOn a, b
  SwapOn b, a
  SwapOn a, b
End Sub
Sub Append(a, b)
  a = a & "1"
  b = b & "2"
End Sub

' Global arrays: dynamic (Array) and fixed (Dim with bounds), from top-level code.
Dim v, w(2), grid(1, 1)
v = Array("x", "y", "z")
Swap v(0), v(2)
Echo Join(v, ",")
' expect: z,y,x
w(0) = 1 : w(1) = 2 : w(2) = 3
Swap w(0), w(1)
Echo w(0) & w(1) & w(2)
' expect: 213
grid(0, 0) = "a" : grid(1, 1) = "d"
Swap grid(0, 0), grid(1, 1)
Echo grid(0, 0) & grid(1, 1)
' expect: da
v = Array("x", "y", "z")
SwapOn v(0), v(1)
Echo Join(v, ",")
' expect: y,x,z
v = Array("x", "y", "z")
SwapTwiceOn v(1), v(2)
Echo Join(v, ",")
' expect: x,z,y
' The same element twice: both parameters are that element.
v = Array("x", "y", "z")
Append v(1), v(1)
Echo Join(v, ",")
' expect: x,y12,z

' Locals of a procedure (compact code): dynamic, fixed, two dimensions,
' and the caller's elements passed on by a procedure that received them.
Sub Locals()
  Dim q(3), r, m(2, 1)
  q(0) = "a" : q(3) = "d"
  Swap q(0), q(3)
  r = Array(5, 6, 7)
  Swap r(0), r(2)
  SwapOn r(0), r(1)
  m(0, 0) = 1 : m(2, 1) = 9
  Swap m(2, 1), m(0, 0)
  Echo q(0) & q(3) & " " & Join(r, "") & " " & m(0, 0) & m(2, 1)
End Sub
Locals
' expect: da 675 91
Sub PassOn(ByRef arr)
  Swap arr(0), arr(1)
End Sub
v = Array(1, 2)
PassOn v
Echo Join(v, ",")
' expect: 2,1

' An element and the whole array, ByRef: writes through either are seen
' through the other.
Sub ElementAndArray(e, arr)
  e = "E"
  Echo arr(0)
  arr(1) = "A"
  Echo e & arr(1)
End Sub
v = Array("x", "y", "z")
ElementAndArray v(0), v
Echo Join(v, ",")
' expect: E
' expect: EA
' expect: E,A,z
' The whole array ByVal beside an element: the copy is taken at the call
' and does not see the writes through the element.
Sub ElementAndCopy(e, ByVal arr)
  e = "E"
  Echo arr(0)
End Sub
v = Array("x", "y", "z")
ElementAndCopy v(0), v
Echo Join(v, ",")
' expect: x
' expect: E,y,z
' A copy made inside the call (c = v) is a separate array.
Sub CopyInside(e)
  Dim c
  c = v
  e = "changed"
  Echo c(0) & " " & v(0)
End Sub
v = Array("x", "y", "z")
CopyInside v(0)
' expect: x changed
' The variable replaced during the call: the element lives on until the call ends.
Sub Replaced(e)
  v = Empty
  e = "kept"
  Echo e & " " & IsEmpty(v)
End Sub
v = Array("x")
Replaced v(0)
' expect: kept True
' ReDim and Erase of an array whose element is passed: 10.
Sub Locked(e)
  On Error Resume Next
  ReDim v(5)
  Echo "redim " & Err.Number
  Err.Clear
  Erase v
  Echo "erase " & Err.Number
End Sub
v = Array(1, 2)
Locked v(0)
ReDim v(5)
Echo UBound(v)
' expect: redim 10
' expect: erase 10
' expect: 5

' Arrays held in class fields: public and private, fixed and dynamic.
Class Holder
  Public items
  Private fixedItems(2)
  Sub Flip
    Swap items(0), items(2)
    fixedItems(0) = 1 : fixedItems(2) = 3
    Swap fixedItems(0), fixedItems(2)
    Echo fixedItems(0) & fixedItems(1) & fixedItems(2)
  End Sub
End Class
Dim h
Set h = New Holder
h.items = Array(1, 2, 3)
h.Flip
Echo Join(h.items, ",")
' expect: 31
' expect: 3,2,1
' A member of another object is passed as a copy: the field keeps its value.
Swap h.items(0), h.items(1)
Echo Join(h.items, ",")
' expect: 3,2,1

' A sorting routine, the case that lost data.
Sub BubbleSort(arr)
  Dim i, j
  For i = UBound(arr) To 1 Step -1
    For j = 0 To i - 1
      If arr(j) > arr(j + 1) Then Swap arr(j), arr(j + 1)
    Next
  Next
End Sub
v = Array(5, 3, 9, 1, 7, 2)
BubbleSort v
Echo Join(v, " ")
' expect: 1 2 3 5 7 9
Sub SortLocal()
  Dim s(4), k
  For k = 0 To 4 : s(k) = 10 - k * 2 : Next
  BubbleSort s
  Echo Join(s, " ")
End Sub
SortLocal
' expect: 2 4 6 8 10

' Dim, ReDim, ReDim Preserve, Erase, multi-dimensional arrays, copies.
Dim a(3), m(2, 4), d()
Echo UBound(a) & " " & UBound(m, 1) & " " & UBound(m, 2)
' expect: 3 2 4
a(0) = "x" : a(3) = "z"
Echo a(0) & a(1) & a(3)
' expect: xz
m(2, 4) = 24
Echo m(2, 4)
' expect: 24
ReDim d(2)
d(2) = "last"
ReDim Preserve d(4)
Echo d(2) & " " & UBound(d)
' expect: last 4
ReDim Preserve d(1)
Echo UBound(d)
' expect: 1
ReDim d(1)
Echo IsEmpty(d(0))
' expect: True
ReDim g(1, 2)
g(1, 2) = "keep"
ReDim Preserve g(1, 5)
Echo g(1, 2) & " " & UBound(g, 2)
' expect: keep 5
n = 3
ReDim h(n * 2)
Echo UBound(h)
' expect: 6
ReDim e(-1)
Echo UBound(e)
' expect: -1
b = a
b(0) = "changed"
Echo a(0) & " " & b(0)
' expect: x changed
a(1.5) = "two"
Echo a(2)
' expect: two
a(2.5) = "banker"
Echo a(2)
' expect: banker
Erase a
Echo IsEmpty(a(0)) & " " & UBound(a)
' expect: True 3
Erase d
On Error Resume Next
x = UBound(d)
Echo Err.Number
' expect: 9
Err.Clear
ReDim a(5)
Echo Err.Number
' expect: 10
Err.Clear
ReDim Preserve g(2, 5)
Echo Err.Number
' expect: 9
Err.Clear
x = m(3, 0)
Echo Err.Number
' expect: 9
Err.Clear
x = m(1)
Echo Err.Number
' expect: 9
Err.Clear
Erase n
Echo Err.Number
' expect: 13
Err.Clear
ReDim huge(100000, 100000)
Echo Err.Number
' expect: 7
Err.Clear
ReDim arr2(2)
Sub LockedElement(el)
  On Error Resume Next
  ReDim arr2(5)
  Echo "locked " & Err.Number
  el = "written"
End Sub
LockedElement arr2(1)
Echo arr2(1) & " " & UBound(arr2)
' expect: locked 10
' expect: written 2
Dim nested(1)
nested(0) = Array(1, Array("deep", 2))
Echo nested(0)(1)(0)
' expect: deep
' Element reads by the kind of index: whole numbers in variables and
' constants, converted indexes, and out-of-range ones.
On Error Resume Next
Dim rv(3), rk, rOut
For rk = 0 To 3 : rv(rk) = rk * 10 : Next
Const rThree = 3
rk = 2
Echo rv(rk) & " " & rv(rThree) & " " & rv(1) & " " & rv(CLng(1)) & " " & rv("2") & " " & rv(1.6)
' expect: 20 30 10 10 20 20
Function ReadAt(arr, i)
  ReadAt = arr(i)
End Function
Echo ReadAt(rv, 3) & " " & ReadAt(rv, 0)
' expect: 30 0
For Each rk In Array(4, -1, 40000)
  Err.Clear
  rOut = ""
  rOut = rv(rk)
  rOut = rOut & Err.Number
  Echo rOut
Next
' expect: 9
' expect: 9
' expect: 9
Err.Clear

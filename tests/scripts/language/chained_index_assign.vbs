' a(i)(j) = v assigns into the array held in element i (Set too); an
' element that is no array is a type mismatch.
Class Thing
  Public v
End Class
Dim x : x = Array(Array("a", 0))
x(0)(1) = 5
Echo x(0)(0) & x(0)(1)
' expect: a5
Dim m(1) : m(1) = Array(1, 2, 3)
m(1)(2) = "z"
Echo Join(m(1), ",")
' expect: 1,2,z
Dim deep : deep = Array(Array(Array(1)))
deep(0)(0)(0) = 9
Echo deep(0)(0)(0)
' expect: 9
Dim grid : grid = Array(Array(0, 0), Array(0, 0))
grid(1)(0) = "r1c0" : grid(0)(1) = "r0c1"
Echo Join(grid(0), ",") & " " & Join(grid(1), ",")
' expect: 0,r0c1 r1c0,0
Dim holder : holder = Array(Array(Empty))
Set holder(0)(0) = New Thing
holder(0)(0).v = 3
Echo holder(0)(0).v
' expect: 3
' An object element takes the index through its default member.
Dim d : Set d = CreateObject("Scripting.Dictionary")
Dim od : od = Array(d)
od(0)("k") = "via default"
Echo d("k")
' expect: via default
' Arrays are values: a copy made before keeps its elements.
Dim y : y = x
x(0)(1) = 7
Echo x(0)(1) & " " & y(0)(1)
' expect: 7 5
Sub InProc
  Dim q : q = Array(Array(0, 0))
  q(0)(1) = 4
  Echo q(0)(1)
End Sub
InProc
' expect: 4
On Error Resume Next
x = Array(42)
x(0)(0) = 5 : Echo Err.Number : Err.Clear
' expect: 13
x = Array(Array(1))
x(0)(3) = 5 : Echo Err.Number : Err.Clear
' expect: 9
x(1)(0) = 5 : Echo Err.Number : Err.Clear
' expect: 9
Set x(0)(0) = 5 : Echo Err.Number
' expect: 424

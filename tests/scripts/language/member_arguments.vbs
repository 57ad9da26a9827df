' Arguments of object member calls: ByRef and ByVal passing, many
' arguments, an argument that fails part-way, and arguments whose code
' replaces the variable that holds the object being called.
Class Box
  Public Total
  Public Sub Bump(ByRef n)
    n = n + 1
  End Sub
  Public Sub Keep(ByVal n)
    n = n + 100
  End Sub
  Public Function Sum7(a, b, c, d, e, f, g)
    Sum7 = a & b & c & d & e & f & g
  End Function
  Public Property Let Cell(a, b, c, d, e, f, v)
    Total = a + b + c + d + e + f + v
  End Property
  Public Default Function Pick(i)
    Pick = "pick " & i
  End Function
End Class

Dim b, x, arr(2)
Set b = New Box
x = 1
b.Bump x
b.Bump (x)
b.Keep x
arr(1) = 10
b.Bump arr(1)
' expect: 2 11
Echo x & " " & arr(1)
' expect: 1234567
Echo b.Sum7(1, 2, 3, 4, 5, 6, 7)
b.Cell(1, 2, 3, 4, 5, 6) = 7
' expect: 28
Echo b.Total
' expect: pick 3
Echo b(3)

' A failing argument ends the call before it is made; the values already
' built are released.
Dim d
Set d = CreateObject("Scripting.Dictionary")
On Error Resume Next
d.Add "k" & x, 1 / 0
' expect: 11 0
Echo Err.Number & " " & d.Count
Err.Clear
x = b.Sum7("a" & x, "b", "c", "d", "e", "f", 1 / 0)
' expect: 11 2
Echo Err.Number & " " & x
On Error GoTo 0

' The object called is the one the variable held when the call began, even
' when an argument's code replaces it.
Function Swap(v)
  Set d = CreateObject("Scripting.Dictionary")
  d.Add "new", 1
  Swap = v
End Function
d.Add "before", 0
d.Add Swap("k"), 5
' expect: 1 False
Echo d.Count & " " & d.Exists("k")
Set d = CreateObject("Scripting.Dictionary")
d("z") = 9
' expect: Integer 1
Echo TypeName(d(Swap("z"))) & " " & d.Count
Set d = CreateObject("Scripting.Dictionary")
d.Add "a", 1
' expect: True 1
Echo d.Exists(Swap("a")) & " " & d.Count

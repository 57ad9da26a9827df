' The errors a Dictionary raises, caught one by one.
Dim d, a
Set d = CreateObject("Scripting.Dictionary")
d.Add "a", 1
d.Add "b", 2
On Error Resume Next
d.Add "a", 3
' expect: 457 This key is already associated with an element of this collection
Echo Err.Number & " " & Err.Description
Err.Clear
d.Remove "zz"
' expect: 32811 Element not found
Echo Err.Number & " " & Err.Description
Err.Clear
d.Key("a") = "b"
' expect: 457
Echo Err.Number
Err.Clear
d.CompareMode = 1
' expect: 5
Echo Err.Number
Err.Clear
a = Array(1, 2)
d.Add a, 1
' expect: 13
Echo Err.Number
Err.Clear
' expect: a,b 1 0
Echo Join(d.Keys, ",") & " " & d("a") & " " & d.CompareMode

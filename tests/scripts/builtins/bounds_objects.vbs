' LBound/UBound read an object argument through its default member; Null
' and other non-arrays are a type mismatch.
Class ArrDef
  Public Default Function Items()
    Items = Array(1, 2, 3)
  End Function
End Class
Class NoDef
End Class
Echo UBound(New ArrDef) & " " & LBound(New ArrDef) & " " & UBound(New ArrDef, 1)
' expect: 2 0 2
On Error Resume Next
Dim n : Set n = Nothing
Call UBound(n) : Echo "Nothing " & Err.Number : Err.Clear
Call LBound(New NoDef) : Echo "no default " & Err.Number : Err.Clear
Call UBound(CreateObject("Scripting.Dictionary")) : Echo "default needs arguments " & Err.Number : Err.Clear
' expect: Nothing 91
' expect: no default 438
' expect: default needs arguments 450
Call UBound(Null) : Echo "Null " & Err.Number : Err.Clear
Call LBound(Null) : Echo "Null " & Err.Number : Err.Clear
Call UBound(Empty) : Echo "Empty " & Err.Number : Err.Clear
Call UBound("abc") : Echo "text " & Err.Number : Err.Clear
Call UBound(New ArrDef, 2) : Echo "dimension " & Err.Number : Err.Clear
' expect: Null 13
' expect: Null 13
' expect: Empty 13
' expect: text 13
' expect: dimension 9

' Public variables of a class: indexing one that holds no array is 438,
' reading one with empty parentheses is 5, and Dim a() declares an empty
' dynamic array.
Class C
  Public field, arr, obj, nothingHere
  Dim items()
  Private hidden()
  Public fixed(2)
  Private Sub Class_Initialize
    arr = Array(10, 20)
    Set obj = CreateObject("Scripting.Dictionary")
    obj("k") = "v"
    Set nothingHere = Nothing
  End Sub
  Public Function Method()
    Method = "m"
  End Function
  Public Property Get Prop()
    Prop = "p"
  End Property
  Sub Show
    Echo IsArray(items) & " " & VarType(items) & " " & IsArray(hidden) & " " & UBound(fixed)
    ReDim items(2) : items(2) = "x"
    Echo UBound(items) & " " & items(2)
  End Sub
End Class
Dim o, x : Set o = New C : o.field = 1
o.Show
' expect: True 8204 True 2
' expect: 2 x
Echo IsArray(o.items) & " " & o.arr(1) & " " & o.obj("k") & " " & o.Method() & " " & o.Prop()
' expect: True 20 v m p
On Error Resume Next
x = o.field(0) : Echo "read " & Err.Number : Err.Clear
o.field(0) = 5 : Echo "write " & Err.Number : Err.Clear
x = o.field(1, 2) : Echo "two " & Err.Number : Err.Clear
x = o.field("k") : Echo "text " & Err.Number : Err.Clear
x = o.nothingHere(0) : Echo "Nothing " & Err.Number : Err.Clear
' expect: read 438
' expect: write 438
' expect: two 438
' expect: text 438
' expect: Nothing 438
x = o.field() : Echo "empty parentheses " & Err.Number : Err.Clear
x = o.arr() : Echo "array " & Err.Number : Err.Clear
o.field() = 7 : Echo "assign " & Err.Number & " " & o.field : Err.Clear
' expect: empty parentheses 5
' expect: array 5
' expect: assign 0 7

' Classes holding arrays of objects: an inventory whose Add returns the new
' item (so a call chain assigns through it), a Property Get handing out a
' copy of its array, a default Property Get with an index read as inv(i),
' nested arrays and Dictionaries assigned through, and a vector class whose
' default property has a Property Let with an index and whose size grows by
' ReDim Preserve.

Class Item : Public Name, Qty : End Class
Class Inventory
  Private mItems()
  Private mN
  Private Sub Class_Initialize() : mN = 0 : ReDim mItems(-1 + 1) : End Sub
  Public Function Add(nm, q)
    Dim it : Set it = New Item : it.Name = nm : it.Qty = q
    ReDim Preserve mItems(mN) : Set mItems(mN) = it : mN = mN + 1
    Set Add = it
  End Function
  Public Property Get Items() : Items = mItems : End Property
  Public Default Property Get Entry(i) : Set Entry = mItems(i) : End Property
  Public Property Get Count() : Count = mN : End Property
End Class
Dim inv, it, tot : Set inv = New Inventory
inv.Add "bolt", 10 : inv.Add("nut", 20).Qty = 25 : inv.Add "gear", 3
tot = 0
For Each it In inv.Items : tot = tot + it.Qty : Next
Echo tot & " " & inv(1).Name & " " & inv.Items()(2).Name & " " & inv.Entry(0).Qty & " " & UBound(inv.Items)
' expect: 38 nut gear 10 2
inv(2).Qty = inv(2).Qty * 2
Echo inv(2).Qty
' expect: 6
Dim copy : copy = inv.Items
Set copy(0) = Nothing
Echo TypeName(inv(0)) & " " & TypeName(copy(0))
' expect: Item Nothing
Dim grid : grid = Array(Array(1, 2), Array(3, 4))
grid(1)(0) = 30
Echo grid(1)(0) & " " & grid(0)(1)
' expect: 30 2
Dim nested : Set nested = CreateObject("Scripting.Dictionary")
nested.Add "a", CreateObject("Scripting.Dictionary")
nested("a")("b") = 5
nested("a").Add "c", Array(7, 8)
Echo nested("a")("b") & " " & nested("a")("c")(1) & " " & nested.Item("a").Count & " " & nested("a").Keys()(1)
' expect: 5 8 2 c

Class Vec
  Private d()
  Private Sub Class_Initialize() : ReDim d(4) : End Sub
  Public Default Property Get Item(i) : Item = d(i) : End Property
  Public Property Let Item(i, v) : d(i) = v : End Property
  Public Property Get Size() : Size = UBound(d) + 1 : End Property
  Public Property Let Size(n) : ReDim Preserve d(n - 1) : End Property
  Public Function Sum() : Dim x : For Each x In d : Sum = Sum + x : Next : End Function
End Class
Dim v : Set v = New Vec
v(0) = 3 : v.Item(1) = 4 : v(2) = v(0) * v(1)
v(2) = v(2) + 1
v.Size = 7 : v(6) = 100
Echo v(2) & " " & v.Size & " " & v.Sum()
' expect: 13 7 120

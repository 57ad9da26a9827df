' An order model as page code writes it: classes with Property Get/Let/Set,
' a default property, Class_Initialize/Terminate, objects kept in a
' Dictionary, With blocks, Select Case True and On Error Resume Next checks.
Dim log : log = ""
Sub Note(s) : log = log & s & ";" : End Sub

Class Product
  Private mSku, mPrice
  Public Name
  Private Sub Class_Initialize() : mPrice = 0 : End Sub
  Private Sub Class_Terminate() : Note "bye " & mSku : End Sub
  Public Property Get Sku() : Sku = mSku : End Property
  Public Property Let Sku(v)
    If Len(v) <> 6 Then Err.Raise vbObjectError + 10, "Product", "bad sku " & v
    mSku = UCase(v)
  End Property
  Public Property Get Price() : Price = mPrice : End Property
  Public Property Let Price(v)
    If Not IsNumeric(v) Then Err.Raise 13, "Product", "price not numeric"
    If v < 0 Then Err.Raise 5, "Product", "negative price"
    mPrice = CCur(v)
  End Property
End Class

Class OrderLine
  Private mProduct
  Public Qty
  Public Property Set Product(p) : Set mProduct = p : End Property
  Public Property Get Product() : Set Product = mProduct : End Property
  Public Default Property Get Total() : Total = mProduct.Price * Qty : End Property
End Class

Class Order
  Private mLines, mDiscount
  Public Customer
  Private Sub Class_Initialize()
    Set mLines = CreateObject("Scripting.Dictionary")
    mDiscount = 0
  End Sub
  Private Sub Class_Terminate() : Note "order closed" : End Sub
  Public Sub Add(p, q)
    Dim ln
    If mLines.Exists(p.Sku) Then
      mLines(p.Sku).Qty = mLines(p.Sku).Qty + q
    Else
      Set ln = New OrderLine
      Set ln.Product = p
      ln.Qty = q
      mLines.Add p.Sku, ln
    End If
  End Sub
  Public Property Get Lines() : Set Lines = mLines : End Property
  Public Property Get Item(sku) : Set Item = mLines(sku) : End Property
  Public Property Get Subtotal()
    Dim k : Subtotal = 0
    For Each k In mLines.Keys : Subtotal = Subtotal + mLines(k) : Next
  End Property
  Public Property Let Discount(pct)
    Select Case True
      Case Not IsNumeric(pct) : Err.Raise 13
      Case pct < 0, pct > 50 : Err.Raise 5, "Order", "discount out of range"
      Case Else : mDiscount = pct
    End Select
  End Property
  Public Property Get Discount() : Discount = mDiscount : End Property
  Public Function Total()
    Total = Round(Subtotal * (100 - mDiscount) / 100, 2)
  End Function
End Class

Function MakeProduct(sku, name, price)
  Set MakeProduct = New Product
  With MakeProduct
    .Sku = sku : .Name = name : .Price = price
  End With
End Function

Dim catalog : Set catalog = CreateObject("Scripting.Dictionary")
catalog.CompareMode = vbTextCompare
Dim p
For Each p In Array(MakeProduct("ab1234", "Pen", 1.25), MakeProduct("cd5678", "Pad", "3.10"), MakeProduct("ef9012", "Ink", 12))
  Set catalog(p.Sku) = p
Next
Echo catalog.Count & " " & Join(catalog.Keys, ",") & " " & TypeName(catalog("AB1234").Price) & " " & catalog("ab1234").Name
' expect: 3 AB1234,CD5678,EF9012 Currency Pen

Dim o : Set o = New Order
With o
  .Customer = "Ann"
  .Add catalog("AB1234"), 4
  .Add catalog("cd5678"), 1
  .Add catalog("ab1234"), 2
  .Add catalog("EF9012"), 1
  Echo .Customer & ": " & .Lines.Count & " lines, pens " & .Item("AB1234").Qty & " = " & .Item("AB1234") & ", subtotal " & .Subtotal
End With
' expect: Ann: 3 lines, pens 6 = 7.5, subtotal 22.6

On Error Resume Next
o.Discount = 75
Echo Err.Number & " " & Err.Source & " " & Err.Description & " / " & o.Discount
' expect: 5 Order discount out of range / 0
Err.Clear
o.Discount = "ten"
Echo Err.Number & " " & o.Discount
' expect: 13 0
Err.Clear
o.Discount = 15
Echo Err.Number & " " & o.Total()
' expect: 0 19.21
' the error leaves MakeProduct and the Set with it: bad stays Empty, and the
' half-made product is gone before the next statement
log = ""
Dim bad : Set bad = MakeProduct("short", "Bad", 1)
Echo Err.Number - vbObjectError & " " & Err.Description & " " & TypeName(bad) & " [" & log & "]"
' expect: 10 bad sku short Empty [bye ;]
Err.Clear
catalog("ab1234").Price = -1
Echo Err.Number & " " & Err.Description & " " & catalog("ab1234").Price
' expect: 5 negative price 1.25
Err.Clear
' reading a missing key adds it (Empty), and Set of Empty needs an object
Dim missing : Set missing = o.Item("ZZ0000")
Echo Err.Number & " " & TypeName(missing) & " " & o.Lines.Count
' expect: 424 Empty 4
Err.Clear
Echo o.Item("ZZ0000").Qty
Echo "after: " & Err.Number
' expect: after: 424
On Error GoTo 0

' the line totals sorted by the default property, through a plain array
Dim totals(), i, k, j, t
ReDim totals(o.Lines.Count - 2)
i = 0
For Each k In o.Lines.Keys
  If IsObject(o.Lines(k)) Then totals(i) = o.Lines(k) + 0 : i = i + 1
Next
For i = 0 To UBound(totals) - 1
  For j = i + 1 To UBound(totals)
    If totals(j) < totals(i) Then t = totals(i) : totals(i) = totals(j) : totals(j) = t
  Next
Next
Echo Join(totals, " ")
' expect: 3.1 7.5 12

log = ""
Set bad = Nothing
Set o = Nothing
Echo log
' expect: order closed;
' the products live on in the catalog, the last one in the loop variable too
log = ""
catalog.RemoveAll
Echo log
' expect: bye AB1234;bye CD5678;
Set p = Nothing
Echo log
' expect: bye AB1234;bye CD5678;bye EF9012;

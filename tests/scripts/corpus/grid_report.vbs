' A text report over a two-dimensional array (the shape a GetRows call hands
' out: fields by rows): rows appended by ReDim Preserve on the last
' dimension, sorted by a column through GetRef, grouped with a Dictionary,
' printed with padded columns and FormatNumber totals.
Dim data(), nRows
ReDim data(3, -1)
nRows = 0
Sub AddRow(region, product, units, price)
  ReDim Preserve data(3, nRows)
  data(0, nRows) = region : data(1, nRows) = product
  data(2, nRows) = units : data(3, nRows) = price
  nRows = nRows + 1
End Sub
AddRow "North", "Widget", 120, 2.5
AddRow "South", "Gadget", 15, 19.99
AddRow "North", "Gadget", 7, 19.99
AddRow "East", "Widget", 300, 2.45
AddRow "South", "Widget", 42, 2.5
AddRow "East", "Doohickey", 1, 1250

Echo UBound(data, 1) & " " & UBound(data, 2) & " " & LBound(data, 2)
' expect: 3 5 0

Function ByRegionThenUnits(a, b, arr)
  ByRegionThenUnits = StrComp(arr(0, a), arr(0, b))
  If ByRegionThenUnits = 0 Then ByRegionThenUnits = arr(2, b) - arr(2, a)
End Function

' insertion sort of an index array, comparing rows of the data
Function SortedIndex(arr, cmp)
  Dim idx(), i, j, t
  ReDim idx(UBound(arr, 2))
  For i = 0 To UBound(idx) : idx(i) = i : Next
  For i = 1 To UBound(idx)
    t = idx(i) : j = i - 1
    Do While j >= 0
      If cmp(idx(j), t, arr) <= 0 Then Exit Do
      idx(j + 1) = idx(j) : j = j - 1
    Loop
    idx(j + 1) = t
  Next
  SortedIndex = idx
End Function

Function PadR(s, n) : PadR = Left(s & Space(n), n) : End Function
Function PadL(s, n) : PadL = Right(Space(n) & s, n) : End Function

Dim order, i, r, line, amount, total, byRegion
order = SortedIndex(data, GetRef("ByRegionThenUnits"))
Set byRegion = CreateObject("Scripting.Dictionary")
total = 0
For Each r In order
  amount = data(2, r) * data(3, r)
  total = total + amount
  byRegion(data(0, r)) = byRegion(data(0, r)) + amount
  Echo "|" & PadR(data(0, r), 6) & "|" & PadR(data(1, r), 9) & "|" & PadL(data(2, r), 4) & "|" & PadL(FormatNumber(amount, 2), 9) & "|"
Next
' expect: |East  |Widget   | 300|   735.00|
' expect: |East  |Doohickey|   1| 1,250.00|
' expect: |North |Widget   | 120|   300.00|
' expect: |North |Gadget   |   7|   139.93|
' expect: |South |Widget   |  42|   105.00|
' expect: |South |Gadget   |  15|   299.85|
Echo "total " & FormatNumber(total, 2) & " avg " & FormatNumber(total / nRows, 3) & " max " & FormatNumber(1250, 0)
' expect: total 2,829.78 avg 471.630 max 1,250
Dim k
For Each k In byRegion.Keys : line = line & k & "=" & FormatNumber(byRegion(k), 1, , , False) & " " : Next
Echo Trim(line)
' expect: East=1985.0 North=439.9 South=404.9
Echo FormatPercent(byRegion("East") / total, 1) & " " & FormatNumber(-0.456, 2, True, True) & " " & FormatNumber(0.456, 2, False) & " " & FormatCurrency(total)
' expect: 70.1% (0.46) .46 $2,829.78

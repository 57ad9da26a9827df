' A bill of materials as manufacturing report scripts keep it: parts with
' unit costs and assemblies listing their components, exploded recursively
' into an indented tree, rolled up into total quantities and costs (Currency)
' per raw part, with a cycle in the data caught by a visiting set and
' reported by Err.Raise through the recursion, and a where-used list.
Option Explicit

Dim costs, structure
Set costs = CreateObject("Scripting.Dictionary")
Set structure = CreateObject("Scripting.Dictionary")

Sub Part(name, cost) : costs.Add name, CCur(cost) : End Sub
' "qty name, qty name"
Sub Assembly(name, components, labour)
  ' Split gives an array of Strings, which cannot hold arrays: the pairs go
  ' into an array of Variants.
  Dim texts, list(), item, k
  texts = Split(components, ",")
  ReDim list(UBound(texts))
  For k = 0 To UBound(texts)
    item = Split(Trim(texts(k)), " ", 2)
    list(k) = Array(CInt(item(0)), item(1))
  Next
  structure.Add name, list
  costs.Add name, CCur(labour)
End Sub

Part "bolt", 0.12 : Part "nut", 0.05 : Part "washer", 0.02 : Part "tube", 3.4 : Part "wheel", 12.5
Part "seat", 18.75 : Part "chain", 9.99 : Part "spoke", 0.31 : Part "rim", 7.2 : Part "tyre", 11
Assembly "fastener", "1 bolt, 1 nut, 2 washer", 0.01
Assembly "frame", "6 tube, 12 fastener", 25
Assembly "wheelset", "2 rim, 72 spoke, 2 tyre, 4 fastener", 15.5
Assembly "drivetrain", "1 chain, 3 fastener", 4.25
Assembly "bicycle", "1 frame, 1 wheelset, 1 drivetrain, 1 seat, 2 fastener", 40

Dim tree, visiting
Set visiting = CreateObject("Scripting.Dictionary")

' Writes the indented tree and returns the cost of one unit.
Function Explode(name, qty, depth)
  Dim total, c, sub_
  If visiting.Exists(name) Then Err.Raise vbObjectError + 77, "bom", "cycle through " & name
  total = costs(name)
  tree = tree & String(depth * 2, " ") & qty & " x " & name & vbLf
  If structure.Exists(name) Then
    visiting.Add name, True
    For Each c In structure(name)
      sub_ = Explode(c(1), c(0), depth + 1)
      total = total + c(0) * sub_
    Next
    visiting.Remove name
  End If
  Explode = total
End Function

' Totals of raw parts for n units.
Sub Rollup(name, n, totals)
  Dim c
  If structure.Exists(name) Then
    For Each c In structure(name) : Rollup c(1), n * c(0), totals : Next
  Else
    totals(name) = totals(name) + n
  End If
End Sub

Dim unitCost, lines, i, totals, k, rawCost, keys, j, t
tree = ""
unitCost = Explode("bicycle", 1, 0)
lines = Split(tree, vbLf)
For i = 0 To UBound(lines) - 1
  If i < 12 Then Echo lines(i)
Next
Echo "... " & (UBound(lines)) & " lines; one bicycle costs " & FormatCurrency(unitCost) & " (" & TypeName(unitCost) & ")"

Set totals = CreateObject("Scripting.Dictionary")
Rollup "bicycle", 25, totals
keys = totals.Keys
For i = 1 To UBound(keys)
  t = keys(i) : j = i - 1
  Do While j >= 0
    If keys(j) <= t Then Exit Do
    keys(j + 1) = keys(j) : j = j - 1
  Loop
  keys(j + 1) = t
Next
rawCost = 0
For Each k In keys
  rawCost = rawCost + totals(k) * costs(k)
  Echo Left(k & Space(8), 8) & Right(Space(6) & totals(k), 6) & Right(Space(12) & FormatNumber(totals(k) * costs(k), 2), 12)
Next
Echo "parts for 25: " & FormatCurrency(rawCost) & ", labour " & FormatCurrency(25 * unitCost - rawCost)

' Where is a fastener used, directly or not?
Function UsedIn(part)
  Dim a, c, s
  For Each a In structure.Keys
    For Each c In structure(a)
      If c(1) = part Then s = s & a & "(" & c(0) & ") " & UsedIn(a)
    Next
  Next
  UsedIn = s
End Function
Echo "fastener used in: " & RTrim(UsedIn("fastener"))

' A cycle in the data is reported from deep in the recursion.
structure("fastener") = Array(Array(1, "bolt"), Array(1, "frame"))
On Error Resume Next
tree = ""
unitCost = Explode("bicycle", 1, 0)
Echo "with a cycle: " & (Err.Number - vbObjectError) & " " & Err.Description & " after " & UBound(Split(tree, vbLf)) & " lines"
On Error GoTo 0
' expect: 1 x bicycle
' expect:   1 x frame
' expect:     6 x tube
' expect:     12 x fastener
' expect:       1 x bolt
' expect:       1 x nut
' expect:       2 x washer
' expect:   1 x wheelset
' expect:     2 x rim
' expect:     72 x spoke
' expect:     2 x tyre
' expect:     4 x fastener
' expect: ... 26 lines; one bicycle costs $197.23 (Currency)
' expect: bolt       525       63.00
' expect: chain       25      249.75
' expect: nut        525       26.25
' expect: rim         50      360.00
' expect: seat        25      468.75
' expect: spoke     1800      558.00
' expect: tube       150      510.00
' expect: tyre        50      550.00
' expect: washer    1050       21.00
' expect: parts for 25: $2,806.75, labour $2,124.00
' expect: fastener used in: frame(12) bicycle(1) wheelset(4) bicycle(1) drivetrain(3) bicycle(1) bicycle(2)
' expect: with a cycle: 77 cycle through frame after 5 lines

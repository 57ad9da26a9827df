' Object items need Set; Items returns a copy.
Dim d, inner, items
Set d = CreateObject("Scripting.Dictionary")
Set inner = CreateObject("Scripting.Dictionary")
inner.Add "x", 42
Set d("obj") = inner
d.Add "also", inner
' expect: Dictionary 42 True
Echo TypeName(d("obj")) & " " & d("obj")("x") & " " & (d("also") Is inner)
items = d.Items
items(0) = "changed"
' expect: Dictionary
Echo TypeName(d("obj"))
d("obj").Add "y", 43
' expect: 2
Echo inner.Count

' Scripting.Dictionary: adding, reading, order, removal, For Each.
Dim d, k, s
Set d = CreateObject("Scripting.Dictionary")
' expect: Dictionary 0
Echo TypeName(d) & " " & d.Count
d.Add "b", 2
d.Add "a", 1
d.Add "c", "three"
' expect: 3 1 2 three
Echo d.Count & " " & d("a") & " " & d.Item("b") & " " & d("c")
' expect: True False
Echo d.Exists("a") & " " & d.Exists("A")
' expect: b,a,c|2,1,three|0 2
Echo Join(d.Keys, ",") & "|" & Join(d.Items, ",") & "|" & LBound(d.Keys) & " " & UBound(d.Items)
s = ""
For Each k In d
    s = s & k & "=" & d(k) & ";"
Next
' expect: b=2;a=1;c=three;
Echo s
d.Remove "b"
d.Add "b", 20
' expect: a,c,b
Echo Join(d.Keys, ",")
d("a") = 10
d("new") = "n"
' expect: 10 n 4
Echo d("a") & " " & d("new") & " " & d.Count
' Reading a missing key adds it with an Empty item.
' expect: True 0 True 5
Echo IsEmpty(d("missing")) & " " & Len(d("missing")) & " " & d.Exists("missing") & " " & d.Count
d.Key("c") = "cc"
' expect: a,cc,b,new,missing three
Echo Join(d.Keys, ",") & " " & d("cc")
d.RemoveAll
' expect: 0 -1
Echo d.Count & " " & UBound(d.Keys)

' Which keys are the same key.
Dim d, o1, o2
Set d = CreateObject("Scripting.Dictionary")
d.Add 1, "number one"
d.Add "1", "text one"
' expect: 2 number one text one
Echo d.Count & " " & d(1) & " " & d("1")
' Numbers of different subtypes with equal values are one key.
' expect: number one number one number one
Echo d(CDbl(1)) & " " & d(CByte(1)) & " " & d(CCur(1))
' expect: 457
On Error Resume Next
d.Add 1.0, "again"
Echo Err.Number
On Error GoTo 0
' Objects are keys by identity.
Set o1 = CreateObject("Scripting.Dictionary")
Set o2 = CreateObject("Scripting.Dictionary")
d.Add o1, "first object"
' expect: True False first object
Echo d.Exists(o1) & " " & d.Exists(o2) & " " & d(o1)
' Text mode ignores case.
Dim t
Set t = CreateObject("Scripting.Dictionary")
t.CompareMode = vbTextCompare
t.Add "Name", "x"
' expect: 1 x True 1
Echo t.CompareMode & " " & t("NAME") & " " & t.Exists("name") & " " & t.Count
' The case pairs are those of LCase, beyond the Latin-1 letters too.
t.Add "Șir Ά", "y"
' expect: y True False 2
Echo t("șIR ά") & " " & t.Exists("ȘIR Ά") & " " & t.Exists("sir a") & " " & t.Count

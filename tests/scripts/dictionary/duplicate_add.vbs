' An unhandled duplicate Add stops the script.
Dim d
Set d = CreateObject("Scripting.Dictionary")
d.Add "k", 1
' expect: before
Echo "before"
d.Add "k", 2
Echo "not reached"
' expect error: 457

Sub Keep(v) : m = v : End Sub
Dim k, m
m = 10
For k = 1 To 3 : m = m Mod (k + 2) : Echo m : Next
If m = 1 Then On Error Resume Next
For k = -1 To 1 : Keep 5 \ k : Echo k & ":" & m & ":" & Err.Number : Err.Clear : Next
On Error GoTo 0
Echo "x" & (m Mod 0)

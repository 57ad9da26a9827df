Dim i, s, t, a(3)
Sub Bump(ByRef v) : v = v + 2 : End Sub
Sub Note(ByVal v) : t = t & v : End Sub
Function Sq(n) : Sq = n * n Mod 97 : End Function
For i = 1 To 12 Step 2
  s = s + (i * 3) Mod 7
  Note i Mod 4
  If i = 5 Then Bump i
  If s > 20 Then Exit For
Next
Echo s & " " & t & " " & i & " " & TypeName(s)
For i = 3 To 0 Step -1 : a(i) = Sq(i + 32760) : Next
Echo a(0) & a(3)
For i = 32766 To 32768 : Note TypeName(i) : Next
ExecuteGlobal "Function Sq(n) : Sq = -n : End Function"
For i = 1 To 2 : s = s - Sq(i) : Next
Echo s & t
ExecuteGlobal "Sub t : Echo ""t"" : End Sub"
t = 5
For t = 1 To 2 : Note 1 : Next
Echo "after"

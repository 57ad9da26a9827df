' v() on a variable that holds no array or object is a type mismatch.
Class Def
  Public Default Function Run()
    Run = "default"
  End Function
End Class
Const K = 3
Dim g
Sub T
  Dim v, t
  On Error Resume Next
  v = 42 : t = v() : Echo Err.Number : Err.Clear
  v = "text" : t = v() : Echo Err.Number : Err.Clear
  v = Empty : t = v() : Echo Err.Number : Err.Clear
  v = Null : t = v() : Echo Err.Number : Err.Clear
  Set v = New Def : t = v() : Echo Err.Number & " " & t
End Sub
T
' expect: 13
' expect: 13
' expect: 13
' expect: 13
' expect: 0 default
On Error Resume Next
Dim r
g = 5 : r = g() : Echo Err.Number : Err.Clear
' expect: 13
r = K() : Echo Err.Number : Err.Clear
' expect: 13

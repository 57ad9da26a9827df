' Join reads an object through its default member; it needs a
' one-dimensional array.
' include: show_try.vbi
Class NoDef
End Class
Class ArrDef
  Public Default Property Get Items()
    Items = Array("a", "b")
  End Property
End Class
Dim m(1, 1), none : Set none = Nothing
Dim noDefObj : Set noDefObj = New NoDef
Dim arrObj : Set arrObj = New ArrDef
Echo Try("Join(noDefObj)") & "|" & Try("Join(m)") & "|" & Try("Join(none)") & "|" & Try("Join(arrObj, ""-"")")
' expect: error 438|error 13|error 91|String:a-b
Echo Try("Join(Null)") & "|" & Try("Join(5)") & "|" & Try("Join(Array())") & "|" & Try("Join(Array(1, Null))")
' expect: error 94|error 13|String:|error 13

' Empty in Not, And, Or, Xor, Eqv and Imp counts as a Long 0; arithmetic
' keeps it an Integer.
Dim u
Echo TypeName(Empty And Empty) & " " & TypeName(Empty Or Empty) & " " & TypeName(Empty Xor Empty) & " " & TypeName(Empty Eqv Empty) & " " & TypeName(Empty Imp Empty) & " " & TypeName(Not Empty)
' expect: Long Long Long Long Long Long
Echo (Empty And Empty) & " " & (Not Empty) & " " & (Empty Eqv Empty) & " " & (Empty Imp Empty) & " " & (u Or 6)
' expect: 0 -1 -1 -1 6
Echo TypeName(CInt(5) Or Empty) & " " & TypeName(Empty And True) & " " & TypeName(CByte(3) Xor u) & " " & TypeName(Not u)
' expect: Long Long Long Long
' With Null: the Empty side decides, as a Long.
Echo TypeName(Empty Imp Null) & " " & (Empty Imp Null) & " " & TypeName(Null And Empty) & " " & TypeName(Empty Or Null)
' expect: Long -1 Long Null
' Without Empty the subtypes stay as they were.
Echo TypeName(CInt(1) And CInt(3)) & " " & TypeName(True And False) & " " & TypeName(CByte(1) Or CByte(2)) & " " & TypeName(Not CInt(0))
' expect: Integer Boolean Byte Integer
Echo TypeName(Empty + Empty) & " " & TypeName(-Empty) & " " & TypeName(Empty * CInt(2)) & " " & TypeName(Empty \ 1)
' expect: Integer Integer Integer Integer
' Inside a procedure (compact code) the results are the same.
Sub InProc
  Dim e, n : n = CInt(5)
  Echo TypeName(e And e) & " " & TypeName(n Or e) & " " & TypeName(Not e) & " " & TypeName(e + e)
End Sub
InProc
' expect: Long Long Long Integer

' Round keeps the subtype of a whole-number argument, a Boolean included;
' Int and Fix turn a Boolean into an Integer.
Echo TypeName(Round(True)) & " " & TypeName(Round(False, 1)) & " " & Round(True) & " " & Round(False, 2)
' expect: Boolean Boolean True False
Echo TypeName(Round(CByte(7))) & " " & TypeName(Round(CInt(7))) & " " & TypeName(Round(CLng(7), 1)) & " " & TypeName(Round(Empty)) & " " & TypeName(Round("2.5"))
' expect: Byte Integer Long Integer Double
Echo TypeName(Int(True)) & " " & Int(True) & " " & TypeName(Fix(False)) & " " & IsNull(Round(Null))
' expect: Integer -1 Integer True

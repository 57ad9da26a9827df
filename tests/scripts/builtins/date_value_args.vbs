' DateValue and TimeValue take a date or a date text: Null is 94, a number
' (or Empty, or a Boolean) is a type mismatch.
' include: show_try.vbi
Echo Try("DateValue(Null)") & "|" & Try("TimeValue(Null)") & "|" & Try("DateValue(45000)") & "|" & Try("TimeValue(0.5)") & "|" & Try("DateValue(True)") & "|" & Try("TimeValue(Empty)")
' expect: error 94|error 94|error 13|error 13|error 13|error 13
Echo Try("DateValue(""1/2/2003"")") & "|" & Try("DateValue(#1/2/2003 10:00:00 AM#)") & "|" & Try("TimeValue(""10:30"")") & "|" & Try("TimeValue(#1/2/2003 8:30:00 PM#)") & "|" & Try("DateValue(""nonsense"")")
' expect: Date:1/2/2003|Date:1/2/2003|Date:10:30:00 AM|Date:8:30:00 PM|error 13

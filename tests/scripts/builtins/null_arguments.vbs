' A Null count, position or option is rejected (94) before the other
' arguments are checked; a Null text still gives Null where it did.
' include: show_try.vbi
Echo Try("Mid(""abc"", ""x"", Null)") & "|" & Try("Mid(""abc"", 0, Null)") & "|" & Try("Mid(""abc"", Null)") & "|" & Try("Mid(Null, Null)") & "|" & Try("Mid(Null, 1)")
' expect: error 94|error 94|error 94|error 94|Null
Echo Try("Left(""abc"", Null)") & "|" & Try("Right(Null, Null)") & "|" & Try("Left(Null, 1)")
' expect: error 94|error 94|Null
Echo Try("LeftB(""abc"", Null)") & "|" & Try("RightB(""abc"", Null)") & "|" & Try("MidB(""abc"", -1, Null)") & "|" & Try("MidB(Null, 1)")
' expect: error 94|error 94|error 94|Null
Echo Try("MonthName(""x"", Null)") & "|" & Try("MonthName(13, Null)") & "|" & Try("MonthName(Null)") & "|" & Try("WeekdayName(9, Null)") & "|" & Try("WeekdayName(1, False, Null)")
' expect: error 94|error 94|error 94|error 94|error 94
' Without a Null the other checks still apply.
Echo Try("Mid(""abc"", ""x"")") & "|" & Try("Mid(""abc"", 0)") & "|" & Try("MonthName(""x"")") & "|" & Try("MonthName(13)") & "|" & Try("MonthName(2, True)")
' expect: error 13|error 5|error 13|error 5|String:Feb

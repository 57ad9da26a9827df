' The Format functions: a Null value is a type mismatch (13); Null in the
' other arguments is 94.
' include: show_try.vbi
Echo Try("FormatNumber(Null)") & "|" & Try("FormatCurrency(Null)") & "|" & Try("FormatPercent(Null)") & "|" & Try("FormatDateTime(Null)") & "|" & Try("FormatNumber(Null, 2)")
' expect: error 13|error 13|error 13|error 13|error 13
Echo Try("FormatNumber(1, Null)") & "|" & Try("FormatCurrency(1, 2, Null)") & "|" & Try("FormatPercent(1, 0, 0, Null)") & "|" & Try("FormatDateTime(#1/2/2003#, Null)")
' expect: error 94|error 94|error 94|error 94

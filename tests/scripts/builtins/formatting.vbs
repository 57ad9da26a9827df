' FormatNumber, FormatCurrency, FormatPercent with every argument (English-US).
Function Try(expr)
  On Error Resume Next
  Dim r
  r = Eval(expr)
  If Err.Number <> 0 Then Try = "error " & Err.Number Else Try = TypeName(r) & ":" & r
End Function

Echo FormatNumber(1234.5) & " | " & FormatNumber(-1234.567, 1) & " | " & FormatNumber(1234567, 0) & " | " & FormatNumber(0.5, 0) & " | " & FormatNumber(1.5, 0) & " | " & FormatNumber(2.5, 0)
' expect: 1,234.50 | -1,234.6 | 1,234,567 | 1 | 2 | 3
' Halves round away from zero (unlike Round).
Echo FormatNumber(-0.5, 0) & " | " & FormatNumber(0.125, 2) & " | " & FormatNumber(-0.004, 2) & " | " & FormatNumber(Empty) & " | " & FormatNumber("1234.5", 1) & " | " & FormatNumber(True)
' expect: -1 | 0.13 | 0.00 | 0.00 | 1,234.5 | -1.00
' Leading digit, parentheses for negatives, grouping (-2 / omitted = default).
Echo FormatNumber(0.5, 2, vbFalse) & " | " & FormatNumber(0.5, 2, vbTrue) & " | " & FormatNumber(-5, 0, , vbTrue) & " | " & FormatNumber(-5, 0, , vbFalse) & " | " & FormatNumber(1234567, 0, , , vbFalse) & " | " & FormatNumber(1234567, -1, vbUseDefault, vbUseDefault, vbUseDefault)
' expect: .50 | 0.50 | (5) | -5 | 1234567 | 1,234,567.00
Echo FormatCurrency(1000) & " | " & FormatCurrency(1234.567, 1) & " | " & FormatCurrency(0.5, 2, 0) & " | " & FormatCurrency(-5, 0, , 0)
' expect: $1,000.00 | $1,234.6 | $.50 | -$5
Echo FormatPercent(0.125) & " | " & FormatPercent(1, 0) & " | " & FormatPercent(0.005, 0) & " | " & FormatPercent(12.5, 1, , , 0) & " | " & FormatPercent(-0.25, 0, , -1)
' expect: 12.50% | 100% | 1% | 1250.0% | (25%)
' A Currency value is laid out from all of its digits, not a double's 15.
Echo FormatCurrency(CCur("922337203685477.5807")) & " | " & FormatNumber(CCur("-123456789012345.6789"), 4) & " | " & FormatNumber(CCur("99999999999999.995"), 2, , , 0) & " | " & FormatPercent(CCur("1234567890123.4567"), 1) & " | " & FormatNumber(CCur(0), 1) & " | " & FormatCurrency(CCur("-0.0049"))
' expect: $922,337,203,685,477.58 | -123,456,789,012,345.6789 | 100000000000000.00 | 123,456,789,012,345.7% | 0.0 | $0.00
Echo TypeName(FormatNumber(1)) & " " & Try("FormatNumber(""x"")") & " " & Try("FormatNumber(Null)") & " " & Try("FormatNumber(1, -2)") & " " & Try("FormatNumber(1, 1000)") & " " & Try("FormatCurrency(Array(1))")
' expect: String error 13 error 13 error 5 error 5 error 13

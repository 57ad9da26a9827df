' Tables of FormatNumber, FormatCurrency and FormatPercent with their
' optional arguments (English-US), halves away from zero there and to even
' in Round and the integer conversions, Currency arithmetic and how Doubles
' print.

Dim v, s
For Each v In Array(1234567.891, -1234.5, 0.5, -0.75, 0, 1E-3, 999.995, CCur("12345.6789"), -0.625, 1E15)
  s = FormatNumber(v) & " | " & FormatNumber(v, 0) & " | " & FormatNumber(v, 3, vbFalse) & " | " & FormatNumber(v, 1, vbTrue, vbTrue) & " | " & FormatNumber(v, 2, vbUseDefault, vbTrue, vbFalse)
  Echo s
Next
' expect: 1,234,567.89 | 1,234,568 | 1,234,567.891 | 1,234,567.9 | 1234567.89
' expect: -1,234.50 | -1,235 | -1,234.500 | (1,234.5) | (1234.50)
' expect: 0.50 | 1 | .500 | 0.5 | 0.50
' expect: -0.75 | -1 | -.750 | (0.8) | (0.75)
' expect: 0.00 | 0 | .000 | 0.0 | 0.00
' expect: 0.00 | 0 | .001 | 0.0 | 0.00
' expect: 1,000.00 | 1,000 | 999.995 | 1,000.0 | 1000.00
' expect: 12,345.68 | 12,346 | 12,345.679 | 12,345.7 | 12345.68
' expect: -0.63 | -1 | -.625 | (0.6) | (0.63)
' expect: 1,000,000,000,000,000.00 | 1,000,000,000,000,000 | 1,000,000,000,000,000.000 | 1,000,000,000,000,000.0 | 1000000000000000.00
For Each v In Array(1234567.891, 0.5, 0, 0.125, CCur("922337203685477.5807"), CCur("1234.5"))
  s = FormatCurrency(v) & " | " & FormatCurrency(v, 0) & " | " & FormatCurrency(v, 4, vbFalse, vbTrue) & " | " & FormatCurrency(v, -1, vbTrue, vbFalse, vbFalse) & " | " & FormatCurrency(-v, 1, vbFalse, vbTrue)
  Echo s
Next
' expect: $1,234,567.89 | $1,234,568 | $1,234,567.8910 | $1234567.89 | ($1,234,567.9)
' expect: $0.50 | $1 | $.5000 | $0.50 | ($.5)
' expect: $0.00 | $0 | $.0000 | $0.00 | $.0
' expect: $0.13 | $0 | $.1250 | $0.13 | ($.1)
' expect: $922,337,203,685,477.58 | $922,337,203,685,478 | $922,337,203,685,477.5807 | $922337203685477.58 | ($922,337,203,685,477.6)
' expect: $1,234.50 | $1,235 | $1,234.5000 | $1234.50 | ($1,234.5)
For Each v In Array(0.1234, -0.5, 1, 12.3456, 0.00005, -0.0125)
  s = FormatPercent(v) & " | " & FormatPercent(v, 0) & " | " & FormatPercent(v, 3, vbFalse, vbTrue) & " | " & FormatPercent(v, 1, , , vbFalse)
  Echo s
Next
' expect: 12.34% | 12% | 12.340% | 12.3%
' expect: -50.00% | -50% | (50.000%) | -50.0%
' expect: 100.00% | 100% | 100.000% | 100.0%
' expect: 1,234.56% | 1,235% | 1,234.560% | 1234.6%
' expect: 0.01% | 0% | .005% | 0.0%
' expect: -1.25% | -1% | (1.250%) | -1.3%
Echo FormatNumber("1234.5") & " " & FormatNumber(True) & " " & FormatCurrency("-3") & " " & FormatNumber(2.5, 0) & " " & FormatNumber(3.5, 0) & " " & FormatNumber(-2.5, 0) & " " & FormatNumber(0.125, 2)
' expect: 1,234.50 -1.00 ($3.00) 3 4 -3 0.13
Echo Round(2.5) & " " & Round(3.5) & " " & Round(-2.5) & " " & Round(0.125, 2) & " " & CLng(2.5) & " " & CLng(3.5) & " " & CInt(-0.5) & " " & Int(-2.5) & " " & Fix(-2.5)
' expect: 2 4 -2 0.12 2 4 0 -3 -2
Dim c1 : c1 = CCur(0.1) + CCur(0.2)
Echo c1 & " " & (c1 = 0.3) & " " & (0.1 + 0.2 = 0.3) & " " & TypeName(c1) & " " & TypeName(c1 * 2) & " " & TypeName(c1 * 2.5) & " " & TypeName(c1 + 1)
' expect: 0.3 True False Currency Currency Double Currency
Echo CDbl(1) / 3 & " " & 2 / 3 & " " & 1E21 & " " & 123456789012345 & " " & 1234567890123456 & " " & 0.1 * 3
' expect: 0.333333333333333 0.666666666666667 1E+21 123456789012345 1.23456789012346E+15 0.3

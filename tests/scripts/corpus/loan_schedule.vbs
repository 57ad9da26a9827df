' A loan amortisation schedule as finance pages print it: the payment from
' the annuity formula, each month's interest rounded to cents in Currency,
' the last payment absorbing the rounding, totals, and the table laid out
' with FormatCurrency and fixed-width columns. The first month's interest is
' exactly 140.625: Round takes it to the even 140.62.

Function Payment(principal, annualRate, months)
  Dim r : r = annualRate / 12
  If r = 0 Then Payment = principal / months Else Payment = principal * r / (1 - (1 + r) ^ -months)
End Function
Function Col(s, w) : Col = Right(Space(w) & s, w) : End Function

Dim principal, rate, months, pay, balance, interest, toPrincipal, m, totalInterest, totalPaid
principal = CCur(25000) : rate = 0.0675 : months = 12
pay = CCur(Round(Payment(principal, rate, months), 2))
Echo "payment " & FormatCurrency(pay) & " " & TypeName(pay)
' expect: payment $2,160.29 Currency
balance = principal : totalInterest = CCur(0) : totalPaid = CCur(0)
Echo Col("#", 3) & Col("payment", 12) & Col("interest", 10) & Col("principal", 12) & Col("balance", 12)
' expect:   #     payment  interest   principal     balance
For m = 1 To months
  interest = CCur(Round(balance * rate / 12, 2))
  If m = months Then pay = balance + interest
  toPrincipal = pay - interest
  balance = balance - toPrincipal
  totalInterest = totalInterest + interest : totalPaid = totalPaid + pay
  Echo Col(m, 3) & Col(FormatCurrency(pay), 12) & Col(FormatNumber(interest, 2), 10) & Col(FormatNumber(toPrincipal, 2), 12) & Col(FormatNumber(balance, 2), 12)
Next
' expect:   1   $2,160.29    140.62    2,019.67   22,980.33
' expect:   2   $2,160.29    129.26    2,031.03   20,949.30
' expect:   3   $2,160.29    117.84    2,042.45   18,906.85
' expect:   4   $2,160.29    106.35    2,053.94   16,852.91
' expect:   5   $2,160.29     94.80    2,065.49   14,787.42
' expect:   6   $2,160.29     83.18    2,077.11   12,710.31
' expect:   7   $2,160.29     71.50    2,088.79   10,621.52
' expect:   8   $2,160.29     59.75    2,100.54    8,520.98
' expect:   9   $2,160.29     47.93    2,112.36    6,408.62
' expect:  10   $2,160.29     36.05    2,124.24    4,284.38
' expect:  11   $2,160.29     24.10    2,136.19    2,148.19
' expect:  12   $2,160.27     12.08    2,148.19        0.00
Echo "interest " & FormatCurrency(totalInterest) & ", paid " & FormatCurrency(totalPaid) & ", " & TypeName(totalPaid) & " " & (totalPaid - totalInterest = principal) & " " & balance
' expect: interest $923.46, paid $25,923.46, Currency True 0
Echo FormatCurrency(Payment(200000, 0.05, 360)) & " " & FormatCurrency(Payment(1200, 0, 12)) & " " & FormatPercent(rate, 2) & " " & FormatNumber(Payment(1000, 0.12, 1), 2)
' expect: $1,073.64 $100.00 6.75% 1,010.00

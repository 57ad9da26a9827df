' A ledger kept in Currency, the way accounting pages avoid binary
' fractions: exact cents, rounding to four places on conversion, running
' balances per account in a Dictionary of objects, a compound interest table.
Class Account
  Public Name, Balance, Entries
  Private Sub Class_Initialize() : Balance = CCur(0) : Entries = 0 : End Sub
  Public Sub Post(amount)
    If Balance + amount < 0 Then Err.Raise vbObjectError + 1, Name, "insufficient funds"
    Balance = Balance + CCur(amount)
    Entries = Entries + 1
  End Sub
End Class

Dim accounts : Set accounts = CreateObject("Scripting.Dictionary")
Function Acc(name)
  If Not accounts.Exists(name) Then
    Set accounts(name) = New Account
    accounts(name).Name = name
  End If
  Set Acc = accounts(name)
End Function

Dim i, cents, dbl
cents = CCur(0) : dbl = 0
For i = 1 To 100 : cents = cents + CCur(0.01) : dbl = dbl + 0.01 : Next
Echo cents & " " & (cents = 1) & " " & (dbl = 1) & " " & TypeName(cents)
' expect: 1 True False Currency
Echo CCur(0.1) + CCur(0.2) & " " & (CCur(0.1) + CCur(0.2) = CCur(0.3)) & " " & CCur(1.23456) & " " & CCur("19.99") * 3 & " " & TypeName(CCur(2) * 3)
' expect: 0.3 True 1.2346 59.97 Currency

Dim moves, m, parts
moves = Array("cash:+1000.00", "cash:-250.10", "bank:+5000", "cash:-749.90", "bank:-0.01", "cash:-0.01", "shop:+19.99", "shop:+0.02")
On Error Resume Next
For Each m In moves
  parts = Split(m, ":")
  Acc(parts(0)).Post CCur(parts(1))
  If Err.Number <> 0 Then
    Echo "rejected " & m & ": " & Err.Source & " " & Err.Description & " (" & (Err.Number - vbObjectError) & ")"
    Err.Clear
  End If
Next
On Error GoTo 0
' expect: rejected cash:-0.01: cash insufficient funds (1)
Dim k, total : total = CCur(0)
For Each k In accounts.Keys
  With accounts(k)
    Echo .Name & " " & FormatCurrency(.Balance) & " in " & .Entries
    total = total + .Balance
  End With
Next
' expect: cash $0.00 in 3
' expect: bank $4,999.99 in 2
' expect: shop $20.01 in 2
Echo "total " & total & " " & TypeName(total)
' expect: total 5020 Currency

' compound interest: 5% a year on 1000.00, rounded to cents each year with
' Round, which rounds a half to even (1157.625 -> 1157.62)
Dim bal, y, row : bal = CCur(1000)
For y = 1 To 5
  bal = CCur(Round(bal * 1.05, 2))
  row = row & y & ":" & FormatNumber(bal, 2) & " "
Next
Echo RTrim(row)
' expect: 1:1,050.00 2:1,102.50 3:1,157.62 4:1,215.50 5:1,276.28
On Error Resume Next
bal = CCur("1E+15")
Echo Err.Number & " " & CCur(123456789012.34567) & " " & CCur(-0.00005) & " " & CCur(0.00015)
' expect: 6 123456789012.3457 0 0.0002

' An Err.Raise several calls deep, in a class method reached through a
' global function, with no handler anywhere: the run ends with the raised
' number, reported at the line of the Raise.
Class Account
  Public Balance
  Sub Withdraw(amount)
    If amount > Balance Then Err.Raise vbObjectError + 513, "Account", "insufficient funds"
    Balance = Balance - amount
  End Sub
End Class
Function Pay(acc, amount)
  acc.Withdraw amount
  Pay = acc.Balance
End Function
Sub Run()
  Dim a
  Set a = New Account
  a.Balance = 100
  Echo Pay(a, 30)
  Echo Pay(a, 80)
  Echo "never"
End Sub
Run
Echo "never either"
' expect: 70
' expect error: -2147220991 line 7

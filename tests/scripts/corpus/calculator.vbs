' A recursive-descent calculator class: a tokenizer on RegExp.Execute with
' SubMatches, precedence climbing through mutually recursive methods,
' variables in a Dictionary, functions looked up by name and called through
' GetRef, errors raised with Err.Raise and caught by the caller.
Function FnSqr(a) : FnSqr = Sqr(a) : End Function
Function FnMax(a, b) : If a > b Then FnMax = a Else FnMax = b
End Function
Function FnAbs(a) : FnAbs = Abs(a) : End Function

Class Calculator
  Private tokens, pos, vars, fns, arity

  Private Sub Class_Initialize()
    Set vars = CreateObject("Scripting.Dictionary") : vars.CompareMode = 1
    Set fns = CreateObject("Scripting.Dictionary") : fns.CompareMode = 1
    Set arity = CreateObject("Scripting.Dictionary") : arity.CompareMode = 1
    Define "sqr", "FnSqr", 1 : Define "max", "FnMax", 2 : Define "abs", "FnAbs", 1
    vars("pi") = 4 * Atn(1)
  End Sub

  Private Sub Define(name, proc, n)
    Set fns(name) = GetRef(proc) : arity(name) = n
  End Sub

  Public Property Let Var(name, value) : vars(name) = value : End Property
  Public Property Get Var(name) : Var = vars(name) : End Property

  Private Sub Tokenize(text)
    Dim re, m, list(), n
    Set re = New RegExp
    re.Global = True
    re.Pattern = "\s*(?:(\d+(?:\.\d+)?)|([A-Za-z_]\w*)|(\*\*|[-+*/^(),=%])|(\S))"
    n = 0
    ReDim list(-1)
    For Each m In re.Execute(text)
      ReDim Preserve list(n)
      Select Case True
        Case m.SubMatches(0) <> "" : list(n) = Array("num", CDbl(m.SubMatches(0)))
        Case m.SubMatches(1) <> "" : list(n) = Array("id", m.SubMatches(1))
        Case m.SubMatches(2) <> "" : list(n) = Array("op", m.SubMatches(2))
        Case Else : Err.Raise 5001, "Calculator", "unexpected '" & m.SubMatches(3) & "'"
      End Select
      n = n + 1
    Next
    ReDim Preserve list(n)
    list(n) = Array("end", "")
    tokens = list : pos = 0
  End Sub

  Private Function Peek() : Peek = tokens(pos)(1) : End Function
  Private Function Kind() : Kind = tokens(pos)(0) : End Function
  Private Function Take() : Take = tokens(pos)(1) : pos = pos + 1 : End Function
  Private Sub Need(t)
    If Peek() <> t Then Err.Raise 5002, "Calculator", "expected '" & t & "' at token " & (pos + 1)
    pos = pos + 1
  End Sub

  Public Function Evaluate(text)
    Tokenize text
    If Kind() = "id" And tokens(pos + 1)(1) = "=" Then
      Dim name : name = Take() : pos = pos + 1
      Evaluate = Expr()
      vars(name) = Evaluate
    Else
      Evaluate = Expr()
    End If
    If Kind() <> "end" Then Err.Raise 5003, "Calculator", "extra input at token " & (pos + 1)
  End Function

  Private Function Expr()
    Expr = Term()
    Do
      Select Case Peek()
        Case "+" : pos = pos + 1 : Expr = Expr + Term()
        Case "-" : pos = pos + 1 : Expr = Expr - Term()
        Case Else : Exit Do
      End Select
    Loop
  End Function

  Private Function Term()
    Dim rhs
    Term = Power()
    Do
      Select Case Peek()
        Case "*" : pos = pos + 1 : Term = Term * Power()
        Case "/", "%"
          Dim op : op = Take()
          rhs = Power()
          If rhs = 0 Then Err.Raise 11, "Calculator"
          If op = "/" Then Term = Term / rhs Else Term = Term - Fix(Term / rhs) * rhs
        Case Else : Exit Do
      End Select
    Loop
  End Function

  ' right associative: 2^3^2 = 2^9
  Private Function Power()
    Power = Unary()
    If Peek() = "^" Or Peek() = "**" Then pos = pos + 1 : Power = Power ^ Power()
  End Function

  Private Function Unary()
    If Peek() = "-" Then
      pos = pos + 1 : Unary = -Unary()
    ElseIf Peek() = "+" Then
      pos = pos + 1 : Unary = Unary()
    Else
      Unary = Primary()
    End If
  End Function

  Private Function Primary()
    Dim name, args(), n
    Select Case Kind()
      Case "num" : Primary = Take()
      Case "id"
        name = Take()
        If Peek() = "(" Then
          pos = pos + 1 : n = 0 : ReDim args(1)
          Do
            args(n) = Expr() : n = n + 1
            If Peek() = "," Then pos = pos + 1 Else Exit Do
          Loop
          Need ")"
          If Not fns.Exists(name) Then Err.Raise 5004, "Calculator", "unknown function " & name
          If n <> arity(name) Then Err.Raise 450, "Calculator", name & " takes " & arity(name)
          Select Case n
            Case 1 : Primary = fns(name)(args(0))
            Case 2 : Primary = fns(name)(args(0), args(1))
          End Select
        ElseIf vars.Exists(name) Then
          Primary = vars(name)
        Else
          Err.Raise 5005, "Calculator", "undefined " & name
        End If
      Case Else
        If Peek() = "(" Then
          pos = pos + 1 : Primary = Expr() : Need ")"
        Else
          Err.Raise 5006, "Calculator", "unexpected '" & Peek() & "'"
        End If
    End Select
  End Function
End Class

Dim calc : Set calc = New Calculator
Dim cases, c, result
cases = Array("1 + 2 * 3", "(1 + 2) * 3", "2 ^ 3 ^ 2", "-2 ** 2", "10 % 4 + 7 / 2", "x = 6 * 7", "x / 2 - -1", _
  "max(3, sqr(16)) + abs(-2.5)", "round = 1 + ", "y + 1", "nope(1)", "max(1)", "8 / (4 - 4)", "3 $ 4", "(1 + 2", "1 2", _
  "Pi * 2 > 6")
For Each c In cases
  On Error Resume Next
  result = calc.Evaluate(c)
  If Err.Number <> 0 Then
    Echo c & " => error " & Err.Number & " (" & Err.Source & "): " & Err.Description
  Else
    Echo c & " => " & result
  End If
  On Error GoTo 0
Next
' expect: 1 + 2 * 3 => 7
' expect: (1 + 2) * 3 => 9
' expect: 2 ^ 3 ^ 2 => 512
' expect: -2 ** 2 => 4
' expect: 10 % 4 + 7 / 2 => 5.5
' expect: x = 6 * 7 => 42
' expect: x / 2 - -1 => 22
' expect: max(3, sqr(16)) + abs(-2.5) => 6.5
' expect: round = 1 +  => error 5006 (Calculator): unexpected ''
' expect: y + 1 => error 5005 (Calculator): undefined y
' expect: nope(1) => error 5004 (Calculator): unknown function nope
' expect: max(1) => error 450 (Calculator): max takes 2
' expect: 8 / (4 - 4) => error 11 (Calculator): Division by zero
' expect: 3 $ 4 => error 5001 (Calculator): unexpected '$'
' expect: (1 + 2 => error 5002 (Calculator): expected ')' at token 5
' expect: 1 2 => error 5003 (Calculator): extra input at token 2
' expect: Pi * 2 > 6 => error 5001 (Calculator): unexpected '>'
calc.Var("z") = 5
Echo calc.Var("x") + calc.Var("z") & " " & calc.Evaluate("z * x") & " " & TypeName(calc.Var("x"))
' expect: 47 210 Double

' An interpreter for a small brace-and-semicolon language, written the way
' large published scripts build one: a lexer class producing token objects,
' a recursive-descent parser dispatching with Select Case on token kinds,
' one class per kind of tree node, each with its own Eval, and scopes as a
' chain of Dictionaries. Errors are raised with custom numbers and sources
' deep inside and caught by On Error Resume Next further up, sometimes
' re-raised with more context by a layer in between.
Option Explicit

Const TK_NUM = 1, TK_STR = 2, TK_ID = 3, TK_OP = 4, TK_KEY = 5, TK_EOF = 6
Const ERR_LEX = 1, ERR_PARSE = 2, ERR_NAME = 3, ERR_TYPE = 4, ERR_DEPTH = 5

Class Token
  Public Kind, Text, Line
  Public Function Describe()
    Select Case Kind
      Case TK_EOF : Describe = "end of input"
      Case TK_STR : Describe = "string """ & Text & """"
      Case Else : Describe = "'" & Text & "'"
    End Select
  End Function
End Class

Function MakeToken(kind, text, line)
  Dim t : Set t = New Token
  t.Kind = kind : t.Text = text : t.Line = line
  Set MakeToken = t
End Function

Class Lexer
  Private src, pos, line, keywords
  Public Tokens, Count

  Public Sub Init(text)
    src = text : pos = 1 : line = 1 : Count = 0
    ReDim Tokens(15)
    Set keywords = CreateObject("Scripting.Dictionary")
    Dim k
    For Each k In Split("let if else while def return print and or not true false")
      keywords.Add k, True
    Next
  End Sub

  Private Sub Add(kind, text)
    If Count > UBound(Tokens) Then ReDim Preserve Tokens(2 * UBound(Tokens) + 1)
    Set Tokens(Count) = MakeToken(kind, text, line)
    Count = Count + 1
  End Sub

  Private Function Peek(offset)
    If pos + offset > Len(src) Then Peek = "" Else Peek = Mid(src, pos + offset, 1)
  End Function

  Public Sub Run()
    Dim c, start, two
    Do While pos <= Len(src)
      c = Mid(src, pos, 1)
      Select Case True
        Case c = vbLf : line = line + 1 : pos = pos + 1
        Case c = " " Or c = vbTab Or c = vbCr : pos = pos + 1
        Case c = "#"
          Do While pos <= Len(src) And Peek(0) <> vbLf : pos = pos + 1 : Loop
        Case c >= "0" And c <= "9"
          start = pos
          Do While Peek(0) >= "0" And Peek(0) <= "9" Or Peek(0) = "." : pos = pos + 1 : Loop
          Add TK_NUM, Mid(src, start, pos - start)
        Case LCase(c) >= "a" And LCase(c) <= "z" Or c = "_"
          start = pos
          Do While IsWordChar(Peek(0)) : pos = pos + 1 : Loop
          two = Mid(src, start, pos - start)
          If keywords.Exists(two) Then Add TK_KEY, two Else Add TK_ID, two
        Case c = """"
          start = pos + 1 : pos = pos + 1
          Do
            If pos > Len(src) Then Err.Raise vbObjectError + ERR_LEX, "lexer", "line " & line & ": unterminated string"
            If Peek(0) = """" Then Exit Do
            pos = pos + 1
          Loop
          Add TK_STR, Mid(src, start, pos - start) : pos = pos + 1
        Case Else
          two = Mid(src, pos, 2)
          Select Case two
            Case "==", "!=", "<=", ">=" : Add TK_OP, two : pos = pos + 2
            Case Else
              If InStr("+-*/%<>=(){},;!", c) = 0 Then
                Err.Raise vbObjectError + ERR_LEX, "lexer", "line " & line & ": unexpected character '" & c & "'"
              End If
              Add TK_OP, c : pos = pos + 1
          End Select
      End Select
    Loop
    Add TK_EOF, ""
  End Sub

  Private Function IsWordChar(ch)
    IsWordChar = (ch <> "") And (LCase(ch) >= "a" And LCase(ch) <= "z" Or ch >= "0" And ch <= "9" Or ch = "_")
  End Function
End Class

' ---- tree nodes: one class per kind, each evaluating itself ----
Class NumNode
  Public Value
  Public Function Eval(scope) : Eval = Value : End Function
  Public Function Show() : Show = CStr(Value) : End Function
End Class

Class StrNode
  Public Value
  Public Function Eval(scope) : Eval = Value : End Function
  Public Function Show() : Show = """" & Value & """" : End Function
End Class

Class NameNode
  Public Name
  Public Function Eval(scope) : Eval = scope.Lookup(Name) : End Function
  Public Function Show() : Show = Name : End Function
End Class

Class UnaryNode
  Public Op, Operand
  Public Function Eval(scope)
    Dim v : v = Operand.Eval(scope)
    Select Case Op
      Case "-" : CheckNumber v, Op : Eval = -v
      Case "!", "not" : Eval = Not Truthy(v)
    End Select
  End Function
  Public Function Show() : Show = "(" & Op & " " & Operand.Show() & ")" : End Function
End Class

Class BinaryNode
  Public Op, Left, Right
  Public Function Eval(scope)
    Dim a, b
    a = Left.Eval(scope)
    ' and/or short-circuit in this language, unlike the host's operators
    If Op = "and" Then
      If Not Truthy(a) Then Eval = False Else Eval = Truthy(Right.Eval(scope))
      Exit Function
    ElseIf Op = "or" Then
      If Truthy(a) Then Eval = True Else Eval = Truthy(Right.Eval(scope))
      Exit Function
    End If
    b = Right.Eval(scope)
    Select Case Op
      Case "+"
        If VarType(a) = vbString Or VarType(b) = vbString Then Eval = CStr(a) & CStr(b) Else Eval = a + b
      Case "-", "*", "/", "%"
        CheckNumber a, Op : CheckNumber b, Op
        Select Case Op
          Case "-" : Eval = a - b
          Case "*" : Eval = a * b
          Case "/" : Eval = a / b
          Case "%" : Eval = a Mod b
        End Select
      Case "==" : Eval = (a = b)
      Case "!=" : Eval = (a <> b)
      Case "<" : Eval = (a < b)
      Case "<=" : Eval = (a <= b)
      Case ">" : Eval = (a > b)
      Case ">=" : Eval = (a >= b)
    End Select
  End Function
  Public Function Show() : Show = "(" & Left.Show() & " " & Op & " " & Right.Show() & ")" : End Function
End Class

Class CallNode
  Public Name, Args
  Public Function Eval(scope)
    Dim fn, values, i
    Set fn = scope.Global.Func(Name)
    If UBound(Args) <> UBound(fn.Params) Then
      Err.Raise vbObjectError + ERR_TYPE, "runtime", Name & "() takes " & (UBound(fn.Params) + 1) & _
        " arguments, got " & (UBound(Args) + 1)
    End If
    If UBound(Args) >= 0 Then ReDim values(UBound(Args)) Else values = Array()
    For i = 0 To UBound(Args) : values(i) = Args(i).Eval(scope) : Next
    Eval = fn.Invoke(values, scope.Global)
  End Function
  Public Function Show()
    Dim parts(), i
    If UBound(Args) < 0 Then Show = Name & "()" : Exit Function
    ReDim parts(UBound(Args))
    For i = 0 To UBound(Args) : parts(i) = Args(i).Show() : Next
    Show = Name & "(" & Join(parts, ", ") & ")"
  End Function
End Class

' ---- statements ----
Class LetStmt
  Public Name, Expr, Declare
  Public Sub Exec(scope)
    If Declare Then scope.Define Name, Expr.Eval(scope) Else scope.Assign Name, Expr.Eval(scope)
  End Sub
End Class

Class PrintStmt
  Public Exprs
  Public Sub Exec(scope)
    Dim parts(), i
    ReDim parts(UBound(Exprs))
    For i = 0 To UBound(Exprs) : parts(i) = Display(Exprs(i).Eval(scope)) : Next
    scope.Global.Emit Join(parts, " ")
  End Sub
End Class

Class IfStmt
  Public Cond, ThenBlock, ElseBlock
  Public Sub Exec(scope)
    If Truthy(Cond.Eval(scope)) Then
      ThenBlock.Exec scope
    ElseIf Not ElseBlock Is Nothing Then
      ElseBlock.Exec scope
    End If
  End Sub
End Class

Class WhileStmt
  Public Cond, Body
  Public Sub Exec(scope)
    Do While Truthy(Cond.Eval(scope))
      Body.Exec scope
      If scope.Returning Then Exit Do
    Loop
  End Sub
End Class

Class ReturnStmt
  Public Expr
  Public Sub Exec(scope)
    If Expr Is Nothing Then scope.ReturnValue = Empty Else scope.ReturnValue = Expr.Eval(scope)
    scope.Returning = True
  End Sub
End Class

Class ExprStmt
  Public Expr
  Public Sub Exec(scope) : Dim ignored : ignored = Expr.Eval(scope) : End Sub
End Class

Class Block
  Public Items, Count
  Private Sub Class_Initialize() : ReDim Items(3) : Count = 0 : End Sub
  Public Sub Append(stmt)
    If Count > UBound(Items) Then ReDim Preserve Items(UBound(Items) * 2 + 1)
    Set Items(Count) = stmt : Count = Count + 1
  End Sub
  Public Sub Exec(scope)
    Dim i
    For i = 0 To Count - 1
      Items(i).Exec scope
      If scope.Returning Then Exit Sub
    Next
  End Sub
End Class

Class FuncDef
  Public Name, Params, Body
  Public Sub Exec(scope) : scope.Global.DefineFunc Me : End Sub
  Public Function Invoke(values, globals)
    Dim frame, i
    globals.Depth = globals.Depth + 1
    If globals.Depth > globals.MaxDepth Then
      Err.Raise vbObjectError + ERR_DEPTH, "runtime", "call depth above " & globals.MaxDepth & " in " & Name & "()"
    End If
    Set frame = New Scope
    Set frame.Parent = globals : Set frame.Global = globals
    For i = 0 To UBound(Params) : frame.Define Params(i), values(i) : Next
    Body.Exec frame
    Invoke = frame.ReturnValue
    globals.Depth = globals.Depth - 1
  End Function
End Class

' ---- scopes ----
Class Scope
  Public Parent, Global, Returning, ReturnValue, Depth, MaxDepth, Output
  Private vars, funcs
  Private Sub Class_Initialize()
    Set vars = CreateObject("Scripting.Dictionary")
    Set funcs = CreateObject("Scripting.Dictionary")
    Set Parent = Nothing : Returning = False : Depth = 0 : MaxDepth = 100 : Output = ""
  End Sub
  Public Sub Define(name, value)
    If vars.Exists(name) Then Err.Raise vbObjectError + ERR_NAME, "runtime", "'" & name & "' is already defined"
    vars.Add name, value
  End Sub
  Public Sub Assign(name, value)
    If vars.Exists(name) Then
      vars(name) = value
    ElseIf Parent Is Nothing Then
      Err.Raise vbObjectError + ERR_NAME, "runtime", "assignment to undeclared '" & name & "'"
    Else
      Parent.Assign name, value
    End If
  End Sub
  Public Function Lookup(name)
    If vars.Exists(name) Then
      Lookup = vars(name)
    ElseIf Parent Is Nothing Then
      Err.Raise vbObjectError + ERR_NAME, "runtime", "undefined name '" & name & "'"
    Else
      Lookup = Parent.Lookup(name)
    End If
  End Function
  Public Sub DefineFunc(f) : Set funcs(f.Name) = f : End Sub
  Public Property Get Func(name)
    If Not funcs.Exists(name) Then Err.Raise vbObjectError + ERR_NAME, "runtime", "no function '" & name & "'"
    Set Func = funcs(name)
  End Property
  Public Sub Emit(text) : Output = Output & text & vbLf : End Sub
End Class

Function Truthy(v)
  Select Case VarType(v)
    Case vbBoolean : Truthy = v
    Case vbString : Truthy = Len(v) > 0
    Case vbEmpty : Truthy = False
    Case Else : Truthy = (v <> 0)
  End Select
End Function

Sub CheckNumber(v, op)
  If VarType(v) = vbString Or VarType(v) = vbBoolean Then
    Err.Raise vbObjectError + ERR_TYPE, "runtime", "operator " & op & " needs numbers, got " & Display(v)
  End If
End Sub

Function Display(v)
  Select Case VarType(v)
    Case vbBoolean : If v Then Display = "true" Else Display = "false"
    Case vbEmpty : Display = "nil"
    Case Else : Display = CStr(v)
  End Select
End Function

' ---- parser ----
Class Parser
  Private toks, pos

  Public Function ParseProgram(text)
    Dim lx, prog
    Set lx = New Lexer
    lx.Init text
    lx.Run
    toks = lx.Tokens : pos = 0
    Set prog = New Block
    Do Until Cur.Kind = TK_EOF
      prog.Append Statement()
    Loop
    Set ParseProgram = prog
  End Function

  ' The tree of one expression, for showing how it groups.
  Public Function ParseExpression(text)
    Dim lx
    Set lx = New Lexer
    lx.Init text
    lx.Run
    toks = lx.Tokens : pos = 0
    Set ParseExpression = Expression()
    If Cur.Kind <> TK_EOF Then Expect "end"
  End Function

  Private Property Get Cur() : Set Cur = toks(pos) : End Property

  Private Function IsOp(text) : IsOp = (Cur.Kind = TK_OP Or Cur.Kind = TK_KEY) And Cur.Text = text : End Function

  Private Function Advance() : Set Advance = toks(pos) : pos = pos + 1 : End Function

  Private Sub Expect(text)
    If Not IsOp(text) Then
      Err.Raise vbObjectError + ERR_PARSE, "parser", "line " & Cur.Line & ": expected '" & text & "' but found " & Cur.Describe()
    End If
    pos = pos + 1
  End Sub

  Private Function ExpectName()
    If Cur.Kind <> TK_ID Then
      Err.Raise vbObjectError + ERR_PARSE, "parser", "line " & Cur.Line & ": expected a name but found " & Cur.Describe()
    End If
    ExpectName = Advance().Text
  End Function

  Private Function ParseBlock()
    Dim b : Set b = New Block
    Expect "{"
    Do Until IsOp("}")
      If Cur.Kind = TK_EOF Then Expect "}"
      b.Append Statement()
    Loop
    Expect "}"
    Set ParseBlock = b
  End Function

  Private Function Statement()
    Dim s, list, n
    If Cur.Kind = TK_KEY Then
      Select Case Cur.Text
        Case "let"
          pos = pos + 1
          Set s = New LetStmt : s.Declare = True
          s.Name = ExpectName() : Expect "=" : Set s.Expr = Expression() : Expect ";"
        Case "print"
          pos = pos + 1
          Set s = New PrintStmt
          n = 0 : list = Array()
          Do
            ReDim Preserve list(n) : Set list(n) = Expression() : n = n + 1
            If Not IsOp(",") Then Exit Do
            pos = pos + 1
          Loop
          s.Exprs = list : Expect ";"
        Case "if"
          pos = pos + 1
          Set s = New IfStmt
          Set s.Cond = Expression() : Set s.ThenBlock = ParseBlock()
          Set s.ElseBlock = Nothing
          If IsOp("else") Then
            pos = pos + 1
            If IsOp("if") Then
              Dim nested : Set nested = New Block
              nested.Append Statement()
              Set s.ElseBlock = nested
            Else
              Set s.ElseBlock = ParseBlock()
            End If
          End If
        Case "while"
          pos = pos + 1
          Set s = New WhileStmt
          Set s.Cond = Expression() : Set s.Body = ParseBlock()
        Case "def"
          pos = pos + 1
          Set s = New FuncDef
          s.Name = ExpectName() : Expect "("
          n = 0 : list = Array()
          Do Until IsOp(")")
            If n > 0 Then Expect ","
            ReDim Preserve list(n) : list(n) = ExpectName() : n = n + 1
          Loop
          Expect ")"
          s.Params = list
          Set s.Body = ParseBlock()
        Case "return"
          pos = pos + 1
          Set s = New ReturnStmt
          If IsOp(";") Then Set s.Expr = Nothing Else Set s.Expr = Expression()
          Expect ";"
        Case Else
          Set s = New ExprStmt : Set s.Expr = Expression() : Expect ";"
      End Select
    ElseIf Cur.Kind = TK_ID And toks(pos + 1).Text = "=" And toks(pos + 1).Kind = TK_OP Then
      Set s = New LetStmt : s.Declare = False
      s.Name = Advance().Text : pos = pos + 1
      Set s.Expr = Expression() : Expect ";"
    Else
      Set s = New ExprStmt : Set s.Expr = Expression() : Expect ";"
    End If
    Set Statement = s
  End Function

  Private Function MakeBinary(op, l, r)
    Dim b : Set b = New BinaryNode
    b.Op = op : Set b.Left = l : Set b.Right = r
    Set MakeBinary = b
  End Function

  Public Function Expression() : Set Expression = OrExpr() : End Function

  Private Function OrExpr()
    Dim l : Set l = AndExpr()
    Do While IsOp("or") : pos = pos + 1 : Set l = MakeBinary("or", l, AndExpr()) : Loop
    Set OrExpr = l
  End Function

  Private Function AndExpr()
    Dim l : Set l = Comparison()
    Do While IsOp("and") : pos = pos + 1 : Set l = MakeBinary("and", l, Comparison()) : Loop
    Set AndExpr = l
  End Function

  Private Function Comparison()
    Dim l, op : Set l = Additive()
    Do While Cur.Kind = TK_OP
      op = Cur.Text
      Select Case op
        Case "==", "!=", "<", "<=", ">", ">="
          pos = pos + 1 : Set l = MakeBinary(op, l, Additive())
        Case Else : Exit Do
      End Select
    Loop
    Set Comparison = l
  End Function

  Private Function Additive()
    Dim l, op : Set l = Term()
    Do While IsOp("+") Or IsOp("-")
      op = Advance().Text : Set l = MakeBinary(op, l, Term())
    Loop
    Set Additive = l
  End Function

  Private Function Term()
    Dim l, op : Set l = Unary()
    Do While IsOp("*") Or IsOp("/") Or IsOp("%")
      op = Advance().Text : Set l = MakeBinary(op, l, Unary())
    Loop
    Set Term = l
  End Function

  Private Function Unary()
    Dim u
    If IsOp("-") Or IsOp("!") Or IsOp("not") Then
      Set u = New UnaryNode
      u.Op = Advance().Text : Set u.Operand = Unary()
      Set Unary = u
    Else
      Set Unary = Primary()
    End If
  End Function

  Private Function Primary()
    Dim t, node, list, n
    Set t = Advance()
    Select Case t.Kind
      Case TK_NUM
        Set node = New NumNode
        If InStr(t.Text, ".") > 0 Then node.Value = CDbl(t.Text) Else node.Value = CLng(t.Text)
      Case TK_STR
        Set node = New StrNode : node.Value = t.Text
      Case TK_KEY
        Select Case t.Text
          Case "true", "false"
            Set node = New NumNode : node.Value = (t.Text = "true")
          Case Else
            Err.Raise vbObjectError + ERR_PARSE, "parser", "line " & t.Line & ": unexpected " & t.Describe()
        End Select
      Case TK_ID
        If IsOp("(") Then
          pos = pos + 1
          Set node = New CallNode : node.Name = t.Text
          n = 0 : list = Array()
          Do Until IsOp(")")
            If n > 0 Then Expect ","
            ReDim Preserve list(n) : Set list(n) = Expression() : n = n + 1
          Loop
          Expect ")"
          node.Args = list
        Else
          Set node = New NameNode : node.Name = t.Text
        End If
      Case TK_OP
        If t.Text <> "(" Then
          Err.Raise vbObjectError + ERR_PARSE, "parser", "line " & t.Line & ": unexpected " & t.Describe()
        End If
        Set node = Expression()
        Expect ")"
      Case TK_EOF
        Err.Raise vbObjectError + ERR_PARSE, "parser", "line " & t.Line & ": unexpected end of input"
    End Select
    Set Primary = node
  End Function
End Class

' ---- driver: parse errors are caught here and re-raised with the script's name ----
Function Compile(name, text)
  Dim p, prog, n, s, d
  Set p = New Parser
  On Error Resume Next
  Set prog = p.ParseProgram(text)
  If Err.Number <> 0 Then
    n = Err.Number : s = Err.Source : d = Err.Description
    On Error GoTo 0
    Err.Raise n, s & "/" & name, name & ": " & d
  End If
  On Error GoTo 0
  Set Compile = prog
End Function

Function RunScript(name, text)
  Dim prog, g
  Set g = New Scope
  Set g.Global = g
  Set prog = Compile(name, text)
  prog.Exec g
  RunScript = g.Output
End Function

' Runs one script and prints its output, or its error as number/source/text.
Sub Try(name, text)
  Dim out, lines, i
  On Error Resume Next
  out = RunScript(name, text)
  If Err.Number <> 0 Then
    If Err.Number < 0 Then
      Echo name & " failed: " & (Err.Number - vbObjectError) & " [" & Err.Source & "] " & Err.Description
    Else
      Echo name & " failed: engine error " & Err.Number & " " & Err.Description
    End If
    Err.Clear
    Exit Sub
  End If
  On Error GoTo 0
  lines = Split(out, vbLf)
  For i = 0 To UBound(lines) - 1 : Echo name & ": " & lines(i) : Next
End Sub

Dim nl : nl = vbLf

Try "arith", "print 1 + 2 * 3, (1 + 2) * 3, 17 % 5, 7 / 2, -3 - -4;" & nl & _
  "print ""a"" + 1 + 2, 1 + 2 + ""a"", 2 < 3 and 3 < 2, not false;"

Try "recursion", _
  "# factorial, Fibonacci and Euclid, recursively" & nl & _
  "def fact(n) { if n < 2 { return 1; } return n * fact(n - 1); }" & nl & _
  "def fib(n) { if n < 2 { return n; } return fib(n - 1) + fib(n - 2); }" & nl & _
  "def gcd(a, b) { if b == 0 { return a; } return gcd(b, a % b); }" & nl & _
  "print fact(10), fib(15), gcd(1071, 462), gcd(17, 5);"

Try "loops", _
  "let i = 1; let total = 0; let evens = """";" & nl & _
  "while i <= 100 { total = total + i; if i % 2 == 0 and i <= 10 { evens = evens + i + "" ""; } i = i + 1; }" & nl & _
  "print total, evens;" & nl & _
  "let n = 27; let steps = 0; let peak = n;" & nl & _
  "while n != 1 { if n % 2 == 0 { n = n / 2; } else { n = 3 * n + 1; } if n > peak { peak = n; } steps = steps + 1; }" & nl & _
  "print ""collatz 27:"", steps, ""steps, peak"", peak;"

Try "else-if", _
  "def grade(s) { if s >= 90 { return ""A""; } else if s >= 80 { return ""B""; } else if s >= 70 { return ""C""; } else { return ""F""; } }" & nl & _
  "print grade(95), grade(85), grade(70), grade(12);"

' Recursion a hundred levels deep: sum of 1..99, and a count-down that
' returns nothing (nil).
Try "deep", _
  "def sum(n) { if n == 0 { return 0; } return n + sum(n - 1); }" & nl & _
  "def down(n) { if n > 0 { down(n - 1); } }" & nl & _
  "print sum(99), down(99);"

' Nested parentheses sixty deep go through every parsing level.
Dim deepExpr : deepExpr = String(60, "(") & "1" & String(60, ")")
Try "parens", "print " & deepExpr & " + " & Replace(deepExpr, "1", "2 * 3") & ";"

' Errors from each layer, with the line they name.
Try "lex", "let a = 1;" & nl & "let b = a @ 2;"
Try "unterminated", "print ""abc;"
Try "parse", "let a = (1 + 2;"
Try "parse2", "def f(a b) { }"
Try "parse3", "let x = 1;" & nl & "if x { print x; " & nl
Try "undefined", "let a = 1;" & nl & "print a + b;"
Try "undeclared", "c = 3;"
Try "redefined", "let a = 1; let a = 2;"
Try "type", "print 2 * ""x"";"
Try "arity", "def f(a, b) { return a + b; } print f(1);"
Try "nofunc", "print g(1);"
Try "depth", "def forever(n) { return forever(n + 1); } print forever(0);"
Try "zero", "print 1 / 0;"
Dim shapes, shape
Set shapes = New Parser
For Each shape In Array("1 + 2 * -x - f(3, y) < 4 or !z", "a - b - c", "not a == b and c", _
                        "g() + h(""s"", 2.5) % 3")
  Echo "shape: " & shapes.ParseExpression(shape).Show()
Next
Try "overflow-free", "let big = 1; let i = 0; while i < 40 { big = big * 2; i = i + 1; } print big;"
' expect: arith: 7 9 2 3.5 1
' expect: arith: a12 3a false true
' expect: recursion: 3628800 610 21 1
' expect: loops: 5050 2 4 6 8 10 
' expect: loops: collatz 27: 111 steps, peak 9232
' expect: else-if: A B C F
' expect: deep: 4950 nil
' expect: parens: 7
' expect: lex failed: 1 [lexer/lex] lex: line 2: unexpected character '@'
' expect: unterminated failed: 1 [lexer/unterminated] unterminated: line 1: unterminated string
' expect: parse failed: 2 [parser/parse] parse: line 1: expected ')' but found ';'
' expect: parse2 failed: 2 [parser/parse2] parse2: line 1: expected ',' but found 'b'
' expect: parse3 failed: 2 [parser/parse3] parse3: line 3: expected '}' but found end of input
' expect: undefined failed: 3 [runtime] undefined name 'b'
' expect: undeclared failed: 3 [runtime] assignment to undeclared 'c'
' expect: redefined failed: 3 [runtime] 'a' is already defined
' expect: type failed: 4 [runtime] operator * needs numbers, got x
' expect: arity failed: 4 [runtime] f() takes 2 arguments, got 1
' expect: nofunc failed: 3 [runtime] no function 'g'
' expect: depth failed: 5 [runtime] call depth above 100 in forever()
' expect: zero failed: engine error 11 Division by zero
' expect: shape: ((((1 + (2 * (- x))) - f(3, y)) < 4) or (! z))
' expect: shape: ((a - b) - c)
' expect: shape: (((not a) == b) and c)
' expect: shape: (g() + (h("s", 2.5) % 3))
' expect: overflow-free: 1099511627776

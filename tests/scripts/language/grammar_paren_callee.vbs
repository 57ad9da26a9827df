' A callee or any expression in parentheses can still take an argument
' list: "(F)(x)" calls F, "((a))(1)" indexes a, "(New Target)(a, b)" calls
' the new object's default member. In a call statement, groups that follow
' the callee after a blank start its argument: "Echo ((x))(0)" passes
' "((x))(0)" to Echo.
' include: grammar_try.vbi

Function SetFirst(a)
  a(0) = 2 : SetFirst = 1
End Function
Dim x, y
x = Array(1) : Call (((SetFirst))) ((x)) : Echo x(0)
' expect: 1
x = Array(1) : y = (SetFirst)(x) : Echo y & " " & x(0)
' expect: 1 2
Echo ((x))(0)
' expect: 2
' By reference without the inner parentheses, by value with them.
x = Array(1) : Call (((SetFirst))) (x) : Echo x(0)
' expect: 2
x = Array(1) : Call (SetFirst)((x)) : Echo x(0)
' expect: 1
x = Array(1) : y = ((SetFirst))((x)) : Echo x(0)
' expect: 1

Class Target
  Public Default Function Run(a, b) : Run = a & "+" & b : End Function
  Public Items
End Class
Echo (New Target)(1, 2)
' expect: 1+2
Dim t : Set t = New Target : t.Items = Array("i0", "i1")
Echo (t)("p", "q") & " " & (t.Items)(1) & " " & ((t).Items)(0)
' expect: p+q i1 i0
Echo (Len)("abcd") & " " & (((UCase)))("up") & " " & (Array(7, 8, 9))(2)
' expect: 4 UP 9
' The parenthesised group starts an argument of a statement call.
x = Array("a", "b")
Echo (x)(1) & "z"
' expect: bz
Echo (x(0)) & (x(1))
' expect: ab
Dim nested : nested = Array(1, Array(5, 6))
Echo (nested)(1)(0)
' expect: 5
' Without a blank before them, groups after a name stay a chain of calls.
Class Builder
  Public Text
  Public Default Function Add(s) Text = Text & s : Set Add = Me End Function
End Class
Dim bld : Set bld = New Builder
bld("a")("b")("c")
Echo bld.Text
' expect: abc
' ... and the last group starts the argument of the last call.
bld("d")("e") & "f"
Echo bld.Text
' expect: abcdef

' Still errors: a statement cannot start with "(", a bare literal takes no
' arguments, and a Sub call with several arguments cannot use parentheses.
Echo Compile("(SetFirst)(x)") & " " & Compile("y = 1(2)") & " " & Compile("SetFirst(x, 2)") & " " & Compile("y = (SetFirst(x)")
' expect: 1024 1025 1044 1006

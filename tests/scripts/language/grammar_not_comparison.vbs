' Not may be the right operand of a comparison; it takes the rest of the
' comparison chain as its operand ("2 <> Not 1 = 1" is 2 <> Not (1 = 1)).
' include: grammar_try.vbi

Dim a : a = True
Echo a <> Not a
' expect: True
Echo 2 <> Not 1 = 1
' expect: True
Echo 4 > Not 2 > 1
' expect: True

' Every comparison operator and spelling (Not 0 = -1, Not 3 = -4).
Echo (0 = Not -1) & " " & (-1 < Not 1) & " " & (3 >= Not 3) & " " & (-4 <= Not 3) & " " & (0 > Not 0) & " " & (5 <> Not 0)
' expect: True False True True True True
Echo (5 =< Not 0) & " " & (5 => Not 0) & " " & (5 >< Not 0)
' expect: False True True
' Not Not, and Not in a condition.
Echo 1 = Not Not 1
' expect: True
If 0 = Not True Then Echo "if"
' expect: if
' And/Or bind looser than the comparison: (a = Not b) And c.
Echo True = Not False And False
' expect: False
Echo False = Not True Or False
' expect: True
' The logical operators already took Not on their right.
Echo (True And Not False) & " " & (False Or Not False) & " " & (True Xor Not True) & " " & (True Eqv Not True) & " " & (True Imp Not True)
' expect: True True True False False
' Is: the Not of an object is a runtime error, not a syntax error.
Echo Compile("Set o = Nothing : x = o Is Not o")
' expect: 91

' After arithmetic, concatenation or a sign, Not is still no operand.
Echo Compile("x = 1 + Not 0") & " " & Compile("x = ""a"" & Not 0") & " " & Compile("x = 2 * Not 1") & " " & Compile("x = -Not 1")
' expect: 1023 1023 1023 1023
' (Text that ends where the operand is due is cut off: 1002.)
Echo Compile("x = 2 ^ Not 1") & " " & Compile("x = 5 Mod Not 1") & " " & Compile("x = 5 \ Not 1") & " " & Compile("x = 1 = Not")
' expect: 1023 1023 1023 1002

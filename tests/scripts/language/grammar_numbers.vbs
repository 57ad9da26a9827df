' A number ends where its digits end: a keyword may follow a decimal, hex
' or octal literal with no blank between them. Hex digits that run into a
' keyword starting with a hex letter (And, Else, End, Eqv, ...) leave that
' keyword whole.
' include: grammar_try.vbi

Dim j, s
For j = 0to 2 : s = s & j : Next
If Len(s) = 3Then Echo s
' expect: 012
Dim t, i
For i = 1To 9Step 4 : t = t & i : Next
Echo t
' expect: 159
Dim x : x = 400
If x > 350then Echo "big" Else Echo "small"
' expect: big
If x > 350THEN Echo "BIG"
' expect: BIG

' Operator keywords after a decimal literal.
Echo (6And 3) & " " & (4Or 1) & " " & (6Xor 3) & " " & (7Mod 4) & " " & (0Eqv 0) & " " & (0Imp 0)
' expect: 2 5 5 3 -1 -1
' An "e" that starts no exponent ends the number: 1Else, 2End.
If True Then x = 1Else x = 2
Echo x
' expect: 1
If False Then x = 1Else x = 2End If
Echo x
' expect: 2
' An exponent still belongs to the number, and a keyword may follow it.
Echo (1E3Mod 7) & " " & (2.5e1And 31) & " " & (1.5E+2Or 0)
' expect: 6 25 150

' Hex and octal literals.
Echo &h04or&h01
' expect: 5
Echo (&h1Fand&h0F) & " " & (&hFFand 15) & " " & (&hCEqv &hC) & " " & (&o17or 0) & " " & (&O7Mod 4)
' expect: 15 15 -1 15 3
If True Then x = &hBEnd If
Echo x
' expect: 11
If True Then x = &hAElse x = 2
Echo x
' expect: 10
If False Then x = &hAElse x = &hDEnd If
Echo x
' expect: 13
For i = &h10To &h12 : t = t & "," & i : Next
Echo t
' expect: 159,16,17,18

' Digits run into a name are still an invalid number; a bad digit after &O
' or letters after hex digits still a syntax error; two numbers in a row
' still need an operator between them.
Echo Compile("x = 10abc") & " " & Compile("x = 1e") & " " & Compile("x = 1e+") & " " & Compile("x = 2dx")
' expect: 1031 1031 1031 1031
Echo Compile("x = &h1Fxyz") & " " & Compile("x = &O78") & " " & Compile("x = &hFFFFFFFFF") & " " & Compile("x = 12 34")
' expect: 1002 1002 1031 1025

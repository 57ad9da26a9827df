' Math functions and the random-number generator.
' include: show_try.vbi

' Abs keeps the subtype, widening where the negative has no positive twin.
Echo Show(Abs(-5)) & " " & Show(Abs(CInt(-32768))) & " " & Show(Abs(-2147483647 - 1)) & " " & Show(Abs(-1.5)) & " " & Show(Abs(CCur(-1))) & " " & Show(Abs("-2"))
' expect: Integer:5 Long:32768 Double:2147483648 Double:1.5 Currency:1 Double:2
Echo Show(Abs(Null)) & " " & Show(Abs(Empty)) & " " & Show(Abs(True)) & " " & Show(Abs(-0)) & " " & Try("Abs(""x"")")
' expect: Null Integer:0 Integer:1 Integer:0 error 13
Echo Show(Sgn(-0.1)) & " " & Show(Sgn(0)) & " " & Show(Sgn(7)) & " " & Show(Sgn(Empty)) & " " & Try("Sgn(Null)") & " " & Show(Sgn(-0.0))
' expect: Integer:-1 Integer:0 Integer:1 Integer:0 error 94 Integer:0

' Real functions give Double; Null stays Null; domain errors raise 5,
' overflow 6.
Echo Show(Sqr(16)) & " " & Show(Sqr(0)) & " " & Show(Sqr(Null)) & " " & Try("Sqr(-1)")
' expect: Double:4 Double:0 Null error 5
Echo Show(Log(1)) & " " & Round(Log(Exp(2)), 10) & " " & Try("Log(0)") & " " & Try("Log(-1)") & " " & Try("Log(Empty)")
' expect: Double:0 2 error 5 error 5 error 5
Echo Show(Exp(0)) & " " & Exp(709) & " " & Try("Exp(710)") & " " & Show(Exp(-1000))
' expect: Double:1 8.21840746155497E+307 error 6 Double:0
Echo Atn(1) * 4 & " " & Cos(0) & " " & Sin(0) & " " & Round(Tan(Atn(1)), 12) & " " & Show(Cos(Null)) & " " & Try("Sin(""x"")")
' expect: 3.14159265358979 1 0 1 Null error 13

' Rnd: the generator's sequence from its start state.
Echo Rnd & " " & Rnd() & " " & Rnd(0) & " " & Rnd(1) & " " & TypeName(Rnd)
' expect: 0.7055475 0.533424 0.533424 0.5795186 Single
' A negative argument reseeds: the same n gives the same value.
Echo Rnd(-1) & " " & Rnd(-1) & " " & (Rnd(-2) = Rnd(-1))
' expect: 0.224007 0.224007 False
' Rnd(-1) right before Randomize n repeats a sequence.
Function Run3(seed)
  Rnd -1
  Randomize seed
  Run3 = Rnd & " " & Rnd & " " & Rnd
End Function
a = Run3(42)
b = Run3(42)
c = Run3(43)
Echo (a = b) & " " & (a = c)
' expect: True False
' Values stay in [0, 1) whatever the seed.
Randomize
ok = True
For i = 1 To 2000
  r = Rnd
  If r < 0 Or r >= 1 Then ok = False
Next
Echo ok
' expect: True
Echo Try("Rnd(Null)")
' expect: error 94

' Randomize is a statement: used as a value it is a type mismatch, with or
' without Option Explicit and arguments.
Option Explicit
On Error Resume Next
Dim v
v = Randomize(1) : Echo Err.Number : Err.Clear
v = Randomize : Echo Err.Number : Err.Clear
v = 1 + Randomize() : Echo Err.Number : Err.Clear
' expect: 13
' expect: 13
' expect: 13
' The statement itself still seeds the generator.
Randomize 5 : Echo Err.Number
' expect: 0
Dim a, b
Call Rnd(-1) : Randomize 7 : a = Rnd()
Call Rnd(-1) : Randomize 7 : b = Rnd()
Echo a = b
' expect: True

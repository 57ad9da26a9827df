' Backtracking: N-queens for boards 1 to 8 (solution counts and the first
' placement of 8) and a sudoku solved by recursion over a 9x9 array.

Dim board(), solutions, firstSol, n
Function Safe(row, col)
  Dim r
  Safe = False
  For r = 0 To row - 1
    If board(r) = col Or Abs(board(r) - col) = row - r Then Exit Function
  Next
  Safe = True
End Function
Sub Place(row)
  Dim col, r, s
  If row = n Then
    solutions = solutions + 1
    If solutions = 1 Then
      For r = 0 To n - 1 : s = s & Chr(97 + board(r)) & (r + 1) & " " : Next
      firstSol = RTrim(s)
    End If
    Exit Sub
  End If
  For col = 0 To n - 1
    If Safe(row, col) Then
      board(row) = col
      Place row + 1
    End If
  Next
End Sub
Dim counts
For n = 1 To 8
  ReDim board(n - 1)
  solutions = 0
  Place 0
  counts = counts & solutions & " "
Next
Echo RTrim(counts)
' expect: 1 0 0 2 10 4 40 92
Echo firstSol
' expect: a1 e2 h3 f4 c5 g6 b7 d8

Dim grid(8, 8), tries
Function CanPut(r, c, v)
  Dim i, j, br, bc
  CanPut = False
  For i = 0 To 8
    If grid(r, i) = v Or grid(i, c) = v Then Exit Function
  Next
  br = (r \ 3) * 3 : bc = (c \ 3) * 3
  For i = br To br + 2
    For j = bc To bc + 2
      If grid(i, j) = v Then Exit Function
    Next
  Next
  CanPut = True
End Function
Function Solve(pos)
  Dim r, c, v
  If pos = 81 Then Solve = True : Exit Function
  r = pos \ 9 : c = pos Mod 9
  If grid(r, c) <> 0 Then Solve = Solve(pos + 1) : Exit Function
  For v = 1 To 9
    If CanPut(r, c, v) Then
      grid(r, c) = v : tries = tries + 1
      If Solve(pos + 1) Then Solve = True : Exit Function
      grid(r, c) = 0
    End If
  Next
  Solve = False
End Function
Dim puzzle, r, c, lines
puzzle = Array( _
  "53..7....", "6..195...", ".98....6.", _
  "8...6...3", "4..8.3..1", "7...2...6", _
  ".6....28.", "...419..5", "....8..79")
For r = 0 To 8
  For c = 0 To 8
    If Mid(puzzle(r), c + 1, 1) = "." Then grid(r, c) = 0 Else grid(r, c) = CInt(Mid(puzzle(r), c + 1, 1))
  Next
Next
Echo Solve(0)
' expect: True
For r = 0 To 8
  lines = ""
  For c = 0 To 8 : lines = lines & grid(r, c) : Next
  Echo lines
Next
' expect: 534678912
' expect: 672195348
' expect: 198342567
' expect: 859761423
' expect: 426853791
' expect: 713924856
' expect: 961537284
' expect: 287419635
' expect: 345286179

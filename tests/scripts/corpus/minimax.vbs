' Game-tree search as task scripts write it: tic-tac-toe boards as 9-character
' strings, minimax with alpha-beta pruning over recursive calls that take the
' board ByVal and return the score while a ByRef argument carries the best
' move out, self-play to the end, and a count of every game that can be
' played.
Option Explicit

Dim lines, nodes
lines = Array(Array(0, 1, 2), Array(3, 4, 5), Array(6, 7, 8), Array(0, 3, 6), Array(1, 4, 7), Array(2, 5, 8), _
              Array(0, 4, 8), Array(2, 4, 6))

Function Winner(board)
  Dim l, a
  Winner = ""
  For Each l In lines
    a = Mid(board, l(0) + 1, 1)
    If a <> "." Then
      If Mid(board, l(1) + 1, 1) = a And Mid(board, l(2) + 1, 1) = a Then Winner = a : Exit Function
    End If
  Next
End Function

Function Other(p) : If p = "X" Then Other = "O" Else Other = "X"
End Function

Function Place(ByVal board, cell, p) : Place = Left(board, cell) & p & Mid(board, cell + 2) : End Function

' Score from X's view: +10 - depth for an X win, -10 + depth for O, 0 a draw.
Function Minimax(ByVal board, player, depth, ByVal alpha, ByVal beta, ByRef bestMove)
  Dim w, cell, score, best, ignored
  nodes = nodes + 1
  w = Winner(board)
  If w = "X" Then Minimax = 10 - depth : Exit Function
  If w = "O" Then Minimax = depth - 10 : Exit Function
  If InStr(board, ".") = 0 Then Minimax = 0 : Exit Function
  bestMove = -1
  If player = "X" Then best = -100 Else best = 100
  For cell = 0 To 8
    If Mid(board, cell + 1, 1) = "." Then
      score = Minimax(Place(board, cell, player), Other(player), depth + 1, alpha, beta, ignored)
      If player = "X" Then
        If score > best Then best = score : bestMove = cell
        If best > alpha Then alpha = best
      Else
        If score < best Then best = score : bestMove = cell
        If best < beta Then beta = best
      End If
      If alpha >= beta Then Exit For
    End If
  Next
  Minimax = best
End Function

Function Show(board)
  Show = Left(board, 3) & "/" & Mid(board, 4, 3) & "/" & Right(board, 3)
End Function

Dim positions, pos, move, score
positions = Array(Array(".........", "X"), Array("X...O....", "X"), Array("XX..O....", "O"), Array("XO.XO....", "X"), _
                  Array("XOX.O....", "X"), Array("OX.XX.O..", "O"), Array("XOXOXO...", "X"))
For Each pos In positions
  nodes = 0
  score = Minimax(pos(0), pos(1), 0, -100, 100, move)
  Echo Show(pos(0)) & " " & pos(1) & " to move: best cell " & move & ", score " & score & " (" & nodes & " nodes)"
Next

' Self-play from the empty board: both sides choose their best move.
Dim board, player, moves
board = "........." : player = "X" : moves = ""
Do While Winner(board) = "" And InStr(board, ".") > 0
  score = Minimax(board, player, 0, -100, 100, move)
  board = Place(board, move, player)
  moves = moves & player & move & " "
  player = Other(player)
Loop
Echo "self-play: " & moves & "-> " & Show(board) & " winner [" & Winner(board) & "]"

' Every game to its end: how many, and how they end.
Dim xWins, oWins, draws
Sub CountGames(ByVal board, player)
  Dim cell, w
  w = Winner(board)
  If w = "X" Then xWins = xWins + 1 : Exit Sub
  If w = "O" Then oWins = oWins + 1 : Exit Sub
  If InStr(board, ".") = 0 Then draws = draws + 1 : Exit Sub
  For cell = 0 To 8
    If Mid(board, cell + 1, 1) = "." Then CountGames Place(board, cell, player), Other(player)
  Next
End Sub
xWins = 0 : oWins = 0 : draws = 0
CountGames ".........", "X"
Echo "games: " & (xWins + oWins + draws) & " (X " & xWins & ", O " & oWins & ", drawn " & draws & ")"
' expect: .../.../... X to move: best cell 0, score 0 (20866 nodes)
' expect: X../.O./... X to move: best cell 1, score 0 (871 nodes)
' expect: XX./.O./... O to move: best cell 2, score 0 (75 nodes)
' expect: XO./XO./... X to move: best cell 6, score 9 (63 nodes)
' expect: XOX/.O./... X to move: best cell 7, score 0 (110 nodes)
' expect: OX./XX./O.. O to move: best cell 2, score 8 (26 nodes)
' expect: XOX/OXO/... X to move: best cell 6, score 9 (6 nodes)
' expect: self-play: X0 O4 X1 O2 X6 O3 X5 O7 X8 -> XXO/OOX/XOX winner []
' expect: games: 255168 (X 131184, O 77904, drawn 46080)

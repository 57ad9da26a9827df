' Task-style programs on graphs, codes and grids: Dijkstra over a
' Dictionary of Dictionaries, a topological sort, breadth-first search in a
' text maze, LZW compression both ways, Huffman code lengths from a queue of
' node objects, a Game of Life on a torus, an ASCII Mandelbrot set, and
' spiral and zig-zag matrices.
Option Explicit

' ---- Dijkstra ----
Dim graph : Set graph = CreateObject("Scripting.Dictionary")
Sub Edge(a, b, w)
  If Not graph.Exists(a) Then graph.Add a, CreateObject("Scripting.Dictionary")
  If Not graph.Exists(b) Then graph.Add b, CreateObject("Scripting.Dictionary")
  graph(a)(b) = w : graph(b)(a) = w
End Sub
Edge "a", "b", 7 : Edge "a", "c", 9 : Edge "a", "f", 14 : Edge "b", "c", 10 : Edge "b", "d", 15
Edge "c", "d", 11 : Edge "c", "f", 2 : Edge "d", "e", 6 : Edge "e", "f", 9 : Edge "g", "h", 1

Function ShortestPath(source, target)
  Dim dist, prev, done, node, best, n, k, alt, path
  Set dist = CreateObject("Scripting.Dictionary")
  Set prev = CreateObject("Scripting.Dictionary")
  Set done = CreateObject("Scripting.Dictionary")
  For Each node In graph.Keys : dist(node) = Empty : Next
  dist(source) = 0
  Do
    best = ""
    For Each node In dist.Keys
      If Not done.Exists(node) And Not IsEmpty(dist(node)) Then
        If best = "" Then
          best = node
        ElseIf dist(node) < dist(best) Then
          best = node
        End If
      End If
    Next
    If best = "" Or best = target Then Exit Do
    done(best) = True
    For Each n In graph(best).Keys
      alt = dist(best) + graph(best)(n)
      If IsEmpty(dist(n)) Then
        dist(n) = alt : prev(n) = best
      ElseIf alt < dist(n) Then
        dist(n) = alt : prev(n) = best
      End If
    Next
  Loop
  If IsEmpty(dist(target)) Then ShortestPath = source & "->" & target & ": unreachable" : Exit Function
  path = target : k = target
  Do While prev.Exists(k) : k = prev(k) : path = k & " " & path : Loop
  ShortestPath = source & "->" & target & ": " & dist(target) & " via " & path
End Function
Echo ShortestPath("a", "e")
Echo ShortestPath("a", "d")
Echo ShortestPath("f", "b")
Echo ShortestPath("a", "h")
' expect: a->e: 20 via a c f e
' expect: a->d: 20 via a c d
' expect: f->b: 12 via f c b
' expect: a->h: unreachable

' ---- topological sort, ties taken alphabetically ----
Dim deps, indeg, order, ready, task, item, i, j, t
Set deps = CreateObject("Scripting.Dictionary")
deps("compile") = Array("configure", "fetch")
deps("configure") = Array("fetch")
deps("test") = Array("compile")
deps("package") = Array("compile", "docs")
deps("docs") = Array("configure")
deps("fetch") = Array()
deps("release") = Array("package", "test")
Set indeg = CreateObject("Scripting.Dictionary")
For Each task In deps.Keys : indeg(task) = UBound(deps(task)) + 1 : Next
order = ""
Do
  ready = ""
  For Each task In indeg.Keys
    If indeg(task) = 0 Then
      If ready = "" Then
        ready = task
      ElseIf task < ready Then
        ready = task
      End If
    End If
  Next
  If ready = "" Then Exit Do
  order = order & ready & " "
  indeg.Remove ready
  For Each task In indeg.Keys
    For Each item In deps(task)
      If item = ready Then indeg(task) = indeg(task) - 1
    Next
  Next
Loop
Echo "build order: " & RTrim(order) & IIfText(indeg.Count > 0, " (cycle left)", "")
' expect: build order: fetch configure compile docs package test release
Function IIfText(c, a, b) : If c Then IIfText = a Else IIfText = b
End Function

' ---- breadth-first search in a maze ----
Dim maze, rows, cols, grid(), queue(), qh, qt, r, c, dr, dc, steps, found, k
maze = Array( _
  "##########", _
  "#S...#...#", _
  "#.##.#.#.#", _
  "#.#..#.#.#", _
  "#.#.##.#.#", _
  "#...#..#E#", _
  "##.....###", _
  "##########")
rows = UBound(maze) + 1 : cols = Len(maze(0))
ReDim grid(rows - 1, cols - 1)
Dim sr, sc, er, ec, dist(), from()
ReDim dist(rows - 1, cols - 1) : ReDim from(rows - 1, cols - 1)
For r = 0 To rows - 1
  For c = 0 To cols - 1
    grid(r, c) = Mid(maze(r), c + 1, 1) : dist(r, c) = -1
    If grid(r, c) = "S" Then sr = r : sc = c
    If grid(r, c) = "E" Then er = r : ec = c
  Next
Next
dr = Array(-1, 0, 1, 0) : dc = Array(0, 1, 0, -1)
ReDim queue(rows * cols - 1)
queue(0) = Array(sr, sc) : qh = 0 : qt = 1 : dist(sr, sc) = 0
Do While qh < qt
  r = queue(qh)(0) : c = queue(qh)(1) : qh = qh + 1
  For k = 0 To 3
    If grid(r + dr(k), c + dc(k)) <> "#" And dist(r + dr(k), c + dc(k)) < 0 Then
      dist(r + dr(k), c + dc(k)) = dist(r, c) + 1
      from(r + dr(k), c + dc(k)) = Array(r, c)
      queue(qt) = Array(r + dr(k), c + dc(k)) : qt = qt + 1
    End If
  Next
Loop
Echo "maze: " & dist(er, ec) & " steps, " & qt & " cells reached"
' expect: maze: 21 steps, 31 cells reached
r = er : c = ec
Do
  t = from(r, c) : r = t(0) : c = t(1)
  If grid(r, c) = "S" Then Exit Do
  grid(r, c) = "*"
Loop
Dim line
For r = 0 To rows - 1
  line = ""
  For c = 0 To cols - 1 : line = line & grid(r, c) : Next
  Echo line
Next
' expect: ##########
' expect: #S...#***#
' expect: #*##.#*#*#
' expect: #*#..#*#*#
' expect: #*#.##*#*#
' expect: #***#**#E#
' expect: ##.***.###
' expect: ##########

' ---- LZW ----
Function LzwCompress(s)
  Dim dict, w, ch, wc, out, n, p
  Set dict = CreateObject("Scripting.Dictionary")
  For n = 0 To 255 : dict.Add Chr(n), n : Next
  w = "" : out = ""
  For p = 1 To Len(s)
    ch = Mid(s, p, 1) : wc = w & ch
    If dict.Exists(wc) Then
      w = wc
    Else
      out = out & dict(w) & " "
      dict.Add wc, dict.Count
      w = ch
    End If
  Next
  If w <> "" Then out = out & dict(w)
  LzwCompress = RTrim(out)
End Function

Function LzwExpand(codes)
  Dim table(), size, parts, w, entry, k, out
  ReDim table(255)
  For k = 0 To 255 : table(k) = Chr(k) : Next
  size = 256
  parts = Split(codes, " ")
  w = table(CInt(parts(0))) : out = w
  For k = 1 To UBound(parts)
    If CInt(parts(k)) < size Then
      entry = table(CInt(parts(k)))
    Else
      entry = w & Left(w, 1)
    End If
    out = out & entry
    ReDim Preserve table(size) : table(size) = w & Left(entry, 1) : size = size + 1
    w = entry
  Next
  LzwExpand = out
End Function
Dim packed
packed = LzwCompress("TOBEORNOTTOBEORTOBEORNOT")
Echo packed
' expect: 84 79 66 69 79 82 78 79 84 256 258 260 265 259 261 263
Echo LzwExpand(packed) & " " & (LzwExpand(LzwCompress("abababababababab")) = "abababababababab") & " " & LzwCompress("aaaaaaa")
' expect: TOBEORNOTTOBEORTOBEORNOT True 97 256 257 97

' ---- Huffman code lengths ----
Class HuffNode
  Public Weight, Symbol, Left_, Right_, Seq
End Class
Function Leaf(sym, w, seq)
  Set Leaf = New HuffNode
  Leaf.Symbol = sym : Leaf.Weight = w : Leaf.Seq = seq
  Set Leaf.Left_ = Nothing : Set Leaf.Right_ = Nothing
End Function
' The lightest node, ties to the earliest made.
Function TakeLightest(nodes, ByRef count)
  Dim i, best
  best = 0
  For i = 1 To count - 1
    If nodes(i).Weight < nodes(best).Weight Or _
       (nodes(i).Weight = nodes(best).Weight And nodes(i).Seq < nodes(best).Seq) Then best = i
  Next
  Set TakeLightest = nodes(best)
  Set nodes(best) = nodes(count - 1)
  count = count - 1
End Function
Sub Lengths(node, depth, result)
  If node.Left_ Is Nothing Then
    result(node.Symbol) = depth
  Else
    Lengths node.Left_, depth + 1, result
    Lengths node.Right_, depth + 1, result
  End If
End Sub
Dim text, freq, nodes(), count, a, b, joined, seq, lens, bits, sym, keys, summary
text = "this is an example of a huffman tree"
Set freq = CreateObject("Scripting.Dictionary")
For i = 1 To Len(text) : freq(Mid(text, i, 1)) = freq(Mid(text, i, 1)) + 1 : Next
ReDim nodes(freq.Count - 1) : count = 0 : seq = 0
For Each sym In freq.Keys : Set nodes(count) = Leaf(sym, freq(sym), seq) : count = count + 1 : seq = seq + 1 : Next
Do While count > 1
  Set a = TakeLightest(nodes, count)
  Set b = TakeLightest(nodes, count)
  Set joined = New HuffNode
  joined.Weight = a.Weight + b.Weight : Set joined.Left_ = a : Set joined.Right_ = b : joined.Seq = seq : seq = seq + 1
  Set nodes(count) = joined : count = count + 1
Loop
Set lens = CreateObject("Scripting.Dictionary")
Lengths nodes(0), 0, lens
bits = 0
For Each sym In lens.Keys : bits = bits + lens(sym) * freq(sym) : Next
Echo freq.Count & " symbols, " & Len(text) & " characters, " & bits & " bits"
' expect: 16 symbols, 36 characters, 135 bits
' Kraft: the code lengths fill the tree exactly
Dim kraft : kraft = 0
For Each sym In lens.Keys : kraft = kraft + 2 ^ -lens(sym) : Next
Echo "Kraft sum " & kraft & ", space coded in " & lens(" ") & " bits, x in " & lens("x") & " bits"
' expect: Kraft sum 1, space coded in 3 bits, x in 5 bits

' ---- Game of Life on an 8x8 torus: a glider moves one cell diagonally in 4 generations ----
Dim life(7, 7), nextGen(7, 7), gen, n, live
For Each t In Array(Array(0, 1), Array(1, 2), Array(2, 0), Array(2, 1), Array(2, 2)) : life(t(0), t(1)) = 1 : Next
For r = 0 To 7 : For c = 0 To 7 : If IsEmpty(life(r, c)) Then life(r, c) = 0
Next : Next
For gen = 1 To 4
  For r = 0 To 7
    For c = 0 To 7
      n = 0
      For i = -1 To 1
        For j = -1 To 1
          If i <> 0 Or j <> 0 Then n = n + life((r + i + 8) Mod 8, (c + j + 8) Mod 8)
        Next
      Next
      If n = 3 Or (n = 2 And life(r, c) = 1) Then nextGen(r, c) = 1 Else nextGen(r, c) = 0
    Next
  Next
  live = 0
  For r = 0 To 7 : For c = 0 To 7 : life(r, c) = nextGen(r, c) : live = live + life(r, c) : Next : Next
Next
For r = 0 To 4
  line = ""
  For c = 0 To 7 : line = line & Mid(".#", life(r, c) + 1, 1) : Next
  Echo line
Next
Echo "live after 4: " & live
' expect: ........
' expect: ..#.....
' expect: ...#....
' expect: .###....
' expect: ........
' expect: live after 4: 5

' ---- ASCII Mandelbrot ----
Dim x0, y0, x, y, xt, it, shades
shades = " .:-=+*#%@"
For r = 0 To 10
  line = ""
  y0 = -1.1 + r * 0.22
  For c = 0 To 31
    x0 = -2 + c * 0.08
    x = 0 : y = 0 : it = 0
    Do While x * x + y * y <= 4 And it < 30
      xt = x * x - y * y + x0
      y = 2 * x * y + y0
      x = xt
      it = it + 1
    Loop
    line = line & Mid(shades, (it * 9) \ 30 + 1, 1)
  Next
  Echo RTrim(line)
Next
' expect:                    ....-...
' expect:                .......==@:....
' expect:             .....:*--=+@@+-+:::.
' expect:        ..:.....::@@@@@@@@@@@@@:.
' expect:   ......::=@@@@-@@@@@@@@@@@@@@@.
' expect: @@@@@@@@@@@@@@@@@@@@@@@@@@@@@-:.
' expect:   ......::=@@@@-@@@@@@@@@@@@@@@.
' expect:        ..:.....::@@@@@@@@@@@@@:.
' expect:             .....:*--=+@@+-+:::.
' expect:                .......==@:....
' expect:                    ....-...

' ---- spiral and zig-zag matrices ----
Function Spiral(n)
  Dim m(), top, bottom, left_, right_, v, q
  ReDim m(n - 1, n - 1)
  top = 0 : bottom = n - 1 : left_ = 0 : right_ = n - 1 : v = 0
  Do While v < n * n
    For q = left_ To right_ : m(top, q) = v : v = v + 1 : Next : top = top + 1
    For q = top To bottom : m(q, right_) = v : v = v + 1 : Next : right_ = right_ - 1
    For q = right_ To left_ Step -1 : m(bottom, q) = v : v = v + 1 : Next : bottom = bottom - 1
    For q = bottom To top Step -1 : m(q, left_) = v : v = v + 1 : Next : left_ = left_ + 1
  Loop
  Spiral = m
End Function
Function ZigZag(n)
  Dim m(), v, s, q, rr, cc
  ReDim m(n - 1, n - 1)
  v = 0
  For s = 0 To 2 * (n - 1)
    For q = 0 To s
      If s Mod 2 = 0 Then rr = s - q : cc = q Else rr = q : cc = s - q
      If rr < n And cc < n Then m(rr, cc) = v : v = v + 1
    Next
  Next
  ZigZag = m
End Function
Sub PrintMatrix(m, title)
  Dim rr, cc, s
  For rr = 0 To UBound(m, 1)
    s = title
    For cc = 0 To UBound(m, 2) : s = s & Right("  " & m(rr, cc), 3) : Next
    Echo s : title = Space(Len(title))
  Next
End Sub
PrintMatrix Spiral(5), "spiral "
PrintMatrix ZigZag(5), "zigzag "
' expect: spiral   0  1  2  3  4
' expect:         15 16 17 18  5
' expect:         14 23 24 19  6
' expect:         13 22 21 20  7
' expect:         12 11 10  9  8
' expect: zigzag   0  1  5  6 14
' expect:          2  4  7 13 15
' expect:          3  8 12 16 21
' expect:          9 11 17 20 22
' expect:         10 18 19 23 24

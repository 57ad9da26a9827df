' Structures and algorithms as published task solutions write them: Conway's
' life on a torus, shortest paths over a Dictionary of Dictionaries and a
' distance matrix, 0-1 knapsack with the chosen items, topological order,
' quickselect, five in-place sorts, spiral, zig-zag and magic squares,
' Josephus with a queue class, iterative Hanoi, closures built from classes
' and GetRef, mutual recursion, and a deque.
Option Explicit

' Life on a 6x6 torus: a glider comes back shifted after four generations
Const LN = 6
Dim grid(5, 5), nxt(5, 5), r, c, gen
Sub ShowGrid(g)
  Dim rr, cc, s
  For rr = 0 To UBound(g, 1)
    s = ""
    For cc = 0 To UBound(g, 2)
      If g(rr, cc) Then s = s & "#" Else s = s & "."
    Next
    Echo s
  Next
End Sub
Function Neighbours(g, rr, cc)
  Dim dr, dc, n
  n = 0
  For dr = -1 To 1
    For dc = -1 To 1
      If dr <> 0 Or dc <> 0 Then
        If g((rr + dr + LN) Mod LN, (cc + dc + LN) Mod LN) Then n = n + 1
      End If
    Next
  Next
  Neighbours = n
End Function
For r = 0 To 5 : For c = 0 To 5 : grid(r, c) = False : Next : Next
grid(0, 1) = True : grid(1, 2) = True : grid(2, 0) = True : grid(2, 1) = True : grid(2, 2) = True
For gen = 1 To 4
  For r = 0 To 5
    For c = 0 To 5
      Select Case Neighbours(grid, r, c)
        Case 3 : nxt(r, c) = True
        Case 2 : nxt(r, c) = grid(r, c)
        Case Else : nxt(r, c) = False
      End Select
    Next
  Next
  For r = 0 To 5 : For c = 0 To 5 : grid(r, c) = nxt(r, c) : Next : Next
Next
ShowGrid grid
' 24 generations more: the glider wraps all the way round (6 cells each way)
For gen = 1 To 20
  For r = 0 To 5
    For c = 0 To 5
      Dim nb : nb = Neighbours(grid, r, c)
      nxt(r, c) = (nb = 3) Or (nb = 2 And grid(r, c))
    Next
  Next
  For r = 0 To 5 : For c = 0 To 5 : grid(r, c) = nxt(r, c) : Next : Next
Next
Dim alive : alive = 0
For r = 0 To 5 : For c = 0 To 5 : If grid(r, c) Then alive = alive + 1
Next : Next
Echo alive & " " & grid(0, 1) & " " & grid(1, 2) & " " & grid(2, 0) & grid(2, 1) & grid(2, 2)
' expect: ......
' expect: ..#...
' expect: ...#..
' expect: .###..
' expect: ......
' expect: ......
' expect: 5 True True TrueTrueTrue

' Dijkstra over a Dictionary of Dictionaries
Dim graph, edges, ed
Set graph = CreateObject("Scripting.Dictionary")
edges = Array("a b 7", "a c 9", "a f 14", "b c 10", "b d 15", "c d 11", "c f 2", "d e 6", "e f 9")
For Each ed In edges
  Dim parts : parts = Split(ed)
  If Not graph.Exists(parts(0)) Then graph.Add parts(0), CreateObject("Scripting.Dictionary")
  If Not graph.Exists(parts(1)) Then graph.Add parts(1), CreateObject("Scripting.Dictionary")
  graph(parts(0))(parts(1)) = CInt(parts(2))
Next
Function Dijkstra(g, source, target, ByRef path)
  Dim dist, prev, done, u, v, best, node
  Set dist = CreateObject("Scripting.Dictionary")
  Set prev = CreateObject("Scripting.Dictionary")
  Set done = CreateObject("Scripting.Dictionary")
  dist(source) = 0
  Do
    u = Empty : best = -1
    For Each node In dist.Keys
      If Not done.Exists(node) Then
        If best < 0 Or dist(node) < best Then best = dist(node) : u = node
      End If
    Next
    If IsEmpty(u) Then Exit Do
    done(u) = True
    If u = target Then Exit Do
    For Each v In g(u).Keys
      If Not dist.Exists(v) Or dist(u) + g(u)(v) < dist(v) Then
        dist(v) = dist(u) + g(u)(v)
        prev(v) = u
      End If
    Next
  Loop
  path = target
  node = target
  Do While prev.Exists(node)
    node = prev(node)
    path = node & " " & path
  Loop
  If dist.Exists(target) Then Dijkstra = dist(target) Else Dijkstra = -1
End Function
Dim route, dd
dd = Dijkstra(graph, "a", "e", route)
Echo "a->e " & dd & ": " & route
dd = Dijkstra(graph, "a", "f", route)
Echo "a->f " & dd & ": " & route
dd = Dijkstra(graph, "e", "a", route)
Echo "e->a " & dd
Echo graph.Count & " nodes, c has " & graph("c").Count & " exits, " & Join(graph("a").Keys, ",")
' expect: a->e 26: a c d e
' expect: a->f 11: a c f
' expect: e->a -1
' expect: 6 nodes, c has 2 exits, b,c,f

' Floyd-Warshall over a matrix, with paths rebuilt from a next-hop matrix
Const INF = 1E+30
Dim fw(3, 3), hop(3, 3), i, j, k
For i = 0 To 3
  For j = 0 To 3
    If i = j Then fw(i, j) = 0 Else fw(i, j) = INF
    hop(i, j) = -1
  Next
Next
Sub AddEdge(u, v, w)
  fw(u - 1, v - 1) = w
  hop(u - 1, v - 1) = v - 1
End Sub
AddEdge 1, 3, -2 : AddEdge 3, 4, 2 : AddEdge 4, 2, -1 : AddEdge 2, 1, 4 : AddEdge 2, 3, 3
For k = 0 To 3
  For i = 0 To 3
    For j = 0 To 3
      If fw(i, k) + fw(k, j) < fw(i, j) Then
        fw(i, j) = fw(i, k) + fw(k, j)
        hop(i, j) = hop(i, k)
      End If
    Next
  Next
Next
Function FwPath(u, v)
  Dim s, x
  x = u - 1
  s = u
  Do While x <> v - 1
    x = hop(x, v - 1)
    s = s & " -> " & (x + 1)
  Loop
  FwPath = s
End Function
For i = 1 To 4
  Dim fline : fline = ""
  For j = 1 To 4
    fline = fline & Right("   " & fw(i - 1, j - 1), 3)
  Next
  Echo fline
Next
Echo FwPath(2, 4) & " | " & FwPath(4, 3) & " | " & FwPath(1, 2)
' expect:   0 -1 -2  0
' expect:   4  0  2  4
' expect:   5  1  0  2
' expect:   3 -1  1  0
' expect: 2 -> 1 -> 3 -> 4 | 4 -> 2 -> 1 -> 3 | 1 -> 3 -> 4 -> 2

' 0-1 knapsack by dynamic programming, with the chosen items read back
Dim items, names(), wts(), vals(), cap, n, best(), w
items = Array("map 9 150", "compass 13 35", "water 153 200", "sandwich 50 160", "glucose 15 60", _
  "tin 68 45", "banana 27 60", "apple 39 40", "cheese 23 30", "beer 52 10", "suntan cream 11 70", _
  "camera 32 30", "T-shirt 24 15", "trousers 48 10", "umbrella 73 40", "waterproof trousers 42 70", _
  "waterproof overclothes 43 75", "note-case 22 80", "sunglasses 7 20", "towel 18 12", "socks 4 50", "book 30 10")
n = UBound(items) + 1
ReDim names(n), wts(n), vals(n)
For i = 1 To n
  Dim words : words = Split(items(i - 1))
  wts(i) = CInt(words(UBound(words) - 1))
  vals(i) = CInt(words(UBound(words)))
  ReDim Preserve words(UBound(words) - 2)
  names(i) = Join(words, " ")
Next
cap = 400
ReDim best(n, cap)
For i = 1 To n
  For w = 0 To cap
    best(i, w) = best(i - 1, w)
    If wts(i) <= w Then
      If best(i - 1, w - wts(i)) + vals(i) > best(i, w) Then best(i, w) = best(i - 1, w - wts(i)) + vals(i)
    End If
  Next
Next
Dim chosen, totalW
w = cap : totalW = 0
For i = n To 1 Step -1
  If best(i, w) <> best(i - 1, w) Then
    chosen = names(i) & ", " & chosen
    w = w - wts(i) : totalW = totalW + wts(i)
  End If
Next
Echo "value " & best(n, cap) & ", weight " & totalW
Echo Left(chosen, Len(chosen) - 2)
' expect: value 1030, weight 396
' expect: map, compass, water, sandwich, glucose, banana, suntan cream, waterproof trousers, waterproof overclothes, note-case, sunglasses, socks

' Topological order of library dependencies (Kahn, ties alphabetical)
Dim deps, libs, indeg, lib, dep, order, ready, pick
deps = Array("des_system_lib std synopsys std_cell_lib des_system_lib dw02 dw01 ramlib ieee", _
  "dw01 ieee dw01 dware gtech", "dw02 ieee dw02 dware", "dw03 std synopsys dware dw03 dw02 dw01 ieee gtech", _
  "dw04 dw04 ieee dw01 dware gtech", "dw05 dw05 ieee dware", "dw06 dw06 ieee dware", "dw07 ieee dware", _
  "dware ieee dware", "gtech ieee gtech", "ramlib std ieee", "std_cell_lib ieee std_cell_lib", _
  "synopsys")
Set libs = CreateObject("Scripting.Dictionary")
Set indeg = CreateObject("Scripting.Dictionary")
For Each lib In deps
  words = Split(lib)
  If Not libs.Exists(words(0)) Then libs.Add words(0), CreateObject("Scripting.Dictionary")
  If Not indeg.Exists(words(0)) Then indeg(words(0)) = 0
  For i = 1 To UBound(words)
    dep = words(i)
    If dep <> words(0) Then
      If Not libs.Exists(dep) Then libs.Add dep, CreateObject("Scripting.Dictionary")
      If Not indeg.Exists(dep) Then indeg(dep) = 0
      If Not libs(dep).Exists(words(0)) Then
        libs(dep).Add words(0), True
        indeg(words(0)) = indeg(words(0)) + 1
      End If
    End If
  Next
Next
order = ""
Do
  pick = ""
  For Each lib In indeg.Keys
    If indeg(lib) = 0 Then
      If pick = "" Or StrComp(lib, pick) < 0 Then pick = lib
    End If
  Next
  If pick = "" Then Exit Do
  order = order & " " & pick
  indeg.Remove pick
  For Each dep In libs(pick).Keys
    indeg(dep) = indeg(dep) - 1
  Next
Loop
Echo Mid(order, 2)
Echo "left unordered: " & indeg.Count
' expect: ieee dware dw02 dw05 dw06 dw07 gtech dw01 dw04 std ramlib std_cell_lib synopsys des_system_lib dw03
' expect: left unordered: 0

' Quickselect: the k-th smallest, by Lomuto partition in place
Function Partition(a, lo, hi, pivotIndex)
  Dim pv, store, t, q
  pv = a(pivotIndex)
  t = a(pivotIndex) : a(pivotIndex) = a(hi) : a(hi) = t
  store = lo
  For q = lo To hi - 1
    If a(q) < pv Then
      t = a(store) : a(store) = a(q) : a(q) = t
      store = store + 1
    End If
  Next
  t = a(hi) : a(hi) = a(store) : a(store) = t
  Partition = store
End Function
Function QuickSelect(ByVal a, kth)
  Dim lo, hi, pi
  lo = 0 : hi = UBound(a)
  Do
    If lo = hi Then QuickSelect = a(lo) : Exit Function
    pi = Partition(a, lo, hi, (lo + hi) \ 2)
    If kth = pi Then
      QuickSelect = a(pi) : Exit Function
    ElseIf kth < pi Then
      hi = pi - 1
    Else
      lo = pi + 1
    End If
  Loop
End Function
Dim qs, sel, orig
qs = Array(9, 8, 7, 6, 5, 0, 1, 2, 3, 4)
orig = Join(qs, "")
sel = ""
For k = 0 To 9 : sel = sel & QuickSelect(qs, k) : Next
Echo sel & " " & (Join(qs, "") = orig)
' expect: 0123456789 True

' Five in-place sorts over the same data
Sub ShellSort(a)
  Dim gap, q, t, jj
  gap = (UBound(a) + 1) \ 2
  Do While gap > 0
    For q = gap To UBound(a)
      t = a(q) : jj = q
      Do While jj >= gap
        If a(jj - gap) <= t Then Exit Do
        a(jj) = a(jj - gap) : jj = jj - gap
      Loop
      a(jj) = t
    Next
    gap = gap \ 2
  Loop
End Sub
Sub CombSort(a)
  Dim gap, swapped, q, t
  gap = UBound(a) + 1
  Do
    gap = Int(gap / 1.25)
    If gap < 1 Then gap = 1
    swapped = False
    For q = 0 To UBound(a) - gap
      If a(q) > a(q + gap) Then
        t = a(q) : a(q) = a(q + gap) : a(q + gap) = t : swapped = True
      End If
    Next
  Loop Until gap = 1 And Not swapped
End Sub
Sub GnomeSort(a)
  Dim q, t
  q = 1
  Do While q <= UBound(a)
    If q = 0 Then
      q = 1
    ElseIf a(q - 1) <= a(q) Then
      q = q + 1
    Else
      t = a(q) : a(q) = a(q - 1) : a(q - 1) = t
      q = q - 1
    End If
  Loop
End Sub
Sub CocktailSort(a)
  Dim swapped, q, t, lo, hi
  lo = 0 : hi = UBound(a) - 1
  Do
    swapped = False
    For q = lo To hi
      If a(q) > a(q + 1) Then t = a(q) : a(q) = a(q + 1) : a(q + 1) = t : swapped = True
    Next
    If Not swapped Then Exit Do
    hi = hi - 1
    swapped = False
    For q = hi To lo Step -1
      If a(q) > a(q + 1) Then t = a(q) : a(q) = a(q + 1) : a(q + 1) = t : swapped = True
    Next
    lo = lo + 1
  Loop While swapped
End Sub
Dim flips
Sub Flip(a, last)
  Dim q, t
  For q = 0 To (last - 1) \ 2
    t = a(q) : a(q) = a(last - q) : a(last - q) = t
  Next
  flips = flips + 1
End Sub
Sub PancakeSort(a)
  Dim size, q, mx
  For size = UBound(a) To 1 Step -1
    mx = 0
    For q = 1 To size
      If a(q) > a(mx) Then mx = q
    Next
    If mx <> size Then
      If mx > 0 Then Flip a, mx
      Flip a, size
    End If
  Next
End Sub
Dim sorter, data, sortFn
For Each sorter In Array("ShellSort", "CombSort", "GnomeSort", "CocktailSort", "PancakeSort")
  data = Array(31, 41, 59, 26, 53, 58, 97, 93, 23, 84, -5, 0, 41, 7)
  Set sortFn = GetRef(sorter)
  sortFn data
  Echo Left(sorter & Space(12), 12) & Join(data, " ")
Next
data = Array("pear", "Apple", "fig", "banana", "cherry")
flips = 0
PancakeSort data
Echo Join(data, " ") & " in " & flips & " flips"
' expect: ShellSort   -5 0 7 23 26 31 41 41 53 58 59 84 93 97
' expect: CombSort    -5 0 7 23 26 31 41 41 53 58 59 84 93 97
' expect: GnomeSort   -5 0 7 23 26 31 41 41 53 58 59 84 93 97
' expect: CocktailSort-5 0 7 23 26 31 41 41 53 58 59 84 93 97
' expect: PancakeSort -5 0 7 23 26 31 41 41 53 58 59 84 93 97
' expect: Apple banana cherry fig pear in 6 flips

' Spiral and zig-zag matrices
Sub ShowMatrix(m)
  Dim rr, cc, s
  For rr = 0 To UBound(m, 1)
    s = ""
    For cc = 0 To UBound(m, 2)
      s = s & Right("  " & m(rr, cc), 3)
    Next
    Echo s
  Next
End Sub
Dim sp(), dr, dc, tr, tc, val
ReDim sp(4, 4)
For r = 0 To 4 : For c = 0 To 4 : sp(r, c) = -1 : Next : Next
r = 0 : c = 0 : dr = 0 : dc = 1
For val = 0 To 24
  sp(r, c) = val
  tr = r + dr : tc = c + dc
  If tr < 0 Or tr > 4 Or tc < 0 Or tc > 4 Then
    tr = -1
  ElseIf sp(tr, tc) <> -1 Then
    tr = -1
  End If
  If tr = -1 Then
    ' turn right: (dr, dc) -> (dc, -dr)
    k = dr : dr = dc : dc = -k
  End If
  r = r + dr : c = c + dc
Next
ShowMatrix sp
Dim zz(4, 4)
r = 0 : c = 0
For val = 0 To 24
  zz(r, c) = val
  If (r + c) Mod 2 = 0 Then
    If c = 4 Then
      r = r + 1
    ElseIf r = 0 Then
      c = c + 1
    Else
      r = r - 1 : c = c + 1
    End If
  Else
    If r = 4 Then
      c = c + 1
    ElseIf c = 0 Then
      r = r + 1
    Else
      r = r + 1 : c = c - 1
    End If
  End If
Next
ShowMatrix zz
' expect:   0  1  2  3  4
' expect:  15 16 17 18  5
' expect:  14 23 24 19  6
' expect:  13 22 21 20  7
' expect:  12 11 10  9  8
' expect:   0  1  5  6 14
' expect:   2  4  7 13 15
' expect:   3  8 12 16 21
' expect:   9 11 17 20 22
' expect:  10 18 19 23 24

' Magic square of odd order by the Siamese method, checked by its sums
Function MagicSquare(n)
  Dim m(), q, rr, cc, nr, nc
  ReDim m(n - 1, n - 1)
  rr = 0 : cc = n \ 2
  For q = 1 To n * n
    m(rr, cc) = q
    nr = (rr - 1 + n) Mod n : nc = (cc + 1) Mod n
    If m(nr, nc) <> 0 Then
      nr = (rr + 1) Mod n : nc = cc
    End If
    rr = nr : cc = nc
  Next
  MagicSquare = m
End Function
Function IsMagic(m)
  Dim n, target, rr, cc, s1, s2, d1, d2
  n = UBound(m) + 1
  target = n * (n * n + 1) / 2
  IsMagic = True
  d1 = 0 : d2 = 0
  For rr = 0 To n - 1
    s1 = 0 : s2 = 0
    For cc = 0 To n - 1
      s1 = s1 + m(rr, cc) : s2 = s2 + m(cc, rr)
    Next
    If s1 <> target Or s2 <> target Then IsMagic = False
    d1 = d1 + m(rr, rr) : d2 = d2 + m(rr, n - 1 - rr)
  Next
  If d1 <> target Or d2 <> target Then IsMagic = False
End Function
Dim ms
ms = MagicSquare(5)
ShowMatrix ms
Echo "magic " & IsMagic(ms) & " " & IsMagic(MagicSquare(9)) & " " & IsMagic(zz)
' expect:  17 24  1  8 15
' expect:  23  5  7 14 16
' expect:   4  6 13 20 22
' expect:  10 12 19 21  3
' expect:  11 18 25  2  9
' expect: magic True True False

' Josephus with a queue class: every k-th prisoner of n is killed
Class Queue
  Private items(), head, tail
  Private Sub Class_Initialize()
    ReDim items(7)
    head = 0 : tail = 0
  End Sub
  Public Property Get Count()
    Count = tail - head
  End Property
  Public Sub Push(v)
    If tail > UBound(items) Then ReDim Preserve items(UBound(items) * 2 + 1)
    items(tail) = v
    tail = tail + 1
  End Sub
  Public Function Pop()
    If head = tail Then Err.Raise 9, "Queue", "queue is empty"
    Pop = items(head)
    head = head + 1
  End Function
End Class
Function Josephus(n, kk, ByRef killed)
  Dim qq, q, s
  Set qq = New Queue
  For q = 0 To n - 1 : qq.Push q : Next
  killed = ""
  Do While qq.Count > 1
    For q = 1 To kk - 1 : qq.Push qq.Pop() : Next
    s = qq.Pop()
    killed = killed & s & " "
  Loop
  Josephus = qq.Pop()
End Function
Dim killedList
Echo "survivor " & Josephus(41, 3, killedList)
Echo "first killed " & Left(killedList, 30)
Echo "survivor " & Josephus(5, 2, killedList) & " after " & RTrim(killedList)
Dim eq : Set eq = New Queue
On Error Resume Next
eq.Pop
Echo "empty pop: " & Err.Number & " " & Err.Source & " " & Err.Description
On Error GoTo 0
' expect: survivor 30
' expect: first killed 2 5 8 11 14 17 20 23 26 29 32 
' expect: survivor 2 after 1 3 0 4
' expect: empty pop: 9 Queue queue is empty

' Towers of Hanoi iteratively: smallest disc cycles, then the only other legal move
Dim pegs(2), moves, disc, from, dest, smallAt, dirStep, mv, a2, b2, top1, top2
Function TopOf(pg)
  If pegs(pg) = "" Then TopOf = 99 Else TopOf = CInt(Right(pegs(pg), 1))
End Function
Sub MoveDisc(f, t)
  Dim dsk
  dsk = Right(pegs(f), 1)
  pegs(f) = Left(pegs(f), Len(pegs(f)) - 1)
  pegs(t) = pegs(t) & dsk
  moves = moves + 1
  If moves <= 7 Then mv = mv & dsk & ":" & (f + 1) & (t + 1) & " "
End Sub
pegs(0) = "54321" : pegs(1) = "" : pegs(2) = ""
smallAt = 0 : moves = 0
' odd disc count: the smallest disc moves 1 -> 3 -> 2 -> 1
dirStep = 2
Do
  MoveDisc smallAt, (smallAt + dirStep) Mod 3
  smallAt = (smallAt + dirStep) Mod 3
  If Len(pegs(2)) = 5 Then Exit Do
  a2 = (smallAt + 1) Mod 3 : b2 = (smallAt + 2) Mod 3
  top1 = TopOf(a2) : top2 = TopOf(b2)
  If top1 < top2 Then MoveDisc a2, b2 Else MoveDisc b2, a2
Loop
Echo moves & " moves: " & RTrim(mv) & " ... pegs " & pegs(0) & "|" & pegs(1) & "|" & pegs(2)
' expect: 31 moves: 1:13 2:12 1:32 3:13 1:21 2:23 1:13 ... pegs ||54321

' Closures: objects that keep state, built and called through GetRef
Class Accumulator
  Private total
  Public Default Function Add(x)
    total = total + x
    Add = total
  End Function
End Class
Function MakeAccumulator(start)
  Dim acc
  Set acc = New Accumulator
  acc.Add start
  Set MakeAccumulator = acc
End Function
Dim acc1, acc2
Set acc1 = MakeAccumulator(1)
Set acc2 = MakeAccumulator(100)
acc1.Add 5
Echo acc1(2.3) & " " & acc2(1) & " " & acc1.Add(0)

Class Composer
  Public F, G
  Public Function Apply(x)
    Apply = F(G(x))
  End Function
End Class
Function Twice(x) : Twice = 2 * x : End Function
Function Inc(x) : Inc = x + 1 : End Function
Function Square(x) : Square = x * x : End Function
Function Compose(f1, g1)
  Dim cc2
  Set cc2 = New Composer
  Set cc2.F = f1 : Set cc2.G = g1
  Set Compose = cc2
End Function
Function MapArr(fn, arr)
  Dim res(), q
  ReDim res(UBound(arr))
  For q = 0 To UBound(arr) : res(q) = fn(arr(q)) : Next
  MapArr = res
End Function
Function Fold(fn, arr, init)
  Dim q, accv
  accv = init
  For q = 0 To UBound(arr) : accv = fn(accv, arr(q)) : Next
  Fold = accv
End Function
Function Plus(a, b) : Plus = a + b : End Function
Function Larger(a, b) : If a > b Then Larger = a Else Larger = b
End Function
Dim sq1, nums
Set sq1 = Compose(GetRef("Square"), GetRef("Inc"))
Echo sq1.Apply(4) & " " & Compose(GetRef("Inc"), GetRef("Square")).Apply(4) & " " & Compose(GetRef("Twice"), GetRef("Twice")).Apply(5)
nums = MapArr(GetRef("Square"), Array(1, 2, 3, 4, 5))
Echo Join(nums, ",") & " sum " & Fold(GetRef("Plus"), nums, 0) & " max " & Fold(GetRef("Larger"), Array(3, 17, -4, 9), -1E+300)
' expect: 8.3 101 8.3
' expect: 25 17 20
' expect: 1,4,9,16,25 sum 55 max 17

' Mutual recursion: Hofstadter female and male sequences
Function HofF(n)
  If n = 0 Then HofF = 1 Else HofF = n - HofM(HofF(n - 1))
End Function
Function HofM(n)
  If n = 0 Then HofM = 0 Else HofM = n - HofF(HofM(n - 1))
End Function
Dim fs, msq
For i = 0 To 19 : fs = fs & HofF(i) & " " : msq = msq & HofM(i) & " " : Next
Echo "F: " & RTrim(fs)
Echo "M: " & RTrim(msq)
Function IsEvenR(n) : If n = 0 Then IsEvenR = True Else IsEvenR = IsOddR(n - 1)
End Function
Function IsOddR(n) : If n = 0 Then IsOddR = False Else IsOddR = IsEvenR(n - 1)
End Function
Echo IsEvenR(10) & " " & IsOddR(7) & " " & IsEvenR(99)
' expect: F: 1 1 2 2 3 3 4 5 5 6 6 7 8 8 9 9 10 11 11 12
' expect: M: 0 0 1 2 2 3 4 4 5 6 6 7 7 8 9 9 10 11 11 12
' expect: True True False

' A deque on a circular buffer that grows
Class Deque
  Private buf(), first, size
  Private Sub Class_Initialize()
    ReDim buf(3) : first = 0 : size = 0
  End Sub
  Private Sub Grow()
    Dim nb(), q, cap
    cap = UBound(buf) + 1
    ReDim nb(cap * 2 - 1)
    For q = 0 To size - 1 : nb(q) = buf((first + q) Mod cap) : Next
    buf = nb : first = 0
  End Sub
  Public Property Get Count() : Count = size : End Property
  Public Property Get Item(q)
    If q < 0 Or q >= size Then Err.Raise 9
    Item = buf((first + q) Mod (UBound(buf) + 1))
  End Property
  Public Sub PushBack(v)
    If size > UBound(buf) Then Grow
    buf((first + size) Mod (UBound(buf) + 1)) = v
    size = size + 1
  End Sub
  Public Sub PushFront(v)
    If size > UBound(buf) Then Grow
    first = (first - 1 + UBound(buf) + 1) Mod (UBound(buf) + 1)
    buf(first) = v
    size = size + 1
  End Sub
  Public Function PopBack()
    If size = 0 Then Err.Raise 5
    size = size - 1
    PopBack = buf((first + size) Mod (UBound(buf) + 1))
  End Function
  Public Function PopFront()
    If size = 0 Then Err.Raise 5
    PopFront = buf(first)
    first = (first + 1) Mod (UBound(buf) + 1)
    size = size - 1
  End Function
  Public Function ToString()
    Dim q, s
    For q = 0 To size - 1 : s = s & " " & Item(q) : Next
    ToString = "[" & Mid(s, 2) & "]"
  End Function
End Class
Dim dq
Set dq = New Deque
For i = 1 To 5 : dq.PushBack i : dq.PushFront -i : Next
Echo dq.ToString() & " " & dq.Count
Echo dq.PopFront() & " " & dq.PopBack() & " " & dq.PopFront() & " " & dq.Item(0) & " " & dq.Item(dq.Count - 1)
dq.PushBack "x" : dq.PushFront "y"
Echo dq.ToString()
' a palindrome test by popping both ends
Function DequePal(t)
  Dim d2, q
  Set d2 = New Deque
  For q = 1 To Len(t) : d2.PushBack Mid(t, q, 1) : Next
  DequePal = True
  Do While d2.Count > 1
    If d2.PopFront() <> d2.PopBack() Then DequePal = False : Exit Function
  Loop
End Function
Echo DequePal("racecar") & " " & DequePal("abba") & " " & DequePal("abca") & " " & DequePal("")
On Error Resume Next
i = dq.Item(99)
Echo "bad index: " & Err.Number
On Error GoTo 0
' expect: [-5 -4 -3 -2 -1 1 2 3 4 5] 10
' expect: -5 5 -4 -3 4
' expect: [y -3 -2 -1 1 2 3 4 x]
' expect: True True False True
' expect: bad index: 9

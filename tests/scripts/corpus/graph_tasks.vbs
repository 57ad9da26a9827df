' Trees, graphs and combinatorics as task solutions write them: tree
' traversals over node objects, union-find for Kruskal's spanning tree,
' Tarjan's strongly connected components, a maze solved breadth-first,
' longest increasing subsequence, maximum subarray, counting coin changes,
' combinations, permutations in lexicographic order, the power set, a
' knight's tour by Warnsdorff's rule and a flood fill.
Option Explicit
Dim r, i, j, k, item

' Tree traversal: the nine-node tree of the task
Class TNode
  Public Value, LeftChild, RightChild
  Private Sub Class_Initialize()
    Set LeftChild = Nothing : Set RightChild = Nothing
  End Sub
End Class
Function MakeNode(v, l, rt)
  Dim n
  Set n = New TNode
  n.Value = v
  If IsObject(l) Then Set n.LeftChild = l
  If IsObject(rt) Then Set n.RightChild = rt
  Set MakeNode = n
End Function
Dim tree
Set tree = MakeNode(1, MakeNode(2, MakeNode(4, MakeNode(7, 0, 0), 0), MakeNode(5, 0, 0)), _
                       MakeNode(3, MakeNode(6, MakeNode(8, 0, 0), MakeNode(9, 0, 0)), 0))
Function Order(n, kind)
  If n Is Nothing Then Exit Function
  Select Case kind
    Case "pre" : Order = n.Value & " " & Order(n.LeftChild, kind) & Order(n.RightChild, kind)
    Case "in" : Order = Order(n.LeftChild, kind) & n.Value & " " & Order(n.RightChild, kind)
    Case "post" : Order = Order(n.LeftChild, kind) & Order(n.RightChild, kind) & n.Value & " "
  End Select
End Function
Function LevelOrder(root)
  Dim queue(), head, tail, n
  ReDim queue(15)
  Set queue(0) = root : head = 0 : tail = 1
  Do While head < tail
    Set n = queue(head) : head = head + 1
    LevelOrder = LevelOrder & n.Value & " "
    If Not n.LeftChild Is Nothing Then Set queue(tail) = n.LeftChild : tail = tail + 1
    If Not n.RightChild Is Nothing Then Set queue(tail) = n.RightChild : tail = tail + 1
  Loop
End Function
Function Height(n)
  Dim hl, hr
  If n Is Nothing Then Height = 0 : Exit Function
  hl = Height(n.LeftChild) : hr = Height(n.RightChild)
  If hl > hr Then Height = hl + 1 Else Height = hr + 1
End Function
For Each item In Array("pre", "in", "post")
  Echo Left(item & "order:    ", 11) & RTrim(Order(tree, item))
Next
Echo "level-order: " & RTrim(LevelOrder(tree)) & " | height " & Height(tree)
' expect: preorder:  1 2 4 7 5 3 6 8 9
' expect: inorder:   7 4 2 5 1 8 6 9 3
' expect: postorder: 7 4 5 2 8 9 6 3 1
' expect: level-order: 1 2 3 4 5 6 7 8 9 | height 4

' Union-find with path compression and ranks, used by Kruskal's algorithm
Dim parent(), rnk()
Sub MakeSets(n)
  Dim q
  ReDim parent(n - 1), rnk(n - 1)
  For q = 0 To n - 1 : parent(q) = q : Next
End Sub
Function Find(x)
  If parent(x) <> x Then parent(x) = Find(parent(x))
  Find = parent(x)
End Function
Function Union(a, b)
  Dim ra, rb
  ra = Find(a) : rb = Find(b)
  Union = False
  If ra = rb Then Exit Function
  If rnk(ra) < rnk(rb) Then
    parent(ra) = rb
  ElseIf rnk(ra) > rnk(rb) Then
    parent(rb) = ra
  Else
    parent(rb) = ra : rnk(ra) = rnk(ra) + 1
  End If
  Union = True
End Function
Dim edges, sortedEdges, e, parts, mstWeight, mstList
edges = Split("0-1:4 0-7:8 1-2:8 1-7:11 2-3:7 2-8:2 2-5:4 3-4:9 3-5:14 4-5:10 5-6:2 6-7:1 6-8:6 7-8:7", " ")
' sort by weight (stable insertion sort on the numeric part)
sortedEdges = edges
For i = 1 To UBound(sortedEdges)
  e = sortedEdges(i) : j = i - 1
  Do While j >= 0
    If CInt(Split(sortedEdges(j), ":")(1)) <= CInt(Split(e, ":")(1)) Then Exit Do
    sortedEdges(j + 1) = sortedEdges(j) : j = j - 1
  Loop
  sortedEdges(j + 1) = e
Next
MakeSets 9
mstWeight = 0 : mstList = ""
For Each e In sortedEdges
  parts = Split(Replace(e, ":", "-"), "-")
  If Union(CInt(parts(0)), CInt(parts(1))) Then
    mstWeight = mstWeight + CInt(parts(2))
    mstList = mstList & e & " "
  End If
Next
Echo "MST " & mstWeight & ": " & RTrim(mstList)
Echo "input order kept: " & (Join(edges, " ") = "0-1:4 0-7:8 1-2:8 1-7:11 2-3:7 2-8:2 2-5:4 3-4:9 3-5:14 4-5:10 5-6:2 6-7:1 6-8:6 7-8:7")
' expect: MST 37: 6-7:1 2-8:2 5-6:2 0-1:4 2-5:4 2-3:7 0-7:8 3-4:9
' expect: input order kept: True

' Tarjan's strongly connected components over adjacency lists
Class Tarjan
  Private adj, index(), low(), onStack(), stack(), sp, counter
  Public Components
  Public Sub Run(adjacency)
    Dim v, n
    adj = adjacency
    n = UBound(adj) + 1
    ReDim index(n - 1), low(n - 1), onStack(n - 1), stack(n - 1)
    For v = 0 To n - 1 : index(v) = -1 : Next
    sp = 0 : counter = 0 : Components = ""
    For v = 0 To n - 1
      If index(v) = -1 Then Visit v
    Next
  End Sub
  Private Sub Visit(v)
    Dim w, comp
    index(v) = counter : low(v) = counter : counter = counter + 1
    stack(sp) = v : sp = sp + 1 : onStack(v) = True
    For Each w In adj(v)
      If index(w) = -1 Then
        Visit w
        If low(w) < low(v) Then low(v) = low(w)
      ElseIf onStack(w) Then
        If index(w) < low(v) Then low(v) = index(w)
      End If
    Next
    If low(v) = index(v) Then
      comp = ""
      Do
        sp = sp - 1 : w = stack(sp) : onStack(w) = False
        comp = w & " " & comp
      Loop Until w = v
      Components = Components & "{" & RTrim(comp) & "} "
    End If
  End Sub
End Class
Dim tj
Set tj = New Tarjan
tj.Run Array(Array(1), Array(2), Array(0), Array(1, 2, 4), Array(3, 5), Array(2, 6), Array(5), Array(4, 6, 7))
Echo RTrim(tj.Components)
' expect: {0 1 2} {5 6} {3 4} {7}

' A maze solved breadth-first; the path is drawn back into the rows
Dim maze, rowsM, colsM, dist(), prevCell(), qr(), qc(), qh, qt, sr, sc, er, ec, dr, dc, nr, nc, d
maze = Array( _
  "#########", _
  "#S..#...#", _
  "#.#.#.#.#", _
  "#.#...#.#", _
  "#.#####.#", _
  "#...#..E#", _
  "#########")
rowsM = UBound(maze) + 1 : colsM = Len(maze(0))
ReDim dist(rowsM - 1, colsM - 1), prevCell(rowsM - 1, colsM - 1), qr(rowsM * colsM), qc(rowsM * colsM)
For i = 0 To rowsM - 1
  For j = 0 To colsM - 1
    dist(i, j) = -1
    If Mid(maze(i), j + 1, 1) = "S" Then sr = i : sc = j
    If Mid(maze(i), j + 1, 1) = "E" Then er = i : ec = j
  Next
Next
dr = Array(-1, 0, 1, 0) : dc = Array(0, 1, 0, -1)
dist(sr, sc) = 0 : qr(0) = sr : qc(0) = sc : qh = 0 : qt = 1
Do While qh < qt
  i = qr(qh) : j = qc(qh) : qh = qh + 1
  For d = 0 To 3
    nr = i + dr(d) : nc = j + dc(d)
    If Mid(maze(nr), nc + 1, 1) <> "#" And dist(nr, nc) = -1 Then
      dist(nr, nc) = dist(i, j) + 1
      prevCell(nr, nc) = i * colsM + j
      qr(qt) = nr : qc(qt) = nc : qt = qt + 1
    End If
  Next
Loop
Echo "shortest path " & dist(er, ec) & " steps, " & qt & " cells reached"
i = prevCell(er, ec) \ colsM : j = prevCell(er, ec) Mod colsM
Do Until i = sr And j = sc
  maze(i) = Left(maze(i), j) & "*" & Mid(maze(i), j + 2)
  k = prevCell(i, j)
  i = k \ colsM : j = k Mod colsM
Loop
For Each item In maze : Echo item : Next
' expect: shortest path 14 steps, 23 cells reached
' expect: #########
' expect: #S**#***#
' expect: #.#*#*#*#
' expect: #.#***#*#
' expect: #.#####*#
' expect: #...#..E#
' expect: #########

' Longest increasing subsequence by patience sorting with back links
Function Lis(a)
  Dim tails(), tailIdx(), back(), length, lo, hi, mid, q, res
  ReDim tails(UBound(a)), tailIdx(UBound(a)), back(UBound(a))
  length = 0
  For q = 0 To UBound(a)
    lo = 0 : hi = length
    Do While lo < hi
      mid = (lo + hi) \ 2
      If tails(mid) < a(q) Then lo = mid + 1 Else hi = mid
    Loop
    tails(lo) = a(q) : tailIdx(lo) = q
    If lo > 0 Then back(q) = tailIdx(lo - 1) Else back(q) = -1
    If lo = length Then length = length + 1
  Next
  q = tailIdx(length - 1)
  Do While q >= 0
    res = a(q) & " " & res
    q = back(q)
  Loop
  Lis = RTrim(res)
End Function
Echo Lis(Array(3, 2, 6, 4, 5, 1)) & " | " & Lis(Array(0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15))
' expect: 2 4 5 | 0 2 6 9 11 15

' Maximum subarray (Kadane), with its bounds
Function MaxSub(a)
  Dim best, cur, q, start, bs, be
  best = a(0) : cur = 0 : start = 0 : bs = 0 : be = 0
  For q = 0 To UBound(a)
    cur = cur + a(q)
    If cur > best Then best = cur : bs = start : be = q
    If cur < 0 Then cur = 0 : start = q + 1
  Next
  MaxSub = best & " from " & bs & " to " & be
End Function
Echo MaxSub(Array(-1, -2, 3, 5, 6, -2, -1, 4, -4, 2, -1)) & " | " & MaxSub(Array(-5, -2, -9))
' expect: 15 from 2 to 7 | -2 from 1 to 1

' Count the ways to make change
Function Ways(amount, coins)
  Dim w(), c, a
  ReDim w(amount)
  w(0) = 1
  For Each c In coins
    For a = c To amount : w(a) = w(a) + w(a - c) : Next
  Next
  Ways = w(amount)
End Function
Echo Ways(100, Array(1, 5, 10, 25)) & " " & Ways(1000, Array(1, 5, 10, 25, 50, 100)) & " " & Ways(10000, Array(1, 5, 10, 25, 50, 100))
' expect: 242 2103596 139946140451

' Combinations of 5 choose 3, recursively
Dim combos
Sub Combine(start, n, kk, prefix)
  Dim q
  If kk = 0 Then combos = combos & "[" & Trim(prefix) & "]" : Exit Sub
  For q = start To n - kk
    Combine q + 1, n, kk - 1, prefix & " " & q
  Next
End Sub
combos = ""
Combine 0, 5, 3, ""
Echo combos
' expect: [0 1 2][0 1 3][0 1 4][0 2 3][0 2 4][0 3 4][1 2 3][1 2 4][1 3 4][2 3 4]

' Permutations in lexicographic order with next-permutation
Function NextPerm(a)
  Dim q, p, t, lo, hi
  q = UBound(a) - 1
  Do While q >= 0
    If a(q) < a(q + 1) Then Exit Do
    q = q - 1
  Loop
  If q < 0 Then NextPerm = False : Exit Function
  p = UBound(a)
  Do While a(p) <= a(q) : p = p - 1 : Loop
  t = a(q) : a(q) = a(p) : a(p) = t
  lo = q + 1 : hi = UBound(a)
  Do While lo < hi
    t = a(lo) : a(lo) = a(hi) : a(hi) = t
    lo = lo + 1 : hi = hi - 1
  Loop
  NextPerm = True
End Function
Dim perm, count
perm = Array(1, 2, 3)
r = Join(perm, "")
Do While NextPerm(perm) : r = r & " " & Join(perm, "") : Loop
Echo r
perm = Array("a", "b", "b", "c")
count = 1
Do While NextPerm(perm) : count = count + 1 : Loop
Echo count & " distinct arrangements of abbc, back to " & Join(perm, "")
' expect: 123 132 213 231 312 321
' expect: 12 distinct arrangements of abbc, back to cbba

' Power set by counting in binary
Function PowerSet(a)
  Dim mask, q, s, res
  For mask = 0 To 2 ^ (UBound(a) + 1) - 1
    s = ""
    For q = 0 To UBound(a)
      If mask And 2 ^ q Then s = s & a(q)
    Next
    res = res & "{" & s & "}"
  Next
  PowerSet = res
End Function
Echo PowerSet(Array("a", "b", "c", "d"))
' expect: {}{a}{b}{ab}{c}{ac}{bc}{abc}{d}{ad}{bd}{abd}{cd}{acd}{bcd}{abcd}

' Knight's tour on 6x6 by Warnsdorff's rule (ties to the first move tried)
Dim board(5, 5), kr, kc, mr, mc, step, bestMoves, bestD, cand, m, ahead
mr = Array(-2, -1, 1, 2, 2, 1, -1, -2)
mc = Array(1, 2, 2, 1, -1, -2, -2, -1)
Function Onward(r0, c0)
  Dim q, x, y
  Onward = 0
  For q = 0 To 7
    x = r0 + mr(q) : y = c0 + mc(q)
    If x >= 0 And x <= 5 And y >= 0 And y <= 5 Then
      If board(x, y) = 0 Then Onward = Onward + 1
    End If
  Next
End Function
kr = 0 : kc = 0 : board(0, 0) = 1
For step = 2 To 36
  bestD = 9 : cand = -1
  For m = 0 To 7
    nr = kr + mr(m) : nc = kc + mc(m)
    If nr >= 0 And nr <= 5 And nc >= 0 And nc <= 5 Then
      If board(nr, nc) = 0 Then
        ahead = Onward(nr, nc)
        If ahead < bestD Then bestD = ahead : cand = m
      End If
    End If
  Next
  If cand < 0 Then Exit For
  kr = kr + mr(cand) : kc = kc + mc(cand)
  board(kr, kc) = step
Next
Echo "tour reached step " & (step - 1)
For i = 0 To 5
  r = ""
  For j = 0 To 5 : r = r & Right("  " & board(i, j), 3) : Next
  Echo r
Next
' expect: tour reached step 36
' expect:   1 32  9 18  3 34
' expect:  10 19  2 33 28 17
' expect:  31  8 29 16 35  4
' expect:  20 11 36 27 24 15
' expect:   7 30 13 22  5 26
' expect:  12 21  6 25 14 23

' Flood fill from a point, four-way, with an explicit stack
Dim pic, stackR(), stackC(), top, filled
pic = Array("..........", ".####.....", ".#..#..##.", ".#..####..", ".#......#.", ".########.", "..........")
ReDim stackR(100), stackC(100)
top = 0 : stackR(0) = 2 : stackC(0) = 2 : filled = 0
Do While top >= 0
  i = stackR(top) : j = stackC(top) : top = top - 1
  If i >= 0 And i <= UBound(pic) And j >= 0 And j < Len(pic(0)) Then
    If Mid(pic(i), j + 1, 1) = "." Then
      pic(i) = Left(pic(i), j) & "o" & Mid(pic(i), j + 2)
      filled = filled + 1
      For d = 0 To 3
        top = top + 1
        If top > UBound(stackR) Then ReDim Preserve stackR(top * 2), stackC(top * 2)
        stackR(top) = i + dr(d) : stackC(top) = j + dc(d)
      Next
    End If
  End If
Loop
Echo filled & " cells filled"
For Each item In pic : Echo item : Next
' expect: 10 cells filled
' expect: ..........
' expect: .####.....
' expect: .#oo#..##.
' expect: .#oo####..
' expect: .#oooooo#.
' expect: .########.
' expect: ..........

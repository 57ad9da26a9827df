' Data structures built from classes: a binary heap of objects ordered
' through GetRef, an LRU cache (Dictionary plus a doubly linked list of
' nodes), memoised recursion in a Dictionary with numeric keys, and a queue
' on a growing array. Results are checked against hand-worked orders.
Class Task
  Public Name, Priority, Seq
End Class
Function NewTask(n, p, s)
  Set NewTask = New Task
  NewTask.Name = n : NewTask.Priority = p : NewTask.Seq = s
End Function
Function HigherFirst(a, b)
  ' positive when a should come out before b
  HigherFirst = a.Priority - b.Priority
  If HigherFirst = 0 Then HigherFirst = b.Seq - a.Seq
End Function

Class Heap
  Private items(), n, cmp
  Public Sub Init(compare) : Set cmp = compare : ReDim items(3) : n = 0 : End Sub
  Public Property Get Count() : Count = n : End Property
  Public Sub Push(x)
    Dim i, parent, t
    If n > UBound(items) Then ReDim Preserve items(2 * n)
    Set items(n) = x : i = n : n = n + 1
    Do While i > 0
      parent = (i - 1) \ 2
      If cmp(items(i), items(parent)) <= 0 Then Exit Do
      Set t = items(i) : Set items(i) = items(parent) : Set items(parent) = t
      i = parent
    Loop
  End Sub
  Public Function Pop()
    Dim i, c, t
    Set Pop = items(0)
    n = n - 1
    Set items(0) = items(n) : Set items(n) = Nothing
    i = 0
    Do
      c = 2 * i + 1
      If c >= n Then Exit Do
      If c + 1 < n Then If cmp(items(c + 1), items(c)) > 0 Then c = c + 1
      If cmp(items(c), items(i)) <= 0 Then Exit Do
      Set t = items(i) : Set items(i) = items(c) : Set items(c) = t
      i = c
    Loop
  End Function
End Class

Dim h, tasks, i, out
Set h = New Heap
h.Init GetRef("HigherFirst")
tasks = Array("write", 2, "test", 5, "lint", 1, "ship", 5, "plan", 9, "docs", 2, "rest", 0)
For i = 0 To UBound(tasks) Step 2 : h.Push NewTask(tasks(i), tasks(i + 1), i \ 2) : Next
Do While h.Count > 0 : out = out & h.Pop().Name & " " : Loop
Echo RTrim(out)
' expect: plan test ship write docs lint rest

Class CacheNode
  Public Key, Value, Prev, Nxt
End Class
Class LruCache
  Private map, head, tail, cap
  Public Hits, Misses
  Public Sub Init(capacity)
    cap = capacity : Set map = CreateObject("Scripting.Dictionary")
    Set head = New CacheNode : Set tail = New CacheNode
    Set head.Nxt = tail : Set tail.Prev = head
    Hits = 0 : Misses = 0
  End Sub
  Private Sub Unlink(nd) : Set nd.Prev.Nxt = nd.Nxt : Set nd.Nxt.Prev = nd.Prev : End Sub
  Private Sub PushFront(nd)
    Set nd.Nxt = head.Nxt : Set nd.Prev = head
    Set head.Nxt.Prev = nd : Set head.Nxt = nd
  End Sub
  Public Function GetValue(k)
    If map.Exists(k) Then
      Hits = Hits + 1
      Unlink map(k) : PushFront map(k)
      GetValue = map(k).Value
    Else
      Misses = Misses + 1
      GetValue = Null
    End If
  End Function
  Public Sub PutValue(k, v)
    Dim nd
    If map.Exists(k) Then
      Set nd = map(k) : nd.Value = v : Unlink nd : PushFront nd
      Exit Sub
    End If
    If map.Count >= cap Then
      Set nd = tail.Prev
      Unlink nd : map.Remove nd.Key
    End If
    Set nd = New CacheNode : nd.Key = k : nd.Value = v
    map.Add k, nd : PushFront nd
  End Sub
  Public Property Get Order()
    Dim nd, s
    Set nd = head.Nxt
    Do Until nd Is tail : s = s & nd.Key & "=" & nd.Value & " " : Set nd = nd.Nxt : Loop
    Order = RTrim(s)
  End Property
End Class

Dim c : Set c = New LruCache
c.Init 3
c.PutValue "a", 1 : c.PutValue "b", 2 : c.PutValue "c", 3
Echo c.GetValue("a") & " " & c.Order
' expect: 1 a=1 c=3 b=2
c.PutValue "d", 4
Echo IsNull(c.GetValue("b")) & " " & c.Order
' expect: True d=4 a=1 c=3
c.PutValue "c", 30 : c.PutValue "e", 5
Echo c.Order & " | hits " & c.Hits & " misses " & c.Misses
' expect: e=5 c=30 d=4 | hits 1 misses 1

Dim memo : Set memo = CreateObject("Scripting.Dictionary")
Dim calls : calls = 0
Function Fib(n)
  calls = calls + 1
  If n < 2 Then Fib = n : Exit Function
  If memo.Exists(n) Then Fib = memo(n) : Exit Function
  Fib = Fib(n - 1) + Fib(n - 2)
  memo.Add n, Fib
End Function
Echo Fib(78) & " " & calls & " " & memo.Count & " " & TypeName(memo(40))
' expect: 8.94439432379146E+15 155 77 Long
Echo TypeName(memo(50)) & " " & memo(50) & " " & (memo(78) - memo(77) = memo(76))
' expect: Double 12586269025 True

Class Queue
  Private buf(), head, tail
  Private Sub Class_Initialize() : ReDim buf(1) : head = 0 : tail = 0 : End Sub
  Public Sub Enqueue(v)
    If tail > UBound(buf) Then
      If head > 0 Then
        Dim i : For i = head To tail - 1 : buf(i - head) = buf(i) : Next
        tail = tail - head : head = 0
      End If
      If tail > UBound(buf) Then ReDim Preserve buf(UBound(buf) * 2 + 1)
    End If
    buf(tail) = v : tail = tail + 1
  End Sub
  Public Function Dequeue() : Dequeue = buf(head) : head = head + 1 : End Function
  Public Property Get Size() : Size = tail - head : End Property
End Class
' breadth-first search over a grid given as strings
Dim grid : grid = Array("S.#.....", ".##.###.", "....#...", "#.#...#E")
Dim q, dist, r, col, pos, dr, dc, k, nr, nc
Set q = New Queue
Set dist = CreateObject("Scripting.Dictionary")
dr = Array(1, -1, 0, 0) : dc = Array(0, 0, 1, -1)
q.Enqueue "0,0" : dist("0,0") = 0
Do While q.Size > 0
  pos = Split(q.Dequeue(), ",")
  r = CInt(pos(0)) : col = CInt(pos(1))
  If Mid(grid(r), col + 1, 1) = "E" Then Exit Do
  For k = 0 To 3
    nr = r + dr(k) : nc = col + dc(k)
    If nr >= 0 And nr <= UBound(grid) And nc >= 0 And nc < Len(grid(0)) Then
      If Mid(grid(nr), nc + 1, 1) <> "#" And Not dist.Exists(nr & "," & nc) Then
        dist(nr & "," & nc) = dist(r & "," & col) + 1
        q.Enqueue nr & "," & nc
      End If
    End If
  Next
Loop
Echo "steps " & dist("3,7") & " seen " & dist.Count
' expect: steps 12 seen 22

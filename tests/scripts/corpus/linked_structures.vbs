' A class library: linked list with a default ToString, a binary-heap
' priority queue of arrays, an event dispatcher calling GetRef and Execute'd
' handlers with Me as the sender, a.b.c.d chains through Property Get with
' arguments, default properties read implicitly, Property Let with an index,
' Is, and the order of Class_Terminate as the last reference goes.

Dim log
Sub Note(s) : log = log & s & " " : End Sub

Class Node
  Public Value, NextNode
  Private Sub Class_Initialize() : Set NextNode = Nothing : End Sub
  Private Sub Class_Terminate() : Note "~" & Value : End Sub
End Class

Class LinkedList
  Private mHead, mTail, mCount
  Private Sub Class_Initialize() : Set mHead = Nothing : Set mTail = Nothing : mCount = 0 : End Sub
  Public Sub Append(v)
    Dim n : Set n = New Node : n.Value = v
    If mHead Is Nothing Then Set mHead = n Else Set mTail.NextNode = n
    Set mTail = n : mCount = mCount + 1
  End Sub
  Public Sub Prepend(v)
    Dim n : Set n = New Node : n.Value = v
    Set n.NextNode = mHead : Set mHead = n
    If mTail Is Nothing Then Set mTail = n
    mCount = mCount + 1
  End Sub
  Public Function RemoveFirst()
    RemoveFirst = mHead.Value
    Set mHead = mHead.NextNode
    If mHead Is Nothing Then Set mTail = Nothing
    mCount = mCount - 1
  End Function
  Public Sub Reverse()
    Dim prev, cur, nxt
    Set prev = Nothing : Set cur = mHead : Set mTail = mHead
    Do Until cur Is Nothing
      Set nxt = cur.NextNode : Set cur.NextNode = prev : Set prev = cur : Set cur = nxt
    Loop
    Set mHead = prev
  End Sub
  Public Property Get Count() : Count = mCount : End Property
  Public Property Get Head() : Set Head = mHead : End Property
  Public Default Function ToString()
    Dim n, s : Set n = mHead
    Do While Not n Is Nothing
      s = s & n.Value : Set n = n.NextNode
      If Not n Is Nothing Then s = s & "->"
    Loop
    ToString = "[" & s & "]"
  End Function
End Class

Dim list : Set list = New LinkedList
list.Append 2 : list.Append 3 : list.Prepend 1 : list.Append "four"
Echo list & " " & list.Count
' expect: [1->2->3->four] 4
list.Reverse
Echo list.ToString() & " " & list.Head.Value & " " & list.Head.NextNode.NextNode.NextNode.Value
' expect: [four->3->2->1] four 1
log = ""
Echo list.RemoveFirst() & " " & list.Count & " " & Trim(log)
' expect: four 3 ~four
Echo list.Head.NextNode.Value & " " & TypeName(list.Head.NextNode.NextNode.NextNode)
' expect: 2 Nothing

Class PriorityQueue
  Private heap(), n
  Private Sub Class_Initialize() : ReDim heap(0) : n = 0 : End Sub
  Public Sub Push(pri, item)
    If n > UBound(heap) Then ReDim Preserve heap(UBound(heap) * 2 + 1)
    heap(n) = Array(pri, item)
    Dim i, p, t : i = n : n = n + 1
    Do While i > 0
      p = (i - 1) \ 2
      If heap(p)(0) <= heap(i)(0) Then Exit Do
      t = heap(p) : heap(p) = heap(i) : heap(i) = t : i = p
    Loop
  End Sub
  Public Function Pop()
    Dim i, c, t
    Pop = heap(0)(1)
    n = n - 1 : heap(0) = heap(n) : i = 0
    Do
      c = 2 * i + 1
      If c >= n Then Exit Do
      If c + 1 < n Then If heap(c + 1)(0) < heap(c)(0) Then c = c + 1
      If heap(i)(0) <= heap(c)(0) Then Exit Do
      t = heap(c) : heap(c) = heap(i) : heap(i) = t : i = c
    Loop
  End Function
  Public Property Get Size() : Size = n : End Property
  Public Property Get Capacity() : Capacity = UBound(heap) + 1 : End Property
End Class
Dim pq, out, k : Set pq = New PriorityQueue
For Each k In Array(5, 1, 8, 3, 9, 2, 7, 4, 6, 0)
  pq.Push k, "t" & k
Next
Echo pq.Size & " " & pq.Capacity
' expect: 10 16
out = ""
Do While pq.Size > 0 : out = out & pq.Pop() & " " : Loop
Echo RTrim(out)
' expect: t0 t1 t2 t3 t4 t5 t6 t7 t8 t9

' event dispatcher with GetRef and Execute
Class Dispatcher
  Private handlers
  Private Sub Class_Initialize() : Set handlers = CreateObject("Scripting.Dictionary") : End Sub
  Public Sub Subscribe(evt, fn)
    If Not handlers.Exists(evt) Then handlers.Add evt, Array()
    Dim a : a = handlers(evt)
    ReDim Preserve a(UBound(a) + 1)
    Set a(UBound(a)) = fn
    handlers(evt) = a
  End Sub
  Public Function Fire(evt, arg)
    Dim h, count : count = 0
    If handlers.Exists(evt) Then
      For Each h In handlers(evt)
        h arg, Me
        count = count + 1
      Next
    End If
    Fire = count
  End Function
  Public LastSender
End Class
Dim received
Sub OnSave(data, sender) : received = received & "save:" & data & ";" : Set sender.LastSender = sender : End Sub
Sub OnAny(data, sender) : received = received & "any:" & UCase(data) & ";" : End Sub
Execute "Sub OnLoad(data, sender) : received = received & ""load:"" & Len(data) & "";"" : End Sub"
Dim disp : Set disp = New Dispatcher
disp.Subscribe "save", GetRef("OnSave")
disp.Subscribe "save", GetRef("OnAny")
disp.Subscribe "load", GetRef("OnLoad")
Echo disp.Fire("save", "doc1") & disp.Fire("load", "hello") & disp.Fire("close", "x")
' expect: 210
Echo received & " " & (disp.LastSender Is disp) & " " & TypeName(disp.LastSender)
' expect: save:doc1;any:DOC1;load:5; True Dispatcher

' Set chains, default properties, Property Let on array elements
Class Cell
  Private mV
  Public Default Property Get V() : V = mV : End Property
  Public Property Let V(x) : mV = x : End Property
End Class
Class Row
  Public Cells()
  Private Sub Class_Initialize()
    ReDim Cells(2)
    Dim i : For i = 0 To 2 : Set Cells(i) = New Cell : Next
  End Sub
  Public Property Get Item(i) : Set Item = Cells(i) : End Property
End Class
Class Sheet
  Private mRows(1)
  Private mNames(2)
  Private Sub Class_Initialize() : Set mRows(0) = New Row : Set mRows(1) = New Row : End Sub
  Public Property Get Rows(i) : Set Rows = mRows(i) : End Property
  Public Property Let Name(i, v) : mNames(i) = UCase(v) : End Property
  Public Property Get Name(i) : Name = mNames(i) : End Property
End Class
Class Book
  Public Sheet
  Private Sub Class_Initialize() : Set Sheet = New Sheet : End Sub
End Class
Dim bk : Set bk = New Book
bk.Sheet.Rows(1).Item(2).V = 42
bk.Sheet.Rows(0).Cells(1).V = "x"
bk.Sheet.Rows(1).Cells(0).V = bk.Sheet.Rows(1).Item(2) + 1
bk.Sheet.Name(1) = "budget"
Echo bk.Sheet.Rows(1).Item(2) & " " & bk.Sheet.Rows(0).Cells(1).V & " " & bk.Sheet.Rows(1).Cells(0) * 2 & " " & bk.Sheet.Name(1) & "|" & bk.Sheet.Name(0) & "|"
' expect: 42 x 86 BUDGET||
Dim c1, c2 : Set c1 = bk.Sheet.Rows(1).Item(2) : Set c2 = bk.Sheet.Rows(1).Cells(2)
Echo (c1 Is c2) & " " & (c1 Is bk.Sheet.Rows(0).Item(2)) & " " & (c1 = c2) & " " & TypeName(c1) & " " & VarType(c1)
' expect: True False True Cell 2

' Terminate order
Class Tracker
  Public Name, Child
  Private Sub Class_Terminate() : Note "end:" & Name : End Sub
End Class
log = ""
Dim t1 : Set t1 = New Tracker : t1.Name = "outer"
Set t1.Child = New Tracker : t1.Child.Name = "inner"
Dim keep : Set keep = t1.Child
Set t1 = Nothing
Note "mid"
Set keep = Nothing
Echo Trim(log)
' expect: end:outer mid end:inner
log = ""
Sub Scope()
  Dim a, b : Set a = New Tracker : a.Name = "a" : Set b = New Tracker : b.Name = "b" : Set b.Child = a
  Note "leaving"
End Sub
Scope
Note "after"
Echo Trim(log)
' expect: leaving end:b end:a after
log = ""
Function Make(nm) : Set Make = New Tracker : Make.Name = nm : End Function
Make("temp").Name = "ignored"
Note "x"
Call Make("temp2")
Note "y"
Echo Trim(log)
' expect: end:ignored x end:temp2 y

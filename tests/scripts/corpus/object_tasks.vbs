' Object tasks in the published style: a stack and a set as classes, set
' algebra over Dictionaries, a priority queue of task objects, delegation
' that probes for a method under On Error Resume Next, inheritance faked by
' composition, a singleton, enumerations as constants, a hash from two
' arrays and merging associative arrays.
Option Explicit
Dim r, item, k

' A stack class with Peek, Pop on empty raising an error
Class Stack
  Private items(), size
  Private Sub Class_Initialize() : ReDim items(3) : size = 0 : End Sub
  Public Sub Push(v)
    If size > UBound(items) Then ReDim Preserve items(size * 2)
    If IsObject(v) Then Set items(size) = v Else items(size) = v
    size = size + 1
  End Sub
  Public Function Pop()
    If size = 0 Then Err.Raise vbObjectError + 1, "Stack", "stack is empty"
    size = size - 1
    If IsObject(items(size)) Then Set Pop = items(size) Else Pop = items(size)
    items(size) = Empty
  End Function
  Public Property Get Peek()
    If size = 0 Then Err.Raise vbObjectError + 1, "Stack", "stack is empty"
    Peek = items(size - 1)
  End Property
  Public Property Get IsEmpty_() : IsEmpty_ = (size = 0) : End Property
  Public Property Get Count() : Count = size : End Property
End Class
Dim st
Set st = New Stack
For k = 1 To 10 : st.Push k * k : Next
r = st.Count & " top " & st.Peek & ":"
Do Until st.IsEmpty_
  r = r & " " & st.Pop()
Loop
Echo r
On Error Resume Next
st.Pop
Echo "pop on empty: " & Hex(Err.Number) & " " & Err.Source & " - " & Err.Description
Err.Clear
On Error GoTo 0
' reverse Polish evaluation on the stack
Function Rpn(expr)
  Dim s, tok, a, b
  Set s = New Stack
  For Each tok In Split(expr)
    Select Case tok
      Case "+", "-", "*", "/", "^"
        b = s.Pop() : a = s.Pop()
        Select Case tok
          Case "+" : s.Push a + b
          Case "-" : s.Push a - b
          Case "*" : s.Push a * b
          Case "/" : s.Push a / b
          Case "^" : s.Push a ^ b
        End Select
      Case Else
        s.Push CDbl(tok)
    End Select
  Next
  Rpn = s.Pop()
End Function
Echo Rpn("3 4 2 * 1 5 - 2 3 ^ ^ / +") & " " & Rpn("5 1 2 + 4 * + 3 -") & " " & Rpn("2 0.5 ^")
' expect: 10 top 100: 100 81 64 49 36 25 16 9 4 1
' expect: pop on empty: 80040001 Stack - stack is empty
' expect: 3.0001220703125 14 1.4142135623731

' Set algebra with Dictionaries as sets
Function MakeSet(arr)
  Dim d, v
  Set d = CreateObject("Scripting.Dictionary")
  For Each v In arr
    If Not d.Exists(v) Then d.Add v, True
  Next
  Set MakeSet = d
End Function
Function SetUnion(a, b)
  Dim res, v
  Set res = MakeSet(a.Keys)
  For Each v In b.Keys
    If Not res.Exists(v) Then res.Add v, True
  Next
  Set SetUnion = res
End Function
Function SetIntersect(a, b)
  Dim res, v
  Set res = CreateObject("Scripting.Dictionary")
  For Each v In a.Keys
    If b.Exists(v) Then res.Add v, True
  Next
  Set SetIntersect = res
End Function
Function SetMinus(a, b)
  Dim res, v
  Set res = CreateObject("Scripting.Dictionary")
  For Each v In a.Keys
    If Not b.Exists(v) Then res.Add v, True
  Next
  Set SetMinus = res
End Function
Function IsSubset(a, b) : IsSubset = (SetMinus(a, b).Count = 0) : End Function
Function SetEqual(a, b) : SetEqual = IsSubset(a, b) And IsSubset(b, a) : End Function
Function ShowSet(s) : ShowSet = "{" & Join(s.Keys, ",") & "}" : End Function
Dim sa, sb
Set sa = MakeSet(Array(1, 2, 3, 4, 2, 1))
Set sb = MakeSet(Array(3, 4, 5, 6))
Echo ShowSet(sa) & " " & ShowSet(sb) & " union " & ShowSet(SetUnion(sa, sb)) & " meet " & ShowSet(SetIntersect(sa, sb)) & " minus " & ShowSet(SetMinus(sa, sb)) & " " & ShowSet(SetMinus(sb, sa))
Echo IsSubset(MakeSet(Array(3, 4)), sa) & " " & IsSubset(sb, sa) & " " & SetEqual(MakeSet(Array(4, 3, 2, 1)), sa) & " " & SetEqual(sa, sb) & " " & ShowSet(MakeSet(Array()))
Echo "1 and ""1"" are different keys: " & MakeSet(Array(1, "1", 1)).Count
' expect: {1,2,3,4} {3,4,5,6} union {1,2,3,4,5,6} meet {3,4} minus {1,2} {5,6}
' expect: True False True False {}
' expect: 1 and "1" are different keys: 2

' A priority queue of task objects on a binary heap
Class Task
  Public Priority, Name
End Class
Function NewTask(p, n)
  Set NewTask = New Task
  NewTask.Priority = p : NewTask.Name = n
End Function
Class PriorityQueue
  Private heap(), size
  Private Sub Class_Initialize() : ReDim heap(15) : size = 0 : End Sub
  Public Property Get Count() : Count = size : End Property
  Private Sub Swap(i, j)
    Dim t
    Set t = heap(i) : Set heap(i) = heap(j) : Set heap(j) = t
  End Sub
  Public Sub Add(t)
    Dim i
    If size > UBound(heap) Then ReDim Preserve heap(size * 2)
    Set heap(size) = t
    i = size : size = size + 1
    Do While i > 0
      If heap((i - 1) \ 2).Priority <= heap(i).Priority Then Exit Do
      Swap i, (i - 1) \ 2
      i = (i - 1) \ 2
    Loop
  End Sub
  Public Function RemoveMin()
    Dim i, c
    Set RemoveMin = heap(0)
    size = size - 1
    Set heap(0) = heap(size)
    Set heap(size) = Nothing
    i = 0
    Do
      c = 2 * i + 1
      If c >= size Then Exit Do
      If c + 1 < size Then
        If heap(c + 1).Priority < heap(c).Priority Then c = c + 1
      End If
      If heap(i).Priority <= heap(c).Priority Then Exit Do
      Swap i, c
      i = c
    Loop
  End Function
End Class
Dim pq, tsk
Set pq = New PriorityQueue
pq.Add NewTask(3, "Clear drains")
pq.Add NewTask(4, "Feed cat")
pq.Add NewTask(5, "Make tea")
pq.Add NewTask(1, "Solve RC tasks")
pq.Add NewTask(2, "Tax return")
For k = 1 To 20 : pq.Add NewTask(10 + (k * 7) Mod 13, "filler " & k) : Next
r = ""
Do While pq.Count > 20
  Set tsk = pq.RemoveMin()
  Echo tsk.Priority & " " & tsk.Name
Loop
Do While pq.Count > 0 : r = r & pq.RemoveMin().Priority & " " : Loop
Echo RTrim(r)
' expect: 1 Solve RC tasks
' expect: 2 Tax return
' expect: 3 Clear drains
' expect: 4 Feed cat
' expect: 5 Make tea
' expect: 10 11 11 12 12 13 13 14 15 16 17 17 18 18 19 19 20 20 21 22

' Delegation: the delegator asks its delegate, if it has one that answers
Class Delegator
  Public Delegate
  Private Sub Class_Initialize() : Set Delegate = Nothing : End Sub
  Public Function Operation()
    Dim answer
    Operation = "default implementation"
    If Delegate Is Nothing Then Exit Function
    On Error Resume Next
    answer = Delegate.Thing()
    If Err.Number = 0 Then Operation = answer
    On Error GoTo 0
  End Function
End Class
Class Mute
  Public Function Other() : Other = "unused" : End Function
End Class
Class Speaker
  Public Function Thing() : Thing = "delegate implementation" : End Function
End Class
Dim dg
Set dg = New Delegator
r = dg.Operation()
Set dg.Delegate = New Mute
r = r & " | " & dg.Operation()
Set dg.Delegate = New Speaker
Echo r & " | " & dg.Operation()
' expect: default implementation | default implementation | delegate implementation

' Inheritance by composition: a Circle wraps a Point and forwards to it
Class Point
  Public X, Y
  Public Function Describe() : Describe = "Point(" & X & ", " & Y & ")" : End Function
  Public Sub MoveBy(dx, dy) : X = X + dx : Y = Y + dy : End Sub
End Class
Class Circle
  Private base
  Public R
  Private Sub Class_Initialize() : Set base = New Point : base.X = 0 : base.Y = 0 : R = 1 : End Sub
  Public Property Get X() : X = base.X : End Property
  Public Property Let X(v) : base.X = v : End Property
  Public Property Get Y() : Y = base.Y : End Property
  Public Property Let Y(v) : base.Y = v : End Property
  Public Sub MoveBy(dx, dy) : base.MoveBy dx, dy : End Sub
  Public Function Describe() : Describe = "Circle(" & X & ", " & Y & ", r=" & R & ")" : End Function
End Class
Dim shapes(1), sh
Set shapes(0) = New Point : shapes(0).X = 1 : shapes(0).Y = 2
Set shapes(1) = New Circle : shapes(1).X = 5 : shapes(1).R = 3
For Each sh In shapes
  sh.MoveBy 10, 20
  Echo TypeName(sh) & ": " & sh.Describe()
Next
' expect: Point: Point(11, 22)
' expect: Circle: Circle(15, 20, r=3)

' A singleton handed out by a function
Dim theLog
Class Logger
  Public Lines
  Public Sub Write_(s) : Lines = Lines & s & ";" : End Sub
End Class
Function GetLogger()
  If IsEmpty(theLog) Then Set theLog = New Logger
  Set GetLogger = theLog
End Function
GetLogger().Write_ "one"
GetLogger().Write_ "two"
Echo GetLogger().Lines & " " & (GetLogger() Is GetLogger())
' expect: one;two; True

' Enumerations as constants, with names looked up in an array
Const FRUIT_APPLE = 0, FRUIT_BANANA = 1, FRUIT_CHERRY = 2
Dim fruitNames : fruitNames = Array("apple", "banana", "cherry")
Echo FRUIT_CHERRY & "=" & fruitNames(FRUIT_CHERRY) & " " & FRUIT_APPLE & "=" & fruitNames(FRUIT_APPLE) & " " & TypeName(FRUIT_BANANA)
' expect: 2=cherry 0=apple Integer

' Hash from two arrays, and merging with the second map winning
Function Zip(keys, values)
  Dim d, q
  Set d = CreateObject("Scripting.Dictionary")
  For q = 0 To UBound(keys) : d(keys(q)) = values(q) : Next
  Set Zip = d
End Function
Dim base, update, merged, key
Set base = Zip(Array("name", "price", "color"), Array("Rocket Skates", 12.75, "yellow"))
Set update = Zip(Array("price", "color", "year"), Array(15.25, "red", 1974))
Set merged = CreateObject("Scripting.Dictionary")
For Each key In base.Keys : merged(key) = base(key) : Next
For Each key In update.Keys : merged(key) = update(key) : Next
r = ""
For Each key In merged.Keys : r = r & key & "=" & merged(key) & " " : Next
Echo RTrim(r) & " | " & merged.Count & " keys, base still " & base("price")
merged.Key("year") = "since"
merged.Remove "color"
Echo Join(merged.Keys, ",") & " " & merged("since") & " " & merged.Exists("year")
' expect: name=Rocket Skates price=15.25 color=red year=1974 | 4 keys, base still 12.75
' expect: name,price,since 1974 False

' Classes: fields, properties, default members, Me, New, Set, Nothing, Is,
' Class_Initialize and deterministic Class_Terminate.
Class Counter
  Private m_count
  Public Name
  Private Sub Class_Initialize()
    m_count = 0
    Name = "unnamed"
  End Sub
  Private Sub Class_Terminate()
    Echo "terminate " & Name
  End Sub
  Public Property Get Count()
    Count = m_count
  End Property
  Public Property Let Count(v)
    If v < 0 Then Err.Raise 5
    m_count = v
  End Property
  Public Sub Increment(by)
    m_count = m_count + by
  End Sub
  Public Function Describe()
    Describe = Name & "=" & Me.Count
  End Function
  Public Function Self()
    Set Self = Me
  End Function
End Class

Set c = New Counter
c.Name = "c1"
c.Increment 2
c.Count = c.Count + 3
Echo c.Describe()
' expect: c1=5
Echo TypeName(c)
' expect: Counter
Echo c.Self() Is c
' expect: True
Set d = c
Set c = Nothing
Echo "still alive: " & d.Name
' expect: still alive: c1
Set d = Nothing
' expect: terminate c1
Sub Scoped()
  Dim local
  Set local = New Counter
  local.Name = "local"
End Sub
Scoped
' expect: terminate local
Set e = New Counter
e.Name = "overwritten"
Set e = New Counter
' expect: terminate overwritten
e.Name = "e2"
Set e = Nothing
' expect: terminate e2
With New Counter
  .Name = "temp"
End With
' expect: terminate temp

Class Item
  Private m_v
  Public Default Property Get Value()
    Value = m_v
  End Property
  Public Property Let Value(x)
    m_v = x
  End Property
End Class
Set it = New Item
it.Value = 41
Echo it + 1
' expect: 42
v = it
Echo TypeName(v) & " " & v
' expect: Integer 41

Class Bag
  Private items(3)
  Public Default Function Item(i)
    Item = items(i)
  End Function
  Public Sub Put(i, v)
    items(i) = v
  End Sub
End Class
Set bg = New Bag
bg.Put 2, "two"
Echo bg(2) & " " & bg.Item(2)
' expect: two two

Class Lister
  Public Property Get Items()
    Items = Array("first", "second")
  End Property
End Class
Set ls = New Lister
Echo ls.Items(1) & " " & UBound(ls.Items)
' expect: second 1

Class Holder
  Public Target
  Public Property Set Obj(o)
    Set Target = o
  End Property
  Public Property Get Obj()
    Set Obj = Target
  End Property
End Class
Set h = New Holder
Set h.Obj = it
Echo h.Obj.Value
' expect: 41
Echo h.Target Is it
' expect: True
Echo Nothing Is Nothing
' expect: True
Dim unset
Set unset = Nothing
Echo (unset Is Nothing) & " " & IsObject(unset)
' expect: True True

Class Node
  Public NextNode
  Public Label
  Private Sub Class_Terminate()
    Echo "node " & Label & " gone"
  End Sub
End Class
Set n1 = New Node
n1.Label = "a"
Set n2 = New Node
n2.Label = "b"
Set n1.NextNode = n2
Set n2.NextNode = n1
Set n1 = Nothing
Set n2 = Nothing
Echo "cycle kept"
' expect: cycle kept

Class Secretive
  Private hidden
  Public Sub SetHidden(v)
    hidden = v
  End Sub
End Class
Set sc = New Secretive
sc.SetHidden 1
On Error Resume Next
x = sc.hidden
Echo Err.Number
' expect: 438
Err.Clear
x = sc.Missing
Echo Err.Number
' expect: 438
Err.Clear
c.Count = 1
Echo Err.Number
' expect: 424
Err.Clear
Set q = New NoSuchClass
Echo Err.Number
' expect: 506
Err.Clear
Set q = 5
Echo Err.Number
' expect: 424
Err.Clear
x = Nothing
Echo Err.Number
' expect: 91
Err.Clear
Set p = New Item
p.Value = -1
Set cc = New Counter
cc.Name = "raiser"
cc.Count = -1
Echo Err.Number & " " & cc.Count
' expect: 5 0
Set cc = Nothing
' expect: terminate raiser
On Error GoTo 0
' Instances still alive at the end (the cycle) are terminated at shutdown.
' expect: node a gone
' expect: node b gone

' A small text adventure driven by events, in the shape of large
' event-driven scripts: commands become events posted to a queue held in an
' array, handlers are found in a Dictionary of GetRef references, rooms and
' the player are classes with Property Get/Let/Set and default properties,
' the world is built by Execute of generated statements, and per-item "use"
' handlers are generated with ExecuteGlobal and found by name.
Option Explicit

Dim log : log = ""
Sub Say(s) : Echo s : End Sub

Class Item
  Public Name, Weight, Points
  Public Default Property Get Label() : Label = "a " & Name : End Property
  Private Sub Class_Terminate() : log = log & "[" & Name & " gone]" : End Sub
End Class

Class Room
  Private mName, mText, mExits, mItems, mLocked
  Private Sub Class_Initialize()
    Set mExits = CreateObject("Scripting.Dictionary")
    Set mItems = CreateObject("Scripting.Dictionary")
    mExits.CompareMode = vbTextCompare
    Set mLocked = CreateObject("Scripting.Dictionary")
  End Sub
  Public Default Property Get Title() : Title = UCase(Left(mName, 1)) & Mid(mName, 2) : End Property
  Public Property Get Name() : Name = mName : End Property
  Public Property Let Name(v) : mName = LCase(v) : End Property
  Public Property Let Text(v) : mText = v : End Property
  Public Property Get Text() : Text = mText : End Property
  ' An exit has a direction and a target; locked exits are remembered apart.
  Public Property Let Way(direction, target) : mExits(direction) = target : End Property
  Public Property Get Way(direction)
    If mExits.Exists(direction) Then Way = mExits(direction) Else Way = ""
  End Property
  Public Property Let Locked(direction, flag)
    If flag Then
      mLocked(LCase(direction)) = True
    ElseIf mLocked.Exists(LCase(direction)) Then
      mLocked.Remove LCase(direction)
    End If
  End Property
  Public Property Get Locked(direction) : Locked = mLocked.Exists(LCase(direction)) : End Property
  Public Property Get Items() : Set Items = mItems : End Property
  Public Function ExitList()
    Dim keys : keys = mExits.Keys
    SortStrings keys
    ExitList = Join(keys, ", ")
  End Function
End Class

Class Player
  Private mWhere, mCarry, mScore
  Public Moves, Capacity
  Private Sub Class_Initialize()
    Set mCarry = CreateObject("Scripting.Dictionary")
    mScore = 0 : Moves = 0 : Capacity = 11
  End Sub
  Public Property Set Location(r) : Set mWhere = r : End Property
  Public Property Get Location() : Set Location = mWhere : End Property
  Public Property Get Carrying() : Set Carrying = mCarry : End Property
  Public Property Get Score() : Score = mScore : End Property
  Public Property Let Score(v)
    If v < mScore Then Err.Raise vbObjectError + 7, "Player", "score cannot go down"
    mScore = v
  End Property
  Public Function Load()
    Dim k
    Load = 0
    For Each k In mCarry.Keys : Load = Load + mCarry(k).Weight : Next
  End Function
End Class

Sub SortStrings(a)
  Dim i, j, t
  For i = 1 To UBound(a)
    t = a(i) : j = i - 1
    Do While j >= 0
      If a(j) <= t Then Exit Do
      a(j + 1) = a(j) : j = j - 1
    Loop
    a(j + 1) = t
  Next
End Sub

' ---- the world, built from generated statements ----
Dim rooms : Set rooms = CreateObject("Scripting.Dictionary")
Dim hero : Set hero = New Player

Function MakeRoom(name, text)
  Dim r : Set r = New Room
  r.Name = name : r.Text = text
  Set rooms(r.Name) = r
  Set MakeRoom = r
End Function

Function MakeItem(name, weight, points)
  Dim it : Set it = New Item
  it.Name = name : it.Weight = weight : it.Points = points
  Set MakeItem = it
End Function

Dim worldSpec, line, fields, code
worldSpec = Array( _
  "room|Hall|A draughty hall.", _
  "room|Library|Shelves of mouldy books.", _
  "room|Vault|A cold stone vault.", _
  "room|Garden|Weeds and a sundial.", _
  "way|hall|north|library", "way|library|south|hall", _
  "way|hall|east|vault", "way|vault|west|hall", _
  "way|hall|west|garden", "way|garden|east|hall", _
  "lock|hall|east", _
  "item|hall|lamp|3|0", "item|library|key|1|5", "item|library|book|4|2", _
  "item|vault|gold|6|50", "item|garden|apple|1|1")
code = ""
For Each line In worldSpec
  fields = Split(line, "|")
  Select Case fields(0)
    Case "room" : code = code & "MakeRoom """ & fields(1) & """, """ & fields(2) & """" & vbCrLf
    Case "way" : code = code & "rooms(""" & fields(1) & """).Way(""" & fields(2) & """) = """ & fields(3) & """" & vbCrLf
    Case "lock" : code = code & "rooms(""" & fields(1) & """).Locked(""" & fields(2) & """) = True" & vbCrLf
    Case "item"
      code = code & "rooms(""" & fields(1) & """).Items.Add """ & fields(2) & """, MakeItem(""" & _
             fields(2) & """, " & fields(3) & ", " & fields(4) & ")" & vbCrLf
  End Select
Next
Execute code
Set hero.Location = rooms("hall")

' ---- item handlers, generated: Use_<item> ----
Dim useCode
useCode = "Sub Use_key(p)" & vbLf & _
          "  If p.Location.Name = ""hall"" And p.Location.Locked(""east"") Then" & vbLf & _
          "    p.Location.Locked(""EAST"") = False : Say ""The vault door swings open."" : Post ""award"", 10" & vbLf & _
          "  Else : Say ""Nothing to unlock here."" : End If" & vbLf & _
          "End Sub" & vbLf & _
          "Sub Use_apple(p) : p.Carrying.Remove ""apple"" : Say ""Crunch."" : Post ""award"", 1 : End Sub" & vbLf & _
          "Sub Use_lamp(p) : lampLit = Not lampLit" & vbLf & _
          "  If lampLit Then Say ""The lamp is lit."" Else Say ""The lamp is dark.""" & vbLf & _
          "End Sub"
ExecuteGlobal useCode
Dim lampLit : lampLit = False

' ---- the event queue ----
Dim queue(), qHead, qTail
ReDim queue(1) : qHead = 0 : qTail = 0
Sub Post(name, arg)
  If qTail > UBound(queue) Then ReDim Preserve queue(UBound(queue) * 2 + 1)
  queue(qTail) = Array(name, arg) : qTail = qTail + 1
End Sub

Dim handlers : Set handlers = CreateObject("Scripting.Dictionary")
handlers.CompareMode = vbTextCompare
Sub OnLook(arg)
  Dim r, stock, names, k, i
  Set r = hero.Location
  Say r & ": " & r.Text & " Exits: " & r.ExitList() & "."
  Set stock = r.Items
  If stock.Count > 0 Then
    ReDim names(stock.Count - 1) : i = 0
    For Each k In stock : names(i) = stock(k) : i = i + 1 : Next
    Say "You see " & Join(names, " and ") & "."
  End If
End Sub
Sub OnGo(direction)
  Dim target
  target = hero.Location.Way(direction)
  If target = "" Then Say "You can't go " & direction & "." : Exit Sub
  If hero.Location.Locked(direction) Then Say "The way " & direction & " is locked." : Exit Sub
  If rooms(target).Name = "vault" And Not lampLit Then Say "It is too dark to go in." : Exit Sub
  Set hero.Location = rooms(target)
  hero.Moves = hero.Moves + 1
  Post "look", ""
End Sub
Sub OnTake(what)
  Dim here, bag
  Set here = hero.Location.Items : Set bag = hero.Carrying
  If Not here.Exists(what) Then Say "There is no " & what & " here." : Exit Sub
  If hero.Load() + here(what).Weight > hero.Capacity Then Say "The " & what & " is too heavy to carry now." : Exit Sub
  bag.Add what, here(what)
  here.Remove what
  Say "Taken: " & bag(what) & "."
  If bag(what).Points > 0 Then Post "award", bag(what).Points
End Sub
Sub OnDrop(what)
  Dim bag : Set bag = hero.Carrying
  If Not bag.Exists(what) Then Say "You have no " & what & "." : Exit Sub
  hero.Location.Items.Add what, bag(what)
  bag.Remove what
  Say "Dropped."
End Sub
Sub OnUse(what)
  If Not hero.Carrying.Exists(what) Then Say "You have no " & what & "." : Exit Sub
  Dim h
  On Error Resume Next
  Set h = GetRef("Use_" & what)
  If Err.Number <> 0 Then Say "You can't use the " & what & "." : Exit Sub
  On Error GoTo 0
  h hero
End Sub
Sub OnInventory(arg)
  Dim k, s, bag
  Set bag = hero.Carrying
  For Each k In bag : s = s & ", " & bag(k).Label : Next
  If s = "" Then Say "You carry nothing." Else Say "You carry " & Mid(s, 3) & " (weight " & hero.Load() & ")."
End Sub
Sub OnAward(points) : hero.Score = hero.Score + points : End Sub
Sub OnScore(arg) : Say "Score " & hero.Score & " in " & hero.Moves & " moves." : End Sub

Dim handlerName
For Each handlerName In Split("look go take drop use inventory award score")
  Set handlers(handlerName) = GetRef("On" & handlerName)
Next
handlers.Add "i", handlers("inventory")
handlers.Add "n", "go north" : handlers.Add "s", "go south"
handlers.Add "e", "go east" : handlers.Add "w", "go west"

' A command line becomes an event; an abbreviation maps to a longer command.
Sub Command(text)
  Dim verb, rest, p
  Say "> " & text
  text = Trim(LCase(text))
  If handlers.Exists(text) Then
    If Not IsObject(handlers(text)) Then text = handlers(text)
  End If
  p = InStr(text, " ")
  If p > 0 Then verb = Left(text, p - 1) : rest = Mid(text, p + 1) Else verb = text : rest = ""
  If handlers.Exists(verb) Then Post verb, rest Else Say "I don't know how to " & verb & "."
  Dispatch
End Sub

Sub Dispatch()
  Dim ev, h
  Do While qHead < qTail
    ev = queue(qHead) : qHead = qHead + 1
    Set h = handlers(ev(0))
    Call h(ev(1))
  Loop
End Sub

Dim script
script = Array("look", "take lamp", "E", "use lamp", "n", "take book", "take key", "s", "use key", _
               "e", "take gold", "i", "drop book", "take gold", "inventory", "w", "w", "take apple", "use apple", _
               "use apple", "use lamp", "dance", "go up", "score")
For Each line In script : Command line : Next

' The score never goes down: the class raises, the caller reports.
On Error Resume Next
hero.Score = 3
Say "lowering the score: " & (Err.Number - vbObjectError) & " " & Err.Source & ": " & Err.Description
On Error GoTo 0
Say "queue held " & qTail & " events in " & (UBound(queue) + 1) & " slots"
Say "log: " & log
' Items go as their last reference goes: emptied from the bag one by one,
' then the book left in the vault with the rooms.
Dim carried
For Each carried In hero.Carrying.Keys : hero.Carrying.Remove carried : Next
Set rooms = Nothing
Say "log after release: " & log
' expect: > look
' expect: Hall: A draughty hall. Exits: east, north, west.
' expect: You see a lamp.
' expect: > take lamp
' expect: Taken: a lamp.
' expect: > E
' expect: The way east is locked.
' expect: > use lamp
' expect: The lamp is lit.
' expect: > n
' expect: Library: Shelves of mouldy books. Exits: south.
' expect: You see a key and a book.
' expect: > take book
' expect: Taken: a book.
' expect: > take key
' expect: Taken: a key.
' expect: > s
' expect: Hall: A draughty hall. Exits: east, north, west.
' expect: > use key
' expect: The vault door swings open.
' expect: > e
' expect: Vault: A cold stone vault. Exits: west.
' expect: You see a gold.
' expect: > take gold
' expect: The gold is too heavy to carry now.
' expect: > i
' expect: You carry a lamp, a book, a key (weight 8).
' expect: > drop book
' expect: Dropped.
' expect: > take gold
' expect: Taken: a gold.
' expect: > inventory
' expect: You carry a lamp, a key, a gold (weight 10).
' expect: > w
' expect: Hall: A draughty hall. Exits: east, north, west.
' expect: > w
' expect: Garden: Weeds and a sundial. Exits: east.
' expect: You see a apple.
' expect: > take apple
' expect: Taken: a apple.
' expect: > use apple
' expect: Crunch.
' expect: > use apple
' expect: You have no apple.
' expect: > use lamp
' expect: The lamp is dark.
' expect: > dance
' expect: I don't know how to dance.
' expect: > go up
' expect: You can't go up.
' expect: > score
' expect: Score 69 in 5 moves.
' expect: lowering the score: 7 Player: score cannot go down
' expect: queue held 34 events in 64 slots
' expect: log: [apple gone]
' expect: log after release: [apple gone][lamp gone][key gone][gold gone][book gone]

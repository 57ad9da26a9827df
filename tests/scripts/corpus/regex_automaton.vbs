' A regular-expression matcher built from scratch, the way task scripts show
' the construction: a recursive-descent parser turns the pattern into
' fragments of an automaton (State objects linked through Set members), and
' the text is run through sets of states kept in Dictionaries keyed by
' state number. The answers are checked against the built-in RegExp on the
' same patterns, anchored.
Option Explicit

Const ST_CHAR = 1, ST_ANY = 2, ST_CLASS = 3, ST_SPLIT = 4, ST_MATCH = 5

Dim stateCount : stateCount = 0
Class State
  Public Kind, Ch, Ranges, Negated, Out1, Out2, Id
  Private Sub Class_Initialize()
    stateCount = stateCount + 1 : Id = stateCount
    Set Out1 = Nothing : Set Out2 = Nothing
  End Sub
  Public Function Accepts(c)
    Dim i, hit
    Select Case Kind
      Case ST_CHAR : Accepts = (c = Ch)
      Case ST_ANY : Accepts = (c <> vbLf)
      Case ST_CLASS
        hit = False
        For i = 0 To UBound(Ranges) Step 2
          If c >= Ranges(i) And c <= Ranges(i + 1) Then hit = True : Exit For
        Next
        Accepts = (hit <> Negated)
      Case Else : Accepts = False
    End Select
  End Function
End Class

' A fragment: its start state and the list of dangling exits to patch,
' each an Array(state, which) with which 1 or 2.
Class Fragment
  Public Start, Exits
End Class

Function NewState(kind)
  Set NewState = New State
  NewState.Kind = kind
End Function

Function Frag(start, exits)
  Set Frag = New Fragment
  Set Frag.Start = start : Frag.Exits = exits
End Function

Sub Patch(exits, target)
  Dim e
  For Each e In exits
    If e(1) = 1 Then Set e(0).Out1 = target Else Set e(0).Out2 = target
  Next
End Sub

Function Concat(a, b)
  Dim r(), i, n
  n = UBound(a) + UBound(b) + 1
  If n < 0 Then Concat = Array() : Exit Function
  ReDim r(n)
  For i = 0 To UBound(a) : r(i) = a(i) : Next
  For i = 0 To UBound(b) : r(UBound(a) + 1 + i) = b(i) : Next
  Concat = r
End Function

Class Compiler
  Private pat, pos

  Public Function Compile(pattern)
    Dim f, m
    pat = pattern : pos = 1
    Set f = Alternation()
    If pos <= Len(pat) Then Err.Raise vbObjectError + 1, "regex", "unexpected '" & Mid(pat, pos, 1) & "' at " & pos
    Set m = NewState(ST_MATCH)
    Patch f.Exits, m
    Set Compile = f.Start
  End Function

  Private Function Peek()
    If pos <= Len(pat) Then Peek = Mid(pat, pos, 1) Else Peek = ""
  End Function

  Private Function Alternation()
    Dim left_, right_, s
    Set left_ = Sequence()
    Do While Peek() = "|"
      pos = pos + 1
      Set right_ = Sequence()
      Set s = NewState(ST_SPLIT)
      Set s.Out1 = left_.Start : Set s.Out2 = right_.Start
      Set left_ = Frag(s, Concat(left_.Exits, right_.Exits))
    Loop
    Set Alternation = left_
  End Function

  Private Function Sequence()
    Dim f, nxt, empty_
    Set f = Nothing
    Do While Peek() <> "" And Peek() <> "|" And Peek() <> ")"
      Set nxt = Repeat()
      If f Is Nothing Then
        Set f = nxt
      Else
        Patch f.Exits, nxt.Start
        Set f = Frag(f.Start, nxt.Exits)
      End If
    Loop
    If f Is Nothing Then
      ' an empty branch: a split whose two exits both lead on
      Set empty_ = NewState(ST_SPLIT)
      Set f = Frag(empty_, Array(Array(empty_, 1), Array(empty_, 2)))
    End If
    Set Sequence = f
  End Function

  Private Function Repeat()
    Dim f, s, op
    Set f = Atom()
    op = Peek()
    Select Case op
      Case "*", "+", "?"
        pos = pos + 1
        Set s = NewState(ST_SPLIT)
        Set s.Out1 = f.Start
        Select Case op
          Case "*" : Patch f.Exits, s : Set f = Frag(s, Array(Array(s, 2)))
          Case "+" : Patch f.Exits, s : Set f = Frag(f.Start, Array(Array(s, 2)))
          Case "?" : Set f = Frag(s, Concat(f.Exits, Array(Array(s, 2))))
        End Select
        If InStr("*+?", Peek()) > 0 And Peek() <> "" Then
          Err.Raise vbObjectError + 2, "regex", "nothing to repeat at " & pos
        End If
    End Select
    Set Repeat = f
  End Function

  Private Function Atom()
    Dim c, s, f
    c = Peek()
    Select Case c
      Case "("
        pos = pos + 1
        Set f = Alternation()
        If Peek() <> ")" Then Err.Raise vbObjectError + 3, "regex", "missing ) at " & pos
        pos = pos + 1
        Set Atom = f
        Exit Function
      Case "*", "+", "?"
        Err.Raise vbObjectError + 2, "regex", "nothing to repeat at " & pos
      Case "["
        Set s = ParseClass()
      Case "."
        pos = pos + 1
        Set s = NewState(ST_ANY)
      Case "\"
        pos = pos + 1
        If pos > Len(pat) Then Err.Raise vbObjectError + 4, "regex", "trailing backslash"
        Set s = Escaped(Mid(pat, pos, 1))
        pos = pos + 1
      Case Else
        pos = pos + 1
        Set s = NewState(ST_CHAR) : s.Ch = c
    End Select
    Set Atom = Frag(s, Array(Array(s, 1)))
  End Function

  Private Function Escaped(c)
    Dim s
    Select Case c
      Case "d" : Set s = NewState(ST_CLASS) : s.Ranges = Array("0", "9") : s.Negated = False
      Case "w" : Set s = NewState(ST_CLASS) : s.Ranges = Array("0", "9", "A", "Z", "_", "_", "a", "z") : s.Negated = False
      Case "s" : Set s = NewState(ST_CLASS) : s.Ranges = Array(" ", " ", vbTab, vbCr) : s.Negated = False
      Case Else : Set s = NewState(ST_CHAR) : s.Ch = c
    End Select
    Set Escaped = s
  End Function

  Private Function ParseClass()
    Dim s, list, n, a, b
    pos = pos + 1
    Set s = NewState(ST_CLASS)
    s.Negated = (Peek() = "^")
    If s.Negated Then pos = pos + 1
    list = Array() : n = 0
    Do
      If pos > Len(pat) Then Err.Raise vbObjectError + 5, "regex", "missing ]"
      a = Mid(pat, pos, 1)
      If a = "]" And n > 0 Then Exit Do
      pos = pos + 1
      b = a
      If Peek() = "-" And Mid(pat, pos + 1, 1) <> "]" And pos + 1 <= Len(pat) Then
        b = Mid(pat, pos + 1, 1) : pos = pos + 2
        If b < a Then Err.Raise vbObjectError + 6, "regex", "bad range " & a & "-" & b
      End If
      ReDim Preserve list(n + 1) : list(n) = a : list(n + 1) = b : n = n + 2
    Loop
    pos = pos + 1
    s.Ranges = list
    Set ParseClass = s
  End Function
End Class

' Adds a state to a set, following splits (with the set itself as the guard
' against loops of empty branches).
Sub AddState(set_, s)
  If s Is Nothing Then Exit Sub
  If set_.Exists(s.Id) Then Exit Sub
  set_.Add s.Id, s
  If s.Kind = ST_SPLIT Then
    AddState set_, s.Out1
    AddState set_, s.Out2
  End If
End Sub

Function FullMatch(start, text)
  Dim current, nxt, i, c, k, s
  Set current = CreateObject("Scripting.Dictionary")
  AddState current, start
  For i = 1 To Len(text)
    c = Mid(text, i, 1)
    Set nxt = CreateObject("Scripting.Dictionary")
    For Each k In current.Keys
      Set s = current(k)
      If s.Accepts(c) Then AddState nxt, s.Out1
    Next
    Set current = nxt
    If current.Count = 0 Then Exit For
  Next
  FullMatch = False
  For Each k In current.Keys
    If current(k).Kind = ST_MATCH Then FullMatch = True
  Next
End Function

Dim comp, re, patterns, texts, p, t, start, line, agree, total, mismatches
Set comp = New Compiler
Set re = New RegExp
patterns = Array("a*b", "(ab|cd)+", "colou?r", "[a-c]+x?", "h.llo", "(a|b)*abb", "\d\d?:\d\d", _
                 "[^0-9]*", "(|x)y", "((a*)*b)*", "\w+@\w+\.com", "a(b(c|d)*)?e")
texts = Array("", "b", "aaab", "abcd", "abab", "cdab", "color", "colour", "colouur", "abcx", "cab", _
              "hello", "hallo", "hllo", "aabb", "babb", "abb", "9:05", "12:30", "123:4", "abc", "a1", _
              "y", "xy", "xxy", "bbab", "me@site.com", "me@site.org", "abcdcde", "ae", "abe", "ace")
agree = 0 : total = 0 : mismatches = ""
For Each p In patterns
  Set start = comp.Compile(p)
  re.Pattern = "^(?:" & p & ")$"
  line = ""
  For Each t In texts
    total = total + 1
    If FullMatch(start, t) Then line = line & "1" Else line = line & "."
    If FullMatch(start, t) = re.Test(t) Then agree = agree + 1 Else mismatches = mismatches & " " & p & "~" & t
  Next
  Echo Left(p & Space(14), 14) & line
Next
Echo agree & " of " & total & " agree with RegExp" & mismatches
' expect: a*b           .11.............................
' expect: (ab|cd)+      ...111..........................
' expect: colou?r       ......11........................
' expect: [a-c]+x?      .11.1....11...111...1....1......
' expect: h.llo         ...........11...................
' expect: (a|b)*abb     ..............111...............
' expect: \d\d?:\d\d    .................11.............
' expect: [^0-9]*       11111111111111111...1.1111111111
' expect: (|x)y         ......................11........
' expect: ((a*)*b)*     111.1.........111........1......
' expect: \w+@\w+\.com  ..........................1.....
' expect: a(b(c|d)*)?e  ............................111.
' expect: 384 of 384 agree with RegExp

' Pattern errors, raised from deep in the parser and caught here.
Dim bad
For Each bad In Array("(ab", "a**", "*a", "[z-a]", "[abc", "ab)", "a\")
  On Error Resume Next
  Set start = comp.Compile(bad)
  Echo bad & " -> " & (Err.Number - vbObjectError) & " " & Err.Description
  Err.Clear
  On Error GoTo 0
Next
' expect: (ab -> 3 missing ) at 4
' expect: a** -> 2 nothing to repeat at 3
' expect: *a -> 2 nothing to repeat at 1
' expect: [z-a] -> 6 bad range z-a
' expect: [abc -> 5 missing ]
' expect: ab) -> 1 unexpected ')' at 3
' expect: a\ -> 4 trailing backslash

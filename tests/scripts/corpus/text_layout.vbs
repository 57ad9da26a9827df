' Text layout of the kind report scripts do by hand: greedy line filling
' with full justification (extra spaces given to the leftmost gaps), a
' keyword-in-context index sorted without case, text set in two columns,
' and a table of contents with dot leaders.
Option Explicit

Dim text
text = "It was the best of times, it was the worst of times, it was the age of wisdom, " & _
       "it was the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, " & _
       "it was the season of Light, it was the season of Darkness."

Function Words(s)
  Dim re, m, list(), n
  Set re = New RegExp
  re.Global = True : re.Pattern = "\S+"
  n = 0
  ReDim list(0)
  For Each m In re.Execute(s)
    ReDim Preserve list(n) : list(n) = m.Value : n = n + 1
  Next
  Words = list
End Function

' Greedy filling; every line but the last is justified to the width.
Function Justify(s, width)
  Dim w, lines(), n, i, first, count, length, gaps, extra, line, k, spaces
  w = Words(s)
  n = 0 : i = 0
  Do While i <= UBound(w)
    first = i : length = Len(w(i)) : i = i + 1
    Do While i <= UBound(w)
      If length + 1 + Len(w(i)) > width Then Exit Do
      length = length + 1 + Len(w(i)) : i = i + 1
    Loop
    count = i - first
    line = w(first)
    If i > UBound(w) Or count = 1 Then
      For k = first + 1 To i - 1 : line = line & " " & w(k) : Next
      line = line & Space(width - Len(line))
    Else
      gaps = count - 1
      spaces = width - (length - gaps)
      extra = spaces Mod gaps
      For k = 1 To gaps
        line = line & Space(spaces \ gaps - (k <= extra)) & w(first + k)
      Next
    End If
    ReDim Preserve lines(n) : lines(n) = "|" & line & "|" : n = n + 1
  Loop
  Justify = lines
End Function

Dim l
For Each l In Justify(text, 36) : Echo l : Next

' Keyword in context: every word of six letters or more, with up to twelve
' characters either side, sorted without regard to case (ties keep their
' order in the text).
Function Kwic(s, minLength)
  Dim re, m, entries(), n, i, j, t, key, left_, right_
  Set re = New RegExp
  re.Global = True : re.Pattern = "[A-Za-z]+"
  n = 0
  ReDim entries(0)
  For Each m In re.Execute(s)
    If Len(m.Value) >= minLength Then
      left_ = Left(s, m.FirstIndex)
      If Len(left_) > 12 Then left_ = Right(left_, 12)
      right_ = Mid(s, m.FirstIndex + m.Length + 1, 12)
      ReDim Preserve entries(n)
      entries(n) = Array(m.Value, Right(Space(12) & left_, 12) & " [" & m.Value & "] " & right_)
      n = n + 1
    End If
  Next
  For i = 1 To n - 1
    t = entries(i) : j = i - 1
    Do While j >= 0
      If StrComp(entries(j)(0), t(0), vbTextCompare) <= 0 Then Exit Do
      entries(j + 1) = entries(j) : j = j - 1
    Loop
    entries(j + 1) = t
  Next
  Kwic = entries
End Function
Dim e
For Each e In Kwic(text, 6) : Echo RTrim(e(1)) : Next

' Two columns of ragged lines, the first column the longer.
Function Fill(s, width)
  Dim w, lines(), n, i, line
  w = Words(s) : n = 0 : line = ""
  For i = 0 To UBound(w)
    If line <> "" And Len(line) + 1 + Len(w(i)) > width Then
      ReDim Preserve lines(n) : lines(n) = line : n = n + 1 : line = ""
    End If
    If line = "" Then line = w(i) Else line = line & " " & w(i)
  Next
  ReDim Preserve lines(n) : lines(n) = line
  Fill = lines
End Function
Dim cols, half, r, rightCol
cols = Fill(text, 22)
half = (UBound(cols) + 2) \ 2
For r = 0 To half - 1
  If r + half <= UBound(cols) Then rightCol = cols(r + half) Else rightCol = ""
  Echo RTrim(Left(cols(r) & Space(22), 22) & " | " & rightCol)
Next

' A table of contents with dot leaders.
Dim toc, entry
toc = Array(Array("Preface", 1), Array("The Period", 3), Array("The Mail", 11), _
            Array("The Night Shadows", 27), Array("The Preparation", 104))
For Each entry In toc
  Echo entry(0) & " " & String(28 - Len(entry(0)), ".") & Right(Space(4) & entry(1), 4)
Next
' expect: |It was the best of times, it was the|
' expect: |worst  of  times,  it was the age of|
' expect: |wisdom,    it   was   the   age   of|
' expect: |foolishness,  it  was  the  epoch of|
' expect: |belief,   it   was   the   epoch  of|
' expect: |incredulity,  it  was  the season of|
' expect: |Light,   it   was   the   season  of|
' expect: |Darkness.                           |
' expect: he epoch of  [belief] , it was the
' expect: e season of  [Darkness] .
' expect:  the age of  [foolishness] , it was the
' expect: he epoch of  [incredulity] , it was the
' expect:  it was the  [season]  of Light, i
' expect:  it was the  [season]  of Darkness
' expect:  the age of  [wisdom] , it was the
' expect: It was the best of     | the epoch of belief,
' expect: times, it was the      | it was the epoch of
' expect: worst of times, it was | incredulity, it was
' expect: the age of wisdom, it  | the season of Light,
' expect: was the age of         | it was the season of
' expect: foolishness, it was    | Darkness.
' expect: Preface .....................   1
' expect: The Period ..................   3
' expect: The Mail ....................  11
' expect: The Night Shadows ...........  27
' expect: The Preparation ............. 104

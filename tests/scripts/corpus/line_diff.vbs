' A line diff as deployment scripts carry one: the longest common
' subsequence of two texts' lines by dynamic programming over a
' two-dimensional array, an edit script walked back from its table, hunks
' with one line of context in unified form, and a patch applied to the old
' text to give the new one back.
Option Explicit

Function Lcs(a, b)
  Dim t(), i, j, n, m
  n = UBound(a) + 1 : m = UBound(b) + 1
  ReDim t(n, m)
  For i = n To 0 Step -1
    For j = m To 0 Step -1
      If i = n Or j = m Then
        t(i, j) = 0
      ElseIf a(i) = b(j) Then
        t(i, j) = t(i + 1, j + 1) + 1
      ElseIf t(i + 1, j) >= t(i, j + 1) Then
        t(i, j) = t(i + 1, j)
      Else
        t(i, j) = t(i, j + 1)
      End If
    Next
  Next
  Lcs = t
End Function

' The edit script: an array of "=", "-" or "+" followed by the line.
Function EditScript(a, b)
  Dim t, i, j, n, m, ops(), k
  t = Lcs(a, b)
  n = UBound(a) + 1 : m = UBound(b) + 1
  ReDim ops(n + m) : k = 0
  i = 0 : j = 0
  Do While i < n Or j < m
    If i < n And j < m Then
      If a(i) = b(j) Then
        ops(k) = "=" & a(i) : i = i + 1 : j = j + 1
      ElseIf t(i + 1, j) >= t(i, j + 1) Then
        ops(k) = "-" & a(i) : i = i + 1
      Else
        ops(k) = "+" & b(j) : j = j + 1
      End If
    ElseIf i < n Then
      ops(k) = "-" & a(i) : i = i + 1
    Else
      ops(k) = "+" & b(j) : j = j + 1
    End If
    k = k + 1
  Loop
  ReDim Preserve ops(k - 1)
  EditScript = ops
End Function

' Unified hunks with the given context.
Function Unified(ops, context)
  Dim out, k, first, last, s, e, oldStart, newStart, oldLine, newLine, oldCount, newCount, body, c
  oldLine = 1 : newLine = 1 : k = 0
  Do While k <= UBound(ops)
    If Left(ops(k), 1) = "=" Then
      oldLine = oldLine + 1 : newLine = newLine + 1 : k = k + 1
    Else
      ' a hunk: from context before the change to context after the last
      ' change that is no more than 2 * context lines away
      s = k : e = k
      Do
        Do While e + 1 <= UBound(ops)
          If Left(ops(e + 1), 1) = "=" Then Exit Do
          e = e + 1
        Loop
        first = e + 1
        Do While first <= UBound(ops)
          If Left(ops(first), 1) <> "=" Then Exit Do
          first = first + 1
        Loop
        If first <= UBound(ops) And first - e - 1 <= 2 * context Then e = first Else Exit Do
      Loop
      first = s : c = 0
      Do While first > 0 And c < context
        first = first - 1 : c = c + 1
      Loop
      oldStart = oldLine - c : newStart = newLine - c
      last = e : c = 0
      Do While last < UBound(ops) And c < context
        last = last + 1 : c = c + 1
      Loop
      body = "" : oldCount = 0 : newCount = 0
      For c = first To last
        Select Case Left(ops(c), 1)
          Case "=" : body = body & " " & Mid(ops(c), 2) & vbLf : oldCount = oldCount + 1 : newCount = newCount + 1
          Case "-" : body = body & "-" & Mid(ops(c), 2) & vbLf : oldCount = oldCount + 1
          Case "+" : body = body & "+" & Mid(ops(c), 2) & vbLf : newCount = newCount + 1
        End Select
      Next
      out = out & "@@ -" & oldStart & "," & oldCount & " +" & newStart & "," & newCount & " @@" & vbLf & body
      For c = k To e
        If Left(ops(c), 1) <> "+" Then oldLine = oldLine + 1
        If Left(ops(c), 1) <> "-" Then newLine = newLine + 1
      Next
      k = e + 1
    End If
  Loop
  Unified = out
End Function

' Applies an edit script to the old lines.
Function Patch(a, ops)
  Dim out(), k, n, i
  ReDim out(UBound(ops)) : n = 0 : i = 0
  For k = 0 To UBound(ops)
    Select Case Left(ops(k), 1)
      Case "="
        If a(i) <> Mid(ops(k), 2) Then Err.Raise vbObjectError + 1, "patch", "context differs at line " & (i + 1)
        out(n) = a(i) : n = n + 1 : i = i + 1
      Case "-"
        If a(i) <> Mid(ops(k), 2) Then Err.Raise vbObjectError + 2, "patch", "removed line differs at line " & (i + 1)
        i = i + 1
      Case "+" : out(n) = Mid(ops(k), 2) : n = n + 1
    End Select
  Next
  ReDim Preserve out(n - 1)
  Patch = out
End Function

Dim oldText, newText, ops, lines, k, result
oldText = Split("[server]|host = alpha|port = 8080|threads = 4|log = info|[cache]|size = 64|ttl = 300|[users]|admin = ann|guest = off", "|")
newText = Split("[server]|host = beta|port = 8080|threads = 8|timeout = 30|log = info|[cache]|size = 64|ttl = 300|[users]|admin = bob|guest = off|audit = on", "|")
ops = EditScript(oldText, newText)
Echo (UBound(ops) + 1) & " operations, LCS " & Lcs(oldText, newText)(0, 0)
lines = Split(Unified(ops, 1), vbLf)
For k = 0 To UBound(lines) - 1 : Echo lines(k) : Next
result = Patch(oldText, ops)
Echo "patched equals new: " & (Join(result, "|") = Join(newText, "|"))
On Error Resume Next
oldText(9) = "admin = eve"
result = Patch(oldText, ops)
Echo "patch on changed text: " & (Err.Number - vbObjectError) & " " & Err.Description
On Error GoTo 0
' expect: 16 operations, LCS 8
' expect: @@ -1,5 +1,6 @@
' expect:  [server]
' expect: -host = alpha
' expect: +host = beta
' expect:  port = 8080
' expect: -threads = 4
' expect: +threads = 8
' expect: +timeout = 30
' expect:  log = info
' expect: @@ -9,3 +10,4 @@
' expect:  [users]
' expect: -admin = ann
' expect: +admin = bob
' expect:  guest = off
' expect: +audit = on
' expect: patched equals new: True
' expect: patch on changed text: 2 removed line differs at line 10

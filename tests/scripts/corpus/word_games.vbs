' Word games on a trie of node objects (children in Dictionaries): a Boggle
' board searched depth-first with a visited grid passed by reference, a
' word-search puzzle read in eight directions, and the longest words that
' can be typed with one hand, found by a RegExp.
Option Explicit

Class TrieNode
  Public Kids, IsWord
  Private Sub Class_Initialize() : Set Kids = CreateObject("Scripting.Dictionary") : IsWord = False : End Sub
End Class

Dim root : Set root = New TrieNode
Dim nodeCount : nodeCount = 1
Sub AddWord(w)
  Dim n, i, ch
  Set n = root
  For i = 1 To Len(w)
    ch = Mid(w, i, 1)
    If Not n.Kids.Exists(ch) Then n.Kids.Add ch, New TrieNode : nodeCount = nodeCount + 1
    Set n = n.Kids(ch)
  Next
  n.IsWord = True
End Sub

Dim wordList, w
wordList = Split("ace act age ago aid aim air ale ant ape arc are art ate bag bat bed bee bet cab cat " & _
  "coat coats cost cots east eat eats gate gates great oat oats sat sea seat set stag star start state " & _
  "tag tar tea tease test toast coast case cast taste stage steak teak take rate tear treat react crate trace " & _
  "reset secret secrets stare tears aster ratio patio")
For Each w In wordList : AddWord UCase(w) : Next
Echo (UBound(wordList) + 1) & " words, " & nodeCount & " trie nodes"

' ---- Boggle ----
Dim board, size, found
board = Array("TEAS", "RCOT", "EASE", "KTGR")
size = 4
Set found = CreateObject("Scripting.Dictionary")

Sub Walk(r, c, node, prefix, visited)
  Dim ch, dr, dc, nr, nc, nxt
  ch = Mid(board(r), c + 1, 1)
  If Not node.Kids.Exists(ch) Then Exit Sub
  Set nxt = node.Kids(ch)
  visited(r, c) = True
  If nxt.IsWord And Len(prefix) + 1 >= 3 Then found(prefix & ch) = True
  For dr = -1 To 1
    For dc = -1 To 1
      nr = r + dr : nc = c + dc
      If nr >= 0 And nr < size And nc >= 0 And nc < size Then
        If Not visited(nr, nc) Then Walk nr, nc, nxt, prefix & ch, visited
      End If
    Next
  Next
  visited(r, c) = False
End Sub

Dim visited(3, 3), r, c, keys, i, j, t
For r = 0 To 3 : For c = 0 To 3 : visited(r, c) = False : Next : Next
For r = 0 To 3
  For c = 0 To 3 : Walk r, c, root, "", visited : Next
Next
keys = found.Keys
For i = 1 To UBound(keys)
  t = keys(i) : j = i - 1
  Do While j >= 0
    If Len(keys(j)) > Len(t) Or (Len(keys(j)) = Len(t) And keys(j) <= t) Then Exit Do
    keys(j + 1) = keys(j) : j = j - 1
  Loop
  keys(j + 1) = t
Next
Echo "boggle: " & found.Count & " words: " & Join(keys, " ")

' ---- word search in eight directions ----
Dim grid, hits, dirs, d, k, word, rr, cc, ok
grid = Array("TSAOTC", "EAREAS", "AERTTE", "KTSGAS", "ECATEA", "TAETAT")
dirs = Array(Array(0, 1), Array(1, 0), Array(1, 1), Array(-1, 1), Array(0, -1), Array(-1, 0), Array(-1, -1), Array(1, -1))
hits = ""
For Each word In Array("TOAST", "STAGE", "TREAT", "EAST", "CAT", "SEAT", "TEA", "COAST", "RATE", "GATE")
  For r = 0 To 5
    For c = 0 To 5
      For Each d In dirs
        ok = True
        For k = 0 To Len(word) - 1
          rr = r + d(0) * k : cc = c + d(1) * k
          If rr < 0 Or rr > 5 Or cc < 0 Or cc > 5 Then
            ok = False
          ElseIf Mid(grid(rr), cc + 1, 1) <> Mid(word, k + 1, 1) Then
            ok = False
          End If
          If Not ok Then Exit For
        Next
        If ok Then hits = hits & word & "@" & r & "," & c & "/" & d(0) & d(1) & " "
      Next
    Next
  Next
Next
Echo "search: " & RTrim(hits)

' ---- the longest words typed with the left hand only ----
Dim leftHand, best, bestLen
Set leftHand = New RegExp
leftHand.Pattern = "^[qwertasdfgzxcvb]+$" : leftHand.IgnoreCase = True
best = "" : bestLen = 0
For Each w In wordList
  If leftHand.Test(w) Then
    If Len(w) > bestLen Then
      best = w : bestLen = Len(w)
    ElseIf Len(w) = bestLen Then
      best = best & " " & w
    End If
  End If
Next
Echo "left hand: " & best
' expect: 69 words, 147 trie nodes
' expect: boggle: 45 words: ASTER COAST COATS CRATE REACT STAGE STARE START STEAK TASTE TEASE TOAST TRACE TREAT CASE CAST COAT COST COTS EAST EATS GATE OATS RATE STAG STAR TAKE TEAK TEAR TEST ACE ACT AGE ARC ARE ART ATE CAT EAT OAT SAT SET TAG TAR TEA
' expect: search: TOAST@0,4/0-1 CAT@0,5/1-1 CAT@4,1/01 TEA@0,0/10 TEA@2,4/-1-1 TEA@3,1/-10 TEA@4,3/01 TEA@5,3/0-1
' expect: left hand: secrets

' A Markov-chain text generator: word pairs map to the list of words that
' followed them (a Dictionary of arrays grown with ReDim Preserve through a
' ByRef helper), a congruential generator picks the successors, and the
' chain is walked until a sentence ends or a length is reached. Also the
' word statistics such scripts print: the commonest successors by count.
Option Explicit

Dim corpus
corpus = "the cat sat on the mat . the dog sat on the log . the cat saw the dog . " & _
         "the dog saw the cat on the mat . a cat and a dog sat on a log . " & _
         "the mat was on the log and the cat was on the mat ."

Dim chain : Set chain = CreateObject("Scripting.Dictionary")

Sub Append(list, item)
  If IsEmpty(list) Then
    list = Array(item)
  Else
    ReDim Preserve list(UBound(list) + 1)
    list(UBound(list)) = item
  End If
End Sub

Dim words, i, key, list
words = Split(corpus, " ")
For i = 0 To UBound(words) - 2
  key = words(i) & " " & words(i + 1)
  list = chain(key)
  Append list, words(i + 2)
  chain(key) = list
Next
Echo chain.Count & " pairs from " & (UBound(words) + 1) & " words; after 'the cat': " & Join(chain("the cat"), ",") & _
     "; after 'sat on': " & Join(chain("sat on"), ",")

Dim seed : seed = 1
Function NextRandom(n)
  seed = (seed * 16807) - Int(seed * 16807 / 2147483647) * 2147483647
  NextRandom = Int(seed / 2147483647 * n)
End Function

Function Generate(start, maxWords)
  Dim a, b, out, choices, nextWord, count
  a = Split(start)(0) : b = Split(start)(1)
  out = start : count = 2
  Do While count < maxWords
    If Not chain.Exists(a & " " & b) Then Exit Do
    choices = chain(a & " " & b)
    nextWord = choices(NextRandom(UBound(choices) + 1))
    out = out & " " & nextWord : count = count + 1
    If nextWord = "." Then Exit Do
    a = b : b = nextWord
  Loop
  Generate = out
End Function

Dim s
For Each s In Array(11, 29, 2026, 7)
  seed = s
  Echo s & ": " & Generate("the cat", 25)
Next
seed = 5
Echo "5: " & Generate("a dog", 25)

' The commonest successors of each word, by count then alphabetically.
Dim follow, w, counts, k, best, bestCount, line
Set follow = CreateObject("Scripting.Dictionary")
For i = 0 To UBound(words) - 1
  If Not follow.Exists(words(i)) Then follow.Add words(i), CreateObject("Scripting.Dictionary")
  Set counts = follow(words(i))
  counts(words(i + 1)) = counts(words(i + 1)) + 1
Next
For Each w In Array("the", "cat", "on", "sat", "dog")
  Set counts = follow(w)
  best = "" : bestCount = 0
  For Each k In counts.Keys
    If counts(k) > bestCount Or (counts(k) = bestCount And k < best) Then best = k : bestCount = counts(k)
  Next
  Echo w & " -> " & best & " (" & bestCount & " of " & counts.Count & " kinds)"
Next
' expect: 28 pairs from 53 words; after 'the cat': sat,saw,on,was; after 'sat on': the,the,a
' expect: 11: the cat sat on the mat .
' expect: 29: the cat sat on a log .
' expect: 2026: the cat sat on a log .
' expect: 7: the cat sat on the log and the cat was on the log and the cat saw the cat sat on the mat .
' expect: 5: a dog sat on a log .
' expect: the -> cat (4 of 4 kinds)
' expect: cat -> and (1 of 5 kinds)
' expect: on -> the (5 of 2 kinds)
' expect: sat -> on (3 of 1 kinds)
' expect: dog -> sat (2 of 3 kinds)

' Text tasks solved the way short published solutions do them: song verses,
' FizzBuzz variants, ROT-13, word wrap, column alignment, comment stripping,
' a tokenizer with escapes, bracket checks, frequencies, palindromes and
' pangrams, reversal, a Huffman code table, LZW and run-length coding.
Option Explicit

' 99 bottles: the last three verses, with the plural rules
Function Bottles(n)
  Select Case n
    Case 0 : Bottles = "no more bottles"
    Case 1 : Bottles = "1 bottle"
    Case Else : Bottles = n & " bottles"
  End Select
End Function

Dim v, line
For v = 3 To 1 Step -1
  line = Bottles(v) & " of beer on the wall, " & Bottles(v) & " of beer."
  Echo UCase(Left(line, 1)) & Mid(line, 2)
  Echo "Take one down and pass it around, " & Bottles(v - 1) & " of beer on the wall."
Next
' expect: 3 bottles of beer on the wall, 3 bottles of beer.
' expect: Take one down and pass it around, 2 bottles of beer on the wall.
' expect: 2 bottles of beer on the wall, 2 bottles of beer.
' expect: Take one down and pass it around, 1 bottle of beer on the wall.
' expect: 1 bottle of beer on the wall, 1 bottle of beer.
' expect: Take one down and pass it around, no more bottles of beer on the wall.

' FizzBuzz three ways: If chain, Select Case on a key, rules in an array
Dim i, s, out1, out2, out3, rules, r
For i = 1 To 15
  If i Mod 15 = 0 Then
    s = "FizzBuzz"
  ElseIf i Mod 3 = 0 Then
    s = "Fizz"
  ElseIf i Mod 5 = 0 Then
    s = "Buzz"
  Else
    s = i
  End If
  out1 = out1 & s & " "
  Select Case (i Mod 3 = 0) * -1 + (i Mod 5 = 0) * -2
    Case 1 : s = "Fizz"
    Case 2 : s = "Buzz"
    Case 3 : s = "FizzBuzz"
    Case Else : s = CStr(i)
  End Select
  out2 = out2 & s & " "
Next
Echo RTrim(out1)
Echo out1 = out2
' Generalised: 3 Fizz, 5 Buzz, 7 Baxx over 1..21 (only the words)
rules = Array(Array(3, "Fizz"), Array(5, "Buzz"), Array(7, "Baxx"))
For i = 1 To 21
  s = ""
  For Each r In rules
    If i Mod r(0) = 0 Then s = s & r(1)
  Next
  If s <> "" Then out3 = out3 & i & ":" & s & " "
Next
Echo Trim(out3)
' expect: 1 2 Fizz 4 Buzz Fizz 7 8 Fizz Buzz 11 Fizz 13 14 FizzBuzz
' expect: True
' expect: 3:Fizz 5:Buzz 6:Fizz 7:Baxx 9:Fizz 10:Buzz 12:Fizz 14:Baxx 15:FizzBuzz 18:Fizz 20:Buzz 21:FizzBaxx

' ROT-13 on letters only, twice gives the text back
Function Rot13(t)
  Dim k, c, a, res
  For k = 1 To Len(t)
    c = Mid(t, k, 1)
    a = Asc(c)
    If a >= 65 And a <= 90 Then
      c = Chr((a - 65 + 13) Mod 26 + 65)
    ElseIf a >= 97 And a <= 122 Then
      c = Chr((a - 97 + 13) Mod 26 + 97)
    End If
    res = res & c
  Next
  Rot13 = res
End Function
Echo Rot13("Why did the chicken cross the road? Gb trg gb gur bgure fvqr!")
Echo Rot13(Rot13("Round Trip 123")) = "Round Trip 123"
' expect: Jul qvq gur puvpxra pebff gur ebnq? To get to the other side!
' expect: True

' Word wrap to a width, greedy, never splitting words
Function Wrap(text, width)
  Dim words, w, cur, res
  words = Split(text, " ")
  For Each w In words
    If w <> "" Then
      If cur = "" Then
        cur = w
      ElseIf Len(cur) + 1 + Len(w) <= width Then
        cur = cur & " " & w
      Else
        res = res & cur & vbLf
        cur = w
      End If
    End If
  Next
  Wrap = res & cur
End Function
Dim para, wl
para = "In olden times when wishing still helped one, there lived a king whose daughters were all beautiful"
For Each wl In Split(Wrap(para, 24), vbLf)
  Echo "|" & wl & "|"
Next
' expect: |In olden times when|
' expect: |wishing still helped|
' expect: |one, there lived a king|
' expect: |whose daughters were all|
' expect: |beautiful|

' Align columns of $-separated words: left, right and centre
Dim rows, widths(), cells, c, maxc, align, txt, pad
rows = Array("Given$a$text$file", "of$many$lines,$where", "fields$within$a$line", "are$delineated$by$a", "single$'dollar'$character")
maxc = -1
For Each line In rows
  cells = Split(line, "$")
  If UBound(cells) > maxc Then
    ReDim Preserve widths(UBound(cells))
    maxc = UBound(cells)
  End If
  For c = 0 To UBound(cells)
    If Len(cells(c)) > widths(c) Then widths(c) = Len(cells(c))
  Next
Next
For Each align In Array("L", "R", "C")
  For Each line In rows
    cells = Split(line, "$")
    txt = ""
    For c = 0 To UBound(cells)
      pad = widths(c) - Len(cells(c))
      Select Case align
        Case "L" : txt = txt & cells(c) & Space(pad)
        Case "R" : txt = txt & Space(pad) & cells(c)
        Case "C" : txt = txt & Space(pad \ 2) & cells(c) & Space(pad - pad \ 2)
      End Select
      If c < UBound(cells) Then txt = txt & " "
    Next
    Echo "[" & txt & "]"
  Next
Next
' expect: [Given  a          text      file ]
' expect: [of     many       lines,    where]
' expect: [fields within     a         line ]
' expect: [are    delineated by        a    ]
' expect: [single 'dollar'   character]
' expect: [ Given          a      text  file]
' expect: [    of       many    lines, where]
' expect: [fields     within         a  line]
' expect: [   are delineated        by     a]
' expect: [single   'dollar' character]
' expect: [Given      a        text    file ]
' expect: [  of      many     lines,   where]
' expect: [fields   within       a     line ]
' expect: [ are   delineated    by       a  ]
' expect: [single  'dollar'  character]

' Strip comments (# or ;) and surrounding white space
Function StripComment(t)
  Dim p1, p2, p
  p1 = InStr(t, "#") : p2 = InStr(t, ";")
  p = p1
  If p = 0 Or (p2 > 0 And p2 < p) Then p = p2
  If p > 0 Then t = Left(t, p - 1)
  StripComment = Trim(Replace(t, vbTab, " "))
End Function
Echo "<" & StripComment("apples, pears # and bananas") & ">"
Echo "<" & StripComment("  apples, pears ; and bananas  ") & ">"
Echo "<" & StripComment(vbTab & "no comment here" & vbTab) & ">"
' expect: <apples, pears>
' expect: <apples, pears>
' expect: <no comment here>

' Tokenize with an escape character: separator |, escape ^
Function Tokenize(t, sep, esc)
  Dim k, ch, cur, parts(), n, escaping
  n = 0
  ReDim parts(0)
  For k = 1 To Len(t)
    ch = Mid(t, k, 1)
    If escaping Then
      cur = cur & ch : escaping = False
    ElseIf ch = esc Then
      escaping = True
    ElseIf ch = sep Then
      parts(n) = cur : cur = "" : n = n + 1
      ReDim Preserve parts(n)
    Else
      cur = cur & ch
    End If
  Next
  parts(n) = cur
  Tokenize = parts
End Function
Dim toks, tk
toks = Tokenize("one^|uno||three^^^^|four^^^|^cuatro|", "|", "^")
Echo UBound(toks) + 1
For Each tk In toks
  Echo "'" & tk & "'"
Next
' expect: 5
' expect: 'one|uno'
' expect: ''
' expect: 'three^^'
' expect: 'four^|cuatro'
' expect: ''

' Balanced brackets of three kinds, with a string used as a stack
Function Balanced3(t)
  Dim k, ch, stack, opens, closes, p
  opens = "([{" : closes = ")]}"
  For k = 1 To Len(t)
    ch = Mid(t, k, 1)
    If InStr(opens, ch) > 0 Then
      stack = stack & ch
    Else
      p = InStr(closes, ch)
      If p > 0 Then
        If Len(stack) = 0 Then Balanced3 = False : Exit Function
        If Right(stack, 1) <> Mid(opens, p, 1) Then Balanced3 = False : Exit Function
        stack = Left(stack, Len(stack) - 1)
      End If
    End If
  Next
  Balanced3 = (Len(stack) = 0)
End Function
Dim bt, bres
For Each bt In Array("", "([]{})", "([)]", "{[()()]}x", "((", "}{", "a(b[c]d)e")
  bres = bres & IIf2(Balanced3(bt), "Y", "N")
Next
Echo bres
Function IIf2(cond, a, b)
  If cond Then IIf2 = a Else IIf2 = b
End Function
' expect: YYNYNNY

' Letter frequency (case folded) and word frequency with a Dictionary
Dim text, counts(25), k, ch, top
text = "The quick brown fox jumps over the lazy dog; the dog sleeps, the fox runs."
For k = 1 To Len(text)
  ch = AscW(LCase(Mid(text, k, 1))) - 97
  If ch >= 0 And ch <= 25 Then counts(ch) = counts(ch) + 1
Next
top = ""
For k = 0 To 25
  If counts(k) >= 4 Then top = top & ChrW(97 + k) & "=" & counts(k) & " "
Next
Echo RTrim(top)

Dim re, m, freq, wd, keys, best, bestN
Set re = New RegExp
re.Pattern = "[a-z']+"
re.Global = True
re.IgnoreCase = True
Set freq = CreateObject("Scripting.Dictionary")
freq.CompareMode = vbTextCompare
For Each m In re.Execute(text)
  freq(m.Value) = freq(m.Value) + 1
Next
Echo freq.Count & " distinct, the=" & freq("THE") & " fox=" & freq("Fox")
keys = freq.Keys
bestN = 0
For Each wd In keys
  If freq(wd) > bestN Then best = wd : bestN = freq(wd)
Next
Echo best & " " & bestN
' expect: e=7 h=4 o=6 s=4 t=4
' expect: 10 distinct, the=4 fox=2
' expect: The 4

' Palindromes (letters only, case folded) and pangrams
Function LettersOnly(t)
  Dim k, ch, res
  For k = 1 To Len(t)
    ch = LCase(Mid(t, k, 1))
    If ch >= "a" And ch <= "z" Then res = res & ch
  Next
  LettersOnly = res
End Function
Function IsPalindrome(t)
  Dim l : l = LettersOnly(t)
  IsPalindrome = (l = StrReverse(l))
End Function
Function IsPangram(t)
  Dim k
  IsPangram = True
  For k = 97 To 122
    If InStr(1, t, Chr(k), vbTextCompare) = 0 Then IsPangram = False : Exit Function
  Next
End Function
Echo IsPalindrome("A man, a plan, a canal: Panama!") & " " & IsPalindrome("Not a palindrome") & " " & IsPalindrome("Was it a car or a cat I saw?")
Echo IsPangram("The quick brown fox jumps over the lazy dog") & " " & IsPangram("The quick brown fox jumped over the lazy dog")
' expect: True False True
' expect: True False

' Reversal: StrReverse, by Mid, words reversed, and case swapped
Function ReverseByMid(t)
  Dim k, res
  For k = Len(t) To 1 Step -1
    res = res & Mid(t, k, 1)
  Next
  ReverseByMid = res
End Function
Function SwapCase(t)
  Dim k, ch, res
  For k = 1 To Len(t)
    ch = Mid(t, k, 1)
    If ch = UCase(ch) Then res = res & LCase(ch) Else res = res & UCase(ch)
  Next
  SwapCase = res
End Function
Function ReverseWords(t)
  Dim w, k, res
  w = Split(t)
  For k = UBound(w) To 0 Step -1
    res = res & w(k)
    If k > 0 Then res = res & " "
  Next
  ReverseWords = res
End Function
Echo StrReverse("asdf ghjk") & "|" & ReverseByMid("asdf ghjk") & "|" & StrReverse("")
Echo ReverseWords("Hey you, Bub!") & "|" & SwapCase("Hello World 42")
' expect: kjhg fdsa|kjhg fdsa|
' expect: Bub! you, Hey|hELLO wORLD 42

' Huffman code table: repeatedly merge the two lightest nodes
Class HNode
  Public Weight, Symbol, Left, Right
End Class
Function NewLeaf(sym, w)
  Set NewLeaf = New HNode
  NewLeaf.Symbol = sym : NewLeaf.Weight = w
End Function
Dim hf, pool(), np, a, b, node, j, sample, codes
sample = "this is an example for huffman encoding"
Set hf = CreateObject("Scripting.Dictionary")
For k = 1 To Len(sample)
  hf(Mid(sample, k, 1)) = hf(Mid(sample, k, 1)) + 1
Next
np = -1
For Each wd In hf.Keys
  np = np + 1
  ReDim Preserve pool(np)
  Set pool(np) = NewLeaf(wd, hf(wd))
Next
Function TakeLightest()
  Dim q, bi
  bi = 0
  For q = 1 To np
    If pool(q).Weight < pool(bi).Weight Then bi = q
  Next
  Set TakeLightest = pool(bi)
  Set pool(bi) = pool(np)
  np = np - 1
End Function
Do While np > 0
  Set a = TakeLightest()
  Set b = TakeLightest()
  Set node = New HNode
  node.Weight = a.Weight + b.Weight
  Set node.Left = a : Set node.Right = b
  np = np + 1
  Set pool(np) = node
Loop
Set codes = CreateObject("Scripting.Dictionary")
Sub Walk(n, prefix)
  If IsEmpty(n.Symbol) Then
    Walk n.Left, prefix & "0"
    Walk n.Right, prefix & "1"
  Else
    codes(n.Symbol) = prefix
  End If
End Sub
Walk pool(0), ""
Dim bits, prefixFree, k1, k2
bits = 0
For Each wd In codes.Keys
  bits = bits + Len(codes(wd)) * hf(wd)
Next
prefixFree = True
For Each k1 In codes.Keys
  For Each k2 In codes.Keys
    If k1 <> k2 Then
      If Left(codes(k2), Len(codes(k1))) = codes(k1) Then prefixFree = False
    End If
  Next
Next
Echo codes.Count & " symbols, " & bits & " bits, prefix-free " & prefixFree & ", root " & pool(0).Weight
Echo "space " & Len(codes(" ")) & ", x " & Len(codes("x"))
' expect: 19 symbols, 157 bits, prefix-free True, root 39
' expect: space 3, x 5

' LZW compress and decompress over byte characters
Function LzwCompress(t)
  Dim dict, w, ch, wc, res(), n, q
  Set dict = CreateObject("Scripting.Dictionary")
  For q = 0 To 255 : dict.Add Chr(q), q : Next
  n = -1
  w = ""
  For q = 1 To Len(t)
    ch = Mid(t, q, 1)
    wc = w & ch
    If dict.Exists(wc) Then
      w = wc
    Else
      n = n + 1 : ReDim Preserve res(n) : res(n) = dict(w)
      dict.Add wc, dict.Count
      w = ch
    End If
  Next
  If w <> "" Then n = n + 1 : ReDim Preserve res(n) : res(n) = dict(w)
  LzwCompress = res
End Function
Function LzwExpand(codesIn)
  Dim tbl(), size, w, entry, q, res, cd
  ReDim tbl(4095)
  For q = 0 To 255 : tbl(q) = Chr(q) : Next
  size = 256
  w = tbl(codesIn(0)) : res = w
  For q = 1 To UBound(codesIn)
    cd = codesIn(q)
    If cd < size Then
      entry = tbl(cd)
    ElseIf cd = size Then
      entry = w & Left(w, 1)
    Else
      Err.Raise 5
    End If
    res = res & entry
    tbl(size) = w & Left(entry, 1) : size = size + 1
    w = entry
  Next
  LzwExpand = res
End Function
Dim lz
lz = LzwCompress("TOBEORNOTTOBEORTOBEORNOT")
Echo Join(lz, ",")
Echo LzwExpand(lz)
Echo LzwExpand(LzwCompress("abababababababab")) = "abababababababab"
' expect: 84,79,66,69,79,82,78,79,84,256,258,260,265,259,261,263
' expect: TOBEORNOTTOBEORTOBEORNOT
' expect: True

' Run-length encoding: "12W1B" style, and back with a RegExp
Function RleEncode(t)
  Dim q, run, cur, res
  If t = "" Then Exit Function
  cur = Left(t, 1) : run = 1
  For q = 2 To Len(t)
    If Mid(t, q, 1) = cur Then
      run = run + 1
    Else
      res = res & run & cur : cur = Mid(t, q, 1) : run = 1
    End If
  Next
  RleEncode = res & run & cur
End Function
Function RleDecode(t)
  Dim rx, mm, res
  Set rx = New RegExp
  rx.Pattern = "(\d+)(\D)"
  rx.Global = True
  For Each mm In rx.Execute(t)
    res = res & String(CInt(mm.SubMatches(0)), mm.SubMatches(1))
  Next
  RleDecode = res
End Function
Dim rl
rl = RleEncode("WWWWWWWWWWWWBWWWWWWWWWWWWBBBWWWWWWWWWWWWWWWWWWWWWWWWBWWWWWWWWWWWWWW")
Echo rl
Echo Len(RleDecode(rl)) & " " & (RleDecode(rl) = "WWWWWWWWWWWWBWWWWWWWWWWWWBBBWWWWWWWWWWWWWWWWWWWWWWWWBWWWWWWWWWWWWWW")
' expect: 12W1B12W3B24W1B14W
' expect: 67 True

' Base-N: any base 2..36 both ways, with Hex and Oct as cross-checks
Const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"
Function ToBaseN(ByVal n, base)
  Dim res
  If n = 0 Then ToBaseN = "0" : Exit Function
  Do While n > 0
    res = Mid(DIGITS, (n Mod base) + 1, 1) & res
    n = n \ base
  Loop
  ToBaseN = res
End Function
Function FromBaseN(t, base)
  Dim q, res
  res = 0
  For q = 1 To Len(t)
    res = res * base + InStr(DIGITS, LCase(Mid(t, q, 1))) - 1
  Next
  FromBaseN = res
End Function
Echo ToBaseN(26, 16) & " " & ToBaseN(255, 2) & " " & ToBaseN(1295, 36) & " " & ToBaseN(123456789, 7)
Echo FromBaseN("1a", 16) & " " & FromBaseN("ZZ", 36) & " " & FromBaseN("11111111", 2) & " " & FromBaseN("3026236221", 7)
Echo (LCase(Hex(48879)) = ToBaseN(48879, 16)) & " " & (Oct(4095) = ToBaseN(4095, 8))
' expect: 1a 11111111 zz 3026236221
' expect: 26 1295 255 123456789
' expect: True True

' Look-and-say by RegExp back-references
Function LookSay(t)
  Dim rx, mm, res
  Set rx = New RegExp
  rx.Pattern = "(\d)\1*"
  rx.Global = True
  For Each mm In rx.Execute(t)
    res = res & mm.Length & mm.SubMatches(0)
  Next
  LookSay = res
End Function
Dim ls
ls = "1"
For k = 1 To 8 : ls = LookSay(ls) : Next
Echo ls
' expect: 31131211131221

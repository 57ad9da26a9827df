' Numbers in English words, Luhn and ISBN-13 check digits, four sorts over
' one array of mixed numbers and strings (ByRef array arguments, arrays
' returned from recursive functions) and a binary search.

Function NumberToWords(ByVal n)
  Dim ones, tens, r, groups, gi, chunk, part
  ones = Split("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen")
  tens = Split("x x twenty thirty forty fifty sixty seventy eighty ninety")
  groups = Array("", " thousand", " million", " billion")
  If n = 0 Then NumberToWords = "zero" : Exit Function
  If n < 0 Then NumberToWords = "minus " & NumberToWords(-n) : Exit Function
  gi = 0
  Do While n > 0
    chunk = n Mod 1000
    If chunk > 0 Then
      part = ""
      If chunk >= 100 Then part = ones(chunk \ 100) & " hundred" : chunk = chunk Mod 100 : If chunk > 0 Then part = part & " and "
      If chunk >= 20 Then
        part = part & tens(chunk \ 10)
        If chunk Mod 10 > 0 Then part = part & "-" & ones(chunk Mod 10)
      ElseIf chunk > 0 Then
        part = part & ones(chunk)
      End If
      If r <> "" Then r = part & groups(gi) & " " & r Else r = part & groups(gi)
    End If
    n = n \ 1000 : gi = gi + 1
  Loop
  NumberToWords = r
End Function
Echo NumberToWords(0)
' expect: zero
Echo NumberToWords(13)
' expect: thirteen
Echo NumberToWords(115)
' expect: one hundred and fifteen
Echo NumberToWords(1001)
' expect: one thousand one
Echo NumberToWords(-42)
' expect: minus forty-two
Echo NumberToWords(2147483647)
' expect: two billion one hundred and forty-seven million four hundred and eighty-three thousand six hundred and forty-seven

Function Luhn(s)
  Dim i, d, sum, dbl
  sum = 0 : dbl = False
  For i = Len(s) To 1 Step -1
    d = Asc(Mid(s, i, 1)) - Asc("0")
    If dbl Then d = d * 2 : If d > 9 Then d = d - 9
    sum = sum + d
    dbl = Not dbl
  Next
  Luhn = (sum Mod 10 = 0)
End Function
Echo Luhn("49927398716") & " " & Luhn("49927398717") & " " & Luhn("1234567812345678") & " " & Luhn("1234567812345670")
' expect: True False False True

Function Isbn13(s)
  Dim t, i, sum, w
  t = Replace(Replace(s, "-", ""), " ", "")
  sum = 0
  For i = 1 To Len(t)
    If i Mod 2 = 1 Then w = 1 Else w = 3
    sum = sum + CInt(Mid(t, i, 1)) * w
  Next
  Isbn13 = (sum Mod 10 = 0)
End Function
Echo Isbn13("978-0596528126") & " " & Isbn13("978-0596528120") & " " & Isbn13("978-1788399081") & " " & Isbn13("978-1788399083")
' expect: True False True False

Function SortCompare(a, b)
  ' numbers before strings, numbers by value, strings case-insensitively
  Dim na, nb
  na = IsNumeric(a) And VarType(a) <> vbString
  nb = IsNumeric(b) And VarType(b) <> vbString
  If na And nb Then
    SortCompare = Sgn(a - b)
  ElseIf na Then
    SortCompare = -1
  ElseIf nb Then
    SortCompare = 1
  Else
    SortCompare = StrComp(a, b, vbTextCompare)
  End If
End Function

Sub BubbleSort(arr)
  Dim i, j, t, swapped
  For i = UBound(arr) To LBound(arr) + 1 Step -1
    swapped = False
    For j = LBound(arr) To i - 1
      If SortCompare(arr(j), arr(j + 1)) > 0 Then t = arr(j) : arr(j) = arr(j + 1) : arr(j + 1) = t : swapped = True
    Next
    If Not swapped Then Exit For
  Next
End Sub

Sub InsertionSort(arr)
  Dim i, j, v
  For i = 1 To UBound(arr)
    v = arr(i) : j = i - 1
    Do While j >= 0
      If SortCompare(arr(j), v) <= 0 Then Exit Do
      arr(j + 1) = arr(j) : j = j - 1
    Loop
    arr(j + 1) = v
  Next
End Sub

Function MergeSort(arr)
  Dim n, mid, l(), r(), i, j, k, res()
  n = UBound(arr) + 1
  If n <= 1 Then MergeSort = arr : Exit Function
  mid = n \ 2
  ReDim l(mid - 1) : ReDim r(n - mid - 1)
  For i = 0 To mid - 1 : l(i) = arr(i) : Next
  For i = mid To n - 1 : r(i - mid) = arr(i) : Next
  l = MergeSort(l) : r = MergeSort(r)
  ReDim res(n - 1)
  i = 0 : j = 0 : k = 0
  Do While i <= UBound(l) And j <= UBound(r)
    If SortCompare(l(i), r(j)) <= 0 Then res(k) = l(i) : i = i + 1 Else res(k) = r(j) : j = j + 1
    k = k + 1
  Loop
  Do While i <= UBound(l) : res(k) = l(i) : i = i + 1 : k = k + 1 : Loop
  Do While j <= UBound(r) : res(k) = r(j) : j = j + 1 : k = k + 1 : Loop
  MergeSort = res
End Function

Sub SiftDown(a, start, finish)
  Dim root, child, t
  root = start
  Do While root * 2 + 1 <= finish
    child = root * 2 + 1
    If child + 1 <= finish Then If SortCompare(a(child), a(child + 1)) < 0 Then child = child + 1
    If SortCompare(a(root), a(child)) < 0 Then
      t = a(root) : a(root) = a(child) : a(child) = t : root = child
    Else
      Exit Do
    End If
  Loop
End Sub
Sub HeapSort(a)
  Dim n, s, e, t
  n = UBound(a) + 1
  For s = (n - 2) \ 2 To 0 Step -1 : SiftDown a, s, n - 1 : Next
  For e = n - 1 To 1 Step -1
    t = a(e) : a(e) = a(0) : a(0) = t
    SiftDown a, 0, e - 1
  Next
End Sub

Function Show(arr)
  Dim i, s
  For i = LBound(arr) To UBound(arr)
    If i > LBound(arr) Then s = s & ","
    s = s & arr(i)
  Next
  Show = s
End Function

Dim data, a1, a2, a3, a4
data = Array(5, "pear", 3.5, "Apple", -2, "banana", 10, CLng(7), "cherry", 0, CDbl(1E3), "apple2", True)
a1 = data : BubbleSort a1
a2 = data : InsertionSort a2
a3 = MergeSort(data)
a4 = data : HeapSort a4
Echo Show(a1)
' expect: -2,True,0,3.5,5,7,10,1000,Apple,apple2,banana,cherry,pear
Echo Show(a2) = Show(a1)
' expect: True
Echo Show(a3) = Show(a1)
' expect: True
Echo Show(a4) = Show(a1)
' expect: True
Echo Show(data)
' expect: 5,pear,3.5,Apple,-2,banana,10,7,cherry,0,1000,apple2,True

Function BinarySearch(arr, v)
  Dim lo, hi, m
  lo = LBound(arr) : hi = UBound(arr)
  Do While lo <= hi
    m = (lo + hi) \ 2
    If arr(m) = v Then BinarySearch = m : Exit Function
    If arr(m) < v Then lo = m + 1 Else hi = m - 1
  Loop
  BinarySearch = -1
End Function
Dim sorted : sorted = Array(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21)
Echo BinarySearch(sorted, 1) & " " & BinarySearch(sorted, 21) & " " & BinarySearch(sorted, 13) & " " & BinarySearch(sorted, 4) & " " & BinarySearch(sorted, 22)
' expect: 0 10 6 -1 -1

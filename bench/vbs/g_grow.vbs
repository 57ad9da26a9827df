' g_grow: grow an array one element at a time with ReDim Preserve (the way
' published scripts collect results) to 300,000 elements and sum it,
' repeated R = 5 times (sum per repeat 44999850000; the total passes the
' Long range, so it ends as a Double, which still prints as whole digits).
' Twin of php/g_grow.php.
' Expected output: g_grow 224999250000
Dim a(), total, r, i
total = 0
For r = 1 To 5
    ReDim a(-1)
    For i = 0 To 299999
        ReDim Preserve a(i)
        a(i) = i
    Next
    For i = 0 To UBound(a)
        total = total + a(i)
    Next
Next
Echo "g_grow " & total

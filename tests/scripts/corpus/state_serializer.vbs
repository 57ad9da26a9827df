' A state serializer of the kind pages keep in a cookie or a hidden field:
' typed values (String, Long, Double, Boolean, Date, Null, Empty, arrays and
' nested Dictionaries) written as escaped tokens and read back, checked by
' VarType and value after the round trip.
Function Ser(v)
  Dim k, i, s
  If IsObject(v) Then
    s = "D" & v.Count
    For Each k In v.Keys : s = s & "|" & Escape(k) & "|" & Ser(v(k)) : Next
    Ser = s & "|."
  ElseIf IsArray(v) Then
    s = "A" & (UBound(v) - LBound(v) + 1)
    For i = LBound(v) To UBound(v) : s = s & "|" & Ser(v(i)) : Next
    Ser = s & "|."
  Else
    Select Case VarType(v)
      Case vbEmpty : Ser = "E"
      Case vbNull : Ser = "N"
      Case vbBoolean : Ser = "B" & CInt(v)
      Case vbInteger, vbLong, vbByte : Ser = "L" & v
      Case vbDouble, vbSingle, vbCurrency : Ser = "F" & Escape(CStr(v))
      Case vbDate : Ser = "T" & Escape(CStr(CDbl(v)))
      Case vbString : Ser = "S" & Escape(v)
      Case Else : Err.Raise 13, "Ser", "cannot store " & TypeName(v)
    End Select
  End If
End Function

Dim toks, tp
Function De(text)
  toks = Split(text, "|") : tp = 0
  Dim r : Assign r, ReadValue()
  If tp <> UBound(toks) + 1 Then Err.Raise 5, "De", "trailing data"
  Assign De, r
End Function
Sub Assign(target, value)
  If IsObject(value) Then Set target = value Else target = value
End Sub
Function ReadValue()
  Dim t, n, i, d, arr, key
  t = toks(tp) : tp = tp + 1
  Select Case Left(t, 1)
    Case "E" : ReadValue = Empty
    Case "N" : ReadValue = Null
    Case "B" : ReadValue = CBool(Mid(t, 2))
    Case "L" : ReadValue = CLng(Mid(t, 2))
    Case "F" : ReadValue = CDbl(Unescape(Mid(t, 2)))
    Case "T" : ReadValue = CDate(CDbl(Unescape(Mid(t, 2))))
    Case "S" : ReadValue = Unescape(Mid(t, 2))
    Case "A"
      n = CLng(Mid(t, 2))
      If n = 0 Then arr = Array() Else ReDim arr(n - 1)
      For i = 0 To n - 1
        Dim item : Assign item, ReadValue()
        If IsObject(item) Then Set arr(i) = item Else arr(i) = item
      Next
      tp = tp + 1   ' "."
      ReadValue = arr
    Case "D"
      n = CLng(Mid(t, 2))
      Set d = CreateObject("Scripting.Dictionary")
      For i = 1 To n
        key = Unescape(toks(tp)) : tp = tp + 1
        Dim val : Assign val, ReadValue()
        If IsObject(val) Then Set d(key) = val Else d(key) = val
      Next
      tp = tp + 1
      Set ReadValue = d
    Case Else : Err.Raise 5, "De", "bad token " & t
  End Select
End Function

Dim st, inner
Set st = CreateObject("Scripting.Dictionary")
Set inner = CreateObject("Scripting.Dictionary")
inner("when") = DateSerial(2026, 12, 13) + TimeSerial(16, 5, 30)
inner("pipe|key") = "a|b & c=d%e" & vbCrLf & ChrW(&H263A)
st("user") = "Zoë"
st("id") = 2147483647
st("ratio") = 1 / 7
st("flags") = Array(True, False, Null, Empty, 3.5, Array("x", Array()))
Set st("inner") = inner
st("cost") = CCur(12.3456)

Dim text, back
text = Ser(st)
Echo (Len(text) > 0) & " " & (InStr(text, vbCr) = 0) & " " & Left(text, 24)
' expect: True True D6|user|SZo%EB|id|L21474
Set back = De(text)
Echo back("user") & " " & back("id") & " " & TypeName(back("id")) & " " & (Abs(back("ratio") - 1 / 7) < 1E-14) & " " & TypeName(back("ratio"))
' expect: Zoë 2147483647 Long True Double
Echo UBound(back("flags")) & " " & back("flags")(0) & " " & back("flags")(1) & " " & IsNull(back("flags")(2)) & " " & IsEmpty(back("flags")(3)) & " " & back("flags")(4) & " " & back("flags")(5)(0) & " " & UBound(back("flags")(5)(1))
' expect: 5 True False True True 3.5 x -1
Echo TypeName(back("inner")("when")) & " " & back("inner")("when") & " " & (back("inner")("pipe|key") = inner("pipe|key")) & " " & back("cost")
' expect: Date 12/13/2026 4:05:30 PM True 12.3456
Echo (Ser(back) = text) & " " & Join(back.Keys, ",")
' expect: True user,id,ratio,flags,inner,cost
On Error Resume Next
text = Ser(Array(New RegExp))
Echo Err.Number
' expect: 438

' A printf-style formatter: one RegExp.Replace with a replacement function
' walks the format, each conversion takes the next argument from an array,
' widths and precisions pad with Space/String and round with FormatNumber.
Dim gArgs, gNext

Function PadTo(s, width, leftAlign, padChar)
  If Len(s) >= width Then
    PadTo = s
  ElseIf leftAlign Then
    PadTo = s & Space(width - Len(s))
  ElseIf padChar = "0" And (Left(s, 1) = "-" Or Left(s, 1) = "+") Then
    PadTo = Left(s, 1) & String(width - Len(s), "0") & Mid(s, 2)
  Else
    PadTo = String(width - Len(s), padChar) & s
  End If
End Function

Function Conversion(whole, flags, width, precision, kind, offset, source)
  Dim v, s, w, p, padChar
  If kind = "%" Then Conversion = "%" : Exit Function
  v = gArgs(gNext) : gNext = gNext + 1
  If width = "" Then w = 0 Else w = CInt(width)
  If precision = "" Then p = -1 Else p = CInt(Mid(precision, 2))
  padChar = " " : If InStr(flags, "0") > 0 And InStr(flags, "-") = 0 Then padChar = "0"
  Select Case kind
    Case "d"
      s = CStr(Fix(v))
      If InStr(flags, "+") > 0 And v >= 0 Then s = "+" & s
    Case "f"
      If p < 0 Then p = 6
      s = FormatNumber(v, p, True, False, False)
      If InStr(flags, "+") > 0 And v >= 0 Then s = "+" & s
    Case "x" : s = LCase(Hex(v))
    Case "X" : s = Hex(v)
    Case "o" : s = Oct(v)
    Case "s"
      s = CStr(v)
      If p >= 0 Then s = Left(s, p)
    Case "c" : s = ChrW(v)
  End Select
  Conversion = PadTo(s, w, InStr(flags, "-") > 0, padChar)
End Function

Function Sprintf(fmt, args)
  Dim re
  Set re = New RegExp
  re.Global = True
  re.Pattern = "%([-+0 ]*)(\d*)(\.\d+)?([dfxXoscg%])"
  gArgs = args : gNext = 0
  Sprintf = re.Replace(fmt, GetRef("Conversion"))
End Function

Echo "[" & Sprintf("%d|%5d|%-5d|%05d|%+d|%+05d", Array(42, 42, 42, -42, 7, 7)) & "]"
' expect: [42|   42|42   |-0042|+7|+0007]
Echo "[" & Sprintf("%.2f|%8.3f|%-8.1f|%08.2f|%f|%.0f", Array(3.14159, -2.5, 9.96, -1.0062, 1 / 3, 2.7)) & "]"
' expect: [3.14|  -2.500|10.0    |-0001.01|0.333333|3]
Echo "[" & Sprintf("%x %X %o %08X %x", Array(255, 48879, 8, &HDEADBEEF, -1)) & "]"
' expect: [ff BEEF 10 DEADBEEF ffff]
Echo "[" & Sprintf("%s|%10s|%-10s|%.3s|%c%c|100%%", Array("abc", "right", "left", "truncate", 72, 105)) & "]"
' expect: [abc|     right|left      |tru|Hi|100%]
Echo Sprintf("%s has %d items costing %.2f (%s)", Array("Cart", 3, 59.5, True))
' expect: Cart has 3 items costing 59.50 (True)

' A little spreadsheet: cells hold numbers, text or formulas; a formula's
' ranges are expanded and its references replaced (RegExp.Replace calling
' a function that evaluates the referenced cell, recursively) before Eval
' computes it, with script functions callable from formulas. A failure
' met while replacing is noted and raised once the replacing is done (the
' replacement function itself raises nothing), errors from Eval are caught,
' and every failure becomes an error value in the cell, as spreadsheets
' show them; cells depending on it show the same. The sheet is also kept as a
' two-dimensional array grown by ReDim Preserve on its last dimension.
Option Explicit

Dim formulas, cache, visiting, refPattern, rangePattern, evalCount, failure
Set formulas = CreateObject("Scripting.Dictionary")
Set cache = CreateObject("Scripting.Dictionary")
Set visiting = CreateObject("Scripting.Dictionary")
formulas.CompareMode = vbTextCompare : cache.CompareMode = vbTextCompare : visiting.CompareMode = vbTextCompare
Set refPattern = New RegExp
refPattern.Global = True : refPattern.IgnoreCase = True
refPattern.Pattern = "(""[^""]*"")|\b([A-Z])([1-9][0-9]?)\b"
Set rangePattern = New RegExp
rangePattern.Global = True : rangePattern.IgnoreCase = True
rangePattern.Pattern = "\b(SUM|AVG|MAX|MIN|COUNT)\(([A-Z])([0-9]+):([A-Z])([0-9]+)\)"
evalCount = 0

' Functions formulas may call (through Eval).
Function SUM_(a) : Dim v : SUM_ = 0 : For Each v In a : SUM_ = SUM_ + v : Next : End Function
Function AVG_(a) : AVG_ = SUM_(a) / (UBound(a) + 1) : End Function
Function COUNT_(a) : COUNT_ = UBound(a) + 1 : End Function
Function MAX_(a)
  Dim v : MAX_ = a(0)
  For Each v In a : If v > MAX_ Then MAX_ = v
  Next
End Function
Function MIN_(a)
  Dim v : MIN_ = a(0)
  For Each v In a : If v < MIN_ Then MIN_ = v
  Next
End Function
Function IF_(c, a, b) : If c Then IF_ = a Else IF_ = b
End Function
Function ROUND_(x, n) : ROUND_ = Round(x, n) : End Function

Sub SetCell(ref, text)
  formulas(UCase(ref)) = text
  cache.RemoveAll
End Sub

' A range becomes a call on an array of the cells it covers.
Function ExpandRange(whole, fn, c1, r1, c2, r2, offset, subject)
  Dim c, r, parts()
  Dim n : n = 0
  For c = Asc(UCase(c1)) To Asc(UCase(c2))
    For r = CInt(r1) To CInt(r2)
      ReDim Preserve parts(n) : parts(n) = Chr(c) & r : n = n + 1
    Next
  Next
  ExpandRange = UCase(fn) & "_(Array(" & Join(parts, ",") & "))"
End Function

' A reference becomes the literal of the referenced cell's value; a string
' literal in the formula is left as it is.
Function ReplaceRef(whole, quoted, col, row, offset, subject)
  Dim v
  If quoted <> "" Then ReplaceRef = quoted : Exit Function
  v = CellValue(col & row)
  If VarType(v) = vbString Then
    If Left(v, 1) = "#" Then
      If failure = "" Then failure = v
      ReplaceRef = "0" : Exit Function
    End If
    ReplaceRef = """" & Replace(v, """", """""") & """"
  ElseIf IsEmpty(v) Then
    ReplaceRef = "0"
  Else
    ReplaceRef = "(" & CStr(v) & ")"
  End If
End Function

Function CellValue(ref)
  Dim text, expr, number, desc
  ref = UCase(ref)
  If cache.Exists(ref) Then CellValue = cache(ref) : Exit Function
  If Not formulas.Exists(ref) Then CellValue = Empty : Exit Function
  text = formulas(ref)
  If Left(text, 1) <> "=" Then
    If IsNumeric(text) Then CellValue = CDbl(text) Else CellValue = text
    cache(ref) = CellValue
    Exit Function
  End If
  If visiting.Exists(ref) Then CellValue = "#CYCLE!" : Exit Function
  visiting(ref) = True
  On Error Resume Next
  expr = rangePattern.Replace(Mid(text, 2), GetRef("ExpandRange"))
  failure = ""
  expr = refPattern.Replace(expr, GetRef("ReplaceRef"))
  If failure <> "" Then Err.Raise vbObjectError + 20, "sheet", failure
  If Err.Number = 0 Then
    evalCount = evalCount + 1
    CellValue = Eval(expr)
  End If
  number = Err.Number : desc = Err.Description
  On Error GoTo 0
  visiting.Remove ref
  Select Case number
    Case 0
    Case 11 : CellValue = "#DIV/0!"
    Case 13 : CellValue = "#VALUE!"
    Case vbObjectError + 20 : CellValue = desc
    Case Else : CellValue = "#ERR" & number & "!"
  End Select
  cache(ref) = CellValue
End Function

Function Show(v)
  Select Case VarType(v)
    Case vbEmpty : Show = ""
    Case vbBoolean : Show = UCase(CStr(v))
    Case vbDouble, vbInteger, vbLong, vbSingle, vbCurrency
      If v = Int(v) Then Show = CStr(v) Else Show = FormatNumber(v, 2)
    Case Else : Show = CStr(v)
  End Select
End Function

Sub PrintSheet(cols, rows)
  Dim r, c, line, cell
  line = "  |"
  For c = 1 To cols : line = line & Right(Space(9) & Chr(64 + c), 9) & " |" : Next
  Echo line
  For r = 1 To rows
    line = Right(" " & r, 2) & "|"
    For c = 1 To cols
      cell = Show(CellValue(Chr(64 + c) & r))
      line = line & Right(Space(9) & cell, 9) & " |"
    Next
    Echo line
  Next
End Sub

' An order sheet: quantities, prices, line totals and a summary.
Dim inputs, pair
inputs = Array("A1", "Item", "B1", "Qty", "C1", "Price", "D1", "Total", _
  "A2", "Pens", "B2", "12", "C2", "0.85", "D2", "=B2*C2", _
  "A3", "Paper", "B3", "3", "C3", "4.5", "D3", "=B3*C3", _
  "A4", "Ink", "B4", "2", "C4", "19.99", "D4", "=B4*C4", _
  "A5", "Sum", "B5", "=SUM(B2:B4)", "D5", "=ROUND_(SUM(D2:D4), 2)", _
  "A6", "Big?", "B6", "=IF_(D5 > 60, ""yes"", ""no"")", "C6", "=AVG(C2:C4)", "D6", "=MAX(D2:D4) - MIN(D2:D4)")
For pair = 0 To UBound(inputs) Step 2 : SetCell inputs(pair), inputs(pair + 1) : Next
PrintSheet 4, 6
' expect:   |        A |        B |        C |        D |
' expect:  1|     Item |      Qty |    Price |    Total |
' expect:  2|     Pens |       12 |     0.85 |    10.20 |
' expect:  3|    Paper |        3 |     4.50 |    13.50 |
' expect:  4|      Ink |        2 |    19.99 |    39.98 |
' expect:  5|      Sum |       17 |          |    63.68 |
' expect:  6|     Big? |      yes |     8.45 |    29.78 |
Echo "formulas evaluated: " & evalCount
' expect: formulas evaluated: 8

' A change recomputes what depends on it; text joins with &.
SetCell "B4", "1"
SetCell "A7", "=A2 & "" and "" & A3 & "" (""& B5 & "")"""
SetCell "B7", "=COUNT(A1:D6)"
Echo Show(CellValue("D5")) & " | " & Show(CellValue("B6")) & " | " & CellValue("A7") & " | " & CellValue("b7")
' expect: 43.69 | no | Pens and Paper (16) | 24

' Failures become error values; cells depending on them show the same.
SetCell "E1", "=1/0"
SetCell "E2", "=E1 + 1"
SetCell "E3", "=A1 * 2"
SetCell "E4", "=E5 + 1"
SetCell "E5", "=E6 + 1"
SetCell "E6", "=E4 + 1"
SetCell "E7", "=E4 & ""!"""
SetCell "E8", "=NOSUCH_(1)"
SetCell "E9", "=B2 > B3 And C2 < C3"
SetCell "F1", "=(B2 + 1"
Dim ref
For Each ref In Split("E1 E2 E3 E4 E5 E7 E8 E9 F1 G1")
  Echo ref & " = [" & Show(CellValue(ref)) & "]"
Next
' expect: E1 = [#DIV/0!]
' expect: E2 = [#DIV/0!]
' expect: E3 = [#VALUE!]
' expect: E4 = [#CYCLE!]
' expect: E5 = [#CYCLE!]
' expect: E7 = [#CYCLE!]
' expect: E8 = [#VALUE!]
' expect: E9 = [TRUE]
' expect: F1 = [#ERR1006!]
' expect: G1 = []

' The same sheet as a two-dimensional array, one column per field, grown a
' row at a time on the last dimension; For Each walks it first index fastest.
Dim grid(), r, c, cell, walk
ReDim grid(3, 0)
For r = 1 To 4
  If r > 1 Then ReDim Preserve grid(3, r - 1)
  For c = 0 To 3 : grid(c, r - 1) = Show(CellValue(Chr(65 + c) & r)) : Next
Next
Echo "bounds " & UBound(grid, 1) & " x " & UBound(grid, 2)
' expect: bounds 3 x 3
walk = ""
For Each cell In grid : walk = walk & cell & "," : Next
Echo walk
' expect: Item,Qty,Price,Total,Pens,12,0.85,10.20,Paper,3,4.50,13.50,Ink,1,19.99,19.99,
On Error Resume Next
ReDim Preserve grid(4, 3)
Echo "changing the first dimension: " & Err.Number
On Error GoTo 0
' expect: changing the first dimension: 9

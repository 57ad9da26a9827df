' A unit converter in the style of utility pages: a table of units (factor
' and offset to a base unit per dimension) loaded from text, quantities
' parsed from free input with a RegExp (several parts such as "5 ft 11 in",
' signs, decimals, exponents), converted through the base unit, and shown
' rounded to significant digits with a helper built on Log and Round.
Option Explicit

Dim units : Set units = CreateObject("Scripting.Dictionary")
units.CompareMode = vbTextCompare

Sub LoadUnits(text)
  Dim line, f
  For Each line In Split(text, ";")
    f = Split(Trim(line), ",")
    ' name, dimension, factor to the base unit, offset added after scaling
    units.Add Trim(f(0)), Array(Trim(f(1)), CDbl(Trim(f(2))), CDbl(Trim(f(3))))
  Next
End Sub

LoadUnits "m,length,1,0; km,length,1000,0; cm,length,0.01,0; mm,length,0.001,0; in,length,0.0254,0; " & _
          "ft,length,0.3048,0; yd,length,0.9144,0; mi,length,1609.344,0; " & _
          "kg,mass,1,0; g,mass,0.001,0; lb,mass,0.45359237,0; oz,mass,0.028349523125,0; " & _
          "C,temperature,1,0; K,temperature,1,-273.15; F,temperature,0.555555555555556,-17.7777777777778; " & _
          "l,volume,1,0; ml,volume,0.001,0; gal,volume,3.785411784,0; " & _
          "s,time,1,0; min,time,60,0; h,time,3600,0; d,time,86400,0"

' Significant digits: round at the digit the magnitude calls for.
Function Sig(x, digits)
  Dim places
  If x = 0 Then Sig = "0" : Exit Function
  places = digits - 1 - Int(Log(Abs(x)) / Log(10))
  If places < 0 Then
    Sig = CStr(Round(x / 10 ^ -places) * 10 ^ -places)
  Else
    Sig = CStr(Round(x, places))
  End If
End Function

' "5 ft 11 in" -> the sum in the base unit; the dimension in dim.
Function ParseQuantity(text, ByRef dimension)
  Dim re, m, total, u, value
  Set re = New RegExp
  re.Global = True
  re.Pattern = "([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)\s*([A-Za-z]+)"
  total = 0 : dimension = ""
  If Not re.Test(text) Then Err.Raise vbObjectError + 1, "units", "no quantity in '" & text & "'"
  For Each m In re.Execute(text)
    If Not units.Exists(m.SubMatches(1)) Then Err.Raise vbObjectError + 2, "units", "unknown unit '" & m.SubMatches(1) & "'"
    u = units(m.SubMatches(1))
    If dimension = "" Then
      dimension = u(0)
    ElseIf dimension <> u(0) Then
      Err.Raise vbObjectError + 3, "units", "cannot add " & u(0) & " to " & dimension
    End If
    value = CDbl(m.SubMatches(0))
    total = total + value * u(1) + u(2)
  Next
  ParseQuantity = total
End Function

Function Convert(text, target)
  Dim base, dimension, u
  base = ParseQuantity(text, dimension)
  If Not units.Exists(target) Then Err.Raise vbObjectError + 2, "units", "unknown unit '" & target & "'"
  u = units(target)
  If u(0) <> dimension Then Err.Raise vbObjectError + 4, "units", "cannot convert " & dimension & " to " & u(0)
  Convert = (base - u(2)) / u(1)
End Function

Dim requests, req, parts, result
requests = Array("5 ft 11 in>cm", "1 mi>km", "marathon: 42.195 km>mi", "100 C>F", "-40 F>C", "0 K>F", "98.6 F>C", _
                 "2.5e3 g>lb", "1 lb 8 oz>kg", "1 gal>ml", "1.5 h 30 min>s", "1 d>min", "3 furlongs>m", "12 kg>ft", _
                 "1 m 2 s>m", "no numbers>m", ".5 yd>IN")
For Each req In requests
  parts = Split(req, ">")
  On Error Resume Next
  result = Convert(parts(0), parts(1))
  If Err.Number = 0 Then
    Echo parts(0) & " = " & Sig(result, 4) & " " & parts(1)
  Else
    Echo parts(0) & ": " & Err.Description & " (" & (Err.Number - vbObjectError) & ")"
    Err.Clear
  End If
  On Error GoTo 0
Next
Echo Sig(123456, 2) & " " & Sig(0.000123456, 3) & " " & Sig(-98765.4321, 6) & " " & Sig(1, 3) & " " & Sig(999.96, 4)
' expect: 5 ft 11 in = 180.3 cm
' expect: 1 mi = 1.609 km
' expect: marathon: 42.195 km = 26.22 mi
' expect: 100 C = 212 F
' expect: -40 F = -40 C
' expect: 0 K = -459.7 F
' expect: 98.6 F = 37 C
' expect: 2.5e3 g = 5.512 lb
' expect: 1 lb 8 oz = 0.6804 kg
' expect: 1 gal = 3785 ml
' expect: 1.5 h 30 min = 7200 s
' expect: 1 d = 1440 min
' expect: 3 furlongs: unknown unit 'furlongs' (2)
' expect: 12 kg: cannot convert mass to length (4)
' expect: 1 m 2 s: cannot add time to length (3)
' expect: no numbers: no quantity in 'no numbers' (1)
' expect: .5 yd = 18 IN
' expect: 120000 0.000123 -98765.4 1 1000

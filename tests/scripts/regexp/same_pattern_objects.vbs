' Several RegExp objects with one pattern: each keeps its own flags and
' state, a helper making a New RegExp per call gives the same answers every
' time, a bad pattern fails at every use, and a replacement function may
' use another object with the same pattern while a Replace is running.
Function Matches(pattern, ignoreCase, text)
  Dim re : Set re = New RegExp
  re.Pattern = pattern : re.IgnoreCase = ignoreCase
  Matches = re.Test(text)
End Function
Dim i, line
line = ""
For i = 1 To 3
  line = line & Matches("^ab+c$", False, "ABBC") & Matches("^ab+c$", True, "ABBC") & Matches("^ab+c$", False, "abbc") & " "
Next
Echo line
' expect: FalseTrueTrue FalseTrueTrue FalseTrueTrue 

Dim a, b
Set a = New RegExp : Set b = New RegExp
a.Pattern = "o." : b.Pattern = "o."
a.Global = True : b.IgnoreCase = True
Echo a.Replace("foo boO", "_") & " " & b.Replace("foo boO", "_")
' expect: f_ b_ f_ boO
b.Multiline = True : b.Pattern = "^o"
Echo a.Execute("one two onto").Count & " " & b.Execute("one" & vbLf & "Oak").Count & " " & b.Test("x" & vbLf & "O")
' expect: 3 1 True

For i = 1 To 2
  On Error Resume Next
  line = "not run"
  line = Matches("(unclosed", False, "x")
  Echo line & " " & Err.Number
  Err.Clear
  On Error GoTo 0
Next
' expect: not run 5020
' expect: not run 5020

Function Shout(m, word, offset, subject)
  Dim inner : Set inner = New RegExp
  inner.Pattern = "(\w+)" : inner.Global = True
  Shout = "<" & inner.Replace(UCase(word), "$1!") & ":" & inner.Execute(subject).Count & ">"
End Function
Dim outer : Set outer = New RegExp
outer.Pattern = "(\w+)" : outer.Global = True
Echo outer.Replace("red green blue", GetRef("Shout"))
' expect: <RED!:3> <GREEN!:3> <BLUE!:3>

' "&" directly before a name is concatenation: "&H" and "&O" start a number
' only when a digit of that base follows.
' include: grammar_try.vbi

Dim HighScore, oName : HighScore = 7 : oName = "n"
Echo "Score: "&HighScore&" "&oName
' expect: Score: 7 n
Dim hit : hit = "!"
Echo "a" &hit
' expect: a!
Class FileInfo
  Public Name, Path
End Class
Dim oFile : Set oFile = New FileInfo : oFile.Name = "f.txt" : oFile.Path = "/tmp/f.txt"
Dim s : s = "at "
Echo "x"&oFile.Name & " " & s&oFile.Path
' expect: xf.txt at /tmp/f.txt
' Names that are just h or o, or start with a letter past F.
Dim h, o, hg, oz : h = "H" : o = "O" : hg = "G" : oz = "Z"
Echo 1&h & 2&o & 3&hg & 4&oz & 5&H & 6&O
' expect: 1H2O3G4Z5H6O
' A digit of the base after &H / &O: still a number.
Echo "a" & &h41 & " " & "b" & &o17 & " " & "c"& &HFF&
' expect: a65 b15 c255

' A literal straight after a string is still a syntax error, and so is a hex
' literal whose digits run into a name.
Echo Compile("x = ""a""&h41") & " " & Compile("x = ""a""&o7") & " " & Compile("x = ""a""&hello")
' expect: 1025 1025 1002
' "&" with nothing before it is still a missing expression.
Echo Compile("x = &hit") & " " & Compile("x = &")
' expect: 1023 1023

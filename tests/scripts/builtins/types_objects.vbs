' Type tests, TypeName and VarType (objects through their default member),
' CreateObject and the other object functions, RGB, the engine's identity and
' the locale functions.
Function Try(expr)
  On Error Resume Next
  Dim r
  r = Eval(expr)
  If Err.Number <> 0 Then
    Try = "error " & Err.Number
  ElseIf IsNull(r) Then
    Try = "Null"
  Else
    Try = TypeName(r) & ":" & r
  End If
End Function

Function TryObject(expr)
  On Error Resume Next
  Dim r
  Set r = Eval(expr)
  If Err.Number <> 0 Then TryObject = "error " & Err.Number Else TryObject = "Object:" & TypeName(r)
End Function

Class Plain
  Public Name
End Class
Class WithDefault
  Public Default Property Get Value
    Value = 42
  End Property
End Class
Set plainObj = New Plain
Set defObj = New WithDefault
Set dict = CreateObject("Scripting.Dictionary")
Set none = Nothing

' IsNumeric: numbers, Booleans, Empty and numeric text, not dates or Null.
For Each v In Array(" 12 ", "&H10", "1e5", "1,000", "-1.5", "1e", "", "abc", Empty, Null, True, #1/1/2003#, 3.5, CCur(1))
  s1 = s1 & Left(IsNumeric(v), 1)
Next
Echo s1 & " " & IsNumeric(defObj) & " " & IsNumeric(plainObj) & " " & IsNumeric(Array(1)) & " " & IsNumeric(none)
' expect: TTTTTFFFTFTFTT True False False False
' IsDate: dates and date text, not numbers or numeric text.
For Each v In Array("1/2/2003", "January 2, 2003", "2003-01-02", "10:30 PM", "4", "", "x", 4, Null, #1/1/2003#)
  s2 = s2 & Left(IsDate(v), 1)
Next
Echo s2
' expect: TTTTFFFFFT
Echo IsEmpty(Empty) & IsEmpty("") & IsEmpty(0) & IsEmpty(Null) & " " & IsNull(Null) & IsNull(Empty) & IsNull("") & " " & IsObject(none) & IsObject(dict) & IsObject(1) & " " & IsArray(Array()) & IsArray("a")
' expect: TrueFalseFalseFalse TrueFalseFalse TrueTrueFalse TrueFalse

' TypeName and VarType of every subtype.
vals = Array(Empty, Null, CInt(1), CLng(1), CSng(1), CDbl(1), CCur(1), #1/1/2003#, "s", True, CByte(1), Array(1))
For Each v In vals
  s3 = s3 & TypeName(v) & "=" & VarType(v) & " "
Next
Echo s3
' expect: Empty=0 Null=1 Integer=2 Long=3 Single=4 Double=5 Currency=6 Date=7 String=8 Boolean=11 Byte=17 Variant()=8204 
Echo TypeName(none) & " " & TypeName(plainObj) & " " & TypeName(defObj) & " " & TypeName(dict) & " " & TypeName(New RegExp) & " " & TypeName(Err)
' expect: Nothing Plain WithDefault Dictionary IRegExp2 ErrObject
Echo VarType(none) & " " & VarType(plainObj) & " " & VarType(defObj) & " " & VarType(dict) & " " & VarType(Err) & " " & TypeName(VarType(1))
' expect: 9 9 2 9 3 Integer
Echo (VarType("x") = vbString) & " " & (VarType(Array()) = vbArray + vbVariant)
' expect: True True

' CreateObject knows the two components, case-insensitively.
Echo TryObject("CreateObject(""Scripting.Dictionary"")") & " " & TryObject("CreateObject(""SCRIPTING.DICTIONARY"")") & " " & TryObject("CreateObject(""VBScript.RegExp"")")
' expect: Object:Dictionary Object:Dictionary Object:IRegExp2
Echo TryObject("CreateObject(""Scripting.FileSystemObject"")") & " " & TryObject("CreateObject("""")") & " " & TryObject("CreateObject(""Scripting.Dictionary"", ""otherhost"")") & " " & TryObject("CreateObject(Null)")
' expect: error 429 error 429 error 462 error 94
Set d2 = CreateObject("Scripting.Dictionary", "")
d2.Add "k", 1
Echo d2.Count
' expect: 1
Echo TryObject("GetObject(""x"")") & " " & TryObject("GetObject(, ""Excel.Application"")") & " " & Try("MsgBox(""hi"")") & " " & Try("InputBox(""name?"")")
' expect: error 429 error 429 error 70 error 70
On Error Resume Next
MsgBox "statement form"
Echo Err.Number & " " & Err.Description
' expect: 70 Permission denied
On Error GoTo 0

' RGB: r + 256 g + 65536 b, components above 255 count as 255.
Echo RGB(255, 0, 0) & " " & RGB(0, 255, 0) & " " & RGB(1, 2, 300) & " " & (RGB(0, 0, 255) = vbBlue) & " " & TypeName(RGB(1, 1, 1)) & " " & Try("RGB(-1, 0, 0)")
' expect: 255 65280 16712193 True Long error 5

' The engine and the locale.
Echo ScriptEngine & " " & ScriptEngineMajorVersion & "." & ScriptEngineMinorVersion & " " & (ScriptEngineBuildVersion > 0)
' expect: VBScript 5.8 True
Echo GetLocale() & " " & SetLocale(1033) & " " & SetLocale("en-us") & " " & SetLocale(0) & " " & GetLocale
' expect: 1033 1033 1033 1033 1033
Echo Try("SetLocale(1038)") & " " & Try("SetLocale(""de-DE"")") & " " & Try("SetLocale(99999)") & " " & GetLocale & " " & SetLocale(0) & " " & GetLocale
' expect: Long:1033 Long:1038 error 447 1031 1031 1033

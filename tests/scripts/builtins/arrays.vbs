' Array, LBound/UBound with dimensions, Split, Join, Filter.
Function Show(v)
  If IsArray(v) Then
    Show = "(" & UBound(v) + 1 & ")[" & Join(v, "|") & "]"
  ElseIf IsNull(v) Then
    Show = "Null"
  Else
    Show = TypeName(v) & ":" & v
  End If
End Function
Function Try(expr)
  On Error Resume Next
  Dim r
  r = Eval(expr)
  If Err.Number <> 0 Then Try = "error " & Err.Number Else Try = Show(r)
End Function

a = Array(1, "two", 3.5, Empty)
Echo Show(a) & " " & LBound(a) & " " & UBound(a) & " " & TypeName(a) & " " & VarType(a)
' expect: (4)[1|two|3.5|] 0 3 Variant() 8204
e = Array()
Echo UBound(e) & " " & LBound(e) & " " & IsArray(e) & " " & Show(e)
' expect: -1 0 True (0)[]
' Nested arrays.
n = Array(Array(1, 2), Array(3))
Echo n(0)(1) & UBound(n(1))
' expect: 20
Dim grid(2, 4)
Echo UBound(grid) & UBound(grid, 1) & UBound(grid, 2) & LBound(grid, 2) & " " & Try("UBound(grid, 3)") & " " & Try("UBound(grid, 0)")
' expect: 2240 error 9 error 9
Dim open()
Echo Try("UBound(open)") & " " & Try("LBound(open)") & " " & Try("UBound(""abc"")") & " " & Try("UBound(Null)") & " " & Try("UBound(Empty)")
' expect: error 9 error 9 error 13 error 13 error 13
Echo UBound(a, 1.4) & " " & Try("UBound(a, 1.5)")
' expect: 3 error 9

' Split: "" gives an empty array; a limit keeps the rest in the last part.
Echo Show(Split("a b  c")) & " " & Show(Split("")) & " " & Show(Split("a,b,c", ",")) & " " & Show(Split("a,b,c", ",", 2))
' expect: (4)[a|b||c] (0)[] (3)[a|b|c] (2)[a|b,c]
Echo Show(Split("a,b,c", ",", 0)) & " " & Show(Split("a,b,c", ",", 1)) & " " & Show(Split("abc", "")) & " " & Show(Split(",", ",")) & " " & Show(Split("a<>b", "<>"))
' expect: (0)[] (1)[a,b,c] (1)[abc] (2)[|] (2)[a|b]
Echo Show(Split("aXbxc", "x")) & " " & Show(Split("aXbxc", "x", -1, vbTextCompare)) & " " & Show(Split(12321, 2))
' expect: (2)[aXb|c] (3)[a|b|c] (3)[1|3|1]
Echo Try("Split(""a"", "","", -2)") & " " & Try("Split(Null)") & " " & Try("Split(""a"", Null)")
' expect: error 5 error 94 error 94

' Join: elements as text, Empty as "".
Echo Join(Array("a", 1, Empty, True)) & "|" & Join(Array("a", "b"), "") & "|" & Join(Array()) & "|" & Join(Array(1, 2), ", ")
' expect: a 1  True|ab||1, 2
Echo Try("Join(Array(""a"", Null))") & " " & Try("Join(""a"")") & " " & Try("Join(grid)")
' expect: error 13 error 13 error 13

' Filter: substring match, include flag, compare mode.
f = Array("apple", "Banana", "cherry", 10)
Echo Show(Filter(f, "an")) & " " & Show(Filter(f, "A", True, 1)) & " " & Show(Filter(f, "an", False)) & " " & Show(Filter(f, "1")) & " " & Show(Filter(f, "zz"))
' expect: (1)[Banana] (2)[apple|Banana] (3)[apple|cherry|10] (1)[10] (0)[]
Echo TypeName(Filter(f, "1")(0)) & " " & Try("Filter(""abc"", ""a"")") & " " & Try("Filter(f, Null)")
' expect: String error 13 error 94
' Split and Filter give arrays of Strings: a value stored in one becomes a
' String ("1" + 1 is 2, stored as "2"; "2" + "2" joins), ReDim Preserve keeps
' the type and fills with "", an object or Null cannot be stored; copies stay
' String arrays, ReDim without Preserve makes a Variant array again.
s = Split("1,2,3", ",") : s(0) = s(0) + 1 : c = s : c(2) = True
Echo TypeName(s) & " " & VarType(s) & " " & TypeName(Filter(Array(1, 2), "1")) & " " & VarType(Filter(s, "2")) & " " & TypeName(s(0)) & " " & s(0) + s(1) & " " & TypeName(c) & " " & TypeName(c(2)) & ":" & c(2) & " " & s(2)
' expect: String() 8200 String() 8200 String 22 String() String:True 3
ReDim Preserve s(4) : s(3) = #1/2/2003#
Echo UBound(s) & " " & TypeName(s) & " " & TypeName(s(4)) & "[" & s(4) & "] " & IsEmpty(s(4)) & " " & TypeName(s(3)) & ":" & s(3)
' expect: 4 String() String[] False String:1/2/2003
Function StoreIn(v, isObject)
  On Error Resume Next
  Dim t : t = Split("a b")
  If isObject Then Set t(1) = v Else t(1) = v
  If Err.Number <> 0 Then StoreIn = "error " & Err.Number Else StoreIn = TypeName(t(1)) & ":" & t(1)
End Function
Echo StoreIn(Empty, False) & " " & StoreIn(2.5, False) & " " & StoreIn(Null, False) & " " & StoreIn(New RegExp, True)
' expect: String: String:2.5 error 13 error 13
ReDim s(1)
Echo TypeName(s) & " " & IsEmpty(s(0)) & " " & TypeName(Split("")) & " " & TypeName(Array("a"))
' expect: Variant() True String() Variant()

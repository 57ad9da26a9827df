' A fixed-size array belongs to the variable its Dim declared with bounds:
' ReDim of that variable fails with 10 and Erase empties its elements. A
' copy of it (assigned, returned, passed ByVal or as a value) is an
' ordinary dynamic array: ReDim resizes it and Erase deallocates it.
Function Try(code)
  On Error Resume Next
  Execute code
  If Err.Number <> 0 Then Try = "error " & Err.Number Else Try = "ok"
End Function
Dim fixedG(2)
fixedG(0) = "g0"
copyG = fixedG
Function Built()
  Dim r(1)
  r(0) = "b0"
  Built = r
End Function
fromFn = Built()
Sub GrowRef(x) : ReDim Preserve x(4) : End Sub
Sub GrowVal(ByVal x) : ReDim Preserve x(4) : Echo "ByVal copy grows to " & UBound(x) : End Sub
Sub ChainRef(y) : GrowRef y : End Sub
Sub EraseRef(x) : Erase x : End Sub
' ReDim: the declared variable (directly, through ByRef parameters) against copies.
Echo Try("ReDim fixedG(5)") & " " & Try("ReDim Preserve copyG(5)") & " " & Try("ReDim Preserve fromFn(3)") & " " & Try("GrowRef fixedG") & " " & Try("ChainRef fixedG") & " " & Try("GrowRef (fixedG)")
' expect: error 10 ok ok error 10 error 10 ok
Echo UBound(fixedG) & " " & UBound(copyG) & " " & UBound(fromFn) & " " & copyG(0) & " " & fromFn(0)
' expect: 2 5 3 g0 b0
GrowVal fixedG
' expect: ByVal copy grows to 4
' A copy in a variable passed ByRef is still a copy.
viaRef = Built()
Dim second(1)
third = second
Echo Try("GrowRef viaRef") & " " & Try("ChainRef third") & " " & Try("ChainRef second") & " " & UBound(viaRef) & " " & UBound(third) & " " & UBound(second)
' expect: ok ok error 10 4 4 1
' Erase: the declared array keeps its bounds with Empty elements; a copy goes.
Dim keep(1)
keep(0) = "k"
other = keep
Erase keep
Erase other
Echo UBound(keep) & " [" & keep(0) & "] " & Try("x = UBound(other)")
' expect: 1 [] error 9
keep(1) = "k1"
EraseRef keep
Echo UBound(keep) & " [" & keep(1) & "]"
' expect: 1 []
' A global declared with bounds by later text is fixed for code compiled before.
ExecuteGlobal "Dim lateG(1)"
On Error Resume Next
ReDim lateG(4)
Echo Err.Number & " " & UBound(lateG)
' expect: 10 1
On Error GoTo 0
' The same inside procedures and classes.
Class Holder
  Public fixedF(1)
  Public plainF
  Sub Run()
    plainF = fixedF
    On Error Resume Next
    ReDim fixedF(3)
    Dim e1 : e1 = Err.Number : Err.Clear
    ReDim Preserve plainF(3)
    Echo "fields " & e1 & " " & Err.Number & " " & UBound(fixedF) & " " & UBound(plainF)
  End Sub
End Class
Dim h : Set h = New Holder
h.Run
' expect: fields 10 0 1 3
Sub Locals()
  Dim own(3), dup
  dup = own
  On Error Resume Next
  ReDim own(5)
  Dim e1 : e1 = Err.Number : Err.Clear
  ReDim Preserve dup(5)
  Echo "locals " & e1 & " " & Err.Number & " " & UBound(own) & " " & UBound(dup)
End Sub
Locals
' expect: locals 10 0 3 5

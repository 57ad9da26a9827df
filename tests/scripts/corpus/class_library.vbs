' A small class library written the way published ones are: one-line
' members, End forms after the last statement, a default member called
' through a parenthesised New, and member and variable names that old
' documentation called reserved (Type, Property, Integer, ...).

Class StringBuilder
  Private mParts, mCount
  Private Sub Class_Initialize() ReDim mParts(3) : mCount = 0 End Sub
  Public Default Function Append(s)
    If mCount > UBound(mParts) Then ReDim Preserve mParts(mCount * 2) End If
    mParts(mCount) = s : mCount = mCount + 1
    Set Append = Me End Function
  Public Property Get Length() Length = Len(ToString()) End Property
  Public Function ToString()
    Dim i, s
    For i = 0to mCount - 1 : s = s&mParts(i) : Next
    ToString = s End Function
End Class

Class Stack
  Private mItems, mTop
  Private Sub Class_Initialize() ReDim mItems(1) : mTop = -1 End Sub
  Public Sub Push(v)
    mTop = mTop + 1
    If mTop > UBound(mItems) Then ReDim Preserve mItems(mTop * 2)
    mItems(mTop) = v End Sub
  Public Function Pop() If mTop < 0 Then Pop = Empty : Exit Function
    Pop = mItems(mTop) : mTop = mTop - 1 End Function
  Public Property Get Count() Count = mTop + 1 End Property
  Public Property Get HasItems() HasItems = mTop >= 0 End Property
End Class

' A field description: its Type and Size are plain member names.
Class Field
  Public Name, Type, Size End Class

Class Schema
  Private mFields
  Private Sub Class_Initialize() Set mFields = CreateObject("Scripting.Dictionary") End Sub
  Public Function Add(name, Type, Integer)
    Dim property : Set property = New Field
    property.Name = name : property.Type = Type : property.Size = Integer
    mFields.Add LCase(name), property
    Set Add = property End Function
  Public Default Property Get Item(name) Set Item = mFields(LCase(name)) End Property
  Public Property Get Names() Names = Join(mFields.Keys, ",") End Property
End Class

' Builder: parenthesised New with the default member's arguments.
Dim text : text = (New StringBuilder)("one").ToString()
Echo text
' expect: one
Dim sb : Set sb = New StringBuilder
sb("alpha")(", ")("beta")(", ")("gamma")(", ")("delta")
Echo sb.ToString()&" ("&sb.Length&")"
' expect: alpha, beta, gamma, delta (25)

' Stack: push past the first capacity, pop everything back.
Dim st : Set st = New Stack
Dim n
For n = 1To 5 : st.Push n * n : Next
Echo "count "&st.Count
' expect: count 5
Dim popped
Do While st.HasItems : popped = popped&st.Pop()&" " : Loop
Echo popped&"| empty pop: "&IsEmpty(st.Pop())
' expect: 25 16 9 4 1 | empty pop: True

' Schema: default property with an argument, names that look like types.
Dim sc : Set sc = New Schema
sc.Add "Id", "int", 4
sc.Add "Title", "varchar", 80
Call sc.Add("Body", "text", &hFFFF&)
Echo sc.Names&": "&sc("title").Type&"("&sc("TITLE").Size&") "&sc("body").Size
' expect: id,title,body: varchar(80) 65535
Dim f : Set f = sc("id")
If f.Size <> Not f.Size Then Echo f.Name&" is "&f.Type Else Echo "never"
' expect: Id is int

' Classes generated from a schema at run time, the way data-access scripts
' build their record classes: the schema text becomes class source with a
' Property Get/Let pair per field (typed conversion and validation raising
' errors), ExecuteGlobal defines the classes, Eval("New " & name) makes
' instances, fields are read and written by name through Eval and Execute,
' and a generated Validate/ToString per class is called like any method.
Option Explicit

Dim schema
schema = "Customer: id long key; name text 20 required; email text 40 pattern ^[^@\s]+@[^@\s]+\.[a-z]+$; born date; vip bool" & vbLf & _
         "Order: id long key; customer long required; total money min 0; placed date required; note text 10"

Dim entities : Set entities = CreateObject("Scripting.Dictionary")
Dim code, lineCount

Function Quote(s) : Quote = """" & Replace(s, """", """""") & """" : End Function

Function GenerateClass(entityLine)
  Dim head, fields, f, parts, name, kind, k, src, getters, checks, shows, fieldNames
  head = Split(entityLine, ":")
  name = Trim(head(0))
  fields = Split(head(1), ";")
  src = "Class " & name & vbLf & "  Private m_dirty" & vbLf
  fieldNames = ""
  For Each f In fields
    parts = Split(Trim(f), " ")
    src = src & "  Private m_" & parts(0) & vbLf
    fieldNames = fieldNames & " " & parts(0)
  Next
  src = src & "  Public Property Get Dirty() : Dirty = m_dirty : End Property" & vbLf
  checks = "" : shows = ""
  For Each f In fields
    parts = Split(Trim(f), " ")
    name = parts(0) : kind = parts(1)
    src = src & "  Public Property Get " & name & "() : " & name & " = m_" & name & " : End Property" & vbLf
    src = src & "  Public Property Let " & name & "(v)" & vbLf
    src = src & "    If IsNull(v) Or IsEmpty(v) Then m_" & name & " = Null : m_dirty = True : Exit Property" & vbLf
    Select Case kind
      Case "long" : src = src & "    If Not IsNumeric(v) Then Err.Raise vbObjectError + 21, """ & name & """, ""not a number: "" & v" & vbLf & _
                                "    m_" & name & " = CLng(v)" & vbLf
      Case "money" : src = src & "    m_" & name & " = CCur(v)" & vbLf
      Case "date" : src = src & "    If Not IsDate(v) Then Err.Raise vbObjectError + 22, """ & name & """, ""not a date: "" & v" & vbLf & _
                                "    m_" & name & " = CDate(v)" & vbLf
      Case "bool" : src = src & "    m_" & name & " = CBool(v)" & vbLf
      Case "text"
        src = src & "    If Len(v) > " & parts(2) & " Then Err.Raise vbObjectError + 23, """ & name & """, ""longer than " & parts(2) & """" & vbLf & _
                    "    m_" & name & " = CStr(v)" & vbLf
    End Select
    For k = 2 To UBound(parts)
      Select Case parts(k)
        Case "min"
          src = src & "    If m_" & name & " < " & parts(k + 1) & " Then Err.Raise vbObjectError + 24, """ & name & """, ""below " & parts(k + 1) & """" & vbLf
        Case "pattern"
          src = src & "    Dim re : Set re = New RegExp : re.Pattern = " & Quote(parts(k + 1)) & vbLf & _
                      "    If Not re.Test(m_" & name & ") Then Err.Raise vbObjectError + 25, """ & name & """, ""bad format""" & vbLf
        Case "required"
          checks = checks & "    If IsNull(m_" & name & ") Or IsEmpty(m_" & name & ") Then Validate = Validate & "" " & name & " missing""" & vbLf
      End Select
    Next
    src = src & "    m_dirty = True" & vbLf & "  End Property" & vbLf
    shows = shows & " & "" " & name & "="" & Show(m_" & name & ")"
  Next
  src = src & "  Public Function Validate()" & vbLf & "    Validate = """"" & vbLf & checks & "  End Function" & vbLf
  src = src & "  Public Function ToString() : ToString = """ & Trim(head(0)) & """" & shows & " : End Function" & vbLf
  src = src & "  Public Function Fields() : Fields = Split(""" & Trim(fieldNames) & """) : End Function" & vbLf
  src = src & "End Class" & vbLf
  entities(Trim(head(0))) = Trim(fieldNames)
  GenerateClass = src
End Function

Function Show(v)
  Select Case VarType(v)
    Case vbNull : Show = "null"
    Case vbString : Show = Quote(v)
    Case vbDate : Show = Year(v) & "-" & Right("0" & Month(v), 2) & "-" & Right("0" & Day(v), 2)
    Case vbCurrency : Show = FormatNumber(v, 2, True, False, False)
    Case Else : Show = CStr(v)
  End Select
End Function

code = ""
Dim entityLine
For Each entityLine In Split(schema, vbLf) : code = code & GenerateClass(entityLine) : Next
ExecuteGlobal code
lineCount = UBound(Split(code, "Public Property Let"))
Echo "generated " & entities.Count & " classes with " & lineCount & " settable fields"
' expect: generated 2 classes with 10 settable fields

' Makes a record from "field=value" pairs: every field is set by name.
Function MakeRecord(entity, pairs)
  Dim rec, pair, eq, field, value
  If Not entities.Exists(entity) Then Err.Raise vbObjectError + 20, "schema", "no entity " & entity
  Set rec = Eval("New " & entity)
  For Each pair In Split(pairs, "|")
    eq = InStr(pair, "=")
    field = Left(pair, eq - 1) : value = Mid(pair, eq + 1)
    Execute "rec." & field & " = value"
  Next
  Set MakeRecord = rec
End Function

Function ReadField(rec, field) : ReadField = Eval("rec." & field) : End Function

Dim rows, row, rec, problems, ok
Set ok = CreateObject("Scripting.Dictionary")
rows = Array( _
  "Customer|id=1|name=Ada Lovelace|email=ada@engine.org|born=12/10/1815|vip=True", _
  "Customer|id=2|name=Charles|email=charles at home|born=12/26/1791", _
  "Customer|id=x3|name=Grace", _
  "Customer|id=4|email=kay@lang.com|vip=0", _
  "Customer|id=5|name=A name much longer than twenty", _
  "Order|id=100|customer=1|total=19.995|placed=2026-12-13|note=gift", _
  "Order|id=101|customer=1|total=-5|placed=2026-12-14", _
  "Order|id=102|total=7|placed=someday", _
  "Order|id=103|customer=4|total=1234.5|placed=1/2/2026|note=", _
  "Invoice|id=1")
For Each row In rows
  On Error Resume Next
  Set rec = Nothing
  Set rec = MakeRecord(Left(row, InStr(row, "|") - 1), Mid(row, InStr(row, "|") + 1))
  If Err.Number <> 0 Then
    If Err.Number >= vbObjectError And Err.Number < vbObjectError + 100 Then
      Echo "rejected: " & (Err.Number - vbObjectError) & " " & Err.Source & ": " & Err.Description
    Else
      Echo "rejected: error " & Err.Number
    End If
    Err.Clear
  Else
    On Error GoTo 0
    problems = rec.Validate()
    If problems = "" Then
      Set ok(TypeName(rec) & ReadField(rec, "id")) = rec
      Echo rec.ToString()
    Else
      Echo "invalid " & TypeName(rec) & " " & rec.id & ":" & problems
    End If
  End If
  On Error GoTo 0
Next
' expect: Customer id=1 name="Ada Lovelace" email="ada@engine.org" born=1815-12-10 vip=True
' expect: rejected: 25 email: bad format
' expect: rejected: 21 id: not a number: x3
' expect: invalid Customer 4: name missing
' expect: rejected: 23 name: longer than 20
' expect: Order id=100 customer=1 total=20.00 placed=2026-12-13 note="gift"
' expect: rejected: 24 total: below 0
' expect: rejected: 22 placed: not a date: someday
' expect: Order id=103 customer=4 total=1234.50 placed=2026-01-02 note=""
' expect: rejected: 20 schema: no entity Invoice

' Records read back field by field through the generated field lists.
Dim key, f, line
For Each key In ok.Keys
  Set rec = ok(key)
  line = key & ":"
  For Each f In rec.Fields() : line = line & " " & f & "=" & TypeName(ReadField(rec, f)) : Next
  Echo line & IIfDirty(rec)
Next
Function IIfDirty(r) : If r.Dirty Then IIfDirty = " (dirty)" Else IIfDirty = ""
End Function
' expect: Customer1: id=Long name=String email=String born=Date vip=Boolean (dirty)
' expect: Order100: id=Long customer=Long total=Currency placed=Date note=String (dirty)
' expect: Order103: id=Long customer=Long total=Currency placed=Date note=String (dirty)

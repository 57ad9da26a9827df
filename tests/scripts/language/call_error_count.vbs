' A call with the wrong number of arguments, two calls deep and unhandled:
' the callee never starts, and the error is reported at the calling line.
Function Area(w, h)
  Echo "Area ran"
  Area = w * h
End Function
Function Rooms()
  Echo "Rooms ran"
  Rooms = Area(3, 4) + Area(5)
End Function
Sub Report()
  Echo Rooms()
End Sub
Report
' expect: Rooms ran
' expect: Area ran
' expect error: 450 line 9

' Named constants: the small ones are Integer; colours, vbObjectError and the
' vbMsgBox* flags are Long whatever their size. Every name resolves under
' Option Explicit.
Option Explicit
Echo TypeName(vbSunday) & " " & TypeName(vbSaturday) & " " & TypeName(vbUseSystemDayOfWeek) & " " & TypeName(vbUseSystem) & " " & TypeName(vbFirstFullWeek)
' expect: Integer Integer Integer Integer Integer
Echo TypeName(vbEmpty) & " " & TypeName(vbString) & " " & TypeName(vbByte) & " " & TypeName(vbArray) & " " & TypeName(vbDataObject)
' expect: Integer Integer Integer Integer Integer
Echo TypeName(vbOKOnly) & " " & TypeName(vbOKCancel) & " " & TypeName(vbCritical) & " " & TypeName(vbDefaultButton4) & " " & TypeName(vbSystemModal) & " " & TypeName(vbYes) & " " & TypeName(vbNo)
' expect: Integer Integer Integer Integer Integer Integer Integer
Echo TypeName(vbTrue) & " " & TypeName(vbFalse) & " " & TypeName(vbUseDefault) & " " & TypeName(vbBinaryCompare) & " " & TypeName(vbTextCompare) & " " & TypeName(vbDatabaseCompare)
' expect: Integer Integer Integer Integer Integer Integer
Echo TypeName(vbGeneralDate) & " " & TypeName(vbLongDate) & " " & TypeName(vbShortTime)
' expect: Integer Integer Integer
Echo TypeName(vbObjectError) & " " & TypeName(vbBlack) & " " & TypeName(vbRed) & " " & TypeName(vbWhite) & " " & TypeName(vbMsgBoxHelpButton) & " " & TypeName(vbMsgBoxRtlReading)
' expect: Long Long Long Long Long Long
' The vbMsgBox* flags and vbDatabaseCompare.
Echo vbMsgBoxHelpButton & " " & vbMsgBoxSetForeground & " " & vbMsgBoxRight & " " & vbMsgBoxRtlReading & " " & vbDatabaseCompare
' expect: 16384 65536 524288 1048576 2
' The subtype carries into arithmetic: Integer stays Integer.
Echo TypeName(vbSaturday * 2) & " " & TypeName(vbCritical + vbYesNo) & " " & TypeName(vbBlack + 1) & " " & TypeName(-vbTrue)
' expect: Integer Integer Long Integer

' Named constants: values and subtypes.
Echo Len(vbCrLf) & Asc(vbCr) & Asc(vbLf) & " " & (vbNewLine = vbCrLf) & " " & Asc(vbTab) & " " & Len(vbNullChar) & Asc(vbNullChar) & " " & Len(vbNullString) & " " & Asc(vbFormFeed) & " " & Asc(vbVerticalTab) & " " & TypeName(vbCrLf)
' expect: 21310 True 9 10 0 12 11 String
Echo vbTrue & " " & vbFalse & " " & vbUseDefault & " " & vbBinaryCompare & vbTextCompare & " " & vbGeneralDate & vbLongDate & vbShortDate & vbLongTime & vbShortTime
' expect: -1 0 -2 01 01234
Echo vbUseSystemDayOfWeek & vbSunday & vbMonday & vbTuesday & vbWednesday & vbThursday & vbFriday & vbSaturday & " " & vbUseSystem & vbFirstJan1 & vbFirstFourDays & vbFirstFullWeek
' expect: 01234567 0123
Echo vbEmpty & vbNull & vbInteger & vbLong & vbSingle & vbDouble & vbCurrency & vbDate & vbString & vbObject & vbError & vbBoolean & vbVariant & vbDataObject & vbDecimal & " " & vbByte & " " & vbArray
' expect: 01234567891011121314 17 8192
Echo vbBlack & " " & vbRed & " " & vbGreen & " " & vbYellow & " " & vbBlue & " " & vbMagenta & " " & vbCyan & " " & vbWhite & " " & TypeName(vbGreen) & " " & TypeName(vbRed)
' expect: 0 255 65280 65535 16711680 16711935 16776960 16777215 Long Long
Echo vbOKOnly & vbOKCancel & vbAbortRetryIgnore & vbYesNoCancel & vbYesNo & vbRetryCancel & " " & vbCritical & " " & vbQuestion & " " & vbExclamation & " " & vbInformation
' expect: 012345 16 32 48 64
Echo vbDefaultButton1 & " " & vbDefaultButton2 & " " & vbDefaultButton3 & " " & vbDefaultButton4 & " " & vbApplicationModal & " " & vbSystemModal
' expect: 0 256 512 768 0 4096
Echo vbOK & vbCancel & vbAbort & vbRetry & vbIgnore & vbYes & vbNo
' expect: 1234567
Echo vbObjectError & " " & Hex(vbObjectError) & " " & TypeName(vbObjectError) & " " & (vbObjectError + 1 = &H80040001)
' expect: -2147221504 80040000 Long True
' Names are case-insensitive.
Echo VBCRLF = vbCrLf
' expect: True
' Component constants are not predefined.
Echo IsEmpty(ForReading) & " " & IsEmpty(vbBack)
' expect: True True

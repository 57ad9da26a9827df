' DateAdd, DateDiff and DatePart with every interval, first day of the week
' and first week of the year.
' include: show_try.vbi

' DateAdd: month-based intervals keep the day or take the month's last day.
Echo DateAdd("m", 1, #1/31/2003#) & " " & DateAdd("m", 1, #1/31/2004#) & " " & DateAdd("yyyy", 1, #2/29/2004#) & " " & DateAdd("yyyy", 4, #2/29/2004#) & " " & DateAdd("q", -1, #5/31/2003#)
' expect: 2/28/2003 2/29/2004 2/28/2005 2/29/2008 2/28/2003
Echo DateAdd("M", -13, #1/15/2003#) & " | " & DateAdd("m", 1, #1/31/2003 8:30:00 PM#) & " | " & DateAdd("YYYY", -1903, #1/1/2003#)
' expect: 12/15/2001 | 2/28/2003 8:30:00 PM | 1/1/100
Echo DateAdd("d", 1, #12/31/2003#) & " " & DateAdd("y", 365, #1/1/2003#) & " " & DateAdd("w", -1, #1/1/2003#) & " " & DateAdd("ww", 2, #1/1/2003#) & " " & DateAdd("d", 1.9, #1/1/2003#) & " " & DateAdd("d", -1.9, #1/1/2003#)
' expect: 1/1/2004 1/1/2004 12/31/2002 1/15/2003 1/2/2003 12/31/2002
Echo DateAdd("h", 25, #1/1/2003#) & " | " & DateAdd("n", -1, #1/1/2003#) & " | " & DateAdd("s", 86399, #1/1/2003#) & " | " & DateAdd("h", -30, #12/30/1899 6:00#)
' expect: 1/2/2003 1:00:00 AM | 12/31/2002 11:59:00 PM | 1/1/2003 11:59:59 PM | 12/29/1899
Echo DateAdd("d", 1, "1/31/2003") & " " & TypeName(DateAdd("d", 1, "1/31/2003")) & " " & Show(DateAdd("d", 1, Null))
' expect: 2/1/2003 Date Null
Echo Try("DateAdd(""yyyy"", 8000, #1/1/2003#)") & " " & Try("DateAdd(""d"", -1, #1/1/100#)") & " " & Try("DateAdd(""x"", 1, #1/1/2003#)") & " " & Try("DateAdd(""d"", Null, #1/1/2003#)") & " " & Try("DateAdd(""d"", ""x"", #1/1/2003#)")
' expect: error 5 error 5 error 5 error 94 error 13

' DateDiff counts boundaries crossed: 31 Jan 2009 00:00 to 31 Jan 2010 23:59.
a = #1/31/2009#
b = #1/31/2010 11:59:00 PM#
For Each iv In Array("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s")
  out = out & iv & "=" & DateDiff(iv, a, b) & " "
Next
Echo out
' expect: yyyy=1 q=4 m=12 y=365 d=365 w=52 ww=53 h=8783 n=527039 s=31622340 
Echo DateDiff("d", b, a) & " " & DateDiff("yyyy", #12/31/2002#, #1/1/2003#) & " " & DateDiff("m", #1/31/2003#, #2/1/2003#) & " " & DateDiff("d", #1/1/2003 11:00 PM#, #1/2/2003 1:00 AM#) & " " & DateDiff("h", #12/29/1899 11:00 PM#, #12/30/1899 1:00 AM#)
' expect: -365 1 1 1 2
' "ww" counts first days of the week crossed; "w" whole weeks of days.
Echo DateDiff("ww", #1/4/2003#, #1/5/2003#) & DateDiff("ww", #1/4/2003#, #1/5/2003#, vbMonday) & DateDiff("ww", #1/5/2003#, #1/6/2003#, vbMonday) & DateDiff("w", #1/4/2003#, #1/10/2003#) & DateDiff("w", #1/4/2003#, #1/11/2003#) & " " & DateDiff("ww", #1/11/2003#, #1/4/2003#)
' expect: 10101 -1
Echo TypeName(DateDiff("d", a, b)) & " " & Show(DateDiff("d", Null, a)) & " " & DateDiff("d", "1/1/2003", "1/3/2003")
' expect: Long Null 2
Echo Try("DateDiff(""s"", #1/1/100#, #12/31/9999#)") & " " & Try("DateDiff(""d"", a, b, 8)") & " " & Try("DateDiff(""d"", a, b, 1, 4)") & " " & Try("DateDiff(""z"", a, b)")
' expect: error 6 error 5 error 5 error 5

' DatePart.
p = #5/1/2003 1:02:03 PM#
For Each iv In Array("yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s")
  out2 = out2 & DatePart(iv, p) & " "
Next
Echo out2 & TypeName(DatePart("d", p))
' expect: 2003 2 5 121 1 5 18 13 2 3 Integer
Echo DatePart("y", #12/31/2004#) & " " & DatePart("w", #1/1/2003#, vbMonday) & " " & Show(DatePart("d", Null)) & " " & Try("DatePart(""yy"", p)")
' expect: 366 3 Null error 5
' Week of the year: the week of 1 Jan by default (Dec 31 2000 is week 54).
Echo DatePart("ww", #1/1/2005#) & " " & DatePart("ww", #12/31/2000#) & " " & DatePart("ww", #1/8/2005#)
' expect: 1 54 2
' First four-day week with Monday weeks (ISO weeks): 1 Jan 2005 is in the
' last week of 2004, 31 Dec 2007 already in week 1 of 2008.
Echo DatePart("ww", #1/1/2005#, vbMonday, vbFirstFourDays) & " " & DatePart("ww", #1/3/2005#, 2, 2) & " " & DatePart("ww", #12/31/2007#, 2, 2) & " " & DatePart("ww", #12/28/2008#, 2, 2) & " " & DatePart("ww", #12/29/2008#, 2, 2)
' expect: 53 1 1 52 1
' First full week.
Echo DatePart("ww", #1/4/2004#, vbMonday, vbFirstFullWeek) & " " & DatePart("ww", #1/5/2004#, 2, 3) & " " & DatePart("ww", #1/1/2003#, 1, 3) & " " & DatePart("ww", #1/5/2003#, 1, 3)
' expect: 52 1 52 1
Echo Try("DatePart(""ww"", p, 1, 4)") & " " & Try("DatePart(""ww"", p, -1)")
' expect: error 5 error 5

' String functions: pieces, search, case, trims, Replace, Split-free helpers,
' with the Null rules and the errors for bad arguments.
' include: show_try.vbi

' Len counts UTF-16 units of the value's text.
Echo Show(Len("abc")) & " " & Show(Len(12.5)) & " " & Show(Len(Empty)) & " " & Show(Len(Null))
' expect: Long:3 Long:4 Long:0 Null
Echo Len(32767 + 1) & " " & Len(True) & " " & Len(#1/2/2003#)
' expect: 5 4 8

' Left / Right / Mid: counts are rounded half to even; bad counts raise 5,
' a Null count 94, a Null text gives Null.
s = "abcdef"
Echo Left(s, 2) & "|" & Right(s, 2) & "|" & Mid(s, 2, 3) & "|" & Mid(s, 4) & "|" & Mid(s, 7) & "|"
' expect: ab|ef|bcd|def||
Echo Left(s, 0.5) & "|" & Left(s, 1.5) & "|" & Left(s, 2.5) & "|" & Left(s, 100)
' expect: |ab|ab|abcdef
Echo Try("Left(""abc"", -1)") & " " & Try("Mid(""abc"", 0)") & " " & Try("Mid(""abc"", 1, -1)")
' expect: error 5 error 5 error 5
Echo Try("Left(Null, 1)") & " " & Try("Mid(Null, 2)") & " " & Try("Right(""abc"", Null)")
' expect: Null Null error 94
Echo Try("Left(""abc"")") & " " & Try("Mid(""abc"")")
' expect: error 450 error 450

' InStr: the optional start comes first; compare 1 ignores case.
Echo InStr("abcabc", "c") & InStr(4, "abcabc", "c") & InStr(7, "abcabc", "c") & InStr("abc", "")
' expect: 3601
Echo InStr(3, "abc", "") & InStr("", "") & InStr("abc", "C") & InStr(1, "abc", "C", 1) & InStr(1, "abc", "C", vbTextCompare)
' expect: 30033
Echo Try("InStr(Null, ""a"")") & " " & Try("InStr(""a"", Null)") & " " & Try("InStr(Null, ""a"", ""b"")")
' expect: Null Null error 94
Echo Try("InStr(0, ""a"", ""a"")") & " " & Try("InStr(1, ""a"", ""a"", 2)")
' expect: error 5 error 5
' InStrRev: start third (default the end); a match must lie within start.
Echo InStrRev("abcabc", "c") & InStrRev("abcabc", "bc", 5) & InStrRev("abcabc", "bc", 6) & InStrRev("abc", "a", 4)
' expect: 6250
Echo InStrRev("abcABC", "c", -1, vbTextCompare) & " " & InStrRev("abcABC", "c", , 1)
' expect: 6 6
Echo Try("InStrRev(""abc"", ""a"", 0)") & " " & Try("InStrRev(Null, ""a"")")
' expect: error 5 error 94

' Case mapping covers the accented letters of the code pages.
Echo UCase("abc žluťoučký kůň ß") & " " & LCase("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP Ÿ")
' expect: ABC ŽLUŤOUČKÝ KŮŇ ß árvíztűrő tükörfúrógép ÿ
' Beyond them too: Turkish I forms, comma-below, digraphs, Greek, Vietnamese,
' circled letters; text comparison follows the same pairs.
Echo UCase("ıiș ǅ ϊ ạ ⓐ") & " " & LCase("İȘ ǅ Ϊ Ạ Ⓐ") & " " & InStr(1, "xȘ", "ș", vbTextCompare) & StrComp("ǆ", "Ǆ", 1)
' expect: IIȘ Ǆ Ϊ Ạ Ⓐ iș ǆ ϊ ạ ⓐ 20
Echo Show(UCase(Null)) & " " & UCase(True) & " " & LCase(1.5E+20)
' expect: Null TRUE 1.5e+20

' Trims remove spaces only.
Echo "[" & Trim("  a b  ") & "][" & LTrim("  a  ") & "][" & RTrim("  a  ") & "]"
' expect: [a b][a  ][  a]
Echo Len(Trim(vbTab & " a " & vbCrLf)) & " " & Show(Trim(Null)) & " " & Show(LTrim(Null))
' expect: 6 Null Null

' Space and String.
Echo "[" & Space(3) & "][" & Space(0) & "][" & String(3, "xyz") & "][" & String(3, 65) & "][" & String(2, 321) & "]"
' expect: [   ][][xxx][AAA][AA]
Echo String(2, 138) & " " & Show(String(2, Null)) & " " & Try("String(2, """")") & " " & Try("Space(-1)")
' expect: ŠŠ Null error 5 error 5

' StrComp: binary by default (upper case first), text with 1.
Echo StrComp("a", "B") & " " & StrComp("a", "B", 1) & " " & StrComp("abc", "ABC", vbTextCompare) & " " & StrComp("ab", "abc") & " " & Show(StrComp("a", Null))
' expect: 1 -1 0 -1 Null
' Text order puts signs before digits and letters and passes over hyphens
' and apostrophes but to break a tie.
Echo StrComp("~", "a", 1) & StrComp("{", "0", 1) & " " & StrComp("~", "a") & " " & StrComp("co-op", "coop", 1) & StrComp("co-op", "coo", 1) & " " & StrComp("coop", "co-op", 0)
' expect: -1-1 1 11 1
Echo TypeName(StrComp("a", "a")) & " " & Try("StrComp(""a"", ""b"", 5)")
' expect: Integer error 5

Echo StrReverse("abc") & "|" & StrReverse("") & "|" & Try("StrReverse(Null)")
' expect: cba||error 94

' Replace: the result begins at start; count -1 = all; compare last.
Echo Replace("a-b-c", "-", "+") & " " & Replace("a-b-c", "-", "+", 3) & " " & Replace("a-b-c", "-", "+", 1, 1)
' expect: a+b+c b+c a+b-c
Echo Replace("aXbxc", "x", "", 1, -1, 1) & " " & Replace("aXbxc", "x", "") & " " & Replace("aaa", "aa", "b") & " " & Replace("abc", "", "z")
' expect: abc aXbc ba abc
Echo "[" & Replace("abc", "b", "z", 4) & "][" & Replace("a-b", "-", "+", 1, 0) & "] " & Replace(1001, 0, 2)
' expect: [][a-b] 1221
Echo Try("Replace(""abc"", ""b"", ""z"", 0)") & " " & Try("Replace(""abc"", ""b"", ""z"", 1, -2)") & " " & Try("Replace(Null, ""b"", ""z"")")
' expect: error 5 error 5 error 94

' Escape / Unescape.
Echo Escape("a b+c/d.e@f*g_h-i 100% ""é""") & " " & Escape("Ő€")
' expect: a%20b+c/d.e@f*g_h-i%20100%25%20%22%E9%22 %u0150%u20AC
Echo Unescape("a%20b%E9%u0150%u20ac") & " " & Unescape("%zz%2%u12") & " " & Unescape(Escape("x y ő"))
' expect: a béŐ€ %zz%2%u12 x y ő

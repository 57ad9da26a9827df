' A small Markdown-to-HTML converter of the kind blog pages carry: line
' rules with Multiline anchors, inline rules with lazy groups, links through
' a replacement function, HTML escaping first, lists closed by a state flag.
Function Rx(pattern, flags)
  Set Rx = New RegExp
  Rx.Pattern = pattern
  Rx.Global = InStr(flags, "g") > 0
  Rx.IgnoreCase = InStr(flags, "i") > 0
  Rx.Multiline = InStr(flags, "m") > 0
End Function

Function Escape_(s)
  Escape_ = Replace(Replace(Replace(s, "&", "&amp;"), "<", "&lt;"), ">", "&gt;")
End Function

Dim linkCount
Function LinkTag(m, text, url, offset, src)
  linkCount = linkCount + 1
  If LCase(Left(url, 4)) <> "http" Then url = "/" & url
  LinkTag = "<a href=""" & url & """>" & text & "</a>"
End Function

Function Inline(s)
  s = Rx("\*\*(.+?)\*\*", "g").Replace(s, "<b>$1</b>")
  s = Rx("\*(.+?)\*", "g").Replace(s, "<i>$1</i>")
  s = Rx("`([^`]+)`", "g").Replace(s, "<code>$1</code>")
  s = Rx("\[([^\]]+)\]\(([^)\s]+)\)", "g").Replace(s, GetRef("LinkTag"))
  Inline = s
End Function

Function Convert(md)
  Dim lines, ln, out, inList, m, heading
  Set heading = Rx("^(#{1,6})\s+(.*?)\s*#*$", "")
  lines = Split(Replace(md, vbCrLf, vbLf), vbLf)
  inList = False
  For Each ln In lines
    ln = Escape_(ln)
    If Rx("^\s*[-*]\s+", "").Test(ln) Then
      If Not inList Then out = out & "<ul>" : inList = True
      out = out & "<li>" & Inline(Rx("^\s*[-*]\s+", "").Replace(ln, "")) & "</li>"
    Else
      If inList Then out = out & "</ul>" : inList = False
      If heading.Test(ln) Then
        Set m = heading.Execute(ln)(0)
        out = out & "<h" & Len(m.SubMatches(0)) & ">" & Inline(m.SubMatches(1)) & "</h" & Len(m.SubMatches(0)) & ">"
      ElseIf Trim(ln) <> "" Then
        out = out & "<p>" & Inline(ln) & "</p>"
      End If
    End If
  Next
  If inList Then out = out & "</ul>"
  Convert = out
End Function

Dim doc
doc = "# Title ##" & vbCrLf & _
      "Some **bold** and *it* text with `a<b` code." & vbCrLf & _
      "" & vbCrLf & _
      "- one [home](index.asp)" & vbCrLf & _
      "* two **[ext](http://x.test/a?b=1&c=2)**" & vbCrLf & _
      "### Sub *head*" & vbLf & _
      "last & least"
linkCount = 0
Echo Convert(doc)
' expect: <h1>Title</h1><p>Some <b>bold</b> and <i>it</i> text with <code>a&lt;b</code> code.</p><ul><li>one <a href="/index.asp">home</a></li><li>two <b><a href="http://x.test/a?b=1&amp;c=2">ext</a></b></li></ul><h3>Sub <i>head</i></h3><p>last &amp; least</p>
Echo linkCount
' expect: 2

' Multiline anchors over the whole text at once
Dim all, ms, mm, names
Set all = Rx("^[-*]\s+(.+)$", "gm")
Set ms = all.Execute(Replace(doc, vbCrLf, vbLf))
For Each mm In ms : names = names & mm.FirstIndex & ":" & mm.SubMatches(0) & ";" : Next
Echo ms.Count & " " & names
' expect: 2 57:one [home](index.asp);81:two **[ext](http://x.test/a?b=1&c=2)**;
Echo Replace(Rx("^\w+", "gm").Replace("ab cd" & vbLf & "ef gh", "X"), vbLf, "/") & "|" & Rx("\bFOO\b", "gi").Replace("foo food Foo", "bar") & "|" & Rx("(a)(b)?\2", "").Test("ac")
' expect: X cd/X gh|bar food bar|True

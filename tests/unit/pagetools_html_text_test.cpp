// HTML2TextDecode: the inner text of a fragment placed in a body.
#include "pagetools/html_text.h"
#include "pagetools_objects.h"

namespace {

using components_test::utf8;

// Outside pre, runs of whitespace collapse to one space and the ends are trimmed. Block ends give
// CR LF, and paragraphs give a blank line. Table cells are split by tab and rows by CR LF.
// Entities are decoded. Script, style, title and hidden content are dropped, and so are comments.
TEST(HtmlInnerText, Samples) {
  struct Case {
    std::u16string html, text;
  } cases[] = {
      {u"", u""},
      {u"plain", u"plain"},
      {u"  a \n\t b  ", u"a b"},
      {u"<b>bold</b> and <i> italic </i>!", u"bold and italic !"},
      {u"a<br>b<br/>c", u"a\r\nb\r\nc"},
      {u"a <br> b", u"a\r\nb"},
      {u"<div>one</div><div>two</div>", u"one\r\ntwo"},
      {u"<p>one</p><p>two</p>", u"one\r\n\r\ntwo"},
      {u"<div><p>x</p></div>y", u"x\r\n\r\ny"},
      {u"<h1> Title </h1>text", u"Title\r\ntext"},
      {u"<ul><li>a</li><li>b</li></ul>", u"a\r\nb"},
      {u"AT&amp;T &lt;tag&gt; &eacute;&#337;&#x171; &quot;q&quot;", u"AT&T <tag> éőű \"q\""},
      {u"a&nbsp;&nbsp;b", u"a\u00A0\u00A0b"},
      {u"<script>var x = 1;</script>shown<style>p{}</style>", u"shown"},
      {u"<span hidden>no</span><span style='display: none'>no</span>yes", u"yes"},
      {u"<pre>  two  spaces\n  kept</pre>", u"  two  spaces\r\n  kept"},
      {u"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", u"a\tb\r\nc\td"},
      {u"<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>x</td></tr></tbody></table>", u"h\r\nx"},
      {u"before<div>in</div>after", u"before\r\nin\r\nafter"},
      {u"<p>unclosed<p>second", u"unclosed\r\n\r\nsecond"},
      {u"<!-- comment -->text", u"text"},
      {u"<title>t</title>body", u"body"},
  };
  // The HTML goes into the failure message as UTF-8 so the failing case can be read.
  for (const Case& c : cases) EXPECT_EQ(zezo::htmlInnerText(c.html), c.text) << utf8(c.html);
}

// gumbo releases its tree one call per level; with its own release this
// depth overflowed an 8 MB stack.
TEST(HtmlInnerText, DeepNestingDoesNotExhaustTheStack) {
  // 400000 opening spans and no closing tags, so every span nests inside the previous one.
  std::u16string html;
  for (int i = 0; i < 400000; ++i) html += u"<span>";
  html += u"deep";
  // The test can only pass if parsing and releasing the whole tree return without overflowing the
  // stack.
  EXPECT_EQ(zezo::htmlInnerText(html), u"deep");
}

TEST(HtmlInnerText, AsAMemberOfMe) {
  vbs::Value me = pagetools_test::newMe();
  // The same conversion reached through Me's member: the paragraph's surrounding breaks are
  // trimmed away, leaving "x".
  EXPECT_EQ(components_test::text(pagetools_test::get(me, u"HTML2TextDecode", {pagetools_test::str(u"<p>x</p>")})), u"x");
}

}  // namespace

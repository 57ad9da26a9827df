// App.CsereData, App.Enc, SetMeta and javaSetMeta, and Me.ScriptInfo.
#include <regex>

#include "pagetools/app_meta.h"
#include "pagetools_objects.h"
#include "vbscript/text.h"

namespace {

using namespace pagetools_test;
using components_test::errorOf;
using components_test::text;

// cleanMetaText turns CR LF and the two-character text "\n" into a space, then collapses runs of
// spaces to one. It does not trim the ends, and a backslash not followed by n stays as it is.
TEST(CsereData, CleansLineBreaksAndSpaces) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"one\r\ntwo", u"one two"},
      {u"one\\ntwo", u"one two"},
      {u"a          b", u"a b"},
      {u"  lead and trail  ", u" lead and trail "},
      {u"x\\\nn", u"x "},  // the LF goes first, then the "\n" it leaves behind
      {u"back\\slash", u"back\\slash"},
  };
  // The input goes into the failure message as UTF-8.
  for (const Case& c : cases) EXPECT_EQ(zezo::cleanMetaText(c.in), c.out) << components_test::utf8(c.in);
  Value app = newApp();
  // Through App the same cleaning applies: "a", then CR LF, then two spaces, then "b" becomes one
  // space between "a" and "b".
  EXPECT_EQ(text(get(app, u"CsereData", {str(u"a\r\n  b")})), u"a b");
}

TEST(Enc, TextBase64) {
  Value app = newApp();
  // Plain base64 of the three bytes "abc".
  EXPECT_EQ(text(get(app, u"Enc", {str(u"abc")})), u"YWJj");
  // "YSAg" is "a" followed by two spaces, so a short text is padded with spaces to three bytes
  // before encoding.
  EXPECT_EQ(text(get(app, u"Enc", {str(u"a")})), u"YSAg");
  // Empty text stays empty, with no padding.
  EXPECT_EQ(text(get(app, u"Enc", {str(u"")})), u"");
}

// The values section "E1|E2|E3|E4|E5" inside the written script.
std::string valuesOf(const std::string& script) {
  std::smatch m;
  // Matches "('", then five base64 groups joined by "|", then "');", and captures the inside.
  std::regex values("\\('([A-Za-z0-9+/]+(\\|[A-Za-z0-9+/]+){4})'\\);");
  // Gives "<no values>" when nothing matches, so the later EXPECT_EQ fails with readable output
  // instead of reading an empty match.
  return std::regex_search(script, m, values) ? m[1].str() : "<no values>";
}

// Only the element's head and tail and the values section are fixed here; the rest of the script
// text is compared only against javaSetMeta's output.
TEST(SetMeta, ElementAroundTheEncodedValues) {
  Value app = newApp();
  std::string written = responseOf([&] {
    get(app, u"SetMeta", {str(u"Title"), str(u"Key WORDS"), str(u"line\r\nbreak"), Value(), str(u"")});
  });
  const std::string head = "<script charset='windows-1250'>\r\n";
  const std::string tail = "\r\n</script>\r\n";
  // Stops the test before the substr calls below can be given an output that is too short.
  ASSERT_GT(written.size(), head.size() + tail.size());
  EXPECT_EQ(written.substr(0, head.size()), head);
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
  // Title -> "Title " padded; keywords lower-cased; CR LF cleaned to a space;
  // Empty and "" -> one space, "ICAg" ("   ").
  EXPECT_EQ(valuesOf(written), "VGl0bGUg|a2V5IHdvcmRz|bGluZSBicmVhayAg|ICAg|ICAg");

  // Same five arguments through javaSetMeta, to compare with the bytes between head and tail.
  std::string inline_ = responseOf([&] {
    get(app, u"javaSetMeta", {str(u"Title"), str(u"Key WORDS"), str(u"line\r\nbreak"), Value(), str(u"")});
  });
  const std::string script = written.substr(head.size(), written.size() - head.size() - tail.size());
  // javaSetMeta writes the bare script: CR LF before it, and two CR LF after it.
  EXPECT_EQ(inline_, "\r\n" + script + "\r\n\r\n");
}

TEST(SetMeta, NullFailsBeforeWriting) {
  Value app = newApp();
  int32_t error = 0;
  std::string written = responseOf([&] {
    // Null as the keywords, whereas the Empty Value() in the previous test became one space.
    error = errorOf([&] { get(app, u"SetMeta", {str(u"t"), Value::null(), str(u""), str(u""), str(u"")}); });
  });
  EXPECT_EQ(error, vbs::errInvalidNull);
  // Nothing is written, so the Null check runs before any output.
  EXPECT_EQ(written, "");
}

// Values are HTML-escaped: the cookie shows <, >, & and " written as entities. An unset
// SERVER_SIGNATURE prints as an empty value. env puts every variable back when the test ends.
TEST(ScriptInfo, FiftyLinesWithEscapedValues) {
  Environment env;
  env.set("HTTP_COOKIE", "a=<script>alert(1)</script>&b=\"x\"");
  env.set("SERVER_SIGNATURE", nullptr);
  env.set("QUERY_STRING", "id=5");
  Value me = newMe();
  std::string written = responseOf([&] { get(me, u"ScriptInfo"); });
  std::vector<std::string> lines;
  // Only text that ends in CR LF is pushed as a line, so a missing last line end would go unseen
  // here; the check on the last two bytes covers that.
  for (size_t from = 0, end; (end = written.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(written.substr(from, end - from));
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
  EXPECT_EQ(lines[0], "<HTML><HEAD><TITLE>ZO DIRERO Information!</TITLE></HEAD>");
  EXPECT_EQ(lines[1], "<BODY>");
  EXPECT_NE(lines[2].find(">ZO DIRERO INTERPRETER</font>"), std::string::npos);
  EXPECT_TRUE(lines[2].ends_with("</div><br><font size='3' color='#000000' face='Times New Roman'>"));
  // 23 is the length of "&nbsp; DOCUMENT_ROOT = ". Only this prefix is checked because the value
  // depends on the machine.
  EXPECT_EQ(lines[3].substr(0, 23), "&nbsp; DOCUMENT_ROOT = ");
  EXPECT_EQ(lines[12].substr(0, 25), "&nbsp; HTTP_USER_AGENT = ");
  EXPECT_EQ(lines[12].substr(lines[12].size() - 4), "<br>");
  EXPECT_EQ(lines[9], "&nbsp; HTTP_COOKIE = a=&lt;script&gt;alert(1)&lt;/script&gt;&amp;b=&quot;x&quot;<br>");
  EXPECT_EQ(lines[25], "&nbsp; QUERY_STRING = id=5<br>");
  EXPECT_EQ(lines[46], "&nbsp; SERVER_SIGNATURE = <br>");
  // The horizontal rules sit at these fixed line indices between groups of variables.
  for (int rule : {13, 16, 19, 21, 24, 26, 32, 36, 39}) EXPECT_EQ(lines[rule], "<hr>") << rule;
  EXPECT_EQ(lines[47], "&nbsp;[END]");
  EXPECT_EQ(lines[48], "</font></div>");
  EXPECT_EQ(lines[49], "</BODY></HTML>");
}

}  // namespace

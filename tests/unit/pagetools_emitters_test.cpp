// The HTML emitters of "Me": exact response bytes of each member.
#include <vector>

#include "pagetools_objects.h"
#include "vbscript/text.h"

namespace {

using namespace pagetools_test;
using components_test::errorOf;

// Opening tag written before the script by Location, GotoURLHead, GotoURL, Alert and JavaSc. The
// expected texts are built on it, so a change to that tag needs one edit here.
const std::string S = "<script language='JavaScript' type='text/javascript'>";

// Each case compares the whole response byte for byte, trailing CR LF included. EchoSet with no
// arguments shows that missing arguments leave empty attributes. gPset with Integer -3 shows that
// a number is written as its decimal text, so "-3px".
TEST(HtmlEmitters, ExactTexts) {
  struct Case {
    const char16_t* member;
    std::vector<Value> args;
    // The exact bytes the member must write to standard output; members that only return text
    // would give "".
    std::string expected;
  } cases[] = {
      {u"FontEcho", {str(u"Hi")}, "<font size='0' face='' color=''>Hi</font>\r\n"},
      {u"EchoSet", {str(u"x"), str(u"Arial"), str(u"4"), str(u"blue")},
       "<font size='4' face='Arial' color='blue'>x</font>\r\n"},
      {u"EchoSet", {}, "<font size='' face='' color=''></font>\r\n"},
      {u"Location", {str(u"a.qjs?x=1")}, S + "location.href='a.qjs?x=1';</script>\r\n"},
      {u"GotoURLHead", {str(u"/top")}, S + "top.window.location.href='/top';</script>\r\n"},
      {u"GotoURL", {str(u"b.html"), str(u"main")}, S + "parent.frames['main'].location='b.html';</script>\r\n"},
      // Arguments go in verbatim: the apostrophe ends the string in the browser.
      {u"Alert", {str(u"it's")}, S + "alert('it's');</script>\r\n"},
      {u"gTableStart", {str(u"#EEEEEE"), str(u"#000000"), str(u"1"), str(u"top")},
       "<TABLE bgcolor='#EEEEEE' border=1 bordercolorlight='#000000' bordercolordark='#FFFFFF' cellspacing=0>"
       "<TR valign=top>\r\n"},
      {u"gTableIns", {str(u"50%"), str(u"<b>cell</b>")}, "<TD width=50%><b>cell</b></TD>\r\n"},
      {u"gTableEnd", {}, "</TR></TABLE>\r\n"},
      {u"gPset", {Value::integer(-3), str(u"7"), str(u"red")},
       "<div style='position:absolute; overflow:hidden; left:-3px; top:7px; width:1px; height:1px; z-index:0; "
       "background-color:red'>&nbsp;</div>\r\n"},
      {u"StyleSheet", {str(u"m"), str(u"red"), str(u"blue"), str(u"green"), str(u"navy"), Value::boolean(true)},
       "<style type='text/css'>\r\na.m:link{color:red;}\r\na.m:visited{color:blue;}\r\n"
       "a.m:active{color:green;}\r\na.m:hover{color:navy;}\r\n</style>\r\n"},
      {u"StyleSheet", {str(u"m"), str(u"1"), str(u"2"), str(u"3"), str(u"4"), str(u"False")},
       "<style type='text/css'>\r\na.m:link{color:1;text-decoration: none;}\r\n"
       "a.m:visited{color:2;text-decoration: none;}\r\na.m:active{color:3;text-decoration: none;}\r\n"
       "a.m:hover{color:4;text-decoration: none;}\r\n</style>\r\n"},
      {u"PageLoader", {str(u"<b>Loading</b>")},
       "<script language='javascript' type='text/javascript'>\r\n"
       "    function showContent() {\r\n"
       "      document.getElementById('loading').style.display='none';\r\n"
       "      document.getElementById('content').style.display='block';\r\n"
       "    }\r\n"
       "  </script>\r\n"
       "\r\n"
       "<body onload='showContent()'>\r\n"
       "  <script type='text/javascript'>\r\n"
       "   document.write(\"<div id='loading' style='position:absolute; overflow:hidden; left:0px; top:0px; "
       "width:100%; height:100%; z-index:5000'><b>Loading</b></div>\");\r\n"
       "  </script>\r\n"
       "  <div id='content'>\r\n"
       "   <script type='text/javascript'>\r\n"
       "    document.getElementById('content').style.display='none';\r\n"
       "  </script>\r\n"
       "   <!-- START Page -->\r\n"},
  };
  // A new instance for every case, so font settings kept by one case cannot change the next case's
  // expected text.
  for (Case& c : cases) {
    Value me = newMe();
    // The member name goes into the failure message as UTF-8, because the table entries are
    // UTF-16.
    EXPECT_EQ(responseOf([&] { get(me, c.member, c.args); }), c.expected) << components_test::utf8(c.member);
  }
}

// FontSet stores size, face and colour on the instance, and FontEcho uses them. EchoSet takes its
// own arguments for that one line and leaves the stored settings alone, so "z" comes out again at
// size 3, Arial, red.
TEST(HtmlEmitters, FontSetLastsAsLongAsThePageObject) {
  Value me = newMe();
  std::string written = responseOf([&] {
    get(me, u"FontSet", {str(u"Arial"), str(u"3"), str(u"red")});
    get(me, u"FontEcho", {str(u"x")});
    get(me, u"EchoSet", {str(u"y"), str(u"Courier"), str(u"5"), str(u"blue")});
    get(me, u"FontEcho", {str(u"z")});
  });
  EXPECT_EQ(written,
            "<font size='3' face='Arial' color='red'>x</font>\r\n"
            "<font size='5' face='Courier' color='blue'>y</font>\r\n"
            "<font size='3' face='Arial' color='red'>z</font>\r\n");
  // The next region gets a new instance, with the initial settings.
  Value nextRegion = newMe();
  // A new instance starts from size '0' with an empty face and colour, the same as the first
  // ExactTexts case.
  EXPECT_EQ(responseOf([&] { get(nextRegion, u"FontEcho", {str(u"x")}); }),
            "<font size='0' face='' color=''>x</font>\r\n");
}

// JavaSc writes S, its text and "</script>" with no CR LF. The gTableEnd output that follows
// therefore lands on the same line.
TEST(HtmlEmitters, JavaScWritesWithoutLineEndAndReturnsItsText) {
  Value me = newMe();
  Value result;
  std::string written = responseOf([&] {
    // The result is kept outside the lambda because responseOf only hands back the written bytes.
    result = get(me, u"JavaSc", {str(u"var a=1;")});
    get(me, u"gTableEnd");
  });
  EXPECT_EQ(written, S + "var a=1;</script></TR></TABLE>\r\n");
  // The returned text is the written text without any line end, widened to UTF-16 for comparison.
  EXPECT_EQ(components_test::text(result), vbs::widen(S) + u"var a=1;</script>");
}

TEST(HtmlEmitters, ArgumentsOutside16BitsFailBeforeWriting) {
  Value me = newMe();
  int32_t error = 0;
  std::string written = responseOf([&] {
    // 40000 as a Long does not fit a 16-bit Integer coordinate.
    error = errorOf([&] { get(me, u"gPset", {Value::long_(40000), Value::integer(1), str(u"red")}); });
  });
  EXPECT_EQ(error, vbs::errOverflow);
  // Empty output shows that the argument check runs before any part of the div is written.
  EXPECT_EQ(written, "");
  // "big" cannot be converted to a number for the size, which is a type error rather than an
  // overflow.
  EXPECT_EQ(errorOf([&] { get(me, u"FontSet", {str(u"A"), str(u"big"), str(u"red")}); }), vbs::errTypeMismatch);
}

}  // namespace

// The HTML emitters of "Me": ready-made font, script, table, pixel, style and
// loading-screen fragments. Arguments go in verbatim (page authors pass
// markup on purpose); each member writes with one SendLine per line, JavaSc
// with SendText so the page continues on the same line.
#include <string>

#include "interpreter/object_registry.h"
#include "interpreter/output.h"
#include "pagetools/members.h"
#include "pagetools/script_tags.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// FontSet's settings last as long as the page object instance: one region.
struct EchoFont {
  // FontSet fills all three fields together and FontEcho reads them for each line it writes, so
  // the most recent FontSet on this page object applies to every FontEcho after it.
  std::u16string name;
  int16_t size = 0;
  std::u16string color;
};

// Decimal text of n: a size of 3 gives u"3", and a negative coordinate keeps its minus sign.
std::u16string number(int16_t n) { return vbs::widen(std::to_string(n)); }

// All four values are inserted as given between single-quoted attributes, with no escaping.
std::u16string fontElement(std::u16string_view size, std::u16string_view face, std::u16string_view color,
                           std::u16string_view text) {
  std::u16string s = u"<font size='";
  s.append(size).append(u"' face='").append(face).append(u"' color='").append(color).append(u"'>");
  s.append(text).append(u"</font>");
  return s;
}

// Joins before, value and after between kScriptOpen and kScriptClose and sends the result as one
// line. value lands, as given, inside whatever literal before opens.
Value scriptLine(std::u16string_view before, std::u16string_view value, std::u16string_view after) {
  std::u16string s(kScriptOpen);
  s.append(before).append(value).append(after).append(kScriptClose);
  SendLine(s);
  return Value();
}

Value styleSheet(Args& a) {
  // A true argument 5 keeps the browser's underline with an empty decoration. False adds
  // text-decoration: none to every rule.
  const std::u16string_view decoration = a.boolean(5) ? u"" : u"text-decoration: none;";
  SendLine(u"<style type='text/css'>");
  const std::u16string_view states[] = {u":link{color:", u":visited{color:", u":active{color:", u":hover{color:"};
  // There is one rule per link state, with colours from arguments 1 to 4 in the order of states.
  // For example, StyleSheet("nav","red",…,False) writes a.nav:link{color:red;text-decoration:
  // none;}.
  for (size_t i = 0; i < 4; ++i) {
    std::u16string rule = u"a.";
    rule.append(a.text(0)).append(states[i]).append(a.text(i + 1)).append(u";").append(decoration).append(u"}");
    SendLine(rule);
  }
  SendLine(u"</style>");
  return Value();
}

// Defines showContent, opens the body with onload calling it, and writes the loading div with
// argument 0 as its content. It then opens the content div and hides it at once. The body and
// content div stay open for the page's own markup, and on load the loading div is hidden and the
// content shown.
Value pageLoader(Args& a) {
  std::u16string loading =
      u"   document.write(\"<div id='loading' style='position:absolute; overflow:hidden; left:0px; top:0px; "
      u"width:100%; height:100%; z-index:5000'>";
  loading.append(a.text(0)).append(u"</div>\");");
  // The views in lines point into loading, which lives until the loop below has sent them all.
  const std::u16string_view lines[] = {
      u"<script language='javascript' type='text/javascript'>",
      u"    function showContent() {",
      u"      document.getElementById('loading').style.display='none';",
      u"      document.getElementById('content').style.display='block';",
      u"    }",
      u"  </script>",
      u"",
      u"<body onload='showContent()'>",
      u"  <script type='text/javascript'>",
      loading,
      u"  </script>",
      u"  <div id='content'>",
      u"   <script type='text/javascript'>",
      u"    document.getElementById('content').style.display='none';",
      u"  </script>",
      u"   <!-- START Page -->",
  };
  for (std::u16string_view line : lines) SendLine(line);
  return Value();
}

}  // namespace

constexpr vbs::Param kText{ArgKind::Text};
constexpr vbs::Param kOptionalText = vbs::optional(ArgKind::Text, u"");
constexpr vbs::Param kInt16{ArgKind::Int16};

// Each entry gives the member name, its parameter kinds and its handler. Handlers read arguments
// by position in that parameter order.
constexpr vbs::MemberArray kHtmlEmitterMembers({
    {"FontSet", {kText, kInt16, kText},
     [](HostObject& self, Args& a) {
       // FontSet writes nothing. It only stores its arguments in this page object's EchoFont
       // region.
       auto& font = static_cast<ScriptObject&>(self).local<EchoFont>();
       font.name = a.text(0);
       font.size = a.i16(1);
       font.color = a.text(2);
       return Value();
     }},
    {"FontEcho", {kText},
     [](HostObject& self, Args& a) {
       auto& font = static_cast<ScriptObject&>(self).local<EchoFont>();
       SendLine(fontElement(number(font.size), font.name, font.color, a.text(0)));
       return Value();
     }},
    {"EchoSet", {kOptionalText, kOptionalText, kOptionalText, kOptionalText},
     [](HostObject&, Args& a) {
       // EchoSet takes text, face, size and colour in that order and does not use FontSet's
       // settings. Any argument may be left out, and then it is empty.
       SendLine(fontElement(a.text(2), a.text(1), a.text(3), a.text(0)));
       return Value();
     }},
    {"Location", {kText}, [](HostObject&, Args& a) { return scriptLine(u"location.href='", a.text(0), u"';"); }},
    {"GotoURLHead", {kText},
     [](HostObject&, Args& a) { return scriptLine(u"top.window.location.href='", a.text(0), u"';"); }},
    {"GotoURL", {kText, kText},
     [](HostObject&, Args& a) {
       // Argument 1 is the frame name and argument 0 the URL.
       std::u16string frame = u"parent.frames['" + a.text(1) + u"'].location='";
       return scriptLine(frame, a.text(0), u"';");
     }},
    {"Alert", {kText}, [](HostObject&, Args& a) { return scriptLine(u"alert('", a.text(0), u"');"); }},
    {"JavaSc", {kText},
     [](HostObject&, Args& a) {
       std::u16string s(kScriptOpen);
       s.append(a.text(0)).append(kScriptClose);
       // Unlike the other members, this one uses SendText and hands its result back to the script
       // as a string.
       return Value::string(SendText(s));
     }},
    {"gTableStart", {kText, kText, kText, kText},
     [](HostObject&, Args& a) {
       // Arguments are background colour, light border colour, border width and row alignment. The
       // table and its row stay open for gTableIns cells until gTableEnd closes both.
       std::u16string s = u"<TABLE bgcolor='";
       s.append(a.text(0)).append(u"' border=").append(a.text(2)).append(u" bordercolorlight='");
       s.append(a.text(1)).append(u"' bordercolordark='#FFFFFF' cellspacing=0><TR valign=");
       s.append(a.text(3)).append(u">");
       SendLine(s);
       return Value();
     }},
    {"gTableIns", {kText, kText},
     [](HostObject&, Args& a) {
       // Writes one cell, with argument 0 as its width and argument 1 as its content.
       SendLine(u"<TD width=" + a.text(0) + u">" + a.text(1) + u"</TD>");
       return Value();
     }},
    {"gTableEnd", {}, [](HostObject&, Args&) { SendLine(u"</TR></TABLE>"); return Value(); }},
    {"gPset", {kInt16, kInt16, kText},
     [](HostObject&, Args& a) {
       // Draws a 1-by-1 pixel at left argument 0 and top argument 1, in colour argument 2.
       std::u16string s = u"<div style='position:absolute; overflow:hidden; left:";
       s.append(number(a.i16(0))).append(u"px; top:").append(number(a.i16(1)));
       s.append(u"px; width:1px; height:1px; z-index:0; background-color:").append(a.text(2));
       s.append(u"'>&nbsp;</div>");
       SendLine(s);
       return Value();
     }},
    {"StyleSheet", {kText, kText, kText, kText, kText, {ArgKind::Bool}},
     [](HostObject&, Args& a) { return styleSheet(a); }},
    {"PageLoader", {kText}, [](HostObject&, Args& a) { return pageLoader(a); }},
});
// The same list, exported through members.h so tests can build tables from it.
constinit const vbs::MemberSet htmlEmitterMembers = kHtmlEmitterMembers;

namespace {

// Adds these members to the object named Me.
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kHtmlEmitterMembers);

}  // namespace

}  // namespace zezo

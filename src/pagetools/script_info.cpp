// ScriptInfo of "Me": a diagnostic page of the request's CGI variables under
// the interpreter's banner, fifty lines. Values are outside input (a cookie,
// a user-agent), so they are HTML-escaped before they reach the page.
#include <string>

#include "interpreter/html_escape.h"
#include "interpreter/object_registry.h"
#include "pagetools/members.h"
#include "interpreter/output.h"
#include "pagetools/environment.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// Opens a full-size div with a header bar and a title, then a font element for the variable list.
// scriptInfo closes the font and the div after the last line.
constexpr std::u16string_view kBanner =
    u"<div style='position:absolute; left:0px; top:0px; width:100%; height:100%'>"
    u"<div id='head' style='z-index: 1; left:0px; top:0px; width:100%; height:36px; background-color:#FFFF99; "
    u"layer-background-color:#FFFF99; visibility: visible'></div>"
    u"<div id='text1' style='position:absolute; overflow:hidden; left:8px; top:7px; width:726px; height:21px; "
    u"z-index:1'><div><font size='4' color='#000000' face='Times New Roman'>ZO DIRERO INTERPRETER</font></div></div>"
    u"<div id='head' style='z-index: 1; left:0px; top:37px; width:100%; height:5px; background-color:#993300; "
    u"layer-background-color:#993300; visibility: visible'></div>"
    u"<br><font size='3' color='#000000' face='Times New Roman'>";

// The variables in screen order; nullptr stands for a "<hr>" rule.
constexpr const char* kScreen[] = {
    "DOCUMENT_ROOT", "HTTP_ACCEPT", "HTTP_ACCEPT_CHARSET", "HTTP_ACCEPT_ENCODING", "HTTP_ACCEPT_LANGUAGE",
    "HTTP_HOST", "HTTP_COOKIE", "HTTP_CONNECTION", "HTTP_REFERER", "HTTP_USER_AGENT", nullptr,
    "HTTPS", "AUTH_TYPE", nullptr,
    "CONTENT_LENGTH", "CONTENT_TYPE", nullptr,
    "GATEWAY_INTERFACE", nullptr,
    "PATH_INFO", "PATH_TRANSLATED", nullptr,
    "QUERY_STRING", nullptr,
    "REMOTE_ADDR", "REMOTE_HOST", "REMOTE_IDENT", "REMOTE_PORT", "REMOTE_USER", nullptr,
    "REQUEST_METHOD", "REQUEST_TIME", "REQUEST_URI", nullptr,
    "SCRIPT_NAME", "SCRIPT_FILENAME", nullptr,
    "SERVER_ADDR", "SERVER_ADMIN", "SERVER_NAME", "SERVER_PORT", "SERVER_SOFTWARE", "SERVER_PROTOCOL",
    "SERVER_SIGNATURE",
};


// Writes a whole HTML document: title, body, banner, and one line per variable in kScreen order,
// with a rule at each nullptr. It ends with an [END] marker and the closing tags.
Value scriptInfo() {
  SendLine(u"<HTML><HEAD><TITLE>ZO DIRERO Information!</TITLE></HEAD>");
  SendLine(u"<BODY>");
  SendLine(kBanner);
  for (const char* name : kScreen) {
    if (!name) {
      SendLine(u"<hr>");
      continue;
    }
    // Each line reads "&nbsp; NAME = value<br>". The name comes from the fixed table and is
    // written as is, while only the value is escaped, quotes included, so a cookie holding <b>
    // shows as text.
    SendLine(u"&nbsp; " + vbs::widen(name) + u" = " + htmlEscape(environmentText(name), /*quotes=*/true) + u"<br>");
  }
  SendLine(u"&nbsp;[END]");
  SendLine(u"</font></div>");
  SendLine(u"</BODY></HTML>");
  return Value();
}

}  // namespace

// ScriptInfo takes no arguments and returns an empty value.
constexpr vbs::MemberArray kScriptInfoMembers({{"ScriptInfo", {}, [](HostObject&, Args&) { return scriptInfo(); }}});
constinit const vbs::MemberSet scriptInfoMembers = kScriptInfoMembers;

namespace {

// Adds ScriptInfo to the object named Me.
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kScriptInfoMembers);

}  // namespace

}  // namespace zezo

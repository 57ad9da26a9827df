// The "App" object (class AppData): addresses and paths of the request and
// of the page file, read from the environment at each call. SetMeta and its
// helpers are in app_meta.cpp.
#include "pagetools/app.h"

#include "interpreter/object_registry.h"
#include "pagetools/members.h"
#include "pagetools/environment.h"
#include "pagetools/text_utils.h"
#include "platform/paths.h"

namespace zezo {

// A value that does not start with '/' comes back whole and uncut. Otherwise the slash goes and at
// most 10000 characters follow, so "/a/b.asp" gives "a/b.asp".
std::u16string urlPathOf(std::u16string_view pathInfo) {
  if (pathInfo.empty() || pathInfo[0] != u'/') return std::u16string(pathInfo);
  return std::u16string(pathInfo.substr(1, 10000));
}

std::u16string requestUriOf(std::u16string_view requestUri) {
  // The first character is dropped whatever it is, so "/x?y=1" gives "x?y=1".
  if (requestUri.empty()) return {};
  return std::u16string(requestUri.substr(1, 100000));
}

std::u16string pageFolderOf(std::u16string_view pathTranslated) {
  // Backslashes become slashes first, so "C:\site\p.asp" gives "C:/site".
  std::u16string path = platform::toSlashes(pathTranslated);
  size_t slash = path.rfind(u'/');
  return slash == std::u16string::npos ? path : path.substr(0, slash);
}

std::u16string pageFileNameOf(std::u16string_view pathTranslated) {
  std::u16string path = platform::toSlashes(pathTranslated);
  size_t slash = path.rfind(u'/');
  // A value ending in "/" gives "", and a longer name is cut to its first 100 characters.
  return slash == std::u16string::npos ? std::u16string() : path.substr(slash + 1, 100);
}

std::u16string pageFolderUrlOf(std::u16string_view serverName, std::u16string_view pathInfo,
                               std::u16string_view pathTranslated) {
  std::u16string path = platform::toSlashes(urlPathOf(pathInfo));
  const std::u16string fileName = pageFileNameOf(pathTranslated);
  // Without a page name there is nothing to take off: removing "/" + "" would
  // glue the folders together.
  if (!fileName.empty()) path = replaceAll(path, u"/" + fileName, u"");
  std::u16string url = u"http://";
  url.append(serverName).append(u"/").append(path);
  return url;
}

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// A member that reads an environment variable.
template <const char* name>
Value variable(HostObject&, Args&) {
  // Each call reads the environment anew, and nothing is cached between calls.
  return Value::string(environmentText(name));
}

// These are named arrays with static storage because a const char* template argument may not point
// at a string literal.
constexpr char kRemoteAddr[] = "REMOTE_ADDR";
constexpr char kReferer[] = "HTTP_REFERER";
constexpr char kServerName[] = "SERVER_NAME";
constexpr char kQueryString[] = "QUERY_STRING";

}  // namespace

// Only GetCgiVars takes an argument: its script-given name goes through the code-page overload of
// environmentText. The other members read fixed variables.
constexpr vbs::MemberArray kAppMembers({
    {"ArrivalAddress", {}, variable<kRemoteAddr>},
    {"ArrivalUrl", {}, variable<kReferer>},
    {"DomainName", {}, variable<kServerName>},
    {"QueryString", {}, variable<kQueryString>},
    {"GetCgiVars", {{ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(environmentText(std::u16string_view(a.text(0)))); }},
    {"RequestURI", {},
     [](HostObject&, Args&) { return Value::string(requestUriOf(environmentText("REQUEST_URI"))); }},
    {"URLPath", {}, [](HostObject&, Args&) { return Value::string(urlPathOf(environmentText("PATH_INFO"))); }},
    {"Path", {},
     [](HostObject&, Args&) { return Value::string(pageFolderOf(environmentText("PATH_TRANSLATED"))); }},
    {"FileName", {},
     [](HostObject&, Args&) { return Value::string(pageFileNameOf(environmentText("PATH_TRANSLATED"))); }},
    {"URL", {},
     [](HostObject&, Args&) {
       return Value::string(pageFolderUrlOf(environmentText("SERVER_NAME"), environmentText("PATH_INFO"),
                                            environmentText("PATH_TRANSLATED")));
     }},
});
// constinit has the set initialised at compile time, before any dynamic initialiser runs.
constinit const vbs::MemberSet appMembers = kAppMembers;

namespace {

// Registers these members under "App"; app_meta.cpp contributes further members to the same name.
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("App", kAppMembers);

}  // namespace

}  // namespace zezo

// The "User" object: the client's address, its user-agent text, and the
// browser and platform named by two fixed pattern tables.
#include "pagetools/user.h"

#include <span>

#include "interpreter/object_registry.h"
#include "pagetools/members.h"
#include "pagetools/environment.h"

namespace zezo {

namespace {

// One table row: the pattern is compared with starts_with at each position of the user-agent text,
// and the name is what lastMatch returns when that row decides.
struct PatternRow {
  std::u16string_view pattern;
  std::u16string_view name;
};

// The backslashes in the Netscape rows are literal characters that the
// user-agent text must hold; the tables are kept exactly as pages know them.
constexpr PatternRow kBrowsers[] = {
    {u"Opera", u"Opera"},
    {u"Firebird", u"Mozilla Firefox"},
    {u"Firefox", u"Mozilla Firefox"},
    {u"Galeon", u"Galeon"},
    {u"Gecko", u"Mozilla"},
    {u"MyIE", u"MyIE"},
    {u"Lynx", u"Lynx"},
    {u"Mozilla/4\\.75", u"Netscape"},
    {u"Netscape6", u"Netscape"},
    {u"Mozilla/4\\.08", u"Netscape"},
    {u"Mozilla/4\\.5", u"Netscape"},
    {u"Mozilla/4\\.6", u"Netscape"},
    {u"Mozilla/4\\.79", u"Netscape"},
    {u"Konqueror", u"Konqueror"},
    {u"MSIE", u"Internet Explorer"},
    {u"MSIE 7", u"Internet Explorer 7"},
    {u"MSIE 6", u"Internet Explorer 6"},
    {u"MSIE 5", u"Internet Explorer 5"},
    {u"MSIE 4", u"Internet Explorer 4"},
    {u"nuhk", u"Search Bot"},
    {u"Googlebot", u"Search Bot"},
    {u"Yammybot", u"Search Bot"},
    {u"Openbot", u"Search Bot"},
    {u"Slurp/cat", u"Search Bot"},
    {u"msnbot", u"Search Bot"},
    {u"ia_archiver", u"Search Bot"},
};

// Row order matters. For "Windows NT 5.1", both "Windows NT" and "Windows NT 5.1" match at the
// same position, and the later row wins, giving "Windows XP". Likewise "WinNT4.0" is checked after
// "WinNT".
constexpr PatternRow kPlatforms[] = {
    {u"iPad", u"iPad"},
    {u"iPhone", u"iPhone"},
    {u"Windows 95", u"Windows 95"},
    {u"Windows_95", u"Windows 95"},
    {u"Win95", u"Windows 95"},
    {u"Windows 98", u"Windows 98"},
    {u"Win98", u"Windows 98"},
    {u"Windows NT", u"Windows NT 4.0"},
    {u"Windows NT 5.0", u"Windows 2000"},
    {u"Windows NT 5.1", u"Windows XP"},
    {u"Windows NT 6.1", u"Windows 7"},
    {u"Windows NT 5.2", u"Windows 2003"},
    {u"Windows NT 4.0", u"Windows NT 4.0"},
    {u"WinNT", u"Windows NT 4.0"},
    {u"WinNT4.0", u"Windows NT 4.0"},
    {u"Windows ME", u"Windows ME"},
    {u"OpenBSD", u"Open BSD"},
    {u"SunOS", u"Sun OS"},
    {u"Linux", u"Linux"},
    {u"X11", u"Linux"},
    {u"Mac_PowerPC", u"Macintosh"},
    {u"QNX", u"QNX"},
    {u"BeOS", u"BeOS"},
    {u"OS/2", u"OS/2"},
    {u"nuhk", u"Search Bot"},
    {u"Googlebot", u"Search Bot"},
    {u"Yammybot", u"Search Bot"},
    {u"Openbot", u"Search Bot"},
    {u"Android", u"Android"},
    {u"Slurp/cat", u"Search Bot"},
    {u"msnbot", u"Search Bot"},
    {u"ia_archiver", u"Search Bot"},
};

// The cost grows with the text length times the row count. Example: "Mozilla/5.0 (X11) Gecko/x
// Firefox/y" gives "Mozilla Firefox", because "Firefox" starts to the right of "Gecko". "MSIE 6.0"
// gives "Internet Explorer 6", because that row comes after "MSIE".
std::u16string lastMatch(std::u16string_view text, std::span<const PatternRow> table) {
  // Scanning from the right, the first position with any match decides, and
  // there the last matching row.
  for (size_t p = text.size(); p-- > 0;) {
    // The suffix from position p. A pattern matches here only if it lies whole inside this suffix.
    std::u16string_view rest = text.substr(p);
    // Rows are walked from the last to the first, so the first hit is the later row of the table.
    for (size_t row = table.size(); row-- > 0;)
      if (rest.starts_with(table[row].pattern)) return std::u16string(table[row].name);
  }
  // This is reached for an empty text, where the outer loop never runs, and for a text in which no
  // pattern occurs.
  return u"Unknown";
}

}  // namespace

// Same scan as platformName, over the browser table.
std::u16string browserName(std::u16string_view userAgent) { return lastMatch(userAgent, kBrowsers); }
std::u16string platformName(std::u16string_view userAgent) { return lastMatch(userAgent, kPlatforms); }

namespace {

using vbs::Args;
using vbs::HostObject;
using vbs::Value;

}  // namespace

// Every member reads the environment again on each call, so Browser and OS each parse
// HTTP_USER_AGENT afresh. Nothing is cached between calls.
constexpr vbs::MemberArray kUserMembers({
    {"Ip", {}, [](HostObject&, Args&) { return Value::string(environmentText("REMOTE_ADDR")); }},
    {"Agent", {}, [](HostObject&, Args&) { return Value::string(environmentText("HTTP_USER_AGENT")); }},
    {"Browser", {},
     [](HostObject&, Args&) { return Value::string(browserName(environmentText("HTTP_USER_AGENT"))); }},
    {"OS", {}, [](HostObject&, Args&) { return Value::string(platformName(environmentText("HTTP_USER_AGENT"))); }},
});
constinit const vbs::MemberSet userMembers = kUserMembers;

namespace {

// Pairs the object name "User" with kUserMembers.
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("User", kUserMembers);

}  // namespace

}  // namespace zezo

// App and User: request information read from the environment at call time,
// path cutting, and the browser and platform pattern tables.
#include "pagetools/app.h"
#include "pagetools/user.h"
#include "pagetools_objects.h"

namespace {

using namespace pagetools_test;
using components_test::text;
using components_test::utf8;

// The request variables NothingSet clears; Environment restores each of them when the test ends.
const char* const kRequestVariables[] = {"REMOTE_ADDR", "HTTP_REFERER", "SERVER_NAME", "QUERY_STRING",
                                         "REQUEST_URI", "PATH_INFO", "PATH_TRANSLATED", "HTTP_USER_AGENT"};

// Every App member reads the environment when called, not when the object is made. The
// QUERY_STRING change at the end shows this.
TEST(AppObject, TypicalRequestReadAtCallTime) {
  Environment env;
  env.set("PATH_INFO", "/shop/list.html");
  env.set("PATH_TRANSLATED", "/srv/web/shop/list.html");
  env.set("QUERY_STRING", "id=5");
  env.set("REQUEST_URI", "/shop/list.html?id=5");
  env.set("SERVER_NAME", "example.test");
  env.set("REMOTE_ADDR", "10.0.0.7");
  env.set("HTTP_REFERER", "http://example.test/");
  env.set("ZEZO_EXTRA", "\xF5");  // byte F5 is "ő" in the default code page
  Value app = newApp();
  struct Case {
    const char16_t* member;
    std::u16string expected;
  } cases[] = {
      {u"URLPath", u"shop/list.html"}, {u"RequestURI", u"shop/list.html?id=5"}, {u"QueryString", u"id=5"},
      {u"Path", u"/srv/web/shop"},     {u"FileName", u"list.html"},             {u"URL", u"http://example.test/shop"},
      {u"DomainName", u"example.test"}, {u"ArrivalAddress", u"10.0.0.7"},       {u"ArrivalUrl", u"http://example.test/"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(get(app, c.member)), c.expected) << utf8(c.member);
  // GetCgiVars turns the raw byte into text through the default code page. An unset name gives "",
  // and so does an empty name.
  EXPECT_EQ(text(get(app, u"GetCgiVars", {str(u"ZEZO_EXTRA")})), u"ő");
  EXPECT_EQ(text(get(app, u"GetCgiVars", {str(u"ZEZO_NOT_SET")})), u"");
  EXPECT_EQ(text(get(app, u"GetCgiVars", {str(u"")})), u"");
  env.set("QUERY_STRING", "id=6");  // changed after the object was made
  // The same instance gives the new value, so nothing was cached when it was made.
  EXPECT_EQ(text(get(app, u"QueryString")), u"id=6");
}

TEST(AppObject, NothingSet) {
  Environment env;
  for (const char* name : kRequestVariables) env.set(name, nullptr);
  Value app = newApp();
  for (const char16_t* member : {u"ArrivalAddress", u"ArrivalUrl", u"DomainName", u"QueryString", u"RequestURI",
                                 u"URLPath", u"Path", u"FileName"})
    EXPECT_EQ(text(get(app, member)), u"") << utf8(member);
  EXPECT_EQ(text(get(app, u"URL")), u"http:///");
  Value user = newUser();
  for (const char16_t* member : {u"Ip", u"Agent"}) EXPECT_EQ(text(get(user, member)), u"") << utf8(member);
  // Browser and OS fall back to "Unknown" on an empty agent, while Ip and Agent are just "".
  for (const char16_t* member : {u"Browser", u"OS"}) EXPECT_EQ(text(get(user, member)), u"Unknown") << utf8(member);
}

TEST(AppObject, PathCutting) {
  EXPECT_EQ(zezo::requestUriOf(u"xabc"), u"abc");  // drops the first character, whatever it is
  EXPECT_EQ(zezo::urlPathOf(u"xabc"), u"xabc");    // only a "/" is dropped
  // urlPathOf keeps at most 10000 characters: the slash is dropped, then the 10005 "a" are cut to
  // 10000.
  EXPECT_EQ(zezo::urlPathOf(u"/" + std::u16string(10005, u'a')).size(), 10000u);
  // requestUriOf has a larger cap: 100005 characters after the first become 100000.
  EXPECT_EQ(zezo::requestUriOf(u"/" + std::u16string(100005, u'a')).size(), 100000u);

  // With no separator, the whole text counts as the folder and the file name is empty.
  EXPECT_EQ(zezo::pageFolderOf(u"page.qjs"), u"page.qjs");
  EXPECT_EQ(zezo::pageFileNameOf(u"page.qjs"), u"");
  EXPECT_EQ(zezo::pageFolderOf(u"C:\\web\\shop\\list.html"), u"C:/web/shop");  // backslashes are separators too
  EXPECT_EQ(zezo::pageFileNameOf(u"C:\\web\\shop\\list.html"), u"list.html");
  // A file name is cut to 100 characters, so 120 "n" become 100.
  EXPECT_EQ(zezo::pageFileNameOf(u"/srv/" + std::u16string(120, u'n')), std::u16string(100, u'n'));

  struct Case {
    std::u16string pathInfo, pathTranslated, url;
  } cases[] = {
      {u"/a/b/c.html", u"/srv/a/b/c.html", u"http://h/a/b"},
      {u"/index.html", u"/srv/index.html", u"http://h/index.html"},  // a page in the root keeps its name
      {u"/a/b/c.html", u"", u"http://h/a/b/c.html"},                 // no page name: nothing is taken off
      {u"/a/b/c.html", u"/srv/C.html", u"http://h/a/b/c.html"},      // case-sensitive
      {u"/x/p.qjs/x/p.qjs", u"/srv/p.qjs", u"http://h/x/x"},
  };
  // Traced: "/a/b/c.html" with page name "c.html" loses "/c.html", giving "/a/b". In the last case
  // both "/p.qjs" pieces are removed, giving "/x/x".
  for (const Case& c : cases) EXPECT_EQ(zezo::pageFolderUrlOf(u"h", c.pathInfo, c.pathTranslated), c.url) << utf8(c.pathInfo);
}

TEST(BrowserDetection, PatternTable) {
  struct Case {
    std::u16string agent, browser;
  } cases[] = {
      {u"", u"Unknown"},
      {u"Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", u"Mozilla Firefox"},
      {u"Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Safari/537.36", u"Mozilla"},
      {u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", u"Internet Explorer 6"},
      {u"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.0)", u"Internet Explorer"},
      {u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1) Opera 7.54", u"Opera"},
      {u"Mozilla/4.75 [en] (X11; U; Linux)", u"Unknown"},  // the Netscape rows need a literal backslash
      {u"Mozilla/4\\.75 [en]", u"Netscape"},
      {u"Mozilla/4\\.79", u"Netscape"},
      {u"Mozilla/5.0 (compatible; Googlebot/2.1)", u"Search Bot"},
      {u"msnbot/1.0", u"Search Bot"},
      {u"MSNBOT/1.0", u"Unknown"},
      {u"googlebot", u"Unknown"},
      {u"Mozilla/5.0 (compatible; Konqueror/3.5; Linux) KHTML/3.5.10 (like Gecko)", u"Mozilla"},
      {u"Lynx/2.8.9rel.1 libwww-FM/2.14", u"Lynx"},
      {u"Mozilla/5.0 (compatible; Yahoo! Slurp/cat; http://help.yahoo.com)", u"Search Bot"},
  };
  // Matching is case-sensitive: "MSNBOT" and "googlebot" stay Unknown. A Chrome agent gives
  // "Mozilla". An Opera agent that also contains MSIE gives "Opera".
  for (const Case& c : cases) EXPECT_EQ(zezo::browserName(c.agent), c.browser) << utf8(c.agent);
}

TEST(PlatformDetection, PatternTable) {
  struct Case {
    std::u16string agent, os;
  } cases[] = {
      {u"", u"Unknown"},
      {u"Mozilla/5.0 (Linux; Android 14; Pixel 8)", u"Android"},
      {u"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)", u"Windows XP"},
      {u"Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)", u"Windows NT 4.0"},
      {u"Mozilla/5.0 (Windows NT 6.1; WOW64)", u"Windows 7"},
      {u"Mozilla/5.0 (Windows NT 5.2)", u"Windows 2003"},
      {u"Mozilla/5.0 (Windows NT 5.0)", u"Windows 2000"},
      {u"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)", u"Unknown"},
      {u"Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)", u"iPad"},
      {u"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)", u"iPhone"},
      {u"Mozilla/5.0 (X11; Linux x86_64)", u"Linux"},
      {u"Mozilla/5.0 (X11; OpenBSD amd64)", u"Open BSD"},
      {u"Mozilla/4.0 (compatible; MSIE 5.0; Win98)", u"Windows 98"},
      {u"Mozilla/4.0 (compatible; WinNT4.0)", u"Windows NT 4.0"},
      {u"Mozilla/5.0 (Linux) Googlebot/2.1", u"Search Bot"},
      {u"Mozilla/5.0 (compatible; ia_archiver; Linux)", u"Linux"},  // rightmost match wins
  };
  // The expected names are the ones the table gives as it stands. A Windows NT 6.0 agent yields
  // "Windows NT 4.0", and a Mac agent yields Unknown.
  for (const Case& c : cases) EXPECT_EQ(zezo::platformName(c.agent), c.os) << utf8(c.agent);
}

// User reads REMOTE_ADDR and HTTP_USER_AGENT on every call. Changing the agent after the object is
// made changes Agent, Browser and OS together.
TEST(UserObject, ReadsTheAgentAtCallTime) {
  Environment env;
  env.set("REMOTE_ADDR", "192.0.2.1");
  env.set("HTTP_USER_AGENT", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
  Value user = newUser();
  EXPECT_EQ(text(get(user, u"Ip")), u"192.0.2.1");
  EXPECT_EQ(text(get(user, u"Browser")), u"Internet Explorer 6");
  EXPECT_EQ(text(get(user, u"OS")), u"Windows XP");
  env.set("HTTP_USER_AGENT", "Lynx/2.8 (X11)");
  EXPECT_EQ(text(get(user, u"Agent")), u"Lynx/2.8 (X11)");
  EXPECT_EQ(text(get(user, u"Browser")), u"Lynx");
  EXPECT_EQ(text(get(user, u"OS")), u"Linux");
}

}  // namespace

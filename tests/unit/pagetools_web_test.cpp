// DownloadToFile against the test HTTP server (scripts/httpfixture.py, started
// by scripts/services), and the body serializer behind SourceURLinBrowser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "components_call.h"
#include "pagetools/html_body.h"
#include "pagetools/web_retrieval.h"
#include "pagetools_objects.h"
#include "vbscript/text.h"

namespace {

using components_test::errorOf;
using pagetools_test::responseOf;

std::string fixtureUrl() {
  const char* state = std::getenv("ZEZO_SERVICES_DIR");
  std::ifstream file(std::string(state && *state ? state : "/tmp/zezo-services") + "/httpfixture.url");
  std::string url;
  std::getline(file, url);
  return url;
}

class Download : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fixtureUrl();
    if (base_.empty()) FAIL() << "the test HTTP server is not running (scripts/services start httpfixture)";
    char folder[] = "/tmp/zezo_download_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
  }
  void TearDown() override {
    if (!folder_.empty()) std::system(("rm -rf '" + folder_ + "'").c_str());
  }
  std::u16string url(const std::string& path) const { return vbs::widen(base_ + path); }
  std::string file(const std::string& name) const { return folder_ + "/" + name; }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

  std::string base_;
  std::string folder_;
};

std::string patternBytes(size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>(i % 256));
  return bytes;
}

std::string letters(size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<char>('a' + i % 26));
  return bytes;
}

std::string progressLines(const std::string& id, const std::vector<int>& percents) {
  std::string lines;
  for (int p : percents)
    lines += "<script language='JavaScript' type='text/javascript'>" + id + ".value = '" + std::to_string(p) +
             "';</script>\r\n";
  return lines;
}

struct DownloadCase {
  const char* path;
  const char* elementId;
  std::string body;            // what the file must hold
  std::vector<int> progress;   // the percentages written, in order
};

TEST_F(Download, WritesTheBodyAndOneProgressLinePerStep) {
  const DownloadCase cases[] = {
      // 1024, 1024 and 452 bytes, then the empty step.
      {"/bytes/2500", "bar", patternBytes(2500), {41, 82, 100, 100}},
      // The second step holds one byte and ends the loop.
      {"/bytes/1025", "bar", patternBytes(1025), {100, 100}},
      // A whole step, then the empty one.
      {"/bytes/1024", "bar", patternBytes(1024), {100, 100}},
      {"/bytes/1", "bar", patternBytes(1), {100}},
      // Halves go to the even neighbour: 12.5 37.5 62.5 87.5.
      {"/bytes/8192", "p", patternBytes(8192), {12, 25, 38, 50, 62, 75, 88, 100, 100}},
      {"/redirect/2/bytes/1500", "x", patternBytes(1500), {68, 100, 100}},
      // No element identifier: nothing written, the length never divided by.
      {"/bytes/2500", "", patternBytes(2500), {}},
      {"/nolength/3000", "", letters(3000), {}},
      {"/bytes/0", "", "", {}},
      // The status is not judged.
      {"/status/404", "", "status 404", {}},
      // The request asks for the whole body as a range.
      {"/range", "", "bytes=0-", {}},
  };
  int n = 0;
  for (const DownloadCase& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " id=" + c.elementId);
    const std::string target = file("f" + std::to_string(n++));
    const std::string out = responseOf([&] { zezo::DownloadToFile(url(c.path), vbs::widen(target), vbs::widen(c.elementId)); });
    EXPECT_EQ(out, progressLines(c.elementId, c.progress));
    EXPECT_TRUE(exists(target));
    EXPECT_EQ(contents(target), c.body);
  }
}

TEST_F(Download, EmptiesALongerFileAndTakesBackslashes) {
  const std::string target = file("old.bin");
  std::ofstream(target, std::ios::binary) << std::string(5000, 'x');
  std::u16string scriptPath = vbs::widen(target);
  for (char16_t& c : scriptPath)
    if (c == u'/') c = u'\\';
  responseOf([&] { zezo::DownloadToFile(url("/bytes/300"), scriptPath, u""); });
  EXPECT_EQ(contents(target), patternBytes(300));
}

TEST_F(Download, NoUsableLengthWithAnElementIdFailsAfterTheFirstStep) {
  struct Case {
    const char* path;
    int32_t error;
    size_t written;
  };
  const Case cases[] = {
      {"/nolength/3000", vbs::errDivByZero, 1024},  // the first step is in the file
      {"/nolength/500", vbs::errDivByZero, 500},
      {"/bytes/0", vbs::errOverflow, 0},  // 0 / 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string target = file("partial");
    std::string out;
    EXPECT_EQ(errorOf([&] { out = responseOf([&] { zezo::DownloadToFile(url(c.path), vbs::widen(target), u"bar"); }); }),
              c.error);
    EXPECT_EQ(out, "");
    EXPECT_EQ(contents(target), letters(c.written));
  }
}

TEST_F(Download, FailuresAreScriptErrors) {
  struct Case {
    std::u16string url;
    std::string path;
    int32_t error;
  };
  const Case cases[] = {
      {u"file:///etc/passwd", file("a"), vbs::errInvalidCall},
      {u"http://127.0.0.1:1/refused", file("b"), vbs::errInvalidCall},
      {url("/redirect/11/bytes/10"), file("c"), vbs::errInvalidCall},
      {u"", file("d"), vbs::errInvalidCall},
      {url("/bytes/10"), folder_ + "/no/such/folder/e", 76},
      {url("/bytes/10"), folder_, 75},  // a folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vbs::toUtf8(c.url) + " -> " + c.path);
    EXPECT_EQ(errorOf([&] { responseOf([&] { zezo::DownloadToFile(c.url, vbs::widen(c.path), u"bar"); }); }), c.error);
  }
  // A transfer that fails before any byte arrives leaves no file behind.
  EXPECT_FALSE(exists(file("a")));
  EXPECT_FALSE(exists(file("b")));
  EXPECT_EQ(errorOf([] { zezo::DownloadToFile(u"http://127.0.0.1:1/", std::u16string(u"x\0y", 3), u""); }), 52);
}

struct BodyCase {
  const char* document;
  const char* innerHtml;
};

TEST(BodyInnerHtml, SerializesTheBodyAsParsed) {
  const BodyCase cases[] = {
      {"<p>a<p>b", "<p>a</p><p>b</p>"},
      {"<body><div id=a class='x y'>t</div></body>", "<div id=\"a\" class=\"x y\">t</div>"},
      // Text escapes & < > and no-break space; attributes also the double quote.
      {"<p title='a\"b&amp;c&lt;d&gt;'>1 &lt; 2 &amp;&amp; 3 &gt; 2&nbsp;\"q\"</p>",
       "<p title=\"a&quot;b&amp;c&lt;d&gt;\">1 &lt; 2 &amp;&amp; 3 &gt; 2&nbsp;\"q\"</p>"},
      // Void elements have no end tag; raw text elements keep their text.
      {"<br><img src=x><input disabled><hr>", "<br><img src=\"x\"><input disabled=\"\"><hr>"},
      {"<body><script>if (a < b && c > d) x = '&amp;';</script><style>p > a { }</style>",
       "<script>if (a < b && c > d) x = '&amp;';</script><style>p > a { }</style>"},
      {"<textarea>a < b</textarea>", "<textarea>a &lt; b</textarea>"},
      // Before the body starts, comments, scripts and templates belong elsewhere.
      {"<!-- a --><script>s</script><body><!-- c --><my-widget Data-X=1>w</my-widget>", "<!-- c --><my-widget data-x=\"1\">w</my-widget>"},
      {"<table><tr><td>1</td></tr></table>", "<table><tbody><tr><td>1</td></tr></tbody></table>"},
      {"<pre>\nline</pre>", "<pre>line</pre>"},
      {"<svg viewbox='0 0 1 1'><foreignobject></foreignobject><a xlink:href='#z'></a></svg>",
       "<svg viewBox=\"0 0 1 1\"><foreignObject></foreignObject><a xlink:href=\"#z\"></a></svg>"},
      {"<template>h</template><p>p</p><template><b>t</b></template>", "<p>p</p><template><b>t</b></template>"},
      {"<head><title>t</title></head>text after</body></html>\n", "text after\n"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"", ""},
      {"<frameset><frame src=a></frameset>", ""},
  };
  for (const BodyCase& c : cases) EXPECT_EQ(zezo::bodyInnerHtml(c.document), c.innerHtml) << c.document;
}

TEST(BodyInnerHtml, NestedElementsCloseInOrder) {
  // Unclosed elements are closed innermost first (the parser's own cost
  // grows with the square of the depth, so the depth stays modest).
  std::string document;
  for (int i = 0; i < 3000; ++i) document += i % 2 ? "<span>" : "<div>";
  document += "x";
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += i % 2 ? "<span>" : "<div>";
  expected += "x";
  for (int i = 2999; i >= 0; --i) expected += i % 2 ? "</span>" : "</div>";
  EXPECT_EQ(zezo::bodyInnerHtml(document), expected);
}

}  // namespace

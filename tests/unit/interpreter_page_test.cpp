// Page line classification, region splitting, name gate and command line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "interpreter/command_line.h"
#include "interpreter/page_processor.h"
#include "vbscript/text.h"

namespace {

using zezo::LineKind;

// A line's kind follows the rightmost marker on it: "?> then <%" is Mini because the inline opener
// comes last, while "<% x %> then ?>" is End. Openers and closers match in any case and with
// spaces around them. A line holding both an opener and a closer, such as "<?qj Echo 1 ?>", counts
// as End. Fragments such as "<?q", a lone "<" or "% >" with a space stay Html.
TEST(ClassifyLine, RightmostTagWins) {
  struct Case {
    std::u16string line;
    LineKind kind;
  } cases[] = {
      {u"<p>plain html</p>", LineKind::Html},
      {u"", LineKind::Html},
      {u"<?qj", LineKind::Start},
      {u"  <?KVT  ", LineKind::Start},
      {u"<QJScript>", LineKind::Start},
      {u"?>", LineKind::End},
      {u"kvt?>", LineKind::End},
      {u"</qjscript>", LineKind::End},
      {u"QJ?>", LineKind::End},
      {u"<?qj Echo 1 ?>", LineKind::End},               // one-line region: classified end
      {u"<?xml version=\"1.0\"?>", LineKind::End},      // XML declaration ends a block
      {u"a <% x %> b", LineKind::Mini},
      {u"?> then <%", LineKind::Mini},
      {u"<% x %> then ?>", LineKind::End},
      {u"<?q", LineKind::Html},
      {u"<", LineKind::Html},
      {u"100% > 50%", LineKind::Html},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zezo::ClassifyLine(c.line), c.kind) << std::string(c.line.begin(), c.line.end());
}

// Only the last "<%" counts, and everything before it, earlier complete pairs included, stays in
// before as text. So "a<%x%>b<%y%>c" runs only "y", and spaces inside the pair stay part of code.
TEST(InlineRegion, OnlyTheLastPairRuns) {
  zezo::InlineRegion r;
  ASSERT_TRUE(zezo::SplitInlineRegion(u"a<%x%>b<%y%>c", r));
  EXPECT_EQ(r.before, u"a<%x%>b");
  EXPECT_EQ(r.code, u"y");
  EXPECT_EQ(r.after, u"c");

  ASSERT_TRUE(zezo::SplitInlineRegion(u"<% Echo 1 %>", r));
  EXPECT_EQ(r.before, u"");
  EXPECT_EQ(r.code, u" Echo 1 ");
  EXPECT_EQ(r.after, u"");

  // With no "%>" after the last "<%" the call returns false, yet before is still filled with the
  // text up to that opener. A "%>" that comes earlier does not close it.
  EXPECT_FALSE(zezo::SplitInlineRegion(u"text <% no end", r));
  EXPECT_EQ(r.before, u"text ");
  EXPECT_FALSE(zezo::SplitInlineRegion(u"x %> then <% y", r));
  EXPECT_EQ(r.before, u"x %> then ");
}

// Names are judged by how they end, without regard to case and without needing a dot. "/s/tickets"
// passes because it ends in "ets" and a bare "qj" passes, while ".kvt" alone and the single letter
// "j" fail.
TEST(PageName, AcceptedEndingsWithoutADot) {
  for (std::u16string ok : {u"/s/a.qjs", u"/s/A.QJS", u"/s/a.qj", u"/s/a.kvt2", u"/s/a.kvtscript", u"/s/a.wht",
                            u"/s/a.ets", u"/s/tickets", u"qj"})
    EXPECT_TRUE(zezo::AcceptedPageName(ok)) << std::string(ok.begin(), ok.end());
  for (std::u16string bad : {u"/s/a.txt", u"", u"/s/a.php", u"/s/a.kvt", u"j"})
    EXPECT_FALSE(zezo::AcceptedPageName(bad)) << std::string(bad.begin(), bad.end());
}

// CR LF, a lone CR and a lone LF each end one line, a line end at the very end adds no empty line
// after it, and empty text gives no lines at all.
TEST(PageLines, CrLfLoneCrAndLoneLfEachEndOneLine) {
  using V = std::vector<std::u16string_view>;
  struct Case {
    std::u16string_view text;
    V lines;
  } cases[] = {
      {u"", {}},
      {u"a\r\nb\rc", {u"a", u"b", u"c"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\r\n\r\n", {u"a", u""}},
      {u"a\n\n", {u"a", u""}},
      {u"\n", {u""}},
      {u"\r", {u""}},
      // LF CR is two line ends, CR LF one; a lone CR at the very end is one
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"a\r\n\nb\r", {u"a", u"", u"b"}},
      // every form mixed in one text
      {u"<?qj\nx = 1\r\ny = 2\r?>\nz", {u"<?qj", u"x = 1", u"y = 2", u"?>", u"z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::SplitPageLines(c.text), c.lines) << vbs::toUtf8(c.text);
}

// Bytes that differ from position to position, so a piece read twice or
// left out shows.
std::string patternBytes(size_t size) {
  std::string bytes(size, '\0');
  // i * 7 alone repeats every 256 bytes, so a piece put back 4096 bytes out of place would still
  // match. The i / 251 term adds one more every 251 bytes, so byte 256 is 1 where byte 0 is 0, and
  // such a shift shows.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return bytes;
}

TEST(ReadFileBytes, WholeFilesOfEverySize) {
  // Around the size of the first read (4096) and of the pieces after it.
  const std::string path = testing::TempDir() + "zezo_read_file_bytes";
  // 0 is an empty file; the other sizes sit just below, at and just above multiples of 4096, with
  // two large sizes that need many pieces.
  for (size_t size : {0, 1, 40, 4095, 4096, 4097, 8191, 8192, 8193, 12288, 100000, 1 << 20}) {
    const std::string expected = patternBytes(size);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(expected.data(), 1, size, f), size);
    std::fclose(f);
    // Starting from a non-empty string shows that ReadFileBytes replaces the contents rather than
    // appending to them.
    std::string bytes = "left over";
    ASSERT_TRUE(zezo::ReadFileBytes(path, bytes)) << size;
    EXPECT_EQ(bytes.size(), size);
    EXPECT_TRUE(bytes == expected) << size;
  }
  std::remove(path.c_str());
  std::string bytes;
  EXPECT_FALSE(zezo::ReadFileBytes(path, bytes));
  EXPECT_FALSE(zezo::ReadFileBytes(testing::TempDir(), bytes));  // a folder cannot be read
}

TEST(ReadFileBytes, ShortReadsAreNotTheEnd) {
  // A pipe hands the bytes over in the pieces they were written in.
  const std::string path = testing::TempDir() + "zezo_read_file_fifo";
  std::remove(path.c_str());
  // mkfifo fails if the path already exists, hence the remove of anything left by an earlier run.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  const std::string expected = patternBytes(30000);
  std::thread writer([&] {
    // Opening a FIFO for writing blocks until a reader opens it, so this open pairs with the one
    // inside ReadFileBytes.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    // Each 1000-byte piece is flushed and followed by a pause, so the reader gets short reads long
    // before the close brings end of file.
    for (size_t at = 0; at < expected.size(); at += 1000) {
      std::fwrite(expected.data() + at, 1, std::min<size_t>(1000, expected.size() - at), f);
      std::fflush(f);
      ::usleep(200);
    }
    std::fclose(f);
  });
  std::string bytes;
  const bool read = zezo::ReadFileBytes(path, bytes);
  // The thread is joined before any ASSERT can return, since destroying a joinable std::thread
  // ends the program.
  writer.join();
  std::remove(path.c_str());
  ASSERT_TRUE(read);
  EXPECT_EQ(bytes.size(), expected.size());
  EXPECT_TRUE(bytes == expected);
}

// With gateway set, every argument list gives Cgi, since under a server the words come from the
// request. Without it, no words is Cgi, an option with its file gives Run or Check, and one plain
// word is a Page. A missing file, an unknown or single-dash option, or two plain words give Usage.
TEST(CommandLine, RequestWordsAreNeverCommands) {
  using M = zezo::CommandLine::Mode;
  struct Case {
    std::vector<std::string> args;
    bool gateway;
    M mode;
  } cases[] = {
      {{}, false, M::Cgi},
      {{"--run", "x.vbs"}, true, M::Cgi},  // a query string "--run+x.vbs" under a server
      {{"--version"}, true, M::Cgi},
      {{"--run", "x.vbs"}, false, M::Run},
      {{"--check", "p.qjs"}, false, M::Check},
      {{"--version"}, false, M::Version},
      {{"--help"}, false, M::Help},
      {{"page.qjs"}, false, M::Page},
      {{"--run"}, false, M::Usage},
      {{"--bogus"}, false, M::Usage},
      {{"-run", "x"}, false, M::Usage},
      {{"a", "b"}, false, M::Usage},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::ParseCommandLine(c.args, c.gateway).mode, c.mode);
  EXPECT_EQ(zezo::ParseCommandLine({"--run", "x.vbs"}, false).file, "x.vbs");
}

}  // namespace

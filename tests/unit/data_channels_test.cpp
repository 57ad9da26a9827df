// File channels: the channel table, channel 1 redirection, mode words, line
// ends, the code page, and the members that read or rewrite one line.
#include <sys/stat.h>

#include <filesystem>

#include "data/channel_table.h"
#include "data_test_util.h"
#include "interpreter/process.h"

namespace {

using namespace data_test;

class Channels : public TempFolderTest {
 protected:
  void TearDown() override {
    // Every channel from kFirst to kLast is closed and pageFileOpen is cleared. Without this,
    // files or the page flag set by one test would change fFree and isOpen results in the next.
    for (int n = zezo::ChannelTable::kFirst; n <= zezo::ChannelTable::kLast; ++n) zezo::channels().close(n);
    zezo::process().pageFileOpen = false;
    TempFolderTest::TearDown();
  }
};

TEST_F(Channels, ScriptChannelOneIs127AndThePageKeepsOne) {
  // With the page marked open, channel 1 is taken, so fFree returns 2.
  zezo::process().pageFileOpen = true;
  EXPECT_EQ(file.call(u"fFree").asInteger(), 2);
  // Script channel 1 opens table entry 127 and leaves entry 1 alone. fFree still answers 2.
  file.call(u"fOpen", {at("f.txt"), s("OUTPUT"), n(1)});
  EXPECT_TRUE(zezo::channels().isOpen(127));
  EXPECT_EQ(file.call(u"fFree").asInteger(), 2);
  file.call(u"fPrint", {n(1), s("x")});
  // Channel 127 writes to the same file as script channel 1, so f.txt receives "x" and then "y".
  file.call(u"fPrint", {n(127), s("y")});  // the same channel
  file.call(u"fClose", {n(1)});
  EXPECT_FALSE(zezo::channels().isOpen(127));
  EXPECT_TRUE(zezo::channels().isOpen(1));  // the page's channel is untouched
  EXPECT_EQ(readFile(path("f.txt")), "x\r\ny\r\n");
}

TEST_F(Channels, ModeWords) {
  writeFile(path("in.txt"), "old\r\n");
  struct Case {
    const char* word;
    const char* target;
    int32_t printError;     // of fPrint on the channel afterwards
    // nullptr means the target must not exist after the case.
    const char* content;    // of the target afterwards
  } cases[] = {
      {"output", "new.txt", 0, "p\r\n"},
      {"Output", "in.txt", 0, "p\r\n"},     // truncates
      {"APPEND", "in.txt", 0, "old\r\np\r\n"},
      {"append", "fresh.txt", 0, "p\r\n"},  // created
      {"input", "in.txt", 54, "old\r\n"},   // not for writing
      {"write", "in.txt", 52, "old\r\n"},   // opens nothing
      {"", "in.txt", 52, "old\r\n"},
      {"input", "missing.txt", 52, nullptr},
      {"output", "no/such/folder.txt", 52, nullptr},
  };
  for (const Case& c : cases) {
    // in.txt is restored and the other targets removed, so each case starts from the same files.
    writeFile(path("in.txt"), "old\r\n");
    std::filesystem::remove(path("new.txt"));
    std::filesystem::remove(path("fresh.txt"));
    file.call(u"fOpen", {at(c.target), s(c.word), n(5)});
    // A word that opens nothing, a file that cannot be read, and a folder that does not exist all
    // show up here as error 52. An input-only channel gives 54.
    EXPECT_EQ(file.error(u"fPrint", {n(5), s("p")}), c.printError) << c.word << " " << c.target;
    file.call(u"fClose", {n(5)});
    if (c.content) EXPECT_EQ(readFile(path(c.target)), c.content) << c.word << " " << c.target;
    else EXPECT_FALSE(exists(path(c.target))) << c.target;
  }
}

TEST_F(Channels, ReopeningAChannelClosesTheOldFileFirst) {
  // Opening channel 7 again closes a.txt first. Its text is therefore complete on disk before
  // b.txt is opened.
  file.call(u"fOpen", {at("a.txt"), s("output"), n(7)});
  file.call(u"fPrint", {n(7), s("first")});
  file.call(u"fOpen", {at("b.txt"), s("output"), n(7)});
  EXPECT_EQ(readFile(path("a.txt")), "first\r\n");
  file.call(u"fPrint", {n(7), s("second")});
  file.call(u"fClose", {n(7)});
  EXPECT_EQ(readFile(path("b.txt")), "second\r\n");
}

TEST_F(Channels, PrintWritesTheTextFormOfAnyValue) {
  file.call(u"fOpen", {at("v.txt"), s("output"), n(3)});
  for (Value v : {Value(), Value::null(), Value::dbl(1.5), Value::boolean(true), Value::long_(-7), s("t")})
    file.call(u"fPrint", {n(3), v});
  file.call(u"fClose", {n(3)});
  // Each value is written in its text form with CR LF after it: Empty as an empty line, Null as
  // "Null", True as "True".
  EXPECT_EQ(readFile(path("v.txt")), "\r\nNull\r\n1.5\r\nTrue\r\n-7\r\nt\r\n");
}

TEST_F(Channels, LinesEndAtCrLfALoneCrOrALoneLfAndPassThroughTheCodePage) {
  // 0xE1 is a-acute and 0xF5 o-double-acute in Windows-1250.
  writeFile(path("in.txt"), "\xE1\xF5\rb\nc\r\n\r\nd\n\re\n\nlast");
  // Lines end at CR LF, at a lone CR or at a lone LF. LF then CR counts as two ends, which is why
  // "d" is followed by an empty line.
  file.call(u"fOpen", {at("in.txt"), s("input"), n(2)});
  for (std::u16string_view line : {u"\u00E1\u0151", u"b", u"c", u"", u"d", u"", u"e", u""})
    EXPECT_EQ(file.call(u"fLine", {n(2)}).str(), line);
  EXPECT_EQ(file.text(u"fLine", {n(2)}), "last");
  // Reading past the last line gives the same result as reading a channel that is not open.
  EXPECT_EQ(file.text(u"fLine", {n(2)}), "<empty>");  // nothing left to read
  EXPECT_EQ(file.text(u"fLine", {n(9)}), "<empty>");  // not open

  file.call(u"fOpen", {at("out.txt"), s("output"), n(2)});
  file.call(u"fPrint", {n(2), Value::string(u"\u00E1\u0151")});
  file.call(u"fClose", {n(2)});
  // Writing goes back through the same code page, so U+00E1 U+0151 becomes the bytes E1 F5.
  EXPECT_EQ(readFile(path("out.txt")), "\xE1\xF5\r\n");
}

TEST_F(Channels, LineEndsAcrossTheReadBuffer) {
  // The line end begins on the last byte of the first 64 KiB read.
  struct Case {
    const char* lineEnd;
    std::vector<std::u16string> after;  // the lines after the long one
  } cases[] = {
      {"\r\n", {u"y"}},      // one line end, its LF in the next read
      {"\n\r", {u"", u"y"}},  // two line ends
      {"\r", {u"y"}},
      {"\n", {u"y"}},
      {"\r\r\n", {u"", u"y"}},
  };
  // The line has 65,535 x's, so the first byte of the line end is byte 65,536, the last one of the
  // first read.
  const std::string longLine(65535, 'x');
  for (const Case& c : cases) {
    writeFile(path("edge.txt"), longLine + c.lineEnd + "y");
    file.call(u"fOpen", {at("edge.txt"), s("input"), n(2)});
    EXPECT_EQ(file.call(u"fLine", {n(2)}).str().size(), longLine.size()) << c.lineEnd;
    for (const std::u16string& line : c.after) EXPECT_EQ(file.call(u"fLine", {n(2)}).str(), line) << c.lineEnd;
    EXPECT_EQ(file.text(u"fLine", {n(2)}), "<empty>") << c.lineEnd;
    file.call(u"fClose", {n(2)});
    // FileLines must count the same lines, 1 + after.size(), for the same file.
    EXPECT_EQ(file.text(u"FileLines", {at("edge.txt")}), std::to_string(1 + c.after.size())) << c.lineEnd;
  }
}

TEST_F(Channels, InputAllReadsToTheEndOnce) {
  writeFile(path("in.txt"), "a\r\nb\rc\nd");
  file.call(u"fOpen", {at("in.txt"), s("input"), n(4)});
  // Every line end becomes CR LF, and one is added after the last line "d".
  EXPECT_EQ(file.text(u"fInputAll", {n(4)}), "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(file.text(u"fInputAll", {n(4)}), "<empty>");
  // Reading to the end does not close the channel.
  EXPECT_TRUE(zezo::channels().isOpen(4));
  EXPECT_EQ(file.text(u"fInputAll", {n(6)}), "<empty>");  // not open
}

TEST_F(Channels, CloseTakesAnyValue) {
  struct Case {
    Value arg;
    bool closes;
  } cases[] = {
      {n(8), true}, {s("8"), true}, {Value::dbl(8.9), true}, {s(""), false}, {n(0), false},
      {Value(), false}, {s("eight"), false}, {Value::null(), false},
  };
  for (const Case& c : cases) {
    file.call(u"fOpen", {at("c.txt"), s("output"), n(8)});
    EXPECT_EQ(file.error(u"fClose", {c.arg}), 0);
    EXPECT_EQ(zezo::channels().isOpen(8), !c.closes) << c.closes;
    zezo::channels().close(8);
  }
  EXPECT_EQ(file.error(u"fClose", {}), 0);  // the argument may be left out
}

TEST_F(Channels, FreeFailsWhenEveryChannelIsTaken) {
  writeFile(path("in.txt"), "");
  // Channels 1 to kLastFree are opened directly through the table, so no free channel is left for
  // the members.
  for (int i = 1; i <= zezo::ChannelTable::kLastFree; ++i) zezo::channels().open(i, path("in.txt"), zezo::ChannelMode::Input);
  EXPECT_EQ(file.error(u"fFree"), 67);
  // fLineInput swallows the lack of a free channel, while fAppend raises 67.
  EXPECT_EQ(file.error(u"fLineInput", {at("in.txt"), n(1)}), 0);  // swallowed
  EXPECT_EQ(file.error(u"fAppend", {at("in.txt"), s("x")}), 67);  // raised
  zezo::channels().close(255);
  // Closing 255 makes it the only free channel, so fFree returns it.
  EXPECT_EQ(file.call(u"fFree").asInteger(), 255);
}

TEST_F(Channels, LineInputCountsRowsFromOne) {
  struct Case {
    int16_t row;
    const char* line;
  } cases[] = {{-3, "a"}, {0, "a"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "<empty>"}};
  // the same rows whatever ends the lines
  for (const char* content : {"a\r\nb\r\nc\r\n", "a\nb\nc\n", "a\rb\nc"}) {
    writeFile(path("abc.txt"), content);
    for (const Case& c : cases)
      EXPECT_EQ(file.text(u"fLineInput", {at("abc.txt"), n(c.row)}), c.line) << c.row << " in " << content;
  }
  EXPECT_EQ(file.text(u"fLineInput", {at("missing.txt"), n(1)}), "<empty>");
  EXPECT_FALSE(exists(path("missing.txt")));
  // fFree returning 1 shows that each fLineInput above released the channel it used.
  EXPECT_EQ(file.call(u"fFree").asInteger(), 1);  // no channel left open
}

TEST_F(Channels, FileLines) {
  struct Case {
    const char* content;
    const char* lines;
  } cases[] = {{"", "0"}, {"a", "1"}, {"a\r\nb", "2"}, {"a\r\n", "1"}, {"a\rb\r\n\r\n", "3"},
                 {"a\nb\n", "2"}, {"a\n\rb", "3"}, {"\n", "1"}, {"\n\n", "2"}};
  for (const Case& c : cases) {
    writeFile(path("f.txt"), c.content);
    EXPECT_EQ(file.text(u"FileLines", {at("f.txt")}), c.lines) << c.content;
  }
  EXPECT_EQ(file.text(u"FileLines", {at("missing.txt")}), "0");
  // A folder counts as no lines, the same as a missing file.
  EXPECT_EQ(file.text(u"FileLines", {s(dir)}), "0");  // a folder
}

TEST_F(Channels, AppendAddsALineAndRaisesOnFailure) {
  EXPECT_EQ(file.error(u"fAppend", {at("log.txt"), s("one")}), 0);
  EXPECT_EQ(file.error(u"fAppend", {at("log.txt"), s("two")}), 0);
  EXPECT_EQ(readFile(path("log.txt")), "one\r\ntwo\r\n");
  // After the failure, fFree returning 1 shows that no channel was left open.
  EXPECT_EQ(file.error(u"fAppend", {at("none/log.txt"), s("x")}), 76);  // path not found
  EXPECT_EQ(file.call(u"fFree").asInteger(), 1);
}

TEST_F(Channels, ScriptPathsUseBackslashes) {
  std::string windowsStyle = path("sub\\w.txt");
  std::filesystem::create_directory(path("sub"));
  // A backslash in a script path works as a folder separator.
  EXPECT_EQ(file.error(u"fAppend", {s(windowsStyle), s("w")}), 0);
  EXPECT_EQ(readFile(path("sub/w.txt")), "w\r\n");
}

TEST_F(Channels, LineOutputReplacesOneLine) {
  struct Case {
    const char* before;
    int16_t row;
    const char* after;
  } cases[] = {
      {"a\r\nb\r\nc\r\n", 2, "a\r\nX\r\nc\r\n"},
      {"a\r\nb\r\nc\r\n", 9, "a\r\nb\r\nc\r\n"},
      {"a\r\nb\r\nc\r\n", 0, "a\r\nb\r\nc\r\n"},
      {"a\rb\r\nc", 3, "a\r\nb\r\nX\r\n"},   // line ends become CR LF
      {"a\rb", 7, "a\r\nb\r\n"},
      {"a\nb\nc\n", 2, "a\r\nX\r\nc\r\n"},
      {"a\n\nc", 9, "a\r\n\r\nc\r\n"},
      {"", 1, ""},                              // an empty file stays empty
  };
  for (const Case& c : cases) {
    writeFile(path("f.txt"), c.before);
    ::chmod(path("f.txt").c_str(), 0640);
    // The mode was set to 0640 first, so the check after the rewrite shows that the permissions
    // were kept and not reset to a default.
    EXPECT_EQ(file.error(u"fLineOutput", {at("f.txt"), s("X"), n(c.row)}), 0);
    EXPECT_EQ(readFile(path("f.txt")), c.after) << c.before << " row " << c.row;
    struct stat info;
    ::stat(path("f.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the file keeps its permissions
  }
  // Only f.txt remains, so no temporary file from the rewrite was left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary file left
}

TEST_F(Channels, LineOutputFailuresLeaveTheFileAsItWas) {
  std::string big;
  for (int i = 1; i <= 32001; ++i) big += std::to_string(i) + "\r\n";
  writeFile(path("big.txt"), big);
  // A file of 32,001 lines is refused with error 9 and stays byte for byte as it was.
  EXPECT_EQ(file.error(u"fLineOutput", {at("big.txt"), s("X"), n(1)}), 9);
  EXPECT_EQ(readFile(path("big.txt")), big);

  // rfind finds the start of the last line, so erasing from there drops "32001\r\n" and leaves
  // exactly 32,000 lines.
  big.erase(big.rfind("32001"));  // exactly 32000 lines is allowed
  writeFile(path("big.txt"), big);
  EXPECT_EQ(file.error(u"fLineOutput", {at("big.txt"), s("X"), n(32000)}), 0);
  EXPECT_EQ(file.text(u"fLineInput", {at("big.txt"), n(32000)}), "X");

  // A missing file gives 53 and is not created.
  EXPECT_EQ(file.error(u"fLineOutput", {at("missing.txt"), s("X"), n(1)}), 53);
  EXPECT_FALSE(exists(path("missing.txt")));

  writeFile(path("ro.txt"), "a\r\n");
  ::chmod(path("ro.txt").c_str(), 0444);
  if (::access(path("ro.txt").c_str(), W_OK) != 0) {  // root may write anyway
    // A read-only file gives 70 and keeps its content.
    EXPECT_EQ(file.error(u"fLineOutput", {at("ro.txt"), s("X"), n(1)}), 70);
    EXPECT_EQ(readFile(path("ro.txt")), "a\r\n");
  }
  // Only big.txt and ro.txt are left: no temporary files, and missing.txt was never created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

TEST_F(Channels, LineOutputClosesAScriptChannel20AndFollowsLinks) {
  writeFile(path("real.txt"), "a\r\nb\r\n");
  std::filesystem::create_symlink("real.txt", path("link.txt"));
  file.call(u"fOpen", {at("other.txt"), s("output"), n(20)});
  // fLineOutput closes script channel 20, even though that channel was writing to a different
  // file.
  file.call(u"fLineOutput", {at("link.txt"), s("B"), n(2)});
  EXPECT_FALSE(zezo::channels().isOpen(20));
  // The link stays a link, and the new line lands in the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.txt")));
  EXPECT_EQ(readFile(path("real.txt")), "a\r\nB\r\n");
}

TEST_F(Channels, OtherMembersSeeWhatAnOpenChannelWrote) {
  file.call(u"fOpen", {at("w.txt"), s("output"), n(3)});
  file.call(u"fPrint", {n(3), s("one")});
  EXPECT_EQ(file.text(u"fLineInput", {at("w.txt"), n(1)}), "one");
  // "one" and CR LF make 5 bytes. Both readers see the text as soon as fPrint returns, while the
  // channel is still open.
  EXPECT_EQ(file.text(u"FileSize", {at("w.txt"), s("Bytes")}), "5 Bytes");
}

}  // namespace

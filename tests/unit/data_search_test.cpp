// File search: the tree walk (order, letter case, folder marks, link
// cycles) and the passage search inside one file.
#include <filesystem>

#include "data_test_util.h"

namespace {

using namespace data_test;

// Builds a small tree with names in mixed case and an empty folder whose name contains txt, then
// keeps its full path in root.
class Search : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    writeFile(path("tree/a.txt"), "");
    writeFile(path("tree/sub/b.TXT"), "");
    writeFile(path("tree/sub/c.doc"), "");
    writeFile(path("tree/Z.Txt"), "");
    std::filesystem::create_directories(path("tree/sub/txt folder"));
    root = path("tree");
  }
  // Unlike FileList, these hits have the separator only between them, never after the last.
  std::string items(std::string_view folder, std::string_view text) {
    return file.text(u"fSeaItems", {s(folder), s(text), s("|")});
  }
  std::string root;
};

// Hits come depth-first, a folder before its contents and siblings sorted ignoring case (a, sub,
// Z). Text with a wildcard must match the whole name, while plain text need only occur in it. A
// lone slash or backslash picks folders, each ending in /. A trailing / on the start folder gives
// the same paths.
TEST_F(Search, DepthFirstPreOrderIgnoringCase) {
  struct Case {
    const char* text;
    std::string hits;
  } cases[] = {
      {"*.txt", "/a.txt|/sub/b.TXT|/Z.Txt"},
      {".TXT", "/a.txt|/sub/b.TXT|/Z.Txt"},
      {"txt", "/a.txt|/sub/b.TXT|/sub/txt folder/|/Z.Txt"},
      {"\\", "/sub/|/sub/txt folder/"},  // every folder, with its mark
      {"/", "/sub/|/sub/txt folder/"},
      {"", "/a.txt|/sub/|/sub/b.TXT|/sub/c.doc|/sub/txt folder/|/Z.Txt"},
      {"*", "/a.txt|/sub/|/sub/b.TXT|/sub/c.doc|/sub/txt folder/|/Z.Txt"},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    std::string want;
    // Prefixes root to each expected hit and joins them with | between.
    for (size_t at = 0; at < c.hits.size();) {
      size_t bar = c.hits.find('|', at);
      if (bar == std::string::npos) bar = c.hits.size();
      want += (want.empty() ? "" : "|") + root + c.hits.substr(at, bar - at);
      at = bar + 1;
    }
    EXPECT_EQ(items(root, c.text), want) << c.text;
    EXPECT_EQ(items(root + "/", c.text), want) << c.text;
  }
  EXPECT_EQ(file.text(u"fSea", {s(root), s("*.txt")}), "3");
  EXPECT_EQ(file.text(u"fSea", {at("missing"), s("")}), "0");
  EXPECT_EQ(items(path("missing"), ""), "");
}

TEST_F(Search, LinkCyclesEnd) {
  // up leads back to tree and self to tree itself, so following either one would find b.TXT again.
  std::filesystem::create_directory_symlink("..", path("tree/sub/up"));
  std::filesystem::create_directory_symlink(".", path("tree/self"));
  // Each link is a folder hit; the walk does not go round through them.
  EXPECT_EQ(items(root, "b.txt"), root + "/sub/b.TXT");
  EXPECT_EQ(items(root, "\\"), root + "/self/|" + root + "/sub/|" + root + "/sub/txt folder/|" + root + "/sub/up/");
}

// The passage starts at the match, keeps the file's own case and stops at the end of the file; no
// match gives False. A negative length fails only once a match is found, and a missing file is not
// created.
TEST_F(Search, PassageInAFile) {
  writeFile(path("f.txt"), "xxHello world");
  struct Case {
    const char* text;
    int16_t length;
    const char* passage;
  } cases[] = {
      {"hello", 5, "Hello"}, {"HELLO", 100, "Hello world"}, {"zzz", 5, "False"},
      {"world", 0, ""},      {"", 4, "xxHe"},          {"zzz", -1, "False"},
  };
  for (const Case& c : cases) EXPECT_EQ(file.text(u"fInSearch", {at("f.txt"), s(c.text), n(c.length)}), c.passage) << c.text;
  EXPECT_EQ(file.text(u"fInSearch", {at("f.txt"), s("hello"), n(-1)}), "Invalid procedure call or argument");
  EXPECT_EQ(file.text(u"fInSearch", {at("missing.txt"), s("a"), n(5)}), "File not found");
  EXPECT_FALSE(exists(path("missing.txt")));
  writeFile(path("empty.txt"), "");
  EXPECT_EQ(file.text(u"fInSearch", {at("empty.txt"), s(""), n(5)}), "False");
  EXPECT_EQ(file.text(u"fInSearch", {s(root), s("a"), n(5)}), "Path is a folder, not a file");
}

}  // namespace

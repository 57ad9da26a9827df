// File-system members: size forms, listings and their order, attributes,
// dates, the single actions and their failure texts, started programs.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "data/file_size_text.h"
#include "data/name_pattern.h"
#include "data_test_util.h"

namespace {

using namespace data_test;
using zezo::SizeForm;

// Worked numbers: 1536 / 1024 = 1.5 gives 1.5 KB, and 1048575 / 1024 = 1023.999 stays in KB until
// a full 1048576 makes 1 MB. Auto stops at MB, so 3 × 1073741824 bytes shows as 3072 MB. Only
// exactly 1 takes the singular Byte.
TEST(FileSizeText, FormsAndHalfEvenRounding) {
  struct Case {
    int64_t bytes;
    SizeForm form;
    const char* text;
  } cases[] = {
      {0, SizeForm::Bytes, "0 Bytes"},          {1, SizeForm::Bytes, "1 Byte"},
      {2, SizeForm::Bytes, "2 Bytes"},          {1023, SizeForm::Auto, "1023 Bytes"},
      {1024, SizeForm::Auto, "1 KB"},           {1536, SizeForm::Auto, "1.5 KB"},
      {1048575, SizeForm::Auto, "1023.999 KB"}, {1048576, SizeForm::Auto, "1 MB"},
      {1088, SizeForm::Kilobytes, "1.062 KB"},  // 1.0625: half to even
      {1216, SizeForm::Kilobytes, "1.188 KB"},  // 1.1875: half to even, upwards
      {0, SizeForm::Kilobytes, "0 KB"},         {1, SizeForm::Kilobytes, "0.001 KB"},
      {10486, SizeForm::Megabytes, "0.01 MB"},  {5242, SizeForm::Megabytes, "0 MB"},
      {1024, SizeForm::Bytes, "1024 Bytes"},    {3221225472, SizeForm::Auto, "3072 MB"},
  };
  for (const Case& c : cases) EXPECT_EQ(narrow(zezo::fileSizeText(c.bytes, c.form)), c.text) << c.bytes;
}

// Matching ignores case and must cover the whole name, so a.txt.bak misses *.txt. The pattern text
// is split at ';' with the blanks around each pattern dropped, and one match is enough. A '?'
// takes exactly one character, and a trailing .* also accepts a name without a dot.
TEST(NamePattern, WildcardsIgnoreCase) {
  struct Case {
    const char16_t* name;
    const char16_t* patterns;
    bool matches;
  } cases[] = {
      {u"a.txt", u"*.txt", true},     {u"A.TXT", u"*.txt", true},  {u"a.txt.bak", u"*.txt", false},
      {u"readme", u"*.*", true},      {u"a.b.c", u"*.*", true},    {u"ab.txt", u"a?.txt", true},
      {u"a.txt", u"a?.txt", false},   {u"x.doc", u"*.txt;*.doc", true}, {u"x.doc", u"*.txt; *.DOC ", true},
      {u"x.gif", u"*.txt;*.doc", false}, {u"readme", u"readme.*", true}, {u"readme.md", u"readme.*", true},
      {u"abc", u"", false},           {u"", u"*", true},           {u"aXbXc", u"a*b*c", true},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::matchesAnyPattern(c.name, c.patterns), c.matches) << narrow(c.name) << " ~ " << narrow(c.patterns);
}

// TempFolderTest supplies the folder that dir holds and that path() builds names in.
class FileSystem : public TempFolderTest {};

// The mode word picks the size form, so 1536 bytes in MB is about 0.0015 and shows as 0. A missing
// path and a folder both give -1 rather than an error text.
TEST_F(FileSystem, FileSizeOfFiles) {
  writeFile(path("one"), "x");
  writeFile(path("k"), std::string(1536, 'k'));
  EXPECT_EQ(file.text(u"FileSize", {at("one"), s("Bytes")}), "1 Byte");
  EXPECT_EQ(file.text(u"FileSize", {at("k"), s("Auto")}), "1.5 KB");
  EXPECT_EQ(file.text(u"FileSize", {at("k"), s("MB")}), "0 MB");
  EXPECT_EQ(file.text(u"FileSize", {at("k"), s("kb")}), "");  // mode words are exact
  EXPECT_EQ(file.text(u"FileSize", {at("missing"), s("KB")}), "-1");
  EXPECT_EQ(file.text(u"FileSize", {s(dir), s("Bytes")}), "-1");
}

// FileList keeps the matching names sorted ignoring case (a, b, C) and ends each one, the last
// too, with the separator. Dot names, folders and links to folders are left out even when they
// match, but a link to a file counts. So Files finds 5: a, b, C, d and link.
TEST_F(FileSystem, FileListAndFilesInNameOrder) {
  for (const char* name : {"b.txt", "a.txt", "C.TXT", "d.doc", ".hidden.txt"}) writeFile(path(name), "");
  std::filesystem::create_directory(path("folder.txt"));
  std::filesystem::create_symlink("a.txt", path("link.txt"));
  std::filesystem::create_symlink("folder.txt", path("dirlink.txt"));
  EXPECT_EQ(file.text(u"FileList", {s(dir), s("*.txt"), s(";")}), "a.txt;b.txt;C.TXT;link.txt;");
  EXPECT_EQ(file.text(u"FileList", {s(dir), s(""), s("|")}), "a.txt|b.txt|C.TXT|d.doc|link.txt|");
  EXPECT_EQ(file.text(u"Files", {s(dir), s("")}), "5");
  EXPECT_EQ(file.text(u"Files", {s(dir), s("*.doc;*.TXT")}), "5");
  EXPECT_EQ(file.text(u"Files", {s(dir), s("z*")}), "0");
  EXPECT_EQ(file.text(u"FileList", {s(dir), s("z*"), s(";")}), "");
  EXPECT_EQ(file.text(u"Files", {at("missing"), s("")}), "0");
  EXPECT_EQ(file.text(u"FileList", {at("missing"), s(""), s(";")}), "");
}

// Only direct subfolders are listed, sorted ignoring case. A link to a folder is included, but dot
// folders and files are not. Each path loses as many leading characters as the folder text has, so
// data leaves /sub while data/ leaves sub.
TEST_F(FileSystem, DirListCutsAsManyCharactersAsTheFolderTextHas) {
  for (const char* name : {"data/y", "data/X", "data/.hidden", "data/sub/deeper"}) std::filesystem::create_directories(path(name));
  writeFile(path("data/file"), "");
  std::filesystem::create_symlink("y", path("data/z"));
  EXPECT_EQ(file.text(u"DirList", {at("data"), s("|")}), "/sub|/X|/y|/z|");
  EXPECT_EQ(file.text(u"DirList", {at("data/"), s("|")}), "sub|X|y|z|");
  EXPECT_EQ(file.text(u"DirList", {at("missing"), s("|")}), "");
  EXPECT_EQ(file.text(u"Dirs", {at("data")}), "4");
  EXPECT_EQ(file.text(u"Dirs", {at("missing")}), "0");
  EXPECT_EQ(file.text(u"DirList", {s("/"), s("|")}).find("/"), std::string::npos);  // the root gives bare names
}

// A file with no write bits counts as read-only, a leading dot as hidden, and a link as Alias
// without following it. One flag gives its word, while two at once give a number.
TEST_F(FileSystem, AttributesAsLinuxShowsThem) {
  writeFile(path("plain"), "");
  writeFile(path("ro"), "");
  ::chmod(path("ro").c_str(), 0444);
  writeFile(path(".dot"), "");
  writeFile(path(".dotro"), "");
  ::chmod(path(".dotro").c_str(), 0444);
  std::filesystem::create_directory(path("folder"));
  std::filesystem::create_directory(path("rofolder"));
  ::chmod(path("rofolder").c_str(), 0555);
  std::filesystem::create_symlink("plain", path("link"));
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {{"plain", "Normal"}, {"ro", "ReadOnly"}, {".dot", "Hidden"}, {".dotro", "3"}, {"folder", "Directory"},
               {"folder/", "Directory"}, {"rofolder", "17"}, {"link", "Alias"}, {"missing", "Unknown"}};
  for (const Case& c : cases) EXPECT_EQ(file.text(u"FileAttrib", {at(c.name)}), c.text) << c.name;
  ::chmod(path("rofolder").c_str(), 0755);
}

TEST_F(FileSystem, FileDateInTheGeneralForm) {
  writeFile(path("f"), "");
  std::tm when{};
  when.tm_year = 2024 - 1900;
  // tm_mon counts from 0, so 2 is March, printed as the leading 3.
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 14;
  when.tm_min = 7;
  when.tm_sec = 9;
  // With -1, mktime decides on summer time itself, so t is local 14:07:09 either way.
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);
  // utimensat takes the access time first and the modification time second; setting both means the
  // check holds whichever one FileDate reads.
  struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path("f").c_str(), times, 0), 0);
  EXPECT_EQ(file.text(u"FileDate", {at("f")}), "3/5/2024 2:07:09 PM");
  EXPECT_EQ(file.text(u"FileDate", {at("missing")}), "");
}

TEST_F(FileSystem, IsFile) {
  writeFile(path("f"), "x");
  EXPECT_EQ(file.text(u"IsFile", {at("f")}), "True");
  EXPECT_EQ(file.text(u"IsFile", {s(dir)}), "False");
  EXPECT_EQ(file.text(u"IsFile", {at("missing")}), "False");
  // This proves that asking IsFile about a missing path does not create it.
  EXPECT_FALSE(exists(path("missing")));
  file.call(u"fOpen", {at("f"), s("input"), n(100)});
  EXPECT_EQ(file.text(u"IsFile", {at("f")}), "False");  // channel 100 was taken, and is closed now
  EXPECT_EQ(file.text(u"IsFile", {at("f")}), "True");
}

// Bytes are copied exactly, NUL and 0xff included, and the longer old target is cut to the new
// length. A self-copy is refused and leaves the file whole, and a failed copy creates no target.
TEST_F(FileSystem, CopyReplacesTheTargetButNeverWithItself) {
  writeFile(path("src"), std::string("a\0b\xff", 4));
  writeFile(path("dst"), "a much longer old content");
  EXPECT_EQ(file.text(u"Copy", {at("src"), at("dst")}), "");
  EXPECT_EQ(readFile(path("dst")), std::string("a\0b\xff", 4));
  EXPECT_EQ(file.text(u"Copy", {at("missing"), at("new")}), "File not found");
  EXPECT_FALSE(exists(path("new")));
  EXPECT_EQ(file.text(u"Copy", {at("src"), at("src")}), "Source and target are the same file");
  EXPECT_EQ(readFile(path("src")), std::string("a\0b\xff", 4));
  EXPECT_EQ(file.text(u"Copy", {at("src"), at("none/dst")}), "Path not found");
  EXPECT_EQ(file.text(u"Copy", {s(dir), at("d2")}), "Path is a folder, not a file");
}

// A plain name deletes one file, while a wildcard deletes every matching file ignoring case, so
// b.TMP goes. Once nothing is left to match, the text is File not found.
TEST_F(FileSystem, KillFileWithAndWithoutWildcards) {
  for (const char* name : {"a.tmp", "b.TMP", "c.txt", ".d.tmp"}) writeFile(path(name), "");
  std::filesystem::create_directory(path("e.tmp"));
  EXPECT_EQ(file.text(u"KillFile", {at("c.txt")}), "");
  EXPECT_FALSE(exists(path("c.txt")));
  EXPECT_EQ(file.text(u"KillFile", {at("c.txt")}), "File not found");
  EXPECT_EQ(file.text(u"KillFile", {at("*.tmp")}), "");
  EXPECT_FALSE(exists(path("a.tmp")));
  EXPECT_FALSE(exists(path("b.TMP")));
  EXPECT_TRUE(exists(path(".d.tmp")));  // hidden
  EXPECT_TRUE(exists(path("e.tmp")));   // a folder
  EXPECT_EQ(file.text(u"KillFile", {at("*.tmp")}), "File not found");
  EXPECT_EQ(file.text(u"KillFile", {at("none/*.tmp")}), "Path not found");
}

// MakeDIR makes one level only, so a/b fails while a does not exist. KillDir takes only an empty
// folder: once Rename moves new/f out to g, new is empty and can go.
TEST_F(FileSystem, FolderActionsAndRename) {
  EXPECT_EQ(file.text(u"MakeDIR", {at("new")}), "");
  EXPECT_EQ(file.text(u"MakeDIR", {at("new")}), "File already exists");
  EXPECT_EQ(file.text(u"MakeDIR", {at("a/b")}), "Path not found");
  writeFile(path("new/f"), "1");
  EXPECT_EQ(file.text(u"KillDir", {at("new")}), "Folder is not empty");
  EXPECT_EQ(file.text(u"Rename", {at("new/f"), at("g")}), "");
  EXPECT_EQ(readFile(path("g")), "1");
  EXPECT_EQ(file.text(u"KillDir", {at("new")}), "");
  EXPECT_FALSE(exists(path("new")));
  EXPECT_EQ(file.text(u"KillDir", {at("new")}), "Path not found");
  writeFile(path("h"), "2");
  EXPECT_EQ(file.text(u"Rename", {at("g"), at("h")}), "File already exists");  // never replaces
  EXPECT_EQ(readFile(path("g")), "1");
  EXPECT_EQ(readFile(path("h")), "2");
  EXPECT_EQ(file.text(u"Rename", {at("missing"), at("x")}), "File not found");
}

// Waits for a file that a started program creates (it runs on its own).
bool appears(const std::string& path) {
  // Polls 500 times at 10 ms, about five seconds, then checks once more so that a file made during
  // the last sleep still counts.
  for (int i = 0; i < 500 && !exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return exists(path);
}

// Run returns the process id as digits without waiting, so the test polls for the output file. An
// unknown program, a missing path or an empty command gives empty text.
TEST_F(FileSystem, RunAndShellStartProgramsWithoutWaiting) {
  std::string pid = file.text(u"Run", {s("echo started > " + path("run.out"))});
  ASSERT_FALSE(pid.empty());
  EXPECT_EQ(pid.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_TRUE(appears(path("run.out")));
  EXPECT_NE(file.text(u"fShell", {s("touch"), s(path("shell.out"))}), "");
  EXPECT_TRUE(appears(path("shell.out")));
  EXPECT_EQ(file.text(u"Run", {s("no-such-program-zezo " + path("x"))}), "");
  EXPECT_EQ(file.text(u"Run", {s(path("missing/prog"))}), "");
  EXPECT_EQ(file.text(u"Run", {s("")}), "");
  EXPECT_EQ(file.text(u"fShell", {s("no-such-program-zezo"), s("")}), "");
}

}  // namespace

// Multipart upload: the parser on its own (fields, file parts, browser file
// names, malformed bodies) and the Upload member on a request whose body
// still arrives on standard input in pieces.
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "data/multipart.h"
#include "data_test_util.h"
#include "interpreter/process.h"

namespace {

using namespace data_test;

// Records every field and file the parser reports, in arrival order. clientName must point at the
// string the parser fills with the browser's file name before any file part arrives; parse() links
// it to Parsed::clientName.
struct Recorder : zezo::MultipartHandler {
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<std::string> files;
  std::vector<std::string> clientNames;
  std::string* clientName = nullptr;
  void field(std::string_view name, std::string_view value) override { fields.emplace_back(name, value); }
  void file(std::string_view data) override {
    files.emplace_back(data);
    // The name is copied at each call, so each recorded name is the one in force when that part's
    // data was handed over, not whatever the shared string holds at the end.
    clientNames.push_back(*clientName);
  }
};

// This is the delimiter line as it appears in the body. The Upload fixture drops its first two
// characters for the Content-Type boundary, so the header carries two dashes fewer than each
// delimiter line.
constexpr char kBoundary[] = "-----------------------------9051914041544843365972754266";

// A part is the delimiter line, a Content-Disposition header, an optional extra header line, a
// blank line, then the value. The trailing CRLF belongs before the next delimiter, so the parser
// must not count it as part of the value.
std::string textPart(std::string_view name, std::string_view value, std::string_view extraHeader = "") {
  std::string part = std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" + std::string(name) + "\"\r\n";
  if (!extraHeader.empty()) part += std::string(extraHeader) + "\r\n";
  return part + "\r\n" + std::string(value) + "\r\n";
}

// Every file part uses the field name "upfile", which the Upload tests look up with FieldValue.
std::string filePart(std::string_view fileName, std::string_view data) {
  return std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"upfile\"; filename=\"" +
         std::string(fileName) + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + std::string(data) + "\r\n";
}

// A delimiter followed by "--" ends the body.
std::string closing() { return std::string(kBoundary) + "--\r\n"; }

struct Parsed {
  Recorder out;
  std::string clientName;
  zezo::MultipartResult result;
};

// The Recorder is pointed at p.clientName before parsing, so file() can copy the name the parser
// has just set.
Parsed parse(const std::string& body) {
  Parsed p;
  p.out.clientName = &p.clientName;
  p.result = zezo::parseMultipart(body, p.clientName, p.out);
  return p;
}

TEST(Multipart, TextAndFileParts) {
  // The file data holds blank lines, a dash line, a "--" line and the first 20 characters of the
  // delimiter, so only a full delimiter line may end the part.
  const std::string data = "line one\r\n\r\n-----not the boundary\r\n--\r\n" + std::string(kBoundary).substr(0, 20);
  const std::string body = textPart("comment", "hello") + filePart("a.txt", data) + closing() + "epilogue";
  Parsed p = parse(body);
  ASSERT_EQ(p.result.status, zezo::MultipartStatus::Done);
  ASSERT_EQ(p.out.fields.size(), 1u);  // no field for the file part
  EXPECT_EQ(p.out.fields[0].first, "comment");
  EXPECT_EQ(p.out.fields[0].second, "hello");
  ASSERT_EQ(p.out.files.size(), 1u);
  EXPECT_EQ(p.out.files[0], data);
  EXPECT_EQ(p.clientName, "a.txt");
  // result.rest indexes the body just past the delimiter text of the closing line. Since closing()
  // is kBoundary + "--\r\n", the rest is "--\r\n" followed by the epilogue.
  EXPECT_EQ(body.substr(p.result.rest), "--\r\nepilogue");
}

TEST(Multipart, HeaderPiecesBecomeFields) {
  // The extra Content-Type header's charset parameter is reported as a field of its own, between
  // the two named fields. A part with an empty value still yields a field.
  Parsed p = parse(textPart("name", "Ann", "Content-Type: text/plain; charset=UTF-8") + textPart("empty", "") + closing());
  ASSERT_EQ(p.out.fields.size(), 3u);
  EXPECT_EQ(p.out.fields[0], std::make_pair(std::string("name"), std::string("Ann")));
  EXPECT_EQ(p.out.fields[1], std::make_pair(std::string("charset"), std::string("UTF-8")));
  EXPECT_EQ(p.out.fields[2], std::make_pair(std::string("empty"), std::string()));
}

// Only what follows the last '/' or '\' is kept. Names that reduce to "..", or to nothing ("" and
// "dir/"), pass through the parser unchanged; the Upload member refuses them (see
// HostileFileNamesStayInTheTargetFolder).
TEST(Multipart, BrowserFileNamesKeepOnlyTheirLastComponent) {
  struct Case {
    const char* sent;
    const char* kept;
  } cases[] = {
      {"a.txt", "a.txt"},         {"../../evil.qjs", "evil.qjs"}, {"..\\..\\evil.qjs", "evil.qjs"},
      {"C:\\Users\\me\\b.png", "b.png"}, {"/etc/passwd", "passwd"}, {"a/..", ".."}, {"", ""}, {"dir/", ""},
  };
  for (const Case& c : cases) {
    Parsed p = parse(filePart(c.sent, "x") + closing());
    ASSERT_EQ(p.out.clientNames.size(), 1u);
    EXPECT_EQ(p.out.clientNames[0], c.kept) << c.sent;
  }
}

// A body with no CRLF, including the empty one, has no first line to take the boundary from. An
// opened part that no later delimiter closes gives BoundaryMissing and no file. A delimiter
// followed by text without a header block still ends as Done after the first file. A lone
// delimiter line is Done with no parts.
TEST(Multipart, MalformedBodies) {
  struct Case {
    std::string body;
    zezo::MultipartStatus status;
    size_t files;
  } cases[] = {
      {"no line end at all", zezo::MultipartStatus::NoBoundaryLine, 0},
      {"", zezo::MultipartStatus::NoBoundaryLine, 0},
      {filePart("a", "data") + "no closing line", zezo::MultipartStatus::BoundaryMissing, 0},
      {filePart("a", "data") + kBoundary + "\r\nno header block", zezo::MultipartStatus::Done, 1},
      {std::string(kBoundary) + "\r\nX: y\r\n\r\ndata without boundary", zezo::MultipartStatus::BoundaryMissing, 0},
      {std::string(kBoundary) + "\r\nX: y\r\n\r\n" + kBoundary + "--", zezo::MultipartStatus::BoundaryMissing, 0},
      {"\r\n\r\n\r\nx", zezo::MultipartStatus::BoundaryMissing, 0},  // empty boundary line
      {std::string(kBoundary) + "\r\n", zezo::MultipartStatus::Done, 0},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.body);
    EXPECT_EQ(p.result.status, c.status) << c.body;
    EXPECT_EQ(p.out.files.size(), c.files) << c.body;
  }
}

// zezo::request() is process-wide, so SetUp saves a copy and TearDown restores it, and each test
// starts from the same request. The fixture makes it a multipart POST with a single empty form
// field.
class Upload : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    zezo::CgiRequest& req = zezo::request();
    saved_ = req;
    req.fields.assign(1, zezo::FormField{});
    req.requestMethod = u"POST";
    req.contentType = u16(std::string("multipart/form-data; boundary=") + (kBoundary + 2));
  }
  void TearDown() override {
    zezo::request() = saved_;
    TempFolderTest::TearDown();
  }
  // Start-up has read `first` bytes of body; the rest arrives on standard
  // input in pieces of `piece` bytes.
  void post(const std::string& body, size_t first = std::string::npos, size_t piece = 7) {
    // contentLength is always the whole body. rawBody holds the bytes start-up has already read;
    // with the default first, that is the whole body and the pipe carries nothing.
    zezo::CgiRequest& req = zezo::request();
    req.contentLength = static_cast<int32_t>(body.size());
    first = std::min(first, body.size());
    req.rawBody = body.substr(0, first);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    req.stdinFd = fds[0];
    // The writer thread feeds the rest through the pipe in `piece`-byte writes, yielding between
    // them, so Upload has to read in several steps. Example: post(body, 40) leaves body.size() -
    // 40 bytes for the pipe, sent 7 at a time. Closing the write end gives the reader end-of-file.
    writer_ = std::thread([rest = body.substr(first), fd = fds[1], piece] {
      for (size_t at = 0; at < rest.size(); at += piece) {
        // A failed write stops the writer early instead of looping over the remaining pieces.
        if (::write(fd, rest.data() + at, std::min(piece, rest.size() - at)) < 0) break;
        std::this_thread::yield();
      }
      ::close(fd);
    });
  }
  // finish() runs on both the normal and the throwing path. A std::thread that is still joinable
  // when destroyed or reassigned (the next post()) calls std::terminate.
  Value upload(std::string_view folder, std::string_view name) {
    Value result;
    try {
      result = file.call(u"Upload", {s(folder), s(name)});
    } catch (...) {
      finish();
      throw;
    }
    finish();
    return result;
  }
  int32_t uploadError(std::string_view folder, std::string_view name) {
    try {
      upload(folder, name);
    } catch (const vbs::ScriptError& e) {
      return e.number;
    }
    return 0;
  }
  // The join comes before closing the read end, so the writer is done with the pipe first. The
  // descriptor is then set to -1 in the request, so a later call without post() has no pipe to
  // read from.
  void finish() {
    if (writer_.joinable()) writer_.join();
    ::close(zezo::request().stdinFd);
    zezo::request().stdinFd = -1;
  }

 private:
  zezo::CgiRequest saved_;
  std::thread writer_;
};

// The data covers all 256 byte values plus CRLF and dash runs. The first 40 bytes of the body are
// already in rawBody and the rest comes in 7-byte pieces. With "auto", the browser's name is used
// and returned, and the file part's own field comes out empty.
TEST_F(Upload, StoresTheFileAndAddsTheFieldsFromABodyInPieces) {
  std::string data;
  for (int i = 0; i < 256; ++i) data += static_cast<char>(i);
  data += "\r\n\r\n----\r\n";
  post(textPart("comment", "hello") + filePart("a.txt", data) + closing(), 40);
  EXPECT_EQ(narrow(upload(dir, "auto").str()), "a.txt");
  EXPECT_EQ(readFile(path("a.txt")), data);
  EXPECT_EQ(file.text(u"fUploadFN"), "a.txt");
  EXPECT_EQ(zezo::request().FieldValue(u"comment"), u"hello");
  EXPECT_EQ(zezo::request().FieldValue(u"upfile"), u"");
}

// The field name, value and file name are raw code-page bytes. They come back as the Unicode
// letters U+00E1 and U+0151, and the lookup spells the name with U+0150, the capital of U+0151.
TEST_F(Upload, NamesAndValuesPassThroughTheCodePage) {
  // Windows-1250: 0xE1 a-acute, 0xF5 o-double-acute.
  post(textPart("n\xF5", "\xE1\xF5") + filePart("\xE1.txt", "\xF5") + closing());
  EXPECT_EQ(upload(dir, "auto").str(), u"\u00E1.txt");
  EXPECT_EQ(readFile(path("\xE1.txt")), "\xF5");
  EXPECT_EQ(zezo::request().FieldValue(u"N\u0150"), u"\u00E1\u0151");
}

// An empty name acts like "auto" with the first part's name. The second part is then written to
// that same file, and fUploadFN reports the last part's name.
TEST_F(Upload, GivenNameAndTwoFilePartsWithAuto) {
  post(filePart("first.bin", "11111") + filePart("second.bin", "22") + closing());
  EXPECT_EQ(narrow(upload(dir, "").str()), "first.bin");
  EXPECT_EQ(readFile(path("first.bin")), "22");  // every part goes to the first name
  EXPECT_FALSE(exists(path("second.bin")));
  EXPECT_EQ(file.text(u"fUploadFN"), "second.bin");

  // An explicit name replaces the old, longer content entirely, and a folder ending in a backslash
  // is accepted.
  writeFile(path("x.bin"), "a longer old content");
  post(filePart("c.txt", "new") + closing());
  EXPECT_EQ(narrow(upload(dir + "\\", "x.bin").str()), "x.bin");
  EXPECT_EQ(readFile(path("x.bin")), "new");
}

// Path parts of the sent name are dropped, so the file lands inside "up". Names that reduce to
// "..", "." or nothing are refused with error 52 and write nothing, which leaves one entry in the
// folder.
TEST_F(Upload, HostileFileNamesStayInTheTargetFolder) {
  std::filesystem::create_directory(path("up"));
  post(filePart("../../escaped.qjs", "evil") + closing());
  EXPECT_EQ(narrow(upload(path("up"), "auto").str()), "escaped.qjs");
  EXPECT_EQ(readFile(path("up/escaped.qjs")), "evil");
  EXPECT_FALSE(exists(path("escaped.qjs")));
  for (const char* name : {"..", "a\\..", ".", ""}) {
    post(filePart(name, "evil") + closing());
    EXPECT_EQ(uploadError(path("up"), "auto"), 52) << name;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path("up")), {}), 1);
}

// A missing target folder raises 76.
TEST_F(Upload, FailuresAndRequestsThatAreNoUpload) {
  post(filePart("a.txt", "x") + closing());
  EXPECT_EQ(uploadError(path("missing"), "auto"), 76);

  // An unclosed part raises 5, but the fields parsed before it remain in the request.
  post(textPart("a", "b") + kBoundary + "\r\nX: y\r\n\r\ndata never closed");
  EXPECT_EQ(uploadError(dir, "auto"), 5);
  EXPECT_EQ(zezo::request().FieldValue(u"a"), u"b");  // fields before the failure stay

  // A non-multipart request returns a message instead of raising. Its body is read completely into
  // rawBody but not parsed, and no file is written.
  zezo::request().contentType = u"application/x-www-form-urlencoded";
  post("a=1");
  EXPECT_EQ(narrow(upload(dir, "auto").str()),
            "File not received. Your browser did not send the expected multipart headers.");
  EXPECT_EQ(zezo::request().rawBody, "a=1");  // completed, not parsed
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 0);
}

// The first upload consumed the body. The second call, made without post(), returns the given name
// "auto" unchanged and writes nothing.
TEST_F(Upload, ALaterUploadFindsNothingMore) {
  post(filePart("a.txt", "one") + closing());
  EXPECT_EQ(narrow(upload(dir, "auto").str()), "a.txt");
  std::filesystem::remove(path("a.txt"));
  EXPECT_EQ(narrow(file.call(u"Upload", {s(dir), s("auto")}).str()), "auto");
  EXPECT_FALSE(exists(path("a.txt")));
}

}  // namespace

// The Session object: per-client data kept between requests in files under
// the temporary folder, <temp>/qj-system/session/<name>/<id>.tmp. A client is
// known by its address, its browser's user-agent text and the date. Records
// are appended as script assignments and read back by running them.
//
// The folders and files are the server user's alone (0700 / 0600), opened one
// component at a time without following symbolic links, and each record is
// one write(2) in append mode, so concurrent requests of one client never
// tear or lose a line.
#include "interpreter/session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "interpreter/nested_pages.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "interpreter/base64_codec.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/lexer.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr int32_t kFileNotFound = 53;
constexpr int32_t kDeviceError = 57;
constexpr int32_t kDiskFull = 61;
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kPathNotFound = 76;

// Longest id part in one file name (the limit is 255 bytes, ".tmp" included).
constexpr size_t kMaxNamePart = 200;

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? platform::CodePage::active().decode(value) : std::u16string();
}

std::string temporaryFolder() { return platform::tempFolder(); }

// Opens (and with create, first makes) the folder name inside dir. It must be
// a real folder, not a symbolic link, owned by the user zezo runs as; a looser
// mode left by someone else's umask is tightened to 0700.
Fd openOwnFolder(int dir, const std::string& name, bool create) {
  if (create && ::mkdirat(dir, name.c_str(), 0700) != 0 && errno != EEXIST) return Fd();
  Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) return fd;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid()) return Fd();
  if ((st.st_mode & 077) != 0 && ::fchmod(fd.get(), 0700) != 0) return Fd();
  return fd;
}

// The folder of a session name: <temp>/qj-system/session, then the name
// when it is not empty.
Fd openSessionFolder(const std::u16string& sessionName, bool create) {
  Fd dir(::open(temporaryFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return dir;
  std::string parts[] = {"qj-system", "session", platform::CodePage::active().encode(sessionName)};
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    dir = openOwnFolder(dir.get(), part, create);
    if (!dir) return dir;
  }
  return dir;
}

std::u16string sessionId() {
  std::u16string s = environmentText("REMOTE_ADDR");
  // The same text whatever locale the page has switched to.
  s += vbs::formatDate(vbs::nowSerial(), 2, vbs::englishUS());
  s += environmentText("HTTP_USER_AGENT");
  std::u16string kept;
  for (char16_t c : s)
    if (std::u16string_view(u" .,:;)(/\\").find(c) == std::u16string_view::npos) kept.push_back(c);
  return base64EncodeText(kept);
}

// The folder holding the client's data file, and the file's name in it.
// Missing folders for a long id are made when create is set.
struct DataFile {
  Fd folder;
  std::string name;
};

bool openDataFolder(DataFile& file, bool create) {
  std::vector<std::string> parts = SessionFileParts(platform::CodePage::active().encode(sessionId()));
  file.folder = openSessionFolder(process().sessionName, false);
  for (size_t i = 0; file.folder && i + 1 < parts.size(); ++i)
    file.folder = openOwnFolder(file.folder.get(), parts[i], create);
  file.name = parts.back();
  return static_cast<bool>(file.folder);
}

[[noreturn]] void raiseFileError(int error) {
  switch (error) {
    case ENOENT: vbs::raise(kPathNotFound);
    case ENOSPC:
    case EDQUOT: vbs::raise(kDiskFull);
    case EACCES:
    case EPERM:
    case ELOOP: vbs::raise(kPermissionDenied);
    default: vbs::raise(kDeviceError);
  }
}

std::u16string sessionName(std::u16string_view given) {
  std::u16string name;
  for (char16_t c : given)
    if (c != u'/' && c != u'\\' && c != u':' && c != u';') name.push_back(c);
  if (name.empty()) return process().sessionName;
  openSessionFolder(name, true);  // failures are the later Add's concern
  process().sessionName = name;
  return name;
}

void addRecord(std::u16string_view name, std::u16string_view value) {
  if (!IsValidScriptName(name))
    vbs::raise(vbs::errInvalidCall, u"Session.Add: '" + std::u16string(name) + u"' is not a valid script name");
  std::string line = platform::CodePage::active().encode(SessionRecord(name, value));
  line += "\r\n";
  DataFile file;
  if (!openDataFolder(file, true)) vbs::raise(kPathNotFound);
  Fd fd(::openat(file.folder.get(), file.name.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!fd) raiseFileError(errno);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
    vbs::raise(kPermissionDenied);
  // One write per record: appends of concurrent requests stay whole lines.
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = ::write(fd.get(), data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseFileError(errno);
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
}

void getData() {
  DataFile file;
  std::string bytes;
  bool found = openDataFolder(file, false);
  if (found) {
    Fd fd(::openat(file.folder.get(), file.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    found = fd && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
    char buf[1 << 14];
    for (ssize_t n; found && (n = ::read(fd.get(), buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        vbs::raise(kDeviceError);
      }
      bytes.append(buf, static_cast<size_t>(n));
    }
  }
  if (!found) vbs::raise(kFileNotFound);
  std::u16string code = CodeFromIncludedText(platform::CodePage::active().decode(bytes));
  ExecuteNested(scriptHost().active(), code);
}

void deleteData() {
  DataFile file;
  if (openDataFolder(file, false)) ::unlinkat(file.folder.get(), file.name.c_str(), 0);
}

std::u16string tmpPath() { return platform::CodePage::active().decode(temporaryFolder()); }

}  // namespace

bool IsValidScriptName(std::u16string_view name) {
  if (name.empty() || name.size() > 255 || !isLetter(name[0])) return false;
  for (char16_t c : name)
    if (!isLetter(c) && !isDigit(c) && c != u'_') return false;
  return !vbs::isReservedWord(name);
}

std::u16string SessionRecord(std::u16string_view name, std::u16string_view value) {
  constexpr std::u16string_view kSplit = u"\" & \"";
  std::u16string line(name);
  line += u"=\"";
  for (size_t i = 0; i < value.size(); ++i) {
    char16_t c = value[i];
    char16_t next = i + 1 < value.size() ? value[i + 1] : 0;
    if (c == u'"') {
      line += u"\"\"";
    } else if (c == u'\r' && next == u'\n') {
      line += u"\" & vbCrLf & \"";
      ++i;
    } else if (c == u'\r') {
      line += u"\" & vbCr & \"";
    } else if (c == u'\n') {
      line += u"\" & vbLf & \"";
    } else {
      line.push_back(c);
      // "<?qj", "<qjscript>", "</qjscript>" and "?>" are removed from every
      // line read back: split the literal inside them.
      if ((c == u'<' && (next == u'?' || next == u'q' || next == u'/')) || (c == u'?' && next == u'>'))
        line += kSplit;
    }
  }
  line += u'"';
  return line;
}

std::vector<std::string> SessionFileParts(std::string_view id) {
  std::string name(id);
  for (char& c : name)
    if (c == '/') c = '_';
  std::vector<std::string> parts;
  size_t at = 0;
  while (name.size() - at > kMaxNamePart) {
    parts.push_back(name.substr(at, kMaxNamePart));
    at += kMaxNamePart;
  }
  parts.push_back(name.substr(at) + ".tmp");
  return parts;
}

// Linked in through the registry, like the page object's core members.
constexpr vbs::MemberArray kSessionMembers({
    {"Name", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(sessionName(a.text(0))); }},
    {"Id", {}, [](HostObject&, Args&) { return Value::string(sessionId()); }},
    {"Add", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { addRecord(a.text(0), a.text(1)); return Value(); }},
    {"GetData", {}, [](HostObject&, Args&) { getData(); return Value(); }},
    {"Delete", {}, [](HostObject&, Args&) { deleteData(); return Value(); }},
    {"GetTmpPath", {}, [](HostObject&, Args&) { return Value::string(tmpPath()); }},
    {"GetTempDir", {}, [](HostObject&, Args&) { return Value::string(tmpPath()); }},
    {"EncodeID", {{ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(base64EncodeText(a.text(0))); }},
});
constinit const vbs::MemberSet sessionMembers = kSessionMembers;

}  // namespace zezo

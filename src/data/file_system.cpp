// The file-system members of "File": Copy, KillFile, KillDir, MakeDIR,
// Rename (results: "" or the failure's description), FileAttrib, FileDate,
// FileSize, IsFile, and Run and fShell, which start programs. None of them
// raises: every failure becomes the member's result.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "data/channel_table.h"
#include "data/file_errors.h"
#include "data/file_size_text.h"
#include "data/name_pattern.h"
#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "platform/command_lookup.h"
#include "platform/files.h"
#include "platform/process_start.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr std::u16string_view kSameFile = u"Source and target are the same file";

// Runs one action on native paths; its result is "" or the description of
// what failed (a path the system cannot take included).
template <class Action>
std::u16string outcome(Action action) {
  try {
    channels().flushAll();
    return action();
  } catch (const vbs::ScriptError& e) {
    return e.description.empty() ? std::u16string(vbs::standardMessage(e.number)) : e.description;
  }
}

// Tells which of two paths a "not found" belongs to.
bool missing(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) != 0;
}

std::u16string describe(int err, const std::string& path) { return err ? fileErrorDescription(err, path) : u""; }

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Copies a file; an existing target is replaced, but never by itself (that
// would truncate the source to nothing).
int copyFile(const std::string& from, const std::string& to) {
  FileDescriptor source;
  source.fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source.fd < 0) return errno;
  struct stat sourceInfo;
  if (::fstat(source.fd, &sourceInfo) != 0) return errno;
  if (S_ISDIR(sourceInfo.st_mode)) return EISDIR;
  FileDescriptor target;
  target.fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, sourceInfo.st_mode & 0777);
  if (target.fd < 0) return errno;
  struct stat targetInfo;
  if (::fstat(target.fd, &targetInfo) != 0) return errno;
  if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) return -1;
  if (::ftruncate(target.fd, 0) != 0) return errno;
  if (int err = platform::copyContent(source.fd, target.fd)) return err;
  if (::close(target.fd) != 0) {
    target.fd = -1;
    return errno;
  }
  target.fd = -1;
  return 0;
}

std::u16string copyMember(std::u16string_view from, std::u16string_view to) {
  return outcome([&] {
    const std::string source = nativePath(from), target = nativePath(to);
    int err = copyFile(source, target);
    if (err == -1) return std::u16string(kSameFile);
    return describe(err, missing(source) ? source : target);
  });
}

// Deletes one file, or with "*" or "?" in its name every matching file of
// that folder (hidden names and folders left alone).
std::u16string killFileMember(std::u16string_view path) {
  std::u16string result = outcome([&] {
    const std::string native = nativePath(path);
    const size_t slash = native.rfind('/');
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    const auto& codePage = platform::CodePage::active();
    const std::u16string pattern = codePage.decode(name);
    if (!hasWildcards(pattern)) return describe(::unlink(native.c_str()) == 0 ? 0 : errno, native);
    const std::string folder = slash == std::string::npos ? "./" : native.substr(0, slash + 1);
    std::vector<platform::FolderEntry> entries;
    if (int err = platform::listFolder(folder, entries)) return describe(err, folder);
    bool any = false;
    for (const auto& entry : entries) {
      if (entry.name[0] == '.' || (entry.isFolder && !entry.isLink)) continue;
      if (!matchesPattern(codePage.decode(entry.name), pattern)) continue;
      any = true;
      const std::string victim = folder + entry.name;
      if (::unlink(victim.c_str()) != 0) return describe(errno, victim);
    }
    return any ? std::u16string() : describe(ENOENT, native);
  });
  PumpEvents();
  return result;
}

std::u16string killDirMember(std::u16string_view path) {
  return outcome([&] {
    const std::string native = nativePath(path);
    if (::rmdir(native.c_str()) == 0) return std::u16string();
    if (errno == ENOENT) return std::u16string(vbs::standardMessage(76));  // a folder is a path
    return describe(errno, native);
  });
}

std::u16string makeDirMember(std::u16string_view path) {
  return outcome([&] {
    const std::string native = nativePath(path);
    return describe(::mkdir(native.c_str(), 0777) == 0 ? 0 : errno, native);
  });
}

// Renames or moves; an existing target is never replaced. A file moves to
// another file system by copy and delete.
int renamePath(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  int err = errno;
  if (err == EINVAL || err == ENOSYS) {  // a file system without the no-replace flag
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    err = errno;
  }
  if (err != EXDEV) return err;
  struct stat info;
  if (::lstat(from.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EXDEV;
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  if (int copyErr = copyFile(from, to)) {
    ::unlink(to.c_str());
    return copyErr == -1 ? EEXIST : copyErr;
  }
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

std::u16string renameMember(std::u16string_view from, std::u16string_view to) {
  std::u16string result = outcome([&] {
    const std::string source = nativePath(from), target = nativePath(to);
    int err = renamePath(source, target);
    return describe(err, missing(source) ? source : target);
  });
  PumpEvents();
  return result;
}

// Read-only 1 (the owner may not write), hidden 2 (a dot name), directory
// 16, alias 64 (a symbolic link).
std::u16string attributeMember(std::u16string_view path) {
  std::string native;
  struct stat info;
  try {
    native = nativePath(path);
  } catch (const vbs::ScriptError&) {
    return u"Unknown";
  }
  if (::lstat(native.c_str(), &info) != 0) return u"Unknown";
  int value = 0;
  if (S_ISLNK(info.st_mode)) {
    value |= 64;
  } else {
    if (!(info.st_mode & S_IWUSR)) value |= 1;
    if (S_ISDIR(info.st_mode)) value |= 16;
  }
  std::string trimmed = native;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::string name = trimmed.substr(trimmed.rfind('/') + 1);
  if (name.size() > 1 && name[0] == '.' && name != "..") value |= 2;
  switch (value) {
    case 0: return u"Normal";
    case 1: return u"ReadOnly";
    case 2: return u"Hidden";
    case 16: return u"Directory";
    case 64: return u"Alias";
    default: return vbs::formatInteger(value);
  }
}

std::u16string dateMember(std::u16string_view path) {
  try {
    channels().flushAll();
    const std::string native = nativePath(path);
    struct stat info;
    if (::stat(native.c_str(), &info) != 0 && ::lstat(native.c_str(), &info) != 0) return u"";
    struct tm local;
    if (!::localtime_r(&info.st_mtime, &local)) return u"";
    auto serial = vbs::makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec);
    return serial ? vbs::formatDate(*serial, 0) : u"";
  } catch (const vbs::ScriptError&) {
    return u"";
  }
}

std::u16string sizeMember(std::u16string_view path, std::u16string_view mode) {
  SizeForm form;
  if (mode == u"Auto") form = SizeForm::Auto;
  else if (mode == u"Bytes") form = SizeForm::Bytes;
  else if (mode == u"KB") form = SizeForm::Kilobytes;
  else if (mode == u"MB") form = SizeForm::Megabytes;
  else return u"";
  try {
    channels().flushAll();
    const std::string native = nativePath(path);
    struct stat info;
    if (::stat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return u"-1";
    return fileSizeText(static_cast<int64_t>(info.st_size), form);
  } catch (const vbs::ScriptError&) {
    return u"-1";
  }
}

// Opens the file for text input on channel 100 and closes it again. A
// channel 100 that a script holds open makes the call fail, and is closed.
std::u16string isFileMember(std::u16string_view path) {
  constexpr int kChannel = 100;
  ChannelTable& table = channels();
  if (table.isOpen(kChannel)) {
    table.close(kChannel);
    return u"False";
  }
  try {
    table.open(kChannel, nativePath(path), ChannelMode::Input);
  } catch (const vbs::ScriptError&) {
    return u"False";
  }
  return table.close(kChannel) == 0 ? u"True" : u"False";
}

// The programs this process started; finished ones are reaped on the next
// start so that none lingers as a zombie while a long script runs.
std::vector<pid_t>& startedPrograms() {
  static std::vector<pid_t> pids;
  return pids;
}

std::u16string startMember(std::u16string_view commandLine) {
  auto& started = startedPrograms();
  std::erase_if(started, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
  channels().flushAll();
  std::u16string result;
  const std::string command = platform::CodePage::active().encode(commandLine);
  if (platform::commandFound(command)) {
    pid_t pid = platform::startDetached(command);
    if (pid > 0) {
      started.push_back(pid);
      result = vbs::formatInteger(pid);
    }
  }
  for (int i = 0; i < 3; ++i) PumpEvents();
  return result;
}

constexpr vbs::MemberArray kFileSystemMembers({
    {"Copy", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(copyMember(a.text(0), a.text(1))); }},
    {"KillFile", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(killFileMember(a.text(0))); }},
    {"KillDir", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(killDirMember(a.text(0))); }},
    {"MakeDIR", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(makeDirMember(a.text(0))); }},
    {"Rename", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(renameMember(a.text(0), a.text(1))); }},
    {"FileAttrib", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(attributeMember(a.text(0))); }},
    {"FileDate", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(dateMember(a.text(0))); }},
    {"FileSize", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(sizeMember(a.text(0), a.text(1))); }},
    {"IsFile", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(isFileMember(a.text(0))); }},
    {"Run", {{ArgKind::Any}},
     [](HostObject&, Args& a) {
       std::u16string command;
       try {
         command = vbs::toString(vbs::defaultValue(a.any(0)));
       } catch (const vbs::ScriptError&) {
         return Value::string(u"");  // Null, an array: nothing to start
       }
       return Value::string(startMember(command));
     }},
    {"fShell", {{ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(startMember(a.text(0) + u" " + a.text(1))); }},
});

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("File", kFileSystemMembers);

}  // namespace

}  // namespace zezo

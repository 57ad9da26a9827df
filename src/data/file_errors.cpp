/*
 * Turns script paths into native byte paths and turns file-layer errno values into script error
 * numbers and descriptions. nativePath refuses NUL, writes out channel buffers, turns "\" into "/"
 * and encodes in the active code page. fileErrorNumber maps each errno to one number, telling a
 * missing file from a missing folder by the parent. fileErrorDescription puts plainer text on a
 * few errnos, and raiseFileError throws both together.
 */
#include "data/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

#include "data/channel_table.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vbscript/errors.h"

namespace zezo {

std::string nativePath(std::u16string_view scriptPath) {
  if (scriptPath.find(u'\0') != std::u16string_view::npos) vbs::raise(52);
  writeOutChannels();
  return platform::CodePage::active().encode(platform::toSlashes(scriptPath));
}

namespace {

// Trace: "/a" has its slash at 0, so the parent is "/"; "d/f" checks "d"; "f" has no slash and
// passes. A parent that exists but is not a folder gives false.
bool parentExists(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return true;  // the current folder
  std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int32_t fileErrorNumber(int err, const std::string& path) {
  switch (err) {
    // With /data present, a missing "/data/x.txt" gives 53; with /data missing it gives 76. An
    // empty path always gives 53.
    case ENOENT: return (path.empty() || parentExists(path)) ? 53 : 76;
    case ENOTDIR: return 76;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY: return 70;
    case EEXIST: return 58;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 61;
    case EMFILE:
    case ENFILE: return 67;
    case EXDEV: return 74;
    case EIO: return 57;
    case EBADF: return 52;
    default: return 75;
  }
}

std::u16string fileErrorDescription(int err, const std::string& path) {
  switch (err) {
    case ENOTEMPTY: return u"Folder is not empty";
    case EISDIR: return u"Path is a folder, not a file";
    case ELOOP: return u"Too many levels of symbolic links";
    case ENAMETOOLONG: return u"File name too long";
    case EINVAL: return u"Invalid file or folder name";
    // Other errnos, ENOENT among them, get the standard message of the number fileErrorNumber
    // chooses.
    default: return std::u16string(vbs::standardMessage(fileErrorNumber(err, path)));
  }
}

void raiseFileError(int err, const std::string& path) {
  vbs::raise(fileErrorNumber(err, path), fileErrorDescription(err, path));
}

}  // namespace zezo

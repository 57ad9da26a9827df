/*
 * Wraps the Linux file calls with the retries and fallbacks they need. writeAll and readSome
 * absorb short writes and EINTR, and readRest and copyContent build on readSome. listFolder fills
 * in entry types the folder does not report and classifies symbolic links by their targets.
 * replaceContent writes a hidden temporary file beside the real file, gives it the old mode, syncs
 * it and renames it over the original. Each function reports failure as an errno value, with 0 for
 * success.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

int writeAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // A short write returns fewer bytes than asked, and the loop writes the rest: 10 of 25 bytes
    // written leaves 15 for the next call.
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

ssize_t readSome(int fd, char* buffer, size_t size) {
  for (;;) {
    ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

int readRest(int fd, std::string& bytes) {
  struct stat info;
  // Only a regular file reports a useful size, so only then is the string grown once up front;
  // pipes and sockets grow as bytes arrive.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
    bytes.reserve(bytes.size() + static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = readSome(fd, buffer, sizeof buffer);
    if (n < 0) return errno;
    if (n == 0) return 0;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

int listFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    int err = errno;
    ::close(fd);
    return err;
  }
  while (dirent* d = ::readdir(dir)) {
    std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = name;
    unsigned char type = d->d_type;
    // Some file systems leave d_type as DT_UNKNOWN, so the entry is stat'ed without following
    // links; if that fails, both isFolder and isFile stay false.
    if (type == DT_UNKNOWN) {
      struct stat info;
      if (::fstatat(fd, d->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode)) type = DT_LNK;
        else if (S_ISDIR(info.st_mode)) type = DT_DIR;
        else if (S_ISREG(info.st_mode)) type = DT_REG;
      }
    }
    if (type == DT_LNK) {
      entry.isLink = true;
      struct stat target;  // a link counts as what it points to
      // Follows the link; a dangling link keeps isLink true while isFolder and isFile stay false.
      if (::fstatat(fd, d->d_name, &target, 0) == 0) {
        entry.isFolder = S_ISDIR(target.st_mode);
        entry.isFile = S_ISREG(target.st_mode);
      }
    } else {
      entry.isFolder = type == DT_DIR;
      entry.isFile = type == DT_REG;
    }
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return 0;
}

int copyContent(int from, int to) {
  // sendfile copies inside the kernel; fall back to read/write where the
  // file system does not support it.
  for (;;) {
    // Each call moves up to 1 GiB, and the loop repeats until sendfile reports 0 at the end of the
    // source.
    ssize_t n = ::sendfile(to, from, nullptr, 1 << 30);
    if (n > 0) continue;
    if (n == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    break;
  }
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = readSome(from, buffer, sizeof buffer);
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (int err = writeAll(to, std::string_view(buffer, static_cast<size_t>(n)))) return err;
  }
}

int replaceContent(const std::string& path, std::string_view content) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return errno;
  const std::string target = real;
  std::free(real);
  struct stat info;
  if (::stat(target.c_str(), &info) != 0) return errno;
  if (!S_ISREG(info.st_mode)) return EISDIR;
  if (::access(target.c_str(), W_OK) != 0) return errno;

  const size_t slash = target.rfind('/');
  // realpath yields an absolute path, so a slash is always found: /srv/a.txt gives
  // /srv/.a.txt.XXXXXX, in the same folder so that the rename stays on one file system.
  std::string temp = target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // mode 0600, a name nobody else holds
  if (fd < 0) return errno;
  int err = writeAll(fd, content);
  if (!err && ::fchmod(fd, info.st_mode & 07777) != 0) err = errno;
  if (!err && ::fchown(fd, info.st_uid, info.st_gid) != 0) {
    // Only root may give a file away; anyone else already owns what they write.
  }
  // Syncing before the rename puts the new content on disk before it takes the old file's name.
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  // On any failure the temporary is removed and the original file keeps its old content.
  if (err) ::unlink(temp.c_str());
  return err;
}

}  // namespace platform

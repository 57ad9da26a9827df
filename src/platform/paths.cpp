/*
 * Finds the executable's folder once, through the /proc/self/exe link, and caches it. Builds the
 * temporary folder from TMPDIR on every call. Rewrites backslashes as slashes in narrow and UTF-16
 * paths.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>

namespace platform {

const std::string& executableFolder() {
  static const std::string folder = [] {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    // A link that fills the whole buffer may have been cut off, so it is treated like a failed
    // read.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return std::string(".");
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return std::string(".");
    // An executable directly under the root gives "/" rather than an empty string.
    if (slash == 0) return std::string("/");
    return exe.substr(0, slash);
  }();
  return folder;
}

std::string tempFolder() {
  const char* dir = std::getenv("TMPDIR");
  std::string folder = (dir && *dir) ? dir : "/tmp";
  // folder is never empty here, so back() is valid.
  if (folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string toSlashes(std::string_view path) {
  std::string r(path);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

std::u16string toSlashes(std::u16string_view path) {
  std::u16string r(path);
  for (char16_t& c : r)
    if (c == u'\\') c = u'/';
  return r;
}

}  // namespace platform

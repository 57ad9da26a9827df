/*
 * Reads picture files that scripts name, checks them against a process-wide pixel budget taken
 * once from the configuration, and turns every failure into a script error. readPictureFile opens
 * the file and refuses folders, non-regular files and files larger than the budget allows. It then
 * reads and probes the bytes, and decodePictureFile decodes them later under the same budget.
 * writeWholeFile creates or truncates a file and reports only an errno.
 */
#include "media/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "data/file_errors.h"
#include "interpreter/configuration.h"
#include "platform/files.h"

namespace zezo {

namespace {

// Script error number raised for every picture failure that is not a file error.
constexpr int32_t kInvalidPicture = 481;

int64_t pixelBudget() {
  // Computed on the first call and kept for the process. A setting that is empty, zero, negative
  // or not wholly a base-10 number gives 40000000: "2000000" gives 2000000, while "2e6" gives the
  // default because end stops at 'e'.
  static const int64_t budget = [] {
    const std::string text = configuration().setting("picturepixels");
    char* end = nullptr;
    const long long value = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 10);
    return (value > 0 && end && *end == '\0') ? static_cast<int64_t>(value) : int64_t{40'000'000};
  }();
  return budget;
}

vbs::ScriptError pictureError(const std::string& text) {
  // Each byte becomes one UTF-16 unit of the same value, so only ASCII text keeps its characters.
  return vbs::ScriptError{kInvalidPicture, std::u16string(text.begin(), text.end()), {}};
}

}  // namespace

platform::DecodeOptions pictureOptions(int32_t minWidth, int32_t minHeight) {
  platform::DecodeOptions options;
  options.pixelBudget = pixelBudget();
  options.minWidth = minWidth;
  options.minHeight = minHeight;
  return options;
}

// The product is taken in 64 bits: 40000 x 1000 = 40000000 fits the default budget, while 40001 x
// 1000 does not.
bool fitsPixelBudget(int64_t width, int64_t height) { return width * height <= pixelBudget(); }

vbs::ScriptError fileError(int err, const std::string& nativePath) {
  return vbs::ScriptError{fileErrorNumber(err, nativePath), fileErrorDescription(err, nativePath), {}};
}

bool readPictureFile(std::u16string_view scriptPath, PictureFile& picture, vbs::ScriptError& error) {
  // The output is reset first, so a failure or an empty path leaves an empty picture behind.
  picture = PictureFile{};
  if (scriptPath.empty()) return true;
  std::string path;
  try {
    path = nativePath(scriptPath);
  } catch (const vbs::ScriptError& e) {
    error = e;
    return false;
  }
  // O_CLOEXEC keeps the descriptor from passing into programs started with exec.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = fileError(errno, path);
    return false;
  }
  struct stat info;
  // The first problem found becomes err: a failed fstat gives its errno, a folder EISDIR and any
  // other non-regular file EINVAL. The size check and the read only run while err is still 0.
  int err = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : !S_ISREG(info.st_mode) ? EINVAL : 0;
  // No picture within the budget needs more bytes than an uncompressed one
  // with four bytes a pixel; a larger file is not read into memory.
  const int64_t largest = pixelBudget() * 4 + (1 << 20);
  // With the default budget the limit is 160000000 + 1048576 = 161048576 bytes.
  if (err == 0 && info.st_size > largest) {
    ::close(fd);
    error = pictureError("Picture file too large: " + std::to_string(info.st_size) + " bytes");
    return false;
  }
  if (err == 0) err = platform::readRest(fd, picture.bytes);
  ::close(fd);
  if (err != 0) {
    // Bytes from a read that failed part way are dropped, so the caller never holds half a file.
    picture = PictureFile{};
    error = fileError(err, path);
    return false;
  }
  // Probing fills picture.info with no minimum size, and decoding is left to decodePictureFile.
  const std::string problem = platform::probePicture(picture.bytes, pictureOptions(), picture.info);
  if (!problem.empty()) {
    picture = PictureFile{};
    error = pictureError(problem);
    return false;
  }
  return true;
}

bool decodePictureFile(const PictureFile& picture, int32_t minWidth, int32_t minHeight, platform::Bitmap& out,
                       vbs::ScriptError& error) {
  const std::string problem = platform::decodePicture(picture.bytes, pictureOptions(minWidth, minHeight), out);
  if (problem.empty()) return true;
  error = pictureError(problem);
  return false;
}

int writeWholeFile(const std::string& nativePath, std::string_view bytes) {
  // The mode 0666 is narrowed by the process umask.
  const int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int err = platform::writeAll(fd, bytes);
  // close can report a delayed write error, but it replaces err only when the write itself
  // succeeded, so the first failure is the one returned.
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

}  // namespace zezo

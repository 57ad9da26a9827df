/*
 * Implements cDIBSection, a bottom-up 24-bit surface with each row padded to four bytes, filled
 * from a platform::Bitmap, and the saving of a surface as JPEG. Create clears first, so a failed
 * Create leaves an empty surface, and LoadPictureBlt then copies nothing. SaveJpegFile encodes
 * fully before touching the file and reports its failures as script error 26001.
 */
#include "media/dib_section.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "data/file_errors.h"
#include "media/picture_files.h"
#include "platform/files.h"

namespace zezo {

bool cDIBSection::Create(int32_t width, int32_t height) {
  ClearUp();
  if (width <= 0 || height <= 0 || !fitsPixelBudget(width, height)) return false;
  BitmapInfoHeader header;
  header.width = width;
  header.height = height;
  // Rows are padded to a multiple of four bytes. Width 3 gives 9 bytes, padded to 12, so height 2
  // needs 24 bytes.
  header.sizeImage = static_cast<uint32_t>((width * 3 + 3) & ~3) * static_cast<uint32_t>(height);
  try {
    bits_.assign(header.sizeImage, 0);
  } catch (const std::bad_alloc&) {
    // A failed allocation returns false and leaves the surface empty.
    return false;
  }
  header_ = header;
  return true;
}

void cDIBSection::CreateFromPicture(const platform::Bitmap& picture) {
  if (Create(picture.width, picture.height)) LoadPictureBlt(picture);
}

void cDIBSection::LoadPictureBlt(const platform::Bitmap& source, int32_t srcLeft, int32_t srcTop,
                                 int32_t srcWidth, int32_t srcHeight) {
  if (bits_.empty() || source.empty()) return;
  // A negative size means the whole surface.
  if (srcWidth < 0) srcWidth = Width();
  if (srcHeight < 0) srcHeight = Height();
  // Cut the block to the source and to the surface.
  const int32_t left = std::max(0, srcLeft), top = std::max(0, srcTop);
  // left - srcLeft is the part a negative srcLeft cuts off, and also the target x offset. Example:
  // srcLeft -2, srcWidth 10, source width 8, surface width 6 give width min(8, 8, 4) = 4, so
  // source columns 0 to 3 go to surface columns 2 to 5.
  const int32_t width = std::min({srcWidth - (left - srcLeft), source.width - left, Width() - (left - srcLeft)});
  const int32_t height = std::min({srcHeight - (top - srcTop), source.height - top, Height() - (top - srcTop)});
  for (int32_t row = 0; row < height; ++row) {
    const int32_t targetY = row + (top - srcTop);
    const uint8_t* src = source.pixel(left, top + row);
    // Bottom-up: picture row y is memory row Height - 1 - y.
    uint8_t* dst = bits_.data() + static_cast<size_t>(Height() - 1 - targetY) * BytesPerScanLine() +
                   static_cast<size_t>(left - srcLeft) * 3;
    for (int32_t x = 0; x < width; ++x, src += 3, dst += 3) {
      // The byte order of each pixel is reversed: source byte 2 becomes surface byte 0.
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
  }
}

void cDIBSection::ClearUp() {
  bits_.clear();
  // Unlike clear, shrink_to_fit lets the memory go.
  bits_.shrink_to_fit();
  header_ = BitmapInfoHeader{};
}

std::u16string jpegErrorSource() {
  char exe[4096];
  // readlink does not terminate the text, so its length is used; on failure the name falls back to
  // "zezo".
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string name = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string("zezo");
  // Without a slash, npos + 1 is 0 and the whole name is kept.
  name = name.substr(name.find_last_of('/') + 1);
  std::u16string source(name.begin(), name.end());
  return source + u".mIntelJPEGLibrary";
}

namespace {

[[noreturn]] void raiseJpegError(std::u16string_view text, long code) {
  const std::string digits = std::to_string(code);
  std::u16string description(text);
  description.append(digits.begin(), digits.end());
  // The code's digits follow the text, as in "123 Failed to save to JPG -1".
  throw vbs::ScriptError{26001, description, jpegErrorSource()};
}

}  // namespace

bool SaveJpegFile(const cDIBSection& surface, std::u16string_view path, int32_t quality) {
  const std::string native = nativePath(path);
  // Encode first: a picture that cannot be encoded leaves the old file alone.
  std::string jpeg;
  const std::string problem =
      platform::encodeJpegBgr(surface.DIBSectionBitsPtr(), surface.Width(), surface.Height(),
                              surface.BytesPerScanLine(), true, quality, jpeg);
  if (problem == platform::kJpegEncoderUnavailable) raiseJpegError(u"124 Failed to initialise the IJL library: ", -1);
  if (!problem.empty()) raiseJpegError(u"123 Failed to save to JPG ", -1);

  struct stat old;
  // Because lstat is used, a symbolic link does not count as an existing file. Only a regular file
  // is removed, and the new one later gets its permission bits and access and modification times.
  const bool existed = ::lstat(native.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (existed && ::unlink(native.c_str()) != 0) raiseFileError(errno, native);

  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) raiseJpegError(u"123 Failed to save to JPG ", errno);
  int err = platform::writeAll(fd, jpeg);
  if (err == 0 && existed) {
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    if (::fchmod(fd, old.st_mode & 0777) != 0 || ::futimens(fd, times) != 0) err = errno;
  }
  // A close error is reported only when nothing failed before it.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) raiseJpegError(u"123 Failed to save to JPG ", err);
  // The result is always true; every failure throws instead.
  return true;
}

}  // namespace zezo

// The off-screen 24-bit surface that pictures are handed to the JPEG
// encoder on, and the JPEG writer itself.
//
// The surface has the layout of a device-independent bitmap: a 40-byte
// information header, then Height rows of BytesPerScanLine bytes each, the
// bottom row first, each row Width pixels of blue, green, red, padded to a
// multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace zezo {

// The bitmap information header as Create fills it.
struct BitmapInfoHeader {
  uint32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows bottom-up
  uint16_t planes = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};

class cDIBSection {
 public:
  cDIBSection() = default;
  cDIBSection(const cDIBSection&) = delete;
  cDIBSection& operator=(const cDIBSection&) = delete;
  ~cDIBSection() { ClearUp(); }

  // A black surface of the given size; false (and no surface)
  // when the size is not positive or beyond the pixel budget.
  bool Create(int32_t width, int32_t height);
  // Takes over a decoded picture's pixels; an empty picture leaves the
  // surface empty.
  void CreateFromPicture(const platform::Bitmap& picture);
  // Copies a block of source (from srcLeft, srcTop; a negative size means
  // the surface's own) to the surface at (0, 0), cut to both pictures.
  void LoadPictureBlt(const platform::Bitmap& source, int32_t srcLeft = 0, int32_t srcTop = 0,
                      int32_t srcWidth = -1, int32_t srcHeight = -1);
  void ClearUp();

  int32_t Width() const { return header_.width; }
  int32_t Height() const { return header_.height; }
  int32_t BytesPerScanLine() const { return (header_.width * 3 + 3) & ~3; }
  // The first byte of the pixel memory, nullptr while there is no surface.
  uint8_t* DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
  const uint8_t* DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
  const BitmapInfoHeader& header() const { return header_; }

 private:
  BitmapInfoHeader header_;
  std::vector<uint8_t> bits_;
};

// Writes the surface as a JPEG file at a script path with quality 1 to 100,
// passed to the encoder as given. An existing file there is replaced and
// keeps its permissions and access and modification times. Failures raise
// error 26001 ("124 Failed to initialise the IJL library: " + code when the
// encoder cannot start, "123 Failed to save to JPG " + code when the picture
// cannot be encoded or written), or the file error when the old file cannot
// be removed. Returns true.
bool SaveJpegFile(const cDIBSection& surface, std::u16string_view path, int32_t quality);

// Error 26001's source: the program's name, then ".mIntelJPEGLibrary".
std::u16string jpegErrorSource();

}  // namespace zezo

// Decoded pictures in memory and the codecs that read and write them:
// BMP (our own reader and writer), JPEG (TurboJPEG), PNG (libpng) and GIF
// (giflib). Every decoder checks the size a file declares against a pixel
// budget before it allocates anything for the pixels, and reports a damaged
// or hostile file as an error text, never by crashing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// 8-bit RGB pixels, rows from the top, no padding between rows.
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  // A white picture of the given size.
  static Bitmap filled(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b);
  uint8_t* pixel(int32_t x, int32_t y) { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
  const uint8_t* pixel(int32_t x, int32_t y) const {
    return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  }
};

enum class PictureFormat { Unknown, Bmp, Jpeg, Png, Gif };

// What a file's header declares.
struct PictureInfo {
  PictureFormat format = PictureFormat::Unknown;
  int32_t width = 0;
  int32_t height = 0;
};

struct DecodeOptions {
  // Largest width * height accepted, as the file declares it.
  int64_t pixelBudget = 40'000'000;
  // When set, a JPEG may be decoded at a reduced scale (1/2, 1/4, 1/8) as
  // long as the result stays at least this large; 0 means full size.
  int32_t minWidth = 0;
  int32_t minHeight = 0;
};

// Reads only the header. Returns "" or an error text; a size beyond the
// budget is an error here already.
std::string probePicture(std::string_view bytes, const DecodeOptions& options, PictureInfo& info);

// Decodes the whole picture (the first frame of a GIF). Returns "" or an
// error text; out is left empty on error.
std::string decodePicture(std::string_view bytes, const DecodeOptions& options, Bitmap& out);

// The error text for a size beyond the budget.
std::string tooLargeText(int64_t width, int64_t height, int64_t budget);

// The error text of the JPEG encoders when the library cannot start.
inline constexpr std::string_view kJpegEncoderUnavailable = "JPEG encoder could not start";

// Encoders. A 24-bit uncompressed BMP with bottom-up rows padded to 4 bytes.
std::string encodeBmp(const Bitmap& picture);
// JPEG from rows of blue, green, red bytes (stride bytes apart, the first
// row the bottom one when bottomUp). quality 1-100 is passed as given.
// Returns "" or an error text.
std::string encodeJpegBgr(const uint8_t* pixels, int32_t width, int32_t height, int32_t stride, bool bottomUp,
                          int quality, std::string& out);
std::string encodeJpeg(const Bitmap& picture, int quality, std::string& out);
std::string encodePng(const Bitmap& picture, std::string& out);
// A GIF with the 216 colours of a 6x6x6 cube, each pixel the nearest one.
std::string encodeGif(const Bitmap& picture, std::string& out);

// Per-format decoders behind decodePicture (picture_*.cpp).
std::string probeBmp(std::string_view bytes, PictureInfo& info);
std::string decodeBmp(std::string_view bytes, Bitmap& out);
std::string probeJpeg(std::string_view bytes, PictureInfo& info);
std::string decodeJpeg(std::string_view bytes, const DecodeOptions& options, Bitmap& out);
std::string probePng(std::string_view bytes, PictureInfo& info);
std::string decodePng(std::string_view bytes, Bitmap& out);
std::string probeGif(std::string_view bytes, PictureInfo& info);
std::string decodeGif(std::string_view bytes, const DecodeOptions& options, Bitmap& out);

}  // namespace platform

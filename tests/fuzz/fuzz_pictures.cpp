// Fuzz target of the picture decoders' entry point: any bytes must give a
// picture or an error text, never a crash, a read outside the input or an
// allocation beyond the pixel budget. A decoded picture is then drawn
// stretched and written back as BMP, which must read back the same.
//
// From an empty corpus random bytes rarely get past a header, so half the
// inputs are edits of a small valid picture in one of the four formats:
// the input then names the format, a length to cut the file to, and
// (offset, value) pairs to overwrite.
#include <cstddef>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/resample.h"

namespace {

const std::string& seedPicture(int format) {
  static const std::array<std::string, 4> seeds = [] {
    platform::Bitmap picture = platform::Bitmap::filled(12, 9, 0, 0, 0);
    for (size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = static_cast<uint8_t>(i * 37);
    std::string jpeg, png, gif;
    platform::encodeJpeg(picture, 75, jpeg);
    platform::encodePng(picture, png);
    platform::encodeGif(picture, gif);
    return std::array<std::string, 4>{platform::encodeBmp(picture), jpeg, png, gif};
  }();
  return seeds[format];
}

std::string editedSeed(const uint8_t* data, size_t size) {
  std::string bytes = seedPicture(data[0] & 3);
  const size_t keep = (static_cast<size_t>(data[1]) << 8 | data[2]);
  if (keep != 0 && keep < bytes.size()) bytes.resize(keep);
  for (size_t i = 3; i + 2 < size && !bytes.empty(); i += 3)
    bytes[(static_cast<size_t>(data[i]) << 8 | data[i + 1]) % bytes.size()] = static_cast<char>(data[i + 2]);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  platform::DecodeOptions options;
  options.pixelBudget = 4'000'000;
  options.minWidth = options.minHeight = data[0] >> 3 & 0x0F;  // reduced-scale JPEG decoding
  const std::string bytes = (data[0] & 4) ? std::string(reinterpret_cast<const char*>(data + 1), size - 1)
                                          : editedSeed(data + 1, size - 1);

  platform::PictureInfo info;
  const std::string probeError = platform::probePicture(bytes, options, info);
  platform::Bitmap picture;
  const std::string error = platform::decodePicture(bytes, options, picture);
  if (!probeError.empty() && error.empty()) __builtin_trap();  // decoding must refuse what probing refused
  if (!error.empty()) return 0;
  if (picture.empty() || picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3)
    __builtin_trap();

  platform::Bitmap target = platform::Bitmap::filled(17, 11, 255, 255, 255);
  platform::drawStretched(picture, target, -2.5, 1.25, 20.5, 9.75);
  platform::Bitmap back;
  if (!platform::decodePicture(platform::encodeBmp(picture), options, back).empty() || back.rgb != picture.rgb)
    __builtin_trap();
  return 0;
}

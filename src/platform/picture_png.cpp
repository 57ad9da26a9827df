// PNG through libpng's simplified interface, which reports every failure
// through the image record's message instead of jumping out of our code.
#include <png.h>

#include "platform/picture.h"

namespace platform {

namespace {

// Frees libpng's read state however the read ends.
struct ImageReader {
  // Zero-initialised before the version is set, as libpng's simplified interface expects of a
  // fresh png_image record.
  png_image image{};
  ImageReader() { image.version = PNG_IMAGE_VERSION; }
  ~ImageReader() { png_image_free(&image); }
  std::string begin(std::string_view bytes) {
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
      return std::string("Invalid picture: PNG header: ") + image.message;
    return {};
  }
};

}  // namespace

std::string probePng(std::string_view bytes, PictureInfo& info) {
  ImageReader reader;
  if (std::string error = reader.begin(bytes); !error.empty()) return error;
  info = PictureInfo{PictureFormat::Png, static_cast<int32_t>(reader.image.width),
                     static_cast<int32_t>(reader.image.height)};
  // The header's png_uint_32 sizes are only accepted when they fit the int32_t fields of
  // PictureInfo and Bitmap.
  if (reader.image.width > INT32_MAX || reader.image.height > INT32_MAX) return "Invalid picture: bad PNG size";
  return {};
}

std::string decodePng(std::string_view bytes, Bitmap& out) {
  ImageReader reader;
  if (std::string error = reader.begin(bytes); !error.empty()) return error;
  // With the format set to RGB before the finish call, libpng converts grey, palette, 16-bit and
  // alpha pictures to 8-bit RGB, three bytes a pixel, the layout Bitmap::rgb holds.
  reader.image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int32_t>(reader.image.width);
  out.height = static_cast<int32_t>(reader.image.height);
  // PNG_IMAGE_SIZE reads the format just set, so this must follow it: a 100 by 50 picture needs
  // 100 * 3 * 50 = 15000 bytes.
  out.rgb.resize(PNG_IMAGE_SIZE(reader.image));
  // Transparent parts show the white background of the picture holders.
  const png_color white{255, 255, 255};
  // Stride 0 means rows packed at width * 3 bytes; the background colour is what alpha is blended
  // onto, since RGB output keeps no alpha.
  if (!png_image_finish_read(&reader.image, &white, out.rgb.data(), 0, nullptr))
    return std::string("Invalid picture: PNG data: ") + reader.image.message;
  return {};
}

std::string encodePng(const Bitmap& picture, std::string& out) {
  out.clear();
  // An empty picture is refused before libpng sees it.
  if (picture.empty()) return "no picture to write";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer this call only measures: size receives the number of bytes the PNG needs.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr))
    return image.message;
  out.resize(size);
  // The second call writes into a buffer of the measured size and sets size to the bytes actually
  // written, which the resize below keeps.
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgb.data(), 0, nullptr)) {
    out.clear();
    return image.message;
  }
  out.resize(size);
  return {};
}

}  // namespace platform

// Format detection, the pixel budget, and our own BMP reader and writer.
#include "platform/picture.h"

#include <bit>
#include <cstring>

namespace platform {

Bitmap Bitmap::filled(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b) {
  Bitmap picture;
  picture.width = width;
  picture.height = height;
  // Three bytes a pixel, in r, g, b order, with no row padding, as pixel() expects.
  picture.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < picture.rgb.size(); i += 3) {
    picture.rgb[i] = r;
    picture.rgb[i + 1] = g;
    picture.rgb[i + 2] = b;
  }
  return picture;
}

std::string tooLargeText(int64_t width, int64_t height, int64_t budget) {
  return "Picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is more than the limit of " + std::to_string(budget) + " pixels";
}

namespace {

PictureFormat formatOf(std::string_view bytes) {
  // substr on a text shorter than the magic gives the shorter text, which compares unequal, so a
  // short file is Unknown rather than read past its end.
  auto startsWith = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
  if (startsWith("BM")) return PictureFormat::Bmp;
  if (startsWith("\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  if (startsWith("\x89PNG\r\n\x1A\n")) return PictureFormat::Png;
  if (startsWith("GIF87a") || startsWith("GIF89a")) return PictureFormat::Gif;
  return PictureFormat::Unknown;
}

std::string checkSize(const PictureInfo& info, const DecodeOptions& options) {
  if (info.width <= 0 || info.height <= 0) return "Invalid picture: it declares no pixels";
  // The product is taken in 64 bits; 50000 x 50000 is 2.5e9, which would overflow int32. Only the
  // size the header declares is checked, before any pixel memory exists.
  if (static_cast<int64_t>(info.width) * info.height > options.pixelBudget)
    return tooLargeText(info.width, info.height, options.pixelBudget);
  return {};
}

}  // namespace

std::string probePicture(std::string_view bytes, const DecodeOptions& options, PictureInfo& info) {
  // info is reset first, so a caller never sees values from an earlier probe.
  info = PictureInfo{};
  std::string error;
  switch (formatOf(bytes)) {
    case PictureFormat::Bmp: error = probeBmp(bytes, info); break;
    case PictureFormat::Jpeg: error = probeJpeg(bytes, info); break;
    case PictureFormat::Png: error = probePng(bytes, info); break;
    case PictureFormat::Gif: error = probeGif(bytes, info); break;
    case PictureFormat::Unknown: return "Invalid picture: not a BMP, JPEG, PNG or GIF file";
  }
  // The size check runs only when the format's own probe succeeded, and its error takes
  // precedence.
  return error.empty() ? checkSize(info, options) : error;
}

// Each format's decoder runs only after probePicture has accepted a positive size within the
// budget, and it is picked by the format the probe recorded.
std::string decodePicture(std::string_view bytes, const DecodeOptions& options, Bitmap& out) {
  out = Bitmap{};
  PictureInfo info;
  std::string error = probePicture(bytes, options, info);
  if (error.empty()) {
    switch (info.format) {
      case PictureFormat::Bmp: error = decodeBmp(bytes, out); break;
      case PictureFormat::Jpeg: error = decodeJpeg(bytes, options, out); break;
      case PictureFormat::Png: error = decodePng(bytes, out); break;
      case PictureFormat::Gif: error = decodeGif(bytes, options, out); break;
      case PictureFormat::Unknown: break;
    }
  }
  // A decoder that failed partway may have filled out, so it is emptied to keep the contract that
  // out is empty on error.
  if (!error.empty()) out = Bitmap{};
  return error;
}

// ---- BMP ----

namespace {

// Little-endian readers; the caller must have checked that the bytes exist.
uint32_t le16(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
uint32_t le32(std::string_view b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// BITMAPFILEHEADER: "BM", the file size, reserved fields and the pixel offset at byte 10; the info
// header starts at byte 14.
constexpr size_t kFileHeader = 14;

// The header fields decodeBmp needs, filled by readLayout.
struct BmpLayout {
  uint32_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // negative: rows from the top
  uint32_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  uint32_t pixelOffset = 0;
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue
};

std::string readLayout(std::string_view b, BmpLayout& l) {
  // Enough for the file header and the info header's size field.
  if (b.size() < kFileHeader + 4) return "Invalid picture: BMP header cut short";
  l.pixelOffset = le32(b, 10);
  l.headerSize = le32(b, kFileHeader);
  // The 12-byte core header stores width and height as unsigned 16-bit values, so its rows always
  // start from the bottom and it has no compression or colour count.
  if (l.headerSize == 12) {
    if (b.size() < kFileHeader + 12) return "Invalid picture: BMP header cut short";
    l.width = static_cast<int32_t>(le16(b, 18));
    l.height = static_cast<int32_t>(le16(b, 20));
    l.bitsPerPixel = le16(b, 24);
    return {};
  }
  // Sizes between 12 and 40, or beyond 1024, are rejected rather than guessed at.
  if (l.headerSize < 40 || l.headerSize > 1024) return "Invalid picture: unknown BMP header";
  if (b.size() < kFileHeader + 40) return "Invalid picture: BMP header cut short";
  l.width = static_cast<int32_t>(le32(b, 18));
  l.height = static_cast<int32_t>(le32(b, 22));
  l.bitsPerPixel = le16(b, 28);
  l.compression = le32(b, 30);
  l.colorsUsed = le32(b, 46);
  // The three masks sit at bytes 54 to 65 whether they trail a 40-byte header or are part of a
  // larger one.
  if (l.compression == 3) {  // bit fields: after a 40-byte header, or inside a larger one
    if (b.size() < kFileHeader + 52) return "Invalid picture: BMP header cut short";
    for (int i = 0; i < 3; ++i) l.masks[i] = le32(b, kFileHeader + 40 + 4 * i);
  }
  return {};
}

// One channel of a bit-field pixel scaled to 0-255.
uint8_t maskedChannel(uint32_t value, uint32_t mask) {
  // A channel with no mask bits reads as 0.
  if (mask == 0) return 0;
  // shift is the mask's lowest set bit and bits its width. For 0x7C00 that is 10 and 5, so max is
  // 31. A value of 16 becomes (16*255+15)/31 = 132, and 31 becomes 255.
  uint32_t shift = std::countr_zero(mask);
  uint32_t bits = std::popcount(mask >> shift);
  // A 32-bit mask would make v*255 overflow uint32; with 16 bits the largest product is 65535*255,
  // which fits.
  if (bits > 16) {  // keep the top bits only, so the scaling below cannot overflow
    shift += bits - 16;
    bits = 16;
  }
  uint32_t max = (1u << bits) - 1;
  uint32_t v = (value >> shift) & max;
  return static_cast<uint8_t>((v * 255 + max / 2) / max);
}

// The pixels of a run-length BMP (8 bits a pixel, or 4 with two pixels a
// byte), rows from the bottom. Each pair of bytes is a run (count > 0: the
// second byte's colour, or its two alternating nibbles, count times) or an
// escape (count 0): 0 ends the row, 1 ends the picture, 2 moves right and up
// by the two bytes that follow, 3 and more are that many pixels given one by
// one, their bytes padded to an even number. Pixels that no run reaches are
// black; pixels beyond the right edge are dropped. Data that ends between two
// pairs ends the picture; data that ends inside one is cut short.
std::string decodeRunLength(std::string_view b, const BmpLayout& l, const std::vector<uint8_t>& palette,
                            Bitmap& out) {
  // Compression 2 is the 4-bit form and 1 the 8-bit form; decodeBmp sends only these here.
  const bool fourBits = l.compression == 2;
  const int64_t width = l.width, height = l.height;
  if (l.pixelOffset > b.size()) return "Invalid picture: BMP pixel data cut short";
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  // Zero-filled, so pixels that no run reaches stay black.
  out.rgb.assign(static_cast<size_t>(width * height * 3), 0);
  const auto* data = reinterpret_cast<const uint8_t*>(b.data());
  size_t at = l.pixelOffset;
  int64_t x = 0, y = 0;  // y counts rows from the bottom
  auto put = [&](uint32_t index) {
    // y counts from the bottom, so it is flipped to the top-down row that Bitmap stores. x still
    // advances past the right edge, so later pixels on the row are dropped too.
    if (x < width) std::memcpy(out.pixel(static_cast<int32_t>(x), static_cast<int32_t>(height - 1 - y)), &palette[index * 3], 3);
    ++x;
  };
  // Leaving through the loop condition, with data used up or all rows done, is success.
  while (at < b.size() && y < height) {
    if (b.size() - at < 2) return "Invalid picture: BMP pixel data cut short";
    const uint32_t count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {
      // In the 4-bit form the run alternates high nibble, low nibble: count 3 with byte 0x12 gives
      // 1, 2, 1.
      for (uint32_t i = 0; i < count; ++i) put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (b.size() - at < 2) return "Invalid picture: BMP pixel data cut short";
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {
      const size_t bytes = fourBits ? (value + 1) / 2 : value;
      if (b.size() - at < bytes) return "Invalid picture: BMP pixel data cut short";
      for (uint32_t i = 0; i < value; ++i)
        put(fourBits ? (i % 2 == 0 ? data[at + i / 2] >> 4 : data[at + i / 2] & 0x0F) : data[at + i]);
      at += bytes + bytes % 2;
    }
  }
  return {};
}

}  // namespace

std::string probeBmp(std::string_view bytes, PictureInfo& info) {
  BmpLayout l;
  if (std::string error = readLayout(bytes, l); !error.empty()) return error;
  // INT32_MIN has no positive counterpart, so negating it would overflow.
  if (l.height == INT32_MIN) return "Invalid picture: bad BMP height";
  info.format = PictureFormat::Bmp;
  info.width = l.width;
  info.height = l.height < 0 ? -l.height : l.height;
  return {};
}

std::string decodeBmp(std::string_view b, Bitmap& out) {
  BmpLayout l;
  if (std::string error = readLayout(b, l); !error.empty()) return error;
  const int64_t width = l.width;
  const bool topDown = l.height < 0;
  // Negated in 64 bits; the probe has already rejected INT32_MIN.
  const int64_t height = topDown ? -static_cast<int64_t>(l.height) : l.height;
  const uint32_t bpp = l.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    return "Invalid picture: unsupported BMP colour depth " + std::to_string(bpp);
  // Compression 1 and 2 are the run-length forms of 8- and 4-bit pictures,
  // 3 the bit fields of 16- and 32-bit ones.
  const bool runLength = (l.compression == 1 && bpp == 8) || (l.compression == 2 && bpp == 4);
  const bool bitFields = l.compression == 3 && (bpp == 16 || bpp == 32);
  // Any compression other than these combinations is refused, for example compression 1 on a 4-bit
  // picture.
  if (l.compression != 0 && !runLength && !bitFields)
    return "Invalid picture: unsupported BMP compression " + std::to_string(l.compression);
  if (runLength && topDown) return "Invalid picture: a run-length BMP cannot have its rows from the top";
  // An uncompressed 16-bit picture uses fixed 5-5-5 masks, so it goes through the same masked path
  // as bit fields.
  if (l.compression == 0 && bpp == 16) {  // 5-5-5
    l.masks[0] = 0x7C00;
    l.masks[1] = 0x03E0;
    l.masks[2] = 0x001F;
  }

  // The colour table follows the headers (three bytes an entry after the
  // oldest header, four otherwise).
  std::vector<uint8_t> palette;  // r, g, b
  if (bpp <= 8) {
    const size_t entrySize = l.headerSize == 12 ? 3 : 4;
    // With no colour count declared, 2^bpp entries are used, for example 16 for 4 bits. The count
    // is capped at 256.
    size_t count = l.colorsUsed ? l.colorsUsed : (1u << bpp);
    if (count > 256) count = 256;
    size_t at = kFileHeader + l.headerSize;
    if (at > b.size()) return "Invalid picture: BMP colour table cut short";
    count = std::min(count, (b.size() - at) / entrySize);
    palette.resize(256 * 3, 0);
    for (size_t i = 0; i < count; ++i) {
      // Entries are stored blue, green, red.
      palette[i * 3] = static_cast<uint8_t>(b[at + i * entrySize + 2]);
      palette[i * 3 + 1] = static_cast<uint8_t>(b[at + i * entrySize + 1]);
      palette[i * 3 + 2] = static_cast<uint8_t>(b[at + i * entrySize]);
    }
  }

  if (runLength) return decodeRunLength(b, l, palette, out);

  // Rows are padded to 4 bytes. Width 3 at 24 bits is 72 bits, giving (72+31)/32*4 = 12 bytes a
  // row, of which rowBytes = 9 hold pixels.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bpp + 7) / 8;
  // The last row need only hold its pixel bytes, not its padding, so a file without the final
  // row's padding is still accepted.
  if (l.pixelOffset > b.size() || stride * (height - 1) + rowBytes > b.size() - l.pixelOffset)
    return "Invalid picture: BMP pixel data cut short";

  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  out.rgb.assign(static_cast<size_t>(width * height * 3), 0);
  for (int64_t row = 0; row < height; ++row) {
    const auto* src = reinterpret_cast<const uint8_t*>(b.data()) + l.pixelOffset + row * stride;
    // Without a negative height, the first stored row is the bottom one.
    uint8_t* dst = out.pixel(0, static_cast<int32_t>(topDown ? row : height - 1 - row));
    for (int64_t x = 0; x < width; ++x, dst += 3) {
      if (bpp <= 8) {
        const uint64_t bit = static_cast<uint64_t>(x) * bpp;
        // Pixels fill each byte from its high bits. At 4 bits, x = 3 is bit 12: byte 1, shifted by
        // 8-4-4 = 0, which is the low nibble.
        const uint32_t index = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        std::memcpy(dst, &palette[index * 3], 3);
      } else if (bpp == 24) {
        dst[0] = src[x * 3 + 2];
        dst[1] = src[x * 3 + 1];
        dst[2] = src[x * 3];
      } else if (bpp == 32 && l.compression == 0) {
        dst[0] = src[x * 4 + 2];
        dst[1] = src[x * 4 + 1];
        dst[2] = src[x * 4];
      } else {
        // The pixel is assembled little-endian and split by the masks. The cast keeps the top
        // byte's shift out of signed int.
        const uint32_t value = bpp == 16 ? src[x * 2] | src[x * 2 + 1] << 8
                                         : src[x * 4] | src[x * 4 + 1] << 8 | src[x * 4 + 2] << 16 |
                                               static_cast<uint32_t>(src[x * 4 + 3]) << 24;
        for (int c = 0; c < 3; ++c) dst[c] = maskedChannel(value, l.masks[c]);
      }
    }
  }
  return {};
}

std::string encodeBmp(const Bitmap& picture) {
  // Rows are padded to a multiple of 4 bytes: width 5 is 15 bytes, rounded up to 16.
  const uint32_t stride = (static_cast<uint32_t>(picture.width) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(picture.height);
  std::string out;
  // 54 is the 14-byte file header plus the 40-byte info header.
  out.reserve(54 + imageSize);
  out += "BM";
  // File size, reserved fields, pixel offset, then the info header's size.
  put32(out, 54 + imageSize);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<uint32_t>(picture.width));
  put32(out, static_cast<uint32_t>(picture.height));
  // One plane, 24 bits, compression 0, then the size of the pixel data.
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, imageSize);
  // Both resolutions, colours used and important colours, all 0.
  for (int i = 0; i < 4; ++i) put32(out, 0);
  const std::string padding(stride - picture.width * 3, '\0');
  // Rows are written bottom first, as a positive height declares.
  for (int32_t y = picture.height - 1; y >= 0; --y) {
    const uint8_t* p = picture.pixel(0, y);
    for (int32_t x = 0; x < picture.width; ++x, p += 3) {
      // Each pixel is written blue, green, red.
      out += static_cast<char>(p[2]);
      out += static_cast<char>(p[1]);
      out += static_cast<char>(p[0]);
    }
    out += padding;
  }
  return out;
}

}  // namespace platform

// Picture decoding and encoding: every format read back, the BMP variants
// our own reader knows, the pixel budget, reduced-scale JPEG decoding, the
// quality really passed to the encoder, and hostile files giving errors.
#include <turbojpeg.h>
#include <zlib.h>

#include "media_test_util.h"
#include "platform/resample.h"

namespace {

using namespace media_test;
using platform::DecodeOptions;

// Distinct colours from the 6x6x6 cube the GIF writer uses, so that every
// format must give them back exactly (JPEG within a tolerance).
Bitmap cubeColours(int32_t width, int32_t height) {
  // i walks the 216 cube entries, so every channel is a multiple of 51. For x = 1, y = 0, i is 7,
  // giving red 0, green 51 and blue 51, which is 0x003333.
  return makePicture(width, height, [](int32_t x, int32_t y) {
    const uint32_t i = static_cast<uint32_t>(x * 7 + y * 31) % 216;
    return (i / 36 * 51) << 16 | (i / 6 % 6 * 51) << 8 | (i % 6 * 51);
  });
}

// BMP, PNG and GIF must give every pixel back exactly; GIF can because each cube colour is in the
// writer's palette.
TEST(PictureCodecs, EveryFormatReadsBackWhatWasWritten) {
  const Bitmap picture = cubeColours(13, 7);
  struct Case {
    const char* format;
    std::string bytes;
    int tolerance;
  } cases[] = {
      {"bmp", platform::encodeBmp(picture), 0},
      {"png", pngOf(picture), 0},
      {"gif", gifOf(picture), 0},
  };
  for (const Case& c : cases) {
    const Bitmap back = decoded(c.bytes);
    ASSERT_EQ(back.width, 13) << c.format;
    ASSERT_EQ(back.height, 7) << c.format;
    EXPECT_EQ(back.rgb, picture.rgb) << c.format;
  }
  // JPEG: a smooth picture comes back close at quality 100.
  const Bitmap smooth = makePicture(32, 16, [](int32_t x, int32_t y) { return (x * 8) << 16 | (y * 16) << 8 | 0x40; });
  // At quality 100 each channel of this smooth picture may stray from the source by at most 12.
  const Bitmap back = decoded(jpegOf(smooth, 100));
  ASSERT_EQ(back.width, 32);
  ASSERT_EQ(back.height, 16);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 32; ++x) EXPECT_LE(channelDistance(colourAt(back, x, y), colourAt(smooth, x, y)), 12);
}

// probePicture fills width and height from each of the four formats and returns empty text on
// success.
TEST(PictureCodecs, ProbeReadsTheDeclaredSizeOfEachFormat) {
  const Bitmap picture = plain(21, 9, 0x336699);
  for (const std::string& bytes : {platform::encodeBmp(picture), pngOf(picture), gifOf(picture), jpegOf(picture)}) {
    platform::PictureInfo info;
    EXPECT_EQ(platform::probePicture(bytes, DecodeOptions{}, info), "");
    EXPECT_EQ(info.width, 21);
    EXPECT_EQ(info.height, 9);
  }
}

// A BMP file put together field by field. rows are in file order (the bottom
// row first unless the height is negative), unpadded.
std::string bmpFile(uint32_t headerSize, int32_t width, int32_t height, uint16_t bpp, uint32_t compression,
                    const std::vector<uint32_t>& palette, const std::vector<std::vector<uint8_t>>& rows,
                    const std::vector<uint32_t>& masks = {}, uint32_t colorsUsed = 0) {
  // Lays out the 14-byte file header, then the info header. That header is either 12 bytes with
  // 16-bit sizes and 3-byte palette entries, or 40 bytes with 32-bit sizes, compression and colour
  // count. File size, image size and resolutions stay 0.
  std::string h;
  // Writes the low byte first, as BMP fields are little-endian.
  auto put = [&h](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) h += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const size_t entry = headerSize == 12 ? 3 : 4;
  // The pixel offset counts the headers, masks and palette: a 40-byte header and five 4-byte
  // colours give 14 + 40 + 20 = 74.
  const uint32_t offset = 14 + headerSize + static_cast<uint32_t>(masks.size() * 4 + palette.size() * entry);
  h += "BM";
  put(0, 4);
  put(0, 4);
  put(offset, 4);
  put(headerSize, 4);
  if (headerSize == 12) {
    put(static_cast<uint32_t>(width), 2);
    put(static_cast<uint32_t>(height), 2);
    put(1, 2);
    put(bpp, 2);
  } else {
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(bpp, 2);
    put(compression, 4);
    put(0, 4);
    put(0, 4);
    put(0, 4);
    put(colorsUsed, 4);
    put(0, 4);
  }
  for (uint32_t m : masks) put(m, 4);
  for (uint32_t c : palette) put(c, static_cast<int>(entry));  // blue, green, red (, 0)
  for (const auto& row : rows) {
    std::string bytes(row.begin(), row.end());
    // Each row is padded with zeros to a multiple of 4 bytes, 6 bytes becoming 8. Run-length files
    // pass their whole stream as one row.
    bytes.resize((bytes.size() + 3) & ~size_t{3}, '\0');
    h += bytes;
  }
  return h;
}

const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
// In the stream, 3 1 is a run of three whites and 0 3 starts three single pixels (2 3 4: red,
// green, blue) plus a pad byte. 0 0 ends the row, and 0 2 2 0 moves 2 right and 0 rows on. 2 4 is
// a run of two blues, and 0 1 ends the picture, whose bottom row comes first in the file.
const std::string kRunLength8 = bmpFile(40, 5, 2, 8, 1, {kBlack, kWhite, kRed, kGreen, kBlue},
                                        {{3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 0, 2, 4, 0, 1}});

// Rows are given bottom first, so the 1-bit file's first row, bits 101, becomes the bottom W K W.
// In the 32-bit file each pixel is blue, green, red and an ignored fourth byte.
TEST(PictureCodecs, BmpVariants) {
  const uint32_t K = 0x000000, W = 0xFFFFFF, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;
  struct Case {
    const char* name;
    std::string file;
    std::vector<uint32_t> topRow, bottomRow;
  } cases[] = {
      {"1 bit", bmpFile(40, 3, 2, 1, 0, {K, W}, {{0b10100000}, {0b01000000}}), {K, W, K}, {W, K, W}},
      {"4 bit", bmpFile(40, 3, 2, 4, 0, {K, R, G, B}, {{0x12, 0x30}, {0x33, 0x10}}), {B, B, R}, {R, G, B}},
      // An index beyond the colours the file has is black.
      {"8 bit", bmpFile(40, 2, 2, 8, 0, {R, G}, {{0, 1}, {1, 200}}, {}, 2), {G, K}, {R, G}},
      {"16 bit 5-5-5", bmpFile(40, 3, 1, 16, 0, {}, {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}}), {R, G, B}, {R, G, B}},
      {"16 bit fields 5-6-5", bmpFile(40, 3, 1, 16, 3, {}, {{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}}, {0xF800, 0x07E0, 0x001F}),
       {R, G, B}, {R, G, B}},
      {"24 bit", bmpFile(40, 2, 2, 24, 0, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}}), {B, W}, {R, G}},
      {"32 bit", bmpFile(40, 2, 1, 32, 0, {}, {{0, 0, 255, 9, 255, 0, 0, 9}}), {R, B}, {R, B}},
      {"32 bit fields", bmpFile(40, 1, 1, 32, 3, {}, {{0, 0, 0, 255}}, {0xFF000000, 0x00FF0000, 0x0000FF00}), {R}, {R}},
      {"top-down rows", bmpFile(40, 2, -2, 24, 0, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}}), {R, G}, {B, W}},
      {"oldest header", bmpFile(12, 2, 2, 24, 0, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}}), {B, W}, {R, G}},
      // Run-length 8 bit: a run, three pixels one by one (padded to an even
      // count; the third falls beyond the right edge), end of row; then a move
      // right by 2, a run, end of picture. Pixels no run reaches are black.
      {"run-length 8 bit", kRunLength8, {K, K, B, B, K}, {W, W, W, R, G}},
      // Run-length 4 bit: runs alternate their two nibbles; five pixels one by
      // one take three bytes and a pad byte.
      {"run-length 4 bit", bmpFile(40, 8, 1, 4, 2, {K, W, R, G}, {{3, 0x12, 0, 5, 0x23, 0x01, 0x30, 0, 0, 1}}),
       {W, R, W, R, G, K, W, G}, {W, R, W, R, G, K, W, G}},
  };
  for (const Case& c : cases) {
    Bitmap b;
    // decodePicture returns empty text on success.
    ASSERT_EQ(platform::decodePicture(c.file, DecodeOptions{}, b), "") << c.name;
    ASSERT_EQ(b.width, static_cast<int32_t>(c.topRow.size())) << c.name;
    for (int32_t x = 0; x < b.width; ++x) {
      EXPECT_EQ(colourAt(b, x, 0), c.topRow[x]) << c.name << " top " << x;
      // The bottom row is at height - 1 in the decoded picture, whatever order the file stored its
      // rows in.
      EXPECT_EQ(colourAt(b, x, b.height - 1), c.bottomRow[x]) << c.name << " bottom " << x;
    }
  }
}

// PNG stores its fields big-endian.
void setBigEndian32(std::string& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

// A PNG whose header declares another size, with a correct checksum.
std::string pngDeclaring(uint32_t width, uint32_t height) {
  // The 8-byte signature, a 4-byte length and the type "IHDR" put the width at 16 and the height
  // at 20. The checksum covers the type and 13 data bytes, 17 bytes from offset 12, and sits right
  // after them at 29.
  std::string png = pngOf(plain(4, 4, 0x808080));
  setBigEndian32(png, 16, width);
  setBigEndian32(png, 20, height);
  setBigEndian32(png, 29, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17)));
  return png;
}

std::string jpegDeclaring(uint16_t width, uint16_t height) {
  std::string jpeg = jpegOf(plain(16, 16, 0x808080));
  // After FF C0 come a 2-byte length and a 1-byte precision, then height and width, each two bytes
  // with the high byte first, at offsets 5 to 8.
  const size_t sof = jpeg.find("\xFF\xC0");
  jpeg[sof + 5] = static_cast<char>(height >> 8);
  jpeg[sof + 6] = static_cast<char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<char>(width >> 8);
  jpeg[sof + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

// Our GIF writer puts the image descriptor after the 6-byte signature, the
// 7-byte screen descriptor and a 256-colour table.
constexpr size_t kGifImage = 6 + 7 + 768;

std::string gifWith(const std::function<void(std::string&)>& change) {
  std::string gif = gifOf(cubeColours(40, 30));
  change(gif);
  return gif;
}

// GIF stores its fields little-endian.
void setLittleEndian16(std::string& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

TEST(PictureCodecs, HostileFilesGiveErrorsNotCrashes) {
  const Bitmap picture = cubeColours(40, 30);
  std::string bmp = platform::encodeBmp(picture);
  std::string hugeBmp = bmp;
  // Width (bytes 18 to 21) and height (22 to 25) become 0x000186A0, which is 100000. Their top
  // bytes are already 0 because the picture is 40 x 30.
  hugeBmp[18] = hugeBmp[22] = static_cast<char>(0xA0);
  hugeBmp[19] = hugeBmp[23] = static_cast<char>(0x86);  // 100000 = 0x186A0
  hugeBmp[20] = hugeBmp[24] = 1;
  // Each error must contain the case's fragment, and the bitmap must stay empty. In the GIF cases
  // the screen size sits at bytes 6 and 8, and the image size at 5 and 7 past the descriptor.
  struct Case {
    const char* name;
    std::string bytes;
    const char* errorHas;
  } cases[] = {
      {"empty file", "", "not a BMP, JPEG, PNG or GIF"},
      {"text file", "hello, world", "not a BMP, JPEG, PNG or GIF"},
      {"BMP cut short", bmp.substr(0, bmp.size() / 2), "cut short"},
      {"BMP header only", bmp.substr(0, 20), "cut short"},
      {"run-length BMP cut inside the pixels given one by one", kRunLength8.substr(0, kRunLength8.size() - 14),
       "cut short"},
      {"run-length BMP with its rows from the top", bmpFile(40, 1, -1, 8, 1, {0}, {{1, 0, 0, 1}}), "from the top"},
      {"run-length 8 bit with 4-bit compression", bmpFile(40, 1, 1, 8, 2, {0}, {{1, 0, 0, 1}}), "compression 2"},
      {"PNG cut short", pngOf(picture).substr(0, 60), "PNG"},
      {"JPEG cut short", jpegOf(picture).substr(0, jpegOf(picture).size() / 2), "JPEG"},
      {"GIF cut short", gifOf(picture).substr(0, kGifImage + 20), "GIF"},
      {"BMP of 100000 x 100000", hugeBmp, "too large"},
      {"PNG of 100000 x 100000", pngDeclaring(100000, 100000), "too large"},
      {"PNG of 2^31 wide", pngDeclaring(0x7FFFFFFF, 1), "PNG"},
      {"JPEG of 65000 x 65000", jpegDeclaring(65000, 65000), "too large"},
      {"GIF screen of 65535 x 65535",
       gifWith([](std::string& g) { setLittleEndian16(g, 6, 65535), setLittleEndian16(g, 8, 65535); }), "too large"},
      {"GIF image of 60000 x 60000 on a small screen",
       gifWith([](std::string& g) { setLittleEndian16(g, kGifImage + 5, 60000), setLittleEndian16(g, kGifImage + 7, 60000); }),
       "too large"},
      // Codes beyond the table the decoder has built so far.
      {"GIF with a bad LZW stream",
       gifWith([](std::string& g) {
         // The descriptor holds separator, position, size and flags in 10 bytes, and the minimum
         // code size follows at +10. So +11 holds the first sub-block's length, and that many data
         // bytes become 0xFF.
         const size_t block = kGifImage + 11;  // after the minimum code size
         for (size_t i = 1; i <= static_cast<uint8_t>(g[block]); ++i) g[block + i] = '\xFF';
       }),
       "GIF data"},
  };
  for (const Case& c : cases) {
    Bitmap b;
    const std::string error = platform::decodePicture(c.bytes, DecodeOptions{}, b);
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.name << ": " << error;
    EXPECT_TRUE(b.empty()) << c.name;
  }
}

// A 10 x 10 picture is 100 pixels: a budget of 100 accepts it and 99 refuses it, in every format,
// with this exact message.
TEST(PictureCodecs, PixelBudgetIsTheLargestAcceptedArea) {
  for (const std::string& bytes : {platform::encodeBmp(plain(10, 10, 0)), pngOf(plain(10, 10, 0)),
                                   gifOf(plain(10, 10, 0)), jpegOf(plain(10, 10, 0))}) {
    DecodeOptions options;
    options.pixelBudget = 100;
    Bitmap b;
    EXPECT_EQ(platform::decodePicture(bytes, options, b), "");
    options.pixelBudget = 99;
    EXPECT_EQ(platform::decodePicture(bytes, options, b),
              "Picture too large: 10 x 10 pixels is more than the limit of 99 pixels");
  }
}

// 64 x 48 can come out as 8 x 6, 16 x 12, 32 x 24 or 64 x 48, and the smallest whose width and
// height both reach the minimum is used. So 9 x 6 needs 16 x 12, since 8 is below 9. When even
// full size is smaller than asked, as for 100 x 100, full size is used.
TEST(PictureCodecs, JpegIsDecodedAtTheSmallestScaleThatStillCoversTheWantedSize) {
  const std::string jpeg = jpegOf(plain(64, 48, 0x204060));
  struct Case {
    int32_t minWidth, minHeight, width, height;
  } cases[] = {{0, 0, 64, 48}, {8, 6, 8, 6}, {9, 6, 16, 12}, {8, 7, 16, 12}, {17, 1, 32, 24}, {33, 1, 64, 48}, {100, 100, 64, 48}};
  for (const Case& c : cases) {
    DecodeOptions options;
    options.minWidth = c.minWidth;
    options.minHeight = c.minHeight;
    Bitmap b;
    ASSERT_EQ(platform::decodePicture(jpeg, options, b), "");
    EXPECT_EQ(b.width, c.width) << c.minWidth << "x" << c.minHeight;
    EXPECT_EQ(b.height, c.height) << c.minWidth << "x" << c.minHeight;
    // At every scale each channel of the centre pixel stays within 4 of the source colour.
    EXPECT_LE(channelDistance(colourAt(b, b.width / 2, b.height / 2), 0x204060), 4);
  }
}

TEST(PictureCodecs, JpegSizeGrowsWithQuality) {
  // Large multipliers mixed with xor give noise without smooth areas, so each rise in quality must
  // cost bytes, and a quality that never reached the encoder would show as equal sizes.
  const Bitmap noisy = makePicture(64, 64, [](int32_t x, int32_t y) {
    return static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u) ^ (x * y * 97u)) & 0xFFFFFF;
  });
  size_t previous = 0;
  for (int quality : {1, 25, 50, 75, 90, 100}) {
    const size_t size = jpegOf(noisy, quality).size();
    EXPECT_GT(size, previous) << "quality " << quality;
    previous = size;
  }
}

// A progressive JPEG made by TurboJPEG itself.
std::string progressiveJpeg(const Bitmap& picture) {
  // Pitch 0 makes TurboJPEG take each row as width times 3 bytes. With jpeg null and size 0 the
  // call allocates the output, which tjFree releases.
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  EXPECT_EQ(tjCompress2(handle, picture.rgb.data(), picture.width, 0, picture.height, TJPF_RGB, &jpeg, &size,
                        TJSAMP_420, 90, TJFLAG_PROGRESSIVE),
            0);
  std::string bytes(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

TEST(PictureCodecs, ProgressiveJpegsAreReadAndEndlessScansAreNot) {
  const Bitmap picture = plain(24, 16, 0x3060C0);
  const std::string jpeg = progressiveJpeg(picture);
  const Bitmap back = decoded(jpeg);
  ASSERT_EQ(back.width, 24);
  EXPECT_LE(channelDistance(colourAt(back, 12, 8), 0x3060C0), 4);

  // The last scan repeated 600 times before the end of the file: an error
  // (the repeated refinement is inconsistent), not minutes of work.
  const size_t lastScan = jpeg.rfind("\xFF\xDA");
  // rfind gives the last start-of-scan marker and the end-of-image marker after it.
  const size_t end = jpeg.rfind("\xFF\xD9");
  ASSERT_LT(lastScan, end);
  // Keeps everything before the end marker, the last scan included once, then appends that scan
  // 600 more times and the end marker.
  std::string crafted = jpeg.substr(0, end);
  for (int i = 0; i < 600; ++i) crafted += jpeg.substr(lastScan, end - lastScan);
  crafted += "\xFF\xD9";
  Bitmap b;
  // The decoder must refuse the file and leave the bitmap empty.
  EXPECT_NE(platform::decodePicture(crafted, DecodeOptions{}, b), "");
  EXPECT_TRUE(b.empty());
}

// ---- stretched drawing ----

TEST(StretchedDrawing, AreaAveragingCoverageAndClipping) {
  // drawStretched fits the whole source into a rectangle in target pixels that may start at
  // fractions. Each target pixel mixes the source colours over it by area and keeps its own colour
  // for the part left uncovered. Black and white halved give 127.5, shown as 0x80, and a black
  // pixel at x 0.5 covers half of pixels 0 and 1. Parts outside the target are cut off, and an
  // empty or inverted rectangle draws nothing.
  const uint32_t K = 0x000000, W = 0xFFFFFF;
  const Bitmap twoByOne = makePicture(2, 1, [](int32_t x, int32_t) { return x ? 0xFFFFFFu : 0u; });
  struct Case {
    const char* name;
    Bitmap source;
    int32_t targetWidth;
    double x, width;
    std::vector<uint32_t> row;  // the target's first row afterwards (it starts white)
  } cases[] = {
      {"same size", twoByOne, 2, 0, 2, {K, W}},
      {"doubled", twoByOne, 4, 0, 4, {K, K, W, W}},
      {"halved: the average", twoByOne, 1, 0, 1, {0x808080}},
      {"half a pixel to the right", plain(1, 1, K), 3, 0.5, 1, {0x808080, 0x808080, W}},
      {"cut off at the left", twoByOne, 2, -1, 2, {W, W}},
      {"cut off at the right", twoByOne, 2, 1, 2, {W, K}},
      {"wholly outside", twoByOne, 2, 5, 2, {W, W}},
      {"empty rectangle", twoByOne, 2, 0, 0, {W, W}},
      {"inverted rectangle", twoByOne, 2, 2, -2, {W, W}},
  };
  for (const Case& c : cases) {
    Bitmap target = plain(c.targetWidth, 1, W);
    platform::drawStretched(c.source, target, c.x, 0, c.width, 1);
    for (int32_t x = 0; x < c.targetWidth; ++x) EXPECT_EQ(colourAt(target, x, 0), c.row[x]) << c.name << " " << x;
  }
}

TEST(StretchedDrawing, RowsAndColumnsTogether) {
  // A 4 x 4 picture of four coloured quadrants drawn into 2 x 2 keeps one
  // colour a pixel; drawn at (0.5, 0.5) into 3 x 3 the corner pixels are a
  // quarter covered.
  const Bitmap quadrants = makePicture(4, 4, [](int32_t x, int32_t y) {
    // Each quadrant is 2 x 2 source pixels, so each pixel of the 2 x 2 target takes one quadrant
    // whole.
    return x < 2 ? (y < 2 ? 0xFF0000u : 0x00FF00u) : (y < 2 ? 0x0000FFu : 0x000000u);
  });
  Bitmap small = plain(2, 2, 0xFFFFFF);
  platform::drawStretched(quadrants, small, 0, 0, 2, 2);
  EXPECT_EQ(colourAt(small, 0, 0), 0xFF0000u);
  EXPECT_EQ(colourAt(small, 1, 0), 0x0000FFu);
  EXPECT_EQ(colourAt(small, 0, 1), 0x00FF00u);
  EXPECT_EQ(colourAt(small, 1, 1), 0x000000u);

  Bitmap shifted = plain(3, 3, 0xFFFFFF);
  // The black square at 0.5, 0.5 covers a quarter of each corner pixel, giving 255 * 3/4 = 191.25
  // shown as 0xBF, and half of each edge pixel.
  platform::drawStretched(plain(2, 2, 0), shifted, 0.5, 0.5, 2, 2);
  EXPECT_EQ(colourAt(shifted, 0, 0), 0xBFBFBFu);  // 1/4 black over white
  EXPECT_EQ(colourAt(shifted, 1, 0), 0x808080u);  // 1/2
  EXPECT_EQ(colourAt(shifted, 1, 1), 0x000000u);  // whole
  EXPECT_EQ(colourAt(shifted, 2, 2), 0xBFBFBFu);
}

}  // namespace

// The 24-bit bottom-up surface and the JPEG writer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "media/dib_section.h"
#include "media_test_util.h"

namespace {

using namespace media_test;
using zezo::cDIBSection;

// A row holds width * 3 bytes rounded up to a multiple of 4: width 5 has 15 bytes padded to 16,
// and width 101 has 303 padded to 304. sizeImage is that times the height of 3.
TEST(BitmapSurface, RowsArePaddedToFourBytes) {
  struct Case {
    int32_t width, bytesPerScanLine;
  } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {8, 24}, {101, 304}};
  for (const Case& c : cases) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(c.width, 3));
    EXPECT_EQ(dib.BytesPerScanLine(), c.bytesPerScanLine) << c.width;
    EXPECT_EQ(dib.header().sizeImage, static_cast<uint32_t>(c.bytesPerScanLine * 3)) << c.width;
    // A 40-byte info header for 24 bits a pixel, one plane and compression 0.
    EXPECT_EQ(dib.header().size, 40u);
    EXPECT_EQ(dib.header().bitCount, 24);
    EXPECT_EQ(dib.header().planes, 1);
    EXPECT_EQ(dib.header().compression, 0u);
    EXPECT_EQ(dib.header().height, 3);
  }
}

TEST(BitmapSurface, CreateRefusesEmptyAndOversizedSurfaces) {
  cDIBSection dib;
  ASSERT_TRUE(dib.Create(2, 2));
  // Zero and negative sizes fail, and so does 30000 square.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {30000, 30000}}) {
    EXPECT_FALSE(dib.Create(w, h)) << w << "x" << h;
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);  // the earlier surface is gone too
    EXPECT_EQ(dib.Width(), 0);
  }
}

TEST(BitmapSurface, PicturePixelsLandBottomUpInBlueGreenRedOrder) {
  // The low byte of each value lands first in memory, so 0x112233 is stored as 33 22 11.
  const Bitmap picture = makePicture(2, 2, [](int32_t x, int32_t y) {
    static const uint32_t colours[2][2] = {{0x112233, 0x445566}, {0x778899, 0xAABBCC}};
    return colours[y][x];
  });
  cDIBSection dib;
  dib.CreateFromPicture(picture);
  ASSERT_EQ(dib.Width(), 2);
  const uint8_t* bits = dib.DIBSectionBitsPtr();
  const std::vector<uint8_t> memory(bits, bits + 2 * dib.BytesPerScanLine());
  // Memory row 0 is the picture's bottom row; two padding bytes end each row.
  const std::vector<uint8_t> expected = {0x99, 0x88, 0x77, 0xCC, 0xBB, 0xAA, 0, 0,
                                         0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0};
  EXPECT_EQ(memory, expected);
  // ClearUp frees the bits, and an empty Bitmap leaves no surface behind.
  dib.ClearUp();
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
  dib.CreateFromPicture(Bitmap{});
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
}

TEST(BitmapSurface, BlockCopyIsCutToBothPictures) {
  // Source pixel (x, y) holds y * 3 + x + 1, so the blue byte checked below names the source pixel
  // it came from: case (1, 1) puts 5 and 6 in the top row.
  const Bitmap source = makePicture(3, 3, [](int32_t x, int32_t y) { return static_cast<uint32_t>(y * 3 + x + 1); });
  struct Case {
    int32_t left, top, width, height;
    std::vector<uint32_t> topRow;  // blue byte of the surface's top row (0 = untouched)
  } cases[] = {
      {0, 0, -1, -1, {1, 2}},  // the surface's own size
      {1, 1, -1, -1, {5, 6}},
      {2, 0, -1, -1, {3, 0}},  // the source ends after one column
      {-1, 0, -1, -1, {0, 1}}, // from left of the source: the surface starts one pixel in
      {0, 0, 1, 1, {1, 0}},
  };
  for (const Case& c : cases) {
    // A fresh surface per case, so a pixel that no copy reaches reads 0 as created.
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    dib.LoadPictureBlt(source, c.left, c.top, c.width, c.height);
    const uint8_t* top = dib.DIBSectionBitsPtr() + dib.BytesPerScanLine();  // bottom-up: row 1 is the top
    for (int x = 0; x < 2; ++x) EXPECT_EQ(top[x * 3], c.topRow[x]) << c.left << "," << c.top << " x=" << x;
  }
}

class JpegWriter : public TempFolderTest {};

TEST_F(JpegWriter, WritesTheSurfaceAtTheGivenQuality) {
  const Bitmap noisy = makePicture(40, 30, [](int32_t x, int32_t y) {
    // Mixes x and y so neighbouring pixels differ and the file size grows with quality.
    return static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF;
  });
  cDIBSection dib;
  dib.CreateFromPicture(noisy);
  size_t previous = 0;
  for (int quality : {1, 50, 100}) {
    const std::string name = "q" + std::to_string(quality) + ".jpg";
    EXPECT_TRUE(zezo::SaveJpegFile(dib, u16(path(name)), quality));
    const std::string bytes = readFile(path(name));
    EXPECT_EQ(bytes, jpegOf(noisy, quality)) << quality;  // the same encoder at the same quality
    // Sizes must rise strictly from quality 1 to 50 to 100.
    EXPECT_GT(bytes.size(), previous);
    previous = bytes.size();
    const Bitmap back = decoded(bytes);
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.height, 30);
  }
}

TEST_F(JpegWriter, ReplacingAFileKeepsItsPermissionsAndTimes) {
  const std::string target = path("old.jpg");
  writeFile(target, "old content");
  // Mode 0640 and access and modify times given in seconds mark the old file; saving over it must
  // keep both while writing new content.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), times, 0), 0);
  cDIBSection dib;
  dib.CreateFromPicture(plain(8, 8, 0x00FF00));
  zezo::SaveJpegFile(dib, u16(target), 80);
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(info.st_atim.tv_sec, 1000000000);
  EXPECT_EQ(info.st_mtim.tv_sec, 1200000000);
  EXPECT_EQ(decoded(readFile(target)).width, 8);

  // A new file gets fresh times.
  zezo::SaveJpegFile(dib, u16(path("new.jpg")), 80);
  ASSERT_EQ(::stat(path("new.jpg").c_str(), &info), 0);
  // A file that did not exist gets the save's own time, later than the old file's.
  EXPECT_GT(info.st_mtim.tv_sec, 1200000000);
}

// Failures raise script error 26001, its description ending in a code: 2 for a missing folder, -1
// for a surface with no bits.
TEST_F(JpegWriter, FailuresRaise26001WithTheirTexts) {
  cDIBSection dib;
  dib.CreateFromPicture(plain(4, 4, 0));
  cDIBSection empty;
  struct Case {
    const cDIBSection* surface;
    std::string target;
    const char16_t* description;
  } cases[] = {
      {&dib, path("no/such/folder/x.jpg"), u"123 Failed to save to JPG 2"},  // ENOENT
      {&empty, path("empty.jpg"), u"123 Failed to save to JPG -1"},
  };
  for (const Case& c : cases) {
    try {
      zezo::SaveJpegFile(*c.surface, u16(c.target), 75);
      // Reaching here means the save raised nothing.
      ADD_FAILURE() << c.target << " was written";
    } catch (const vbs::ScriptError& e) {
      EXPECT_EQ(e.number, 26001);
      EXPECT_EQ(e.description, c.description);
      EXPECT_EQ(e.source, u"unit_tests.mIntelJPEGLibrary");
    }
  }
  // The surface with no bits leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(path("empty.jpg")));
}

}  // namespace

// The "BGPicture" object: loading, pixels, the dither tiles and patterns,
// the progress scripts, saving as BMP.
#include "media/members.h"
#include "media_test_util.h"
#include "pagetools_objects.h"
#include "vbscript/locale.h"

namespace {

using namespace media_test;
using components_test::errorOf;
using components_test::get;
using pagetools_test::responseOf;

class BgPicture : public TempFolderTest {
 protected:
  // Each test gets a fresh BGPicture object.
  Value picture = newObject("BGPicture");
  Value call(std::u16string_view member, std::vector<Value> args = {}) { return get(picture, member, std::move(args)); }
  // Writes the bytes to a temporary file and opens it. OpenFile answers with error text, empty on
  // success.
  std::string open(std::string_view name, std::string_view bytes) {
    writeFile(path(name), bytes);
    return components_test::utf8(call(u"OpenFile", {at(name)}).str());
  }
  // The current picture as the BMP SaveFile writes, decoded.
  Bitmap saved() {
    // SaveFile also answers with error text, empty once the file is written.
    EXPECT_EQ(call(u"SaveFile", {at("saved.bmp")}).str(), u"");
    return decoded(readFile(path("saved.bmp")));
  }
};

TEST_F(BgPicture, OpenSizesPointsAndSave) {
  // makePicture takes 0xRRGGBB, while GetPoint answers 0x00BBGGRR in decimal. Blue 0x0000FF reads
  // 16711680 and 0x123456 reads 0x563412, which is 5649426.
  const Bitmap source = makePicture(3, 2, [](int32_t x, int32_t y) {
    static const uint32_t colours[2][3] = {{0xFFFFFF, 0x000000, 0x0000FF}, {0xFF0000, 0x00FF00, 0x123456}};
    return colours[y][x];
  });
  EXPECT_EQ(open("p.png", pngOf(source)), "");
  EXPECT_EQ(call(u"Width").asInteger(), 3);
  EXPECT_EQ(call(u"Height").asInteger(), 2);
  struct Case {
    int16_t x, y;
    const char16_t* colour;  // 0x00BBGGRR in decimal
  } cases[] = {
      {0, 0, u"16777215"}, {1, 0, u"0"}, {2, 0, u"16711680"}, {0, 1, u"255"}, {1, 1, u"65280"},
      {2, 1, u"5649426"},  // 0x563412
      {-1, 0, u"-1"},      {3, 0, u"-1"}, {0, 2, u"-1"},     {0, -5, u"-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(call(u"GetPoint", {n(c.x), n(c.y)}).str(), c.colour) << c.x << "," << c.y;
  EXPECT_EQ(saved().rgb, source.rgb);
}

// A failed open leaves the previous picture in place, so the width stays 5. Decoder errors come
// back after "Invalid picture: ", and a missing file or folder gives "File not found" or "Path not
// found".
TEST_F(BgPicture, FailedOpenKeepsThePreviousPicture) {
  EXPECT_EQ(open("a.bmp", platform::encodeBmp(plain(5, 4, 0x808080))), "");
  EXPECT_EQ(components_test::utf8(call(u"OpenFile", {at("missing.bmp")}).str()), "File not found");
  EXPECT_EQ(open("bad.gif", "GIF89a"), "Invalid picture: GIF header cut short");
  EXPECT_EQ(call(u"Width").asInteger(), 5);
  EXPECT_EQ(call(u"SaveFile", {at("no/such/folder/x.bmp")}).str(), u"Path not found");
  // An empty name empties the holder; saving then has no picture.
  EXPECT_EQ(call(u"OpenFile", {s("")}).str(), u"");
  EXPECT_EQ(call(u"Width").asInteger(), 0);
  EXPECT_EQ(call(u"SaveFile", {at("x.bmp")}).str(), u"Invalid picture");
}

// Grey here is the mean of the three channels, so 0x7F8080 is 127.67 and 0xFF0000 is 85. Levels up
// to 23 give -1, 24 to 46 give tile 0 and 47 starts tile 1. Only pure white reaches tile 10, while
// 254.67 gives 9.
TEST(DitherTiles, GreyLevelToTile) {
  struct Case {
    uint32_t rgb;
    int tile;
  } cases[] = {
      {0xFFFFFF, 10}, {0x808080, 4}, {0x7F8080, 4},  // grey 127.67
      {0x000000, -1}, {0x171717, -1},                // 23: below the first tile
      {0x181818, 0},  {0x2E2E2E, 0},  {0x2F2F2F, 1}, // 46 and 47
      {0xFF0000, 2},  {0xFFFF00, 6},  {0xFEFFFF, 9},
  };
  for (const Case& c : cases) {
    // Turns 0xRRGGBB into the 0x00BBGGRR order the object uses, so 0xFF0000 becomes 0x0000FF.
    const int32_t colour = static_cast<int32_t>((c.rgb & 0xFF) << 16 | (c.rgb & 0xFF00) | c.rgb >> 16);
    EXPECT_EQ(zezo::tileOf(colour), c.tile) << std::hex << c.rgb;
  }
}

// The 4 x 4 pattern a dithered plain picture shows, '#' black.
std::vector<std::string> patternOf(const Bitmap& b) {
  // Reads the top-left 4 x 4 pixels, each of which must be pure black or pure white.
  std::vector<std::string> rows;
  for (int32_t y = 0; y < 4; ++y) {
    std::string row;
    for (int32_t x = 0; x < 4; ++x) {
      const uint32_t c = colourAt(b, x, y);
      EXPECT_TRUE(c == 0 || c == 0xFFFFFF);
      row += c == 0 ? '#' : '.';
    }
    rows.push_back(row);
  }
  // The pattern repeats across the whole picture.
  for (int32_t y = 0; y < b.height; ++y)
    for (int32_t x = 0; x < b.width; ++x) EXPECT_EQ(colourAt(b, x, y), colourAt(b, x % 4, y % 4)) << x << "," << y;
  return rows;
}

// A 9 x 6 picture ends in cut tiles on both axes, so patternOf also checks the repeat where a tile
// is cut off.
TEST_F(BgPicture, DitherDrawsTheTilePatterns) {
  struct Case {
    uint32_t rgb;
    std::vector<std::string> pattern;
  } cases[] = {
      {0xFFFFFF, {"....", "....", "....", "...."}},
      {0x808080, {".#.#", "#.##", ".#.#", "####"}},  // tile 4
      {0x0000FF, {".###", "####", "##.#", "####"}},  // grey 85: tile 2
      {0xB0B0B0, {"#.#.", ".#..", "#.#.", "...."}},  // 176: tile 6
      {0x101010, {"####", "####", "####", "####"}},  // the darkest pixels become black
  };
  for (const Case& c : cases) {
    ASSERT_EQ(open("plain.bmp", platform::encodeBmp(plain(9, 6, c.rgb))), "");
    // Dither with an empty name writes nothing to the response.
    EXPECT_EQ(responseOf([&] { call(u"Dither", {s("")}); }), "");  // no name: nothing written
    EXPECT_EQ(patternOf(saved()), c.pattern) << std::hex << c.rgb;
  }
}

TEST_F(BgPicture, DitherReportsProgressAfterEveryRow) {
  ASSERT_EQ(open("p.bmp", platform::encodeBmp(plain(101, 101, 0xFFFFFF))), "");
  // One script is written per row, 101 here, reporting 1.01 % first and 100 % last, with no line
  // ends between them.
  const std::string response = responseOf([&] { call(u"Dither", {s("prog")}); });
  const std::string first =
      "<script language='JavaScript' type='text/javascript'>document.getElementById('prog').innerHTML = '1.01 %';</script>";
  EXPECT_EQ(response.substr(0, first.size()), first);
  size_t scripts = 0;
  for (size_t at = 0; (at = response.find("<script", at)) != std::string::npos; ++at) ++scripts;
  EXPECT_EQ(scripts, 101u);
  const std::string last = "innerHTML = '100 %';</script>";
  EXPECT_EQ(response.substr(response.size() - last.size()), last);
  EXPECT_EQ(response.find('\n'), std::string::npos);  // no line ends
}

// Percentages show two decimals, except that anything reaching 100 shows as plain 100. The cases
// {0, 2, 3} and 99.995, which rounds to 100.00, both give 100.
TEST(DitherProgress, Texts) {
  struct Case {
    int32_t row, width, height;
    const char16_t* text;
  } cases[] = {
      {0, 101, 101, u"1.01"}, {1, 101, 101, u"2.01"}, {49, 101, 101, u"50.01"}, {98, 101, 101, u"99.01"},
      {99, 101, 101, u"100"},  {100, 101, 101, u"100"}, {0, 2, 3, u"100"},      {0, 3, 5, u"37.50"},
      {97, 1000, 100, u"98.99"}, {10000, 3, 10003, u"100"},  // 99.995 shows as 100.00
  };
  for (const Case& c : cases)
    EXPECT_EQ(zezo::ditherProgress(c.row, c.width, c.height), c.text) << c.row << " " << c.width << "x" << c.height;
}

TEST(DitherProgress, DecimalSeparatorOfTheConfiguredLocale) {
  const vbs::Locale& before = vbs::defaultLocale();
  // Only the default locale sets the separator. The current locale, which SetLocale in a script
  // changes, is set to English to show it is ignored, and the default is restored before checking.
  vbs::setDefaultLocale(*vbs::findLocale(u"de-DE"));
  vbs::setCurrentLocale(vbs::englishUS());  // SetLocale in a script does not count
  const std::u16string german = zezo::ditherProgress(0, 101, 101);
  vbs::setDefaultLocale(before);
  EXPECT_EQ(german, u"1,01");
  EXPECT_EQ(zezo::ditherProgress(0, 101, 101), u"1.01");
}

TEST_F(BgPicture, OnePixelWideOrHighWithANameIsADivisionByZero) {
  // With a progress name, a picture one pixel wide or high makes Dither fail with error 11 and
  // keeps the pixels. With no name, the same grey picture is dithered as tile 4, whose top-left
  // pixel is white.
  for (auto [w, h] : {std::pair{1, 5}, {5, 1}}) {
    ASSERT_EQ(open("thin.bmp", platform::encodeBmp(plain(w, h, 0x808080))), "");
    EXPECT_EQ(errorOf([&] { responseOf([&] { call(u"Dither", {s("prog")}); }); }), 11) << w << "x" << h;
    EXPECT_EQ(call(u"GetPoint", {n(0), n(0)}).str(), u"8421504");  // the picture is unchanged
    responseOf([&] { call(u"Dither", {s("")}); });
    EXPECT_EQ(call(u"GetPoint", {n(0), n(0)}).str(), u"16777215");  // tile 4 starts white
  }
}

}  // namespace

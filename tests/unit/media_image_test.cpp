// The "Image" object through its member table: the current file, sizes and
// proportional sides, Convert, MakeAvatar in its four modes, NewFile.
#include <sys/stat.h>

#include "media/members.h"
#include "media_test_util.h"
#include "platform/resample.h"

namespace {

using namespace media_test;
using components_test::errorOf;
using components_test::get;

// Each test gets its own fixture, so `image` is a new "Image" object every time. `call` sends a
// member name and its arguments to that object; with no arguments it reads the member.
class ImageObject : public TempFolderTest {
 protected:
  Value image = newObject("Image");
  Value call(std::u16string_view member, std::vector<Value> args = {}) { return get(image, member, std::move(args)); }
  // Makes a picture file and makes it the current image.
  void use(std::string_view name, std::string_view bytes) {
    // The file is written before Path is set, so the picture is already on disk when the object
    // takes it as current; the sizes read afterwards come from it.
    writeFile(path(name), bytes);
    call(u"Path", {at(name)});
  }
};

// An empty string passed to Path leaves the stored path as it was. A second Image object starts
// with an empty Path of its own.
TEST_F(ImageObject, PathIsKeptForTheRegion) {
  EXPECT_EQ(call(u"Path").str(), u"");
  EXPECT_EQ(call(u"Path", {s("a.jpg")}).str(), u"a.jpg");
  EXPECT_EQ(call(u"Path", {s("")}).str(), u"a.jpg");
  EXPECT_EQ(call(u"Path").str(), u"a.jpg");
  Value nextRegion = newObject("Image");
  EXPECT_EQ(get(nextRegion, u"Path").str(), u"");
}

TEST_F(ImageObject, SizesAndProportionalSides) {
  use("big.png", pngOf(plain(800, 600, 0xFFFFFF)));
  EXPECT_EQ(call(u"Width").asInteger(), 800);
  EXPECT_EQ(call(u"Height").asInteger(), 600);
  // OptWidth(100) scales by the other side: 800 * 100 / 600 = 133.33, truncated to 133.
  // OptHeight(100) gives 600 * 100 / 800 = 75. A limit of 0 gives 0 either way.
  EXPECT_EQ(call(u"OptWidth", {n(100)}).asInteger(), 133);
  EXPECT_EQ(call(u"OptHeight", {n(100)}).asInteger(), 75);
  EXPECT_EQ(call(u"OptWidth", {n(0)}).asInteger(), 0);
  EXPECT_EQ(call(u"OptHeight", {n(0)}).asInteger(), 0);
  // A file that cannot be loaded leaves the measured picture in place.
  call(u"Path", {at("missing.png")});
  EXPECT_EQ(call(u"Width").asInteger(), 800);
  use("broken.png", "not a picture");
  EXPECT_EQ(call(u"Height").asInteger(), 600);
}

// proportionalSide computes side * otherMax / otherSide and truncates toward zero, so -100 gives
// -133. A 0/0 side gives 0 rather than failing, and a result too large for int16_t also comes back
// as 0. For {1000, 3, 1}: 1000 / 3 = 333.33, so 333.
TEST(ProportionalSides, ThirtyTwoBitFloatArithmetic) {
  struct Case {
    float side, otherSide;
    int16_t otherMax, result;
  } cases[] = {
      {800, 600, 100, 133}, {600, 800, 100, 75}, {800, 600, 0, 0},   {0, 0, 100, 0},
      {800, 600, -100, -133}, {300, 100, 100, 300}, {3000, 1, 100, 0},  // 300000 leaves 16 bits
      {1000, 3, 1, 333},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zezo::proportionalSide(c.side, c.otherSide, c.otherMax), c.result)
        << c.side << " " << c.otherSide << " " << c.otherMax;
}

// Without "center", the picture's short side fills the square. 400x300 into 100 becomes 133x100 at
// x = (100 - 133) / 2 = -16.5, and 300x400 becomes 100x133 at y = 0, keeping the top. With
// "center" the long side fits: 100x75 at y = (100 - 75) / 2 = 12.5. A square picture gives
// "egyforma" at 100x100.
TEST(AvatarPlacement, FourModes) {
  struct Case {
    float w, h;
    int16_t side;
    const char16_t* typeKep;
    const char* mode;
    float x, y, width, height;
  } cases[] = {
      {400, 300, 100, u"", "fekvo", -16.5f, 0, 133, 100},
      {400, 300, 100, u"center", "kozepre", 0, 12.5f, 100, 75},
      {400, 300, 100, u"Center", "fekvo", -16.5f, 0, 133, 100},  // the word is case-sensitive
      {300, 400, 100, u"", "allo", 0, 0, 100, 133},
      {300, 400, 100, u"center", "kozepre", 12.5f, 0, 75, 100},
      {200, 200, 100, u"", "egyforma", 0, 0, 100, 100},
      {200, 200, 100, u"center", "kozepre", 0, 0, 100, 100},
      {401, 300, 100, u"", "fekvo", -16.5f, 0, 133, 100},  // 401 / 3 = 133.67, truncated
  };
  for (const Case& c : cases) {
    const zezo::AvatarPlacement p = zezo::avatarPlacement(c.w, c.h, c.side, c.typeKep);
    // The label only names the failing case in gtest's output.
    const std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_STREQ(p.mode, c.mode) << label;
    EXPECT_FLOAT_EQ(p.x, c.x) << label;
    EXPECT_FLOAT_EQ(p.y, c.y) << label;
    EXPECT_FLOAT_EQ(p.width, c.width) << label;
    EXPECT_FLOAT_EQ(p.height, c.height) << label;
  }
}

// Mean of the grey levels of a pixel (0 black, 255 white).
int grey(const Bitmap& b, int32_t x, int32_t y) {
  // The first three bytes of the pixel are averaged with integer division. Channel order does not
  // matter for grey levels.
  const uint8_t* p = b.pixel(x, y);
  return (p[0] + p[1] + p[2]) / 3;
}

// Three avatars are made before any file is decoded. The portrait PNG replaces the landscape JPEG
// as the current image only after both landscape avatars are written.
TEST_F(ImageObject, AvatarsCropOrCentre) {
  // Black where the picture's first half is, white in its second half.
  const Bitmap landscape = makePicture(400, 300, [](int32_t x, int32_t) { return x < 200 ? 0u : 0xFFFFFFu; });
  const Bitmap portrait = makePicture(300, 400, [](int32_t, int32_t y) { return y < 150 ? 0u : 0xFFFFFFu; });
  use("landscape.jpg", jpegOf(landscape, 100));
  call(u"MakeAvatar", {at("crop.jpg"), n(100)});
  call(u"MakeAvatar", {at("centre.jpg"), n(100), s("center")});
  use("portrait.png", pngOf(portrait));
  call(u"MakeAvatar", {at("top.jpg"), n(100)});

  const Bitmap crop = decoded(readFile(path("crop.jpg")));
  ASSERT_EQ(crop.width, 100);
  ASSERT_EQ(crop.height, 100);
  // Drawn into (-16.5, 0, 133, 100): the middle of the picture falls on column 50.
  EXPECT_LT(grey(crop, 45, 50), 30);
  EXPECT_GT(grey(crop, 55, 50), 225);
  EXPECT_GT(grey(crop, 64, 50), 225);  // black here if the picture were not centred

  const Bitmap centre = decoded(readFile(path("centre.jpg")));
  ASSERT_EQ(centre.height, 100);
  // Drawn into (0, 12.5, 100, 75): white bands above row 12 and below row 87,
  // the half-covered rows between.
  EXPECT_GT(grey(centre, 20, 5), 225);
  // Column 20 lies in the left, black half of the 100-wide picture. Black at row 50 therefore
  // shows that the picture itself, not the background, covers the middle.
  EXPECT_LT(grey(centre, 20, 50), 30);
  EXPECT_GT(grey(centre, 20, 95), 225);
  EXPECT_NEAR(grey(centre, 20, 12), 128, 40);
  EXPECT_NEAR(grey(centre, 20, 87), 128, 40);

  const Bitmap top = decoded(readFile(path("top.jpg")));
  // Drawn into (0, 0, 100, 133), keeping the top: black down to row 49.
  EXPECT_LT(grey(top, 50, 40), 30);  // white here if the picture were centred
  EXPECT_LT(grey(top, 50, 47), 30);
  EXPECT_GT(grey(top, 50, 55), 225);
}

TEST_F(ImageObject, AvatarOfAMissingFileUsesTheMeasuredPicture) {
  use("red.png", pngOf(plain(50, 50, 0xFF0000)));
  EXPECT_EQ(call(u"Width").asInteger(), 50);
  // The path now names no file. MakeAvatar below still draws the 50x50 red picture measured
  // earlier.
  call(u"Path", {at("missing.png")});
  EXPECT_EQ(errorOf([&] { call(u"MakeAvatar", {at("a.jpg"), n(10)}); }), 0);
  const Bitmap avatar = decoded(readFile(path("a.jpg")));
  ASSERT_EQ(avatar.width, 10);
  EXPECT_LE(channelDistance(colourAt(avatar, 5, 5), 0xFF0000), 8);
  // Nothing it meets fails the script.
  EXPECT_EQ(errorOf([&] { call(u"MakeAvatar", {at("no/such/folder/a.jpg"), n(10)}); }), 0);
  // A side of 0 raises no error and writes no file.
  EXPECT_EQ(errorOf([&] { call(u"MakeAvatar", {at("b.jpg"), n(0)}); }), 0);
  EXPECT_FALSE(std::filesystem::exists(path("b.jpg")));
}

// Convert takes target, width, height, type and quality. An empty type, "jpg" and "JPG" all write
// JPEG. "gif" and "png" write nothing.
TEST_F(ImageObject, ConvertWritesByType) {
  const Bitmap picture = makePicture(64, 48, [](int32_t x, int32_t y) { return (x * 4) << 16 | (y * 5) << 8 | 0x80; });
  use("src.png", pngOf(picture));
  struct Case {
    const char* target;
    const char* type;
    bool written;
  } cases[] = {{"a.jpg", "", true}, {"b.jpg", "jpg", true}, {"c.jpg", "JPG", true},
               {"d.gif", "gif", false}, {"e.png", "png", false}};
  for (const Case& c : cases) {
    call(u"Convert", {at(c.target), n(40), n(20), s(c.type), Value::long_(90)});
    EXPECT_EQ(std::filesystem::exists(path(c.target)), c.written) << c.type;
    if (!c.written) continue;
    const Bitmap back = decoded(readFile(path(c.target)));
    EXPECT_EQ(back.width, 40) << c.type;
    EXPECT_EQ(back.height, 20) << c.type;
  }
  // "bmp" writes the scaled picture itself.
  call(u"Convert", {at("f.bmp"), n(40), n(20), s("BMP")});
  Bitmap expected = plain(40, 20, 0xFFFFFF);
  platform::drawStretched(picture, expected, 0, 0, 40, 20);
  EXPECT_EQ(readFile(path("f.bmp")), platform::encodeBmp(expected));
}

TEST_F(ImageObject, ConvertClampsTheQuality) {
  const Bitmap noisy = makePicture(32, 32, [](int32_t x, int32_t y) {
    return static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF;
  });
  use("src.bmp", platform::encodeBmp(noisy));
  // convertAt appends the quality argument only when one is given, so the empty list tests a
  // missing fifth argument.
  auto convertAt = [&](std::vector<Value> quality) {
    std::vector<Value> args = {at("out.jpg"), n(32), n(32), s("jpg")};
    for (Value& q : quality) args.push_back(q);
    call(u"Convert", args);
    return readFile(path("out.jpg"));
  };
  // Quality is clamped into 1..100: 0, -7 and a missing value all give the quality 1 bytes, and
  // 250 gives the quality 100 bytes.
  const std::string one = convertAt({Value::long_(1)});
  EXPECT_EQ(one, jpegOf(noisy, 1));
  EXPECT_EQ(convertAt({Value::long_(0)}), one);
  EXPECT_EQ(convertAt({Value::long_(-7)}), one);
  EXPECT_EQ(convertAt({}), one);  // left out
  const std::string hundred = convertAt({Value::long_(100)});
  EXPECT_EQ(hundred, jpegOf(noisy, 100));
  EXPECT_EQ(convertAt({Value::long_(250)}), hundred);
}

// Each case shows which error Convert raises: 53 for a missing file, 76 for a missing folder, 481
// for a file that is not a picture or an object with no path, 380 for a zero or negative side, and
// 7 for 30000x30000.
TEST_F(ImageObject, ConvertRaisesWhatItMeets) {
  struct Case {
    const char* current;  // "" for none
    int16_t width, height;
    int32_t error;
  } cases[] = {
      {"missing.png", 10, 10, 53}, {"missing/deeper.png", 10, 10, 76}, {"text.png", 10, 10, 481},
      {"", 10, 10, 481},          {"ok.png", 0, 10, 380},             {"ok.png", 10, -1, 380},
      {"ok.png", 30000, 30000, 7},
  };
  writeFile(path("text.png"), "just text");
  writeFile(path("ok.png"), pngOf(plain(4, 4, 0)));
  for (const Case& c : cases) {
    // A fresh object per case keeps an earlier case's measured picture from being used.
    Value fresh = newObject("Image");
    if (*c.current) get(fresh, u"Path", {at(c.current)});
    EXPECT_EQ(errorOf([&] { get(fresh, u"Convert", {at("out.jpg"), n(c.width), n(c.height)}); }), c.error)
        << c.current << " " << c.width << "x" << c.height;
  }
  // No failing case may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(path("out.jpg")));
}

// The cases show hex digits read as RR GG BB and stored as 0x00BBGGRR. Leading '#' signs and
// surrounding blanks are skipped, short text is padded with zeros on the right ("fff" gives FF F0
// 00, " #12 " gives 12 00 00), and digits past six are ignored. Empty text gives white. A non-hex
// digit returns false.
TEST(BackgroundColour, HexTextToBlueGreenRed) {
  struct Case {
    const char16_t* text;
    bool valid;
    int32_t colour;
  } cases[] = {
      {u"#00ff00", true, 0x0000FF00}, {u"", true, 0x00FFFFFF},     {u"#ff8000", true, 0x000080FF},
      {u"fff", true, 0x0000F0FF},     {u" #12 ", true, 0x00000012}, {u"#a1b2c3d4", true, 0x00C3B2A1},
      {u"##FF0000", true, 0x000000FF}, {u"zzz", false, 0},         {u"#12345g", false, 0},
  };
  for (const Case& c : cases) {
    int32_t colour = 0;
    EXPECT_EQ(zezo::parseBackgroundColour(c.text, colour), c.valid) << components_test::utf8(c.text);
    if (c.valid) {
      EXPECT_EQ(colour, c.colour) << components_test::utf8(c.text);
    }
  }
}

TEST_F(ImageObject, NewFileFitsThePictureOnTheBackground) {
  use("black.png", pngOf(plain(20, 20, 0x000000)));
  // 20 x 20 fitted into 60 x 30 is 30 x 30 at x = 15, on green.
  call(u"NewFile", {at("plain.bmp"), n(60), n(30), s("bmp"), s("#00ff00")});
  Bitmap expected = plain(60, 30, 0x00FF00);
  platform::drawStretched(plain(20, 20, 0), expected, 15, 0, 30, 30);
  EXPECT_EQ(readFile(path("plain.bmp")), platform::encodeBmp(expected));
  EXPECT_EQ(colourAt(expected, 14, 10), 0x00FF00u);
  EXPECT_EQ(colourAt(expected, 15, 10), 0x000000u);

  // The written name takes its extension from the type when one is given, and lowercases an
  // existing one ("p1.JPG" becomes p1.jpg). "tiff" writes nothing. The literal "sub\\\\p6.jpg"
  // holds two backslashes, and the file lands in sub/p6.jpg.
  struct Case {
    const char* outfFile2;
    const char* type;
    const char* written;  // "" for nothing
  } cases[] = {
      {"p1.JPG", "", "p1.jpg"},       {"p2", "jpg", "p2.jpg"},   {"p3.png", "PNG", "p3.png"},
      {"p4", "gif", "p4.gif"},        {"p5", "tiff", ""},        {"sub\\\\p6.jpg", "", "sub/p6.jpg"},
  };
  // The folder is made before the loop because the last case writes into it.
  std::filesystem::create_directory(path("sub"));
  for (const Case& c : cases) {
    call(u"NewFile", {at(c.outfFile2), n(60), n(30), s(c.type)});
    if (!*c.written) {
      // An unknown type must write neither the bare name nor a name with that type added.
      EXPECT_FALSE(std::filesystem::exists(path(std::string(c.outfFile2) + ".tiff")));
      EXPECT_FALSE(std::filesystem::exists(path(c.outfFile2)));
      continue;
    }
    const Bitmap back = decoded(readFile(path(c.written)));
    EXPECT_EQ(back.width, 60) << c.written;
    EXPECT_EQ(back.height, 30) << c.written;
    // With no colour argument the background is white, so the 30x30 picture centred in 60x30
    // leaves column 3 white and column 30 black.
    EXPECT_LE(channelDistance(colourAt(back, 3, 15), 0xFFFFFF), 40) << c.written;  // the default background
    EXPECT_LE(channelDistance(colourAt(back, 30, 15), 0x000000), 40) << c.written;
  }
  // A colour that is not hexadecimal writes nothing.
  call(u"NewFile", {at("none.bmp"), n(60), n(30), s("bmp"), s("red")});
  EXPECT_FALSE(std::filesystem::exists(path("none.bmp")));
}

TEST_F(ImageObject, DownloadIsAScriptError) {
  // Download raises a nonzero script error, whatever the address.
  EXPECT_NE(errorOf([&] { call(u"Download", {s("http://127.0.0.1:9/x.jpg"), at("x.jpg"), s("")}); }), 0);
}

}  // namespace

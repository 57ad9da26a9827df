// The "BGPicture" object: one picture held for the whole request, its
// pixels, black-and-white ordered dithering with progress reports to the
// page, and saving as BMP.
#include <cstdio>
#include <cstdlib>

#include "data/file_errors.h"
#include "interpreter/process.h"
#include "media/members.h"
#include "media/picture_files.h"
#include "vbscript/locale.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

platform::Bitmap& current() { return moduleState<platform::Bitmap>(); }

std::u16string describe(const vbs::ScriptError& error) {
  if (!error.description.empty()) return error.description;
  return std::u16string(vbs::standardMessage(error.number));
}

// A side as the 16-bit result of Width and Height.
Value side(int32_t pixels) {
  if (pixels > INT16_MAX) vbs::raise(vbs::errOverflow);
  return Value::integer(static_cast<int16_t>(pixels));
}

std::u16string openFile(std::u16string_view path) {
  PictureFile file;
  vbs::ScriptError error;
  platform::Bitmap picture;
  if (!readPictureFile(path, file, error)) return describe(error);
  if (!file.empty() && !decodePictureFile(file, 0, 0, picture, error)) return describe(error);
  current() = std::move(picture);  // an empty name empties the holder
  return {};
}

std::u16string saveFile(std::u16string_view path) {
  if (current().empty()) return std::u16string(vbs::standardMessage(481));
  try {
    const std::string native = nativePath(path);
    if (int err = writeWholeFile(native, platform::encodeBmp(current())); err != 0)
      return describe(fileError(err, native));
  } catch (const vbs::ScriptError& e) {
    return describe(e);
  }
  return {};
}

std::u16string getPoint(int16_t x, int16_t y) {
  const platform::Bitmap& picture = current();
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return u"-1";
  const uint8_t* p = picture.pixel(x, y);
  const std::string text = std::to_string(p[0] | p[1] << 8 | p[2] << 16);
  return std::u16string(text.begin(), text.end());
}

// The eleven 4 x 4 patterns from all black (0) to all white (10), rows
// from the top, '#' black.
constexpr const char* kPatterns[11][4] = {
    {"####", "####", "####", "####"}, {".###", "####", "####", "####"}, {".###", "####", "##.#", "####"},
    {".#.#", "####", ".#.#", "####"}, {".#.#", "#.##", ".#.#", "####"}, {"#.#.", ".#.#", "#.#.", ".#.#"},
    {"#.#.", ".#..", "#.#.", "...."}, {"#.#.", "....", "#.#.", "...."}, {"#...", "....", "..#.", "...."},
    {"#...", "....", "....", "...."}, {"....", "....", "....", "...."},
};

void dither(std::u16string_view divName) {
  const platform::Bitmap& source = current();
  platform::Bitmap work = source;
  PumpEvents();
  const int32_t width = work.width, height = work.height;
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* p = work.pixel(0, y);
    for (int32_t x = 0; x < width; ++x, p += 3) {
      // Below the first tile lies no pattern; those darkest pixels are black.
      const int tile = std::max(0, tileOf(p[0] | p[1] << 8 | p[2] << 16));
      const uint8_t level = kPatterns[tile][y % 4][x % 4] == '#' ? 0 : 255;
      p[0] = p[1] = p[2] = level;
    }
    PumpEvents();
    if (!divName.empty()) {
      if (width == 1 || height == 1) vbs::raise(vbs::errDivByZero);
      std::u16string script = u"<script language='JavaScript' type='text/javascript'>document.getElementById('";
      script.append(divName).append(u"').innerHTML = '").append(ditherProgress(y, width, height));
      script.append(u" %';</script>");
      SendText(script);
    }
  }
  current() = std::move(work);
}

}  // namespace

int tileOf(int32_t colour) {
  const int sum = (colour & 0xFF) + ((colour >> 8) & 0xFF) + ((colour >> 16) & 0xFF);
  // The first k with k * 16 > 176 * (sum / 3) / 255 is 11 * sum / 765 + 1,
  // and the tile is k - 2; whole numbers keep the boundaries exact.
  return 11 * sum / 765 - 1;
}

std::u16string ditherProgress(int32_t row, int32_t width, int32_t height) {
  const double percent = (row + static_cast<double>(width) / (width - 1)) * 100 / (height - 1);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", percent);
  if (std::atof(text) >= 100) return u"100";
  std::u16string progress(text, text + std::char_traits<char>::length(text));
  // The decimal separator of the configured locale (kvt.ini), as the
  // system's regional settings would give it; SetLocale does not change it.
  for (char16_t& c : progress)
    if (c == u'.') c = vbs::defaultLocale().decimal;
  return progress;
}

constexpr vbs::MemberArray kBgPictureMembers({
    {"OpenFile", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(openFile(a.textView(0))); }},
    {"Width", {}, [](HostObject&, Args&) { return side(current().width); }},
    {"Height", {}, [](HostObject&, Args&) { return side(current().height); }},
    {"GetPoint", {{ArgKind::Int16}, {ArgKind::Int16}},
     [](HostObject&, Args& a) { return Value::string(getPoint(a.i16(0), a.i16(1))); }},
    {"Dither", {{ArgKind::Text}},
     [](HostObject&, Args& a) {
       dither(a.textView(0));
       return Value();
     }},
    {"SaveFile", {{ArgKind::Text}}, [](HostObject&, Args& a) { return Value::string(saveFile(a.textView(0))); }},
});

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("BGPicture", kBgPictureMembers);

}  // namespace

}  // namespace zezo

// The "Image" object: one current image file per region, its size, scaled
// JPEG (or BMP) copies, square avatars and new pictures on a background.
//
// The measured picture and the drawing surface belong to the process and
// outlive the region, so MakeAvatar on a missing file still works on the
// picture an earlier member measured. Nothing is written through
// temporary files: the drawing surface goes straight to the encoder.
#include <cmath>
#include <cstring>

#include "data/file_errors.h"
#include "interpreter/process.h"
#include "media/dib_section.h"
#include "media/members.h"
#include "media/picture_files.h"
#include "pagetools/web_retrieval.h"
#include "platform/resample.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Param;
using vbs::Value;

struct ImagePictures {
  PictureFile measured;       // the picture last measured (its size answers Width and Height)
  platform::Bitmap surface;   // the drawing surface of Convert, MakeAvatar and NewFile
};

ImagePictures& pictures() { return moduleState<ImagePictures>(); }

// The current image file of this region's instance.
struct ImageFileName {
  std::u16string path;
};
std::u16string& imageFileName(HostObject& self) { return static_cast<ScriptObject&>(self).local<ImageFileName>().path; }

std::u16string lower(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

bool endsWithIgnoringCase(std::u16string_view text, std::u16string_view ending) {
  return text.size() >= ending.size() && lower(text.substr(text.size() - ending.size())) == ending;
}

// Loads the current image into the measuring holder; a file that cannot be
// read leaves the holder's earlier picture in place.
const PictureFile& measure(HostObject& self) {
  PictureFile loaded;
  vbs::ScriptError ignored;
  if (readPictureFile(imageFileName(self), loaded, ignored)) pictures().measured = std::move(loaded);
  PumpEvents();
  return pictures().measured;
}

int16_t measuredSide(HostObject& self, bool width) {
  const PictureFile& picture = measure(self);
  const int32_t side = width ? picture.info.width : picture.info.height;
  return side <= INT16_MAX ? static_cast<int16_t>(side) : 0;
}

// A fresh drawing surface of the given size in one colour; false when the
// size is not positive or beyond the pixel budget.
bool sizeSurface(int32_t width, int32_t height, int32_t colour = 0xFFFFFF) {
  if (width <= 0 || height <= 0 || !fitsPixelBudget(width, height)) return false;
  pictures().surface = platform::Bitmap::filled(width, height, colour & 0xFF, (colour >> 8) & 0xFF,
                                                (colour >> 16) & 0xFF);
  return true;
}

// Draws a picture file into a rectangle of the surface, decoding it at the
// smallest scale that still covers the rectangle.
bool drawOnSurface(const PictureFile& file, double x, double y, double width, double height,
                   vbs::ScriptError& error) {
  platform::Bitmap picture;
  const auto atLeast = [](double side) { return static_cast<int32_t>(std::min(std::ceil(side), 1e9)); };
  if (!decodePictureFile(file, atLeast(width), atLeast(height), picture, error)) return false;
  PumpEvents();
  platform::drawStretched(picture, pictures().surface, x, y, width, height);
  PumpEvents();
  return true;
}

// Hands the surface to the JPEG writer and clears it.
void saveSurfaceAsJpeg(std::u16string_view path, int32_t quality) {
  cDIBSection dib;
  dib.CreateFromPicture(pictures().surface);
  platform::Bitmap& surface = pictures().surface;
  surface = platform::Bitmap::filled(surface.width, surface.height, 255, 255, 255);
  PumpEvents();
  SaveJpegFile(dib, path, quality);
}

void raiseError(const vbs::ScriptError& error) { throw error; }

// Convert: the current image scaled to fX1 x fY1 without keeping its
// proportions, written as a JPEG (type "jpg" or "") or a BMP (type "bmp").
void convert(HostObject& self, Args& a) {
  const std::u16string target = a.text(0);
  const int16_t width = a.i16(1), height = a.i16(2);
  const std::u16string type = lower(a.textView(3));
  const int32_t quality = std::clamp<int32_t>(a.i32(4), 1, 100);

  PictureFile file;
  vbs::ScriptError error;
  if (!readPictureFile(imageFileName(self), file, error)) raiseError(error);
  // An empty name loads no picture; converting it would write a blank one.
  if (file.empty()) vbs::raise(481, u"Invalid picture: no current image (set it with Path)");
  PumpEvents();
  if (width <= 0 || height <= 0) vbs::raise(380, u"Invalid property value");
  if (!sizeSurface(width, height))
    vbs::raise(vbs::errOutOfMemory, [&] {
      const std::string text = platform::tooLargeText(width, height, pictureOptions().pixelBudget);
      return std::u16string(text.begin(), text.end());
    }());
  if (!drawOnSurface(file, 0, 0, width, height, error)) raiseError(error);

  if (type == u"jpg" || a.textView(3).empty()) {
    saveSurfaceAsJpeg(target, quality);
  } else if (type == u"bmp") {
    const std::string native = nativePath(target);
    if (int err = writeWholeFile(native, platform::encodeBmp(pictures().surface)); err != 0)
      raiseError(fileError(err, native));
    PumpEvents();
  }
}

void makeAvatar(HostObject& self, Args& a) {
  const std::u16string target = a.text(0);
  const int16_t side = a.i16(1);
  if (side <= 0 || !sizeSurface(side, side)) return;
  const PictureFile& file = measure(self);
  const AvatarPlacement at = avatarPlacement(static_cast<float>(file.info.width),
                                             static_cast<float>(file.info.height), side, a.textView(2));
  vbs::ScriptError ignored;
  if (!file.empty() && !drawOnSurface(file, at.x, at.y, at.width, at.height, ignored)) return;
  try {
    saveSurfaceAsJpeg(target, 100);
  } catch (const vbs::ScriptError&) {
    // MakeAvatar never fails towards the script.
  }
}

// The file formats NewFile writes, by the type text.
struct NewFileFormat {
  const char16_t* type;
  const char16_t* extension;
  std::string (*encode)(const platform::Bitmap&, std::string&);
};

std::string encodeJpegFile(const platform::Bitmap& picture, std::string& out) {
  return platform::encodeJpeg(picture, 90, out);  // the quality the viewer was set to
}
std::string encodeBmpFile(const platform::Bitmap& picture, std::string& out) {
  out = platform::encodeBmp(picture);
  return {};
}

constexpr NewFileFormat kNewFileFormats[] = {
    {u"", u".jpg", encodeJpegFile},   {u"jpg", u".jpg", encodeJpegFile}, {u"jpeg", u".jpeg", encodeJpegFile},
    {u"bmp", u".bmp", encodeBmpFile}, {u"png", u".png", platform::encodePng}, {u"gif", u".gif", platform::encodeGif},
};

// NewFile: the current image scaled to fit fW1 x fH1, centred on the
// background colour, written in the format its type names. Every failure
// is ignored: the member writes nothing then.
void newFile(HostObject& self, Args& a) {
  std::u16string path = a.text(0);
  const int16_t width = a.i16(1), height = a.i16(2);
  const std::u16string type = lower(a.textView(3));
  int32_t colour = 0;
  if (!parseBackgroundColour(a.textView(4), colour)) return;

  for (size_t at = 0; (at = path.find(u"\\\\", at)) != std::u16string::npos; ++at) path.replace(at, 2, u"\\");
  if (endsWithIgnoringCase(path, u".jpg")) path.resize(path.size() - 4);

  const NewFileFormat* format = nullptr;
  for (const NewFileFormat& f : kNewFileFormats)
    if (type == f.type) format = &f;
  if (!format) return;
  if (!endsWithIgnoringCase(path, format->extension)) path += format->extension;

  PictureFile file;
  vbs::ScriptError ignored;
  if (!readPictureFile(imageFileName(self), file, ignored) || file.empty()) return;
  if (!sizeSurface(width, height, colour)) return;
  const float scale = std::min(static_cast<float>(width) / static_cast<float>(file.info.width),
                               static_cast<float>(height) / static_cast<float>(file.info.height));
  const float drawnWidth = static_cast<float>(file.info.width) * scale;
  const float drawnHeight = static_cast<float>(file.info.height) * scale;
  if (!drawOnSurface(file, (width - drawnWidth) / 2, (height - drawnHeight) / 2, drawnWidth, drawnHeight, ignored))
    return;

  std::string bytes;
  if (!format->encode(pictures().surface, bytes).empty()) return;
  try {
    writeWholeFile(nativePath(path), bytes);
  } catch (const vbs::ScriptError&) {
  }
  PumpEvents();
}

}  // namespace

AvatarPlacement avatarPlacement(float w, float h, int16_t sideValue, std::u16string_view typeKep) {
  const float side = static_cast<float>(sideValue);
  if (typeKep == u"center") {
    const float s = w > h ? w / side : h / side;
    const float dw = w / s, dh = h / s;
    return {"kozepre", (side - dw) / 2, (side - dh) / 2, dw, dh};
  }
  if (w > h) {
    const float r = h / side;
    const float dw = std::trunc(w / r);
    return {"fekvo", (side - dw) / 2, 0, dw, side};
  }
  if (h > w) {
    const float r = w / side;
    return {"allo", 0, 0, side, std::trunc(h / r)};
  }
  return {"egyforma", 0, 0, side, side};
}

int16_t proportionalSide(float side, float otherSide, int16_t otherMax) {
  if (otherMax == 0 || otherSide == 0) return 0;
  const float ratio = static_cast<float>(static_cast<double>(otherSide) / otherMax);
  const float result = std::trunc(side / ratio);
  if (!(result >= INT16_MIN && result <= INT16_MAX)) return 0;
  return static_cast<int16_t>(result);
}

bool parseBackgroundColour(std::u16string_view text, int32_t& colour) {
  std::u16string c;
  for (char16_t ch : text.empty() ? std::u16string_view(u"#ffffff") : text)
    if (ch != u'#') c += ch;
  const size_t first = c.find_first_not_of(u' ');
  c = first == std::u16string::npos ? std::u16string() : c.substr(first, c.find_last_not_of(u' ') - first + 1);
  while (c.size() < 6) c += u'0';
  auto hex = [](char16_t ch) -> int {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return -1;
  };
  int digits[6];
  for (int i = 0; i < 6; ++i)
    if ((digits[i] = hex(c[i])) < 0) return false;
  colour = (digits[4] * 16 + digits[5]) << 16 | (digits[2] * 16 + digits[3]) << 8 | (digits[0] * 16 + digits[1]);
  return true;
}

constexpr vbs::Param kNoText = vbs::optional(ArgKind::Text, u"");

constexpr vbs::MemberArray kImageMembers({
    {"Path", {kNoText},
     [](HostObject& self, Args& a) {
       if (!a.textView(0).empty()) imageFileName(self) = a.text(0);
       return Value::string(imageFileName(self));
     }},
    {"Width", {}, [](HostObject& self, Args&) { return Value::integer(measuredSide(self, true)); }},
    {"Height", {}, [](HostObject& self, Args&) { return Value::integer(measuredSide(self, false)); }},
    {"OptWidth", {{ArgKind::Int16}},
     [](HostObject& self, Args& a) {
       const platform::PictureInfo& info = measure(self).info;
       return Value::integer(proportionalSide(static_cast<float>(info.width), static_cast<float>(info.height), a.i16(0)));
     }},
    {"OptHeight", {{ArgKind::Int16}},
     [](HostObject& self, Args& a) {
       const platform::PictureInfo& info = measure(self).info;
       return Value::integer(proportionalSide(static_cast<float>(info.height), static_cast<float>(info.width), a.i16(0)));
     }},
    {"Convert", {{ArgKind::Text}, {ArgKind::Int16}, {ArgKind::Int16}, kNoText, vbs::optional(ArgKind::Int32, 0)},
     [](HostObject& self, Args& a) {
       convert(self, a);
       return Value();
     }},
    {"MakeAvatar", {{ArgKind::Text}, {ArgKind::Int16}, kNoText},
     [](HostObject& self, Args& a) {
       makeAvatar(self, a);
       return Value();
     }},
    {"NewFile", {{ArgKind::Text}, {ArgKind::Int16}, {ArgKind::Int16}, kNoText, kNoText},
     [](HostObject& self, Args& a) {
       newFile(self, a);
       return Value();
     }},
    {"closeFile", {},
     [](HostObject&, Args&) {
       pictures().surface = platform::Bitmap{};  // frees the last drawing
       return Value();
     }},
    {"Download", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}},
     [](HostObject&, Args& a) {
       DownloadToFile(a.text(0), a.text(1), a.text(2));
       return Value();
     }},
});

namespace {

ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Image", kImageMembers);

}  // namespace

}  // namespace zezo

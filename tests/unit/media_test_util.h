// Shared by the media_* tests: pictures made in memory, a private folder,
// and the registered Image and BGPicture objects called through their
// member tables.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "components_call.h"
#include "interpreter/object_registry.h"
#include "temp_folder_test.h"
#include "platform/picture.h"

namespace media_test {

using platform::Bitmap;
using vbs::Value;

// A picture whose pixel (x, y) is colour(x, y) as 0xRRGGBB.
inline Bitmap makePicture(int32_t width, int32_t height, const std::function<uint32_t(int32_t, int32_t)>& colour) {
  Bitmap b = Bitmap::filled(width, height, 0, 0, 0);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      uint8_t* p = b.pixel(x, y);
      p[0] = static_cast<uint8_t>(c >> 16);
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c);
    }
  return b;
}
inline Bitmap plain(int32_t width, int32_t height, uint32_t colour) {
  return makePicture(width, height, [colour](int32_t, int32_t) { return colour; });
}

inline uint32_t colourAt(const Bitmap& b, int32_t x, int32_t y) {
  const uint8_t* p = b.pixel(x, y);
  return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

// The largest difference of one channel between two colours 0xRRGGBB.
inline int channelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift : {0, 8, 16})
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

inline std::string pngOf(const Bitmap& b) {
  std::string out;
  EXPECT_EQ(platform::encodePng(b, out), "");
  return out;
}
inline std::string jpegOf(const Bitmap& b, int quality = 95) {
  std::string out;
  EXPECT_EQ(platform::encodeJpeg(b, quality, out), "");
  return out;
}
inline std::string gifOf(const Bitmap& b) {
  std::string out;
  EXPECT_EQ(platform::encodeGif(b, out), "");
  return out;
}

inline Bitmap decoded(std::string_view bytes) {
  Bitmap b;
  EXPECT_EQ(platform::decodePicture(bytes, platform::DecodeOptions{}, b), "");
  return b;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }
inline Value s(std::string_view text) { return Value::string(u16(text)); }
inline Value n(int16_t v) { return Value::integer(v); }

// A fresh instance of a registered object, as a region gets it.
inline Value newObject(std::string_view name) {
  const auto& objects = zezo::registeredObjects();
  size_t i = 0;
  while (std::string_view(objects[i].name) != name) ++i;
  return Value::object(new zezo::ScriptObject(zezo::memberTable(i)));
}

// The local time zone set to zone while it lives (dates read as local time).
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) {
    const char* old = getenv("TZ");
    hadZone_ = old != nullptr;
    if (old) oldZone_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneForTest() {
    if (hadZone_) setenv("TZ", oldZone_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

class TempFolderTest : public TempFolderFixture {
 protected:
  Value at(std::string_view name) const { return s(path(name)); }
};

}  // namespace media_test

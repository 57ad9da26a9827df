// GIF through giflib, read and written in memory. Only the first frame is
// read; it is drawn on a white screen of the size the file declares.
#include <gif_lib.h>

#include <cstring>
#include <memory>

#include "platform/picture.h"

namespace platform {

namespace {

// Cursor over the file's bytes, handed to giflib as UserData.
struct MemoryInput {
  std::string_view bytes;
  size_t at = 0;
};

// giflib's read callback. It copies at most what is left, and a negative request copies nothing.
// At the end of the data it returns fewer bytes than wanted, which giflib reports as a read error.
int readInput(GifFileType* gif, GifByteType* buffer, int wanted) {
  auto* in = static_cast<MemoryInput*>(gif->UserData);
  size_t n = std::min(static_cast<size_t>(wanted < 0 ? 0 : wanted), in->bytes.size() - in->at);
  std::memcpy(buffer, in->bytes.data() + in->at, n);
  in->at += n;
  return static_cast<int>(n);
}

// Closes the decoder whenever the unique_ptr goes out of scope, on every early return; the close
// error is ignored.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored = 0;
    DGifCloseFile(gif, &ignored);
  }
};

std::string gifError(const char* what, int code) {
  const char* text = GifErrorString(code);
  return std::string("Invalid picture: ") + what + ": " + (text ? text : "unknown error");
}

uint32_t le16(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}

}  // namespace

std::string probeGif(std::string_view bytes, PictureInfo& info) {
  if (bytes.size() < 10) return "Invalid picture: GIF header cut short";
  // After the 6-byte signature come the logical screen's width and height, little-endian.
  info = PictureInfo{PictureFormat::Gif, static_cast<int32_t>(le16(bytes, 6)), static_cast<int32_t>(le16(bytes, 8))};
  return {};
}

std::string decodeGif(std::string_view bytes, const DecodeOptions& options, Bitmap& out) {
  MemoryInput input{bytes};
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&input, readInput, &code));
  if (!gif) return gifError("GIF header", code);
  // -1 never equals a pixel index, so by default nothing is transparent.
  int transparent = -1;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return gifError("GIF data", gif->Error);
    if (type == TERMINATE_RECORD_TYPE) return "Invalid picture: the GIF file holds no image";
    if (type == EXTENSION_RECORD_TYPE) {
      int extCode = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif.get(), &extCode, &ext) == GIF_ERROR) return gifError("GIF extension", gif->Error);
      // A graphics control block holds a length byte, flags whose bit 0 marks transparency, a
      // two-byte delay, and then the transparent index at ext[4]. Only the latest such block
      // before the image counts.
      if (extCode == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4 && (ext[1] & 1)) transparent = ext[4];
      // The remaining sub-blocks must be read so that the next record type is read from the right
      // place.
      while (ext)
        if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR) return gifError("GIF extension", gif->Error);
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;

    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return gifError("GIF image", gif->Error);
    const GifImageDesc& frame = gif->Image;
    // The frame's own size bounds the work of reading it, whatever the screen says.
    if (frame.Width <= 0 || frame.Height <= 0) return "Invalid picture: the GIF image has no pixels";
    // Checked again here because the screen size that probeGif checked does not bound the frame.
    if (static_cast<int64_t>(frame.Width) * frame.Height > options.pixelBudget)
      return tooLargeText(frame.Width, frame.Height, options.pixelBudget);
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours) return "Invalid picture: the GIF image has no colour table";

    // The picture takes the screen's size; a screen without pixels falls back to the frame's own
    // size.
    int32_t width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0) {
      width = frame.Width;
      height = frame.Height;
    }
    // White shows wherever the frame does not cover the screen or is transparent.
    out = Bitmap::filled(width, height, 255, 255, 255);
    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    // Interlaced rows arrive in four passes.
    static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      const int first = frame.Interlace ? kStart[pass] : 0, step = frame.Interlace ? kStep[pass] : 1;
      for (int row = first; row < frame.Height; row += step) {
        // Every line is read in stored order, even one that falls off the screen, or the following
        // lines would come from the wrong place.
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) return gifError("GIF data", gif->Error);
        const int y = frame.Top + row;
        if (y < 0 || y >= height) continue;
        for (int col = 0; col < frame.Width; ++col) {
          const int x = frame.Left + col;
          if (x >= width || line[col] == transparent) continue;
          uint8_t* p = out.pixel(x, y);
          // An index beyond the colour table is drawn black.
          if (line[col] < colours->ColorCount) {
            const GifColorType& c = colours->Colors[line[col]];
            p[0] = c.Red;
            p[1] = c.Green;
            p[2] = c.Blue;
          } else {
            p[0] = p[1] = p[2] = 0;
          }
        }
      }
    }
    // Only the first image record is drawn; the rest of the file is not read.
    return {};
  }
}

namespace {

struct MemoryOutput {
  std::string* bytes;
};

// giflib's write callback appends every block to the output string and reports all of it written.
int writeOutput(GifFileType* gif, const GifByteType* buffer, int size) {
  static_cast<MemoryOutput*>(gif->UserData)->bytes->append(reinterpret_cast<const char*>(buffer), size);
  return size;
}

// Maps 0-255 to the nearest of the six levels 0-5: 200 gives (1000+127)/255 = 4, which is drawn as
// 204.
uint8_t cubeLevel(uint8_t v) { return static_cast<uint8_t>((v * 5 + 127) / 255); }

}  // namespace

std::string encodeGif(const Bitmap& picture, std::string& out) {
  out.clear();
  if (picture.empty()) return "no picture to write";
  if (picture.width > 65535 || picture.height > 65535) return "picture too large for a GIF file";
  GifColorType colours[256] = {};
  // Entry i has red i/36, green i/6%6 and blue i%6, each times 51; entries 216 to 255 stay black
  // and are never used.
  for (int i = 0; i < 216; ++i) {
    colours[i].Red = static_cast<GifByteType>(i / 36 * 51);
    colours[i].Green = static_cast<GifByteType>(i / 6 % 6 * 51);
    colours[i].Blue = static_cast<GifByteType>(i % 6 * 51);
  }
  ColorMapObject* map = GifMakeMapObject(256, colours);
  if (!map) return "out of memory";
  MemoryOutput output{&out};
  int code = 0;
  GifFileType* gif = EGifOpen(&output, writeOutput, &code);
  if (!gif) {
    GifFreeMapObject(map);
    return GifErrorString(code);
  }
  // 8 bits of colour resolution, background index 0, and a single non-interlaced image covering
  // the whole screen.
  bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) != GIF_ERROR &&
            EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) != GIF_ERROR;
  std::vector<GifPixelType> line(static_cast<size_t>(picture.width));
  for (int32_t y = 0; ok && y < picture.height; ++y) {
    const uint8_t* p = picture.pixel(0, y);
    for (int32_t x = 0; x < picture.width; ++x, p += 3)
      line[x] = static_cast<GifPixelType>(cubeLevel(p[0]) * 36 + cubeLevel(p[1]) * 6 + cubeLevel(p[2]));
    ok = EGifPutLine(gif, line.data(), picture.width) != GIF_ERROR;
  }
  // The file is closed even after a failure, and the first error is the one reported. The map is
  // freed separately, and out is cleared so no partial file is returned.
  std::string error = ok ? "" : GifErrorString(gif->Error);
  if (EGifCloseFile(gif, &code) == GIF_ERROR && error.empty()) error = GifErrorString(code);
  GifFreeMapObject(map);
  if (!error.empty()) out.clear();
  return error;
}

}  // namespace platform

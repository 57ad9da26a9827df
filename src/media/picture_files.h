// Picture files named by scripts: reading and probing them under the pixel
// budget, the script errors their failures become, and writing the files
// the picture members produce.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "vbscript/errors.h"

namespace zezo {

// The decoder settings of this process: the pixel budget is the setting
// "picturepixels" of the configuration file (default 40000000).
platform::DecodeOptions pictureOptions(int32_t minWidth = 0, int32_t minHeight = 0);

// A picture file as read from disk and probed: its bytes are decoded only
// when it is drawn, at the scale the drawing needs.
struct PictureFile {
  std::string bytes;
  platform::PictureInfo info;
  bool empty() const { return bytes.empty(); }
};

// Reads and probes the file at a script path. An empty path gives an empty
// picture. Failures come back as the script error they raise: the file
// errors (53 file not found, 70 permission denied, ...), 481 for a file
// that is no picture we can read or whose size is beyond the budget.
bool readPictureFile(std::u16string_view scriptPath, PictureFile& picture, vbs::ScriptError& error);

// Decodes a read picture, at least minWidth x minHeight when a JPEG may be
// decoded at a smaller scale. Failures as in readPictureFile.
bool decodePictureFile(const PictureFile& picture, int32_t minWidth, int32_t minHeight, platform::Bitmap& out,
                       vbs::ScriptError& error);

// True when a surface of this size fits the pixel budget.
bool fitsPixelBudget(int64_t width, int64_t height);

// Writes a whole new file at a native path (created or truncated). Returns
// 0 or the errno.
int writeWholeFile(const std::string& nativePath, std::string_view bytes);

// The script error of a failed file operation.
vbs::ScriptError fileError(int err, const std::string& nativePath);

}  // namespace zezo

// Paths from scripts and failures of the file layer as scripts see them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zezo {

// A path as a script wrote it, ready for the system: every "\" becomes "/"
// and the characters become bytes of the active code page. A path holding a
// NUL character would be cut short by the system, so it is refused with
// error 52 (bad file name). Every member that names a file comes through
// here, so the channels' buffers are written out first: whatever reads or
// inspects the file sees what scripts printed on their channels.
std::string nativePath(std::u16string_view scriptPath);

// The script error number for an errno of the file layer (53 file not
// found, 76 path not found, 70 permission denied, 58 file already exists,
// 61 disk full, 75 path/file access error, ...). path, when given, tells
// a missing file (53) from a missing folder (76).
int32_t fileErrorNumber(int err, const std::string& path = {});

// The description scripts are shown for an errno: the standard message of
// its number, or a plainer text where the number's message says little
// (a folder that is not empty, a target that is a folder).
std::u16string fileErrorDescription(int err, const std::string& path = {});

// Throws the script error for an errno.
[[noreturn]] void raiseFileError(int err, const std::string& path = {});

}  // namespace zezo

// File-system locations the program needs: its own folder, the temporary
// folder, and the conversion of script-given paths to Linux separators.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Folder of the running executable (from /proc/self/exe), without a trailing
// '/'. "." when the link cannot be read.
const std::string& executableFolder();

// $TMPDIR when set and not empty, else "/tmp"; always with a trailing '/'.
std::string tempFolder();

// Every '\' becomes '/', so paths written for backslash separators work.
std::string toSlashes(std::string_view path);
std::u16string toSlashes(std::u16string_view path);

}  // namespace platform

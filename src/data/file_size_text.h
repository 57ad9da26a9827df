// The size forms of FileSize: "n Bytes" ("1 Byte"), kilobytes to three
// decimals and megabytes to two, rounded half to even on the exact quotient
// and written in their shortest form ("1 KB", "1.5 KB", "1.062 KB").
#pragma once

#include <cstdint>
#include <string>

namespace zezo {

enum class SizeForm { Auto, Bytes, Kilobytes, Megabytes };

// Auto takes bytes below 1024, kilobytes below 1048576, megabytes above.
std::u16string fileSizeText(int64_t bytes, SizeForm form);

}  // namespace zezo

// Browser and platform names from a user-agent text. Each table row is a
// literal pattern (no character is special) and a name; the match starting
// furthest right wins, and at one position the later row wins.
#pragma once

#include <string>
#include <string_view>

namespace zezo {

std::u16string browserName(std::u16string_view userAgent);   // "Unknown" when nothing matches
std::u16string platformName(std::u16string_view userAgent);  // "Unknown" when nothing matches

}  // namespace zezo

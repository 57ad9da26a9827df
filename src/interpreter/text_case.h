// Letter case for comparisons the host makes on script text (field names,
// region tags, page name endings).
#pragma once

#include <string>
#include <string_view>

namespace zezo {

inline char16_t asciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// Upper case of one character for the Latin letters the single-byte code
// pages carry (ASCII, Latin-1, Latin Extended-A); other characters unchanged.
char16_t upperChar(char16_t c);
std::u16string upperCase(std::u16string_view text);

}  // namespace zezo

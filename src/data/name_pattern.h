// File-name patterns of the listing and deleting members: "*" stands for any
// run of characters, "?" for one; letters match without regard to case; a
// pattern ending in ".*" also takes names without an ending ("*.*" takes
// every name).
#pragma once

#include <string_view>

namespace zezo {

bool matchesPattern(std::u16string_view name, std::u16string_view pattern);

// Several patterns separated by ";" (blanks around each are ignored): true
// when any of them matches.
bool matchesAnyPattern(std::u16string_view name, std::u16string_view patterns);

bool hasWildcards(std::u16string_view text);

}  // namespace zezo

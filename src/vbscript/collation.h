// The order of text compared without regard to case (StrComp with
// vbTextCompare): accented letters sort with their base letter, and the
// letters a locale's alphabet keeps apart (Czech č and ch, Polish ł,
// Hungarian ö and cs, Spanish ñ) sort after it. Punctuation and signs come
// before digits and letters; hyphens and apostrophes only break ties.
#pragma once

#include <string_view>

#include "vbscript/locale.h"

namespace vbs {

// -1, 0 or 1. 0 only for texts equal but for case.
int collate(std::u16string_view a, std::u16string_view b, const Locale& loc = currentLocale());

}  // namespace vbs

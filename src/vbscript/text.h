// Small helpers for 16-bit script text.
#pragma once

#include <string>
#include <string_view>

namespace vbs {

// Names are compared without regard to case; they are folded once, at
// compile time or table build time, with this ASCII folding (script names are
// letters, digits and '_'; bracketed names fold the same way).
inline std::u16string foldName(std::u16string_view name) {
  std::u16string r(name);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return r;
}

// ASCII / Latin-1 literal to script text (for message tables and names).
inline std::u16string widen(std::string_view s) {
  std::u16string r;
  r.reserve(s.size());
  for (unsigned char c : s) r.push_back(c);
  return r;
}

// UTF-8 <-> UTF-16, for the engine's own boundaries (tests, diagnostics).
// Page bytes never pass through these: they go through the code page.
std::u16string fromUtf8(std::string_view s);
std::string toUtf8(std::u16string_view s);

// Case mapping of one character for the scripts' own case rules (LCase,
// UCase, text comparison): ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic letters; other characters map to themselves.
char16_t lowerChar(char16_t c);
char16_t upperChar(char16_t c);

}  // namespace vbs

// Small helpers for 16-bit script text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vbs {

// Copies n characters between non-overlapping buffers. Short texts, the
// usual case, are moved in two overlapping fixed-size steps without a call.
[[gnu::always_inline]] inline void copyChars(char16_t* out, const char16_t* in, size_t n) {
  if (n >= 4 && n <= 16) {
    if (n <= 8) {
      uint64_t head, tail;
      std::memcpy(&head, in, 8);
      std::memcpy(&tail, in + n - 4, 8);
      std::memcpy(out, &head, 8);
      std::memcpy(out + n - 4, &tail, 8);
    } else {
      unsigned char head[16], tail[16];
      std::memcpy(head, in, 16);
      std::memcpy(tail, in + n - 8, 16);
      std::memcpy(out, head, 16);
      std::memcpy(out + n - 8, tail, 16);
    }
  } else if (n < 4) {
    if (n >= 2) {
      uint32_t head, tail;
      std::memcpy(&head, in, 4);
      std::memcpy(&tail, in + n - 2, 4);
      std::memcpy(out, &head, 4);
      std::memcpy(out + n - 2, &tail, 4);
    } else if (n == 1) {
      out[0] = in[0];
    }
  } else {
    std::memcpy(out, in, n * sizeof(char16_t));
  }
}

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
// UCase, text comparison): the letters of the Basic Multilingual Plane
// that have a case partner; other characters map to themselves.
char16_t lowerChar(char16_t c);
char16_t upperChar(char16_t c);

}  // namespace vbs

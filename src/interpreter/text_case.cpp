#include "interpreter/text_case.h"

namespace zezo {

char16_t upperChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  if (c >= 0x100 && c <= 0x17F) {
    // Pairs: upper case at the even code, except 0x139-0x148 and 0x179-0x17E
    // where it is at the odd code.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
      return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
    if (c == 0x131) return u'I';
    if (c == 0x138 || c == 0x149 || c == 0x130 || c == 0x178) return c;
    if (c == 0x17F) return u'S';
    return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
  }
  return c;
}

std::u16string upperCase(std::u16string_view text) {
  std::u16string r(text);
  for (char16_t& c : r) c = upperChar(c);
  return r;
}

}  // namespace zezo

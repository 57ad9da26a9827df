// Escaping of outside text shown in diagnostic HTML (the error report, the
// information screen).
#pragma once

#include <string>
#include <string_view>

namespace zezo {

// Replaces <, > and & (and " when quotes is set) with their entities.
inline std::u16string htmlEscape(std::u16string_view text, bool quotes = false) {
  std::u16string r;
  r.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      case u'&': r += u"&amp;"; break;
      case u'"':
        if (quotes) { r += u"&quot;"; break; }
        [[fallthrough]];
      default: r.push_back(c);
    }
  }
  return r;
}

}  // namespace zezo

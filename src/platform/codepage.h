// Single-byte code pages: every byte 0-255 maps to one 16-bit character and
// back, losslessly. Bytes a code page leaves undefined map to U+0080-U+009F of
// the same value. Page files, form data, data files and the response pass
// through the active code page (default Windows-1250).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class CodePage {
 public:
  // A supported code page (1250, 1252, ...), or nullptr.
  static const CodePage* find(int id);
  // The process-wide active code page.
  static const CodePage& active();
  // Switches the active code page; false when id is not supported.
  static bool setActive(int id);

  int id() const { return id_; }
  char16_t toChar(uint8_t byte) const { return toChar_[byte]; }
  // The byte for a character, or -1 when the code page has none.
  int toByte(char16_t ch) const;
  std::u16string decode(std::string_view bytes) const;
  // The same, appended to out.
  void decodeAppend(std::string_view bytes, std::u16string& out) const;
  // Characters without a byte become '?'.
  std::string encode(std::u16string_view text) const;
  // The same, appended to out.
  void encodeAppend(std::u16string_view text, std::string& out) const;

  // Built by the compiler, so the built-in pages cost the process nothing.
  constexpr CodePage(int id, const char16_t (&high)[128]) : id_(id), toChar_{} {
    for (int b = 0; b < 128; ++b) toChar_[b] = static_cast<char16_t>(b);
    for (int b = 0; b < 128; ++b) toChar_[128 + b] = high[b];
  }

 private:
  int id_;
  char16_t toChar_[256];
};

}  // namespace platform

// The Base64 coders (see base64_codec.h).
#include "interpreter/base64_codec.h"

#include "platform/codepage.h"

namespace zezo {
namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The byte a character stands for; characters the code page lacks are '?'.
unsigned byteOf(const platform::CodePage& cp, char16_t c) {
  // A negative result means the code page has no byte for the character.
  int b = cp.toByte(c);
  return b < 0 ? unsigned('?') : unsigned(b);
}

// Alphabet index of a character; everything else counts as 63.
unsigned indexOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a' + 26;
  if (c >= u'0' && c <= u'9') return c - u'0' + 52;
  if (c == u'+') return 62;
  // The "=" padding and any stray character also count as 63, so every group of four characters
  // still gives three.
  return 63;
}

}  // namespace

std::u16string base64EncodeText(std::u16string_view text) {
  const auto& cp = platform::CodePage::active();
  std::u16string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (size_t i = 0; i < text.size(); i += 3) {
    unsigned b1 = byteOf(cp, text[i]);
    // A short last group is filled with blank bytes, not "=": "A" encodes 0x41 0x20 0x20 as
    // "QSAg".
    unsigned b2 = i + 1 < text.size() ? byteOf(cp, text[i + 1]) : unsigned(' ');
    unsigned b3 = i + 2 < text.size() ? byteOf(cp, text[i + 2]) : unsigned(' ');
    out.push_back(kAlphabet[b1 >> 2]);
    out.push_back(kAlphabet[((b1 & 3) << 4) | (b2 >> 4)]);
    out.push_back(kAlphabet[((b2 & 15) << 2) | (b3 >> 6)]);
    out.push_back(kAlphabet[b3 & 63]);
  }
  return out;
}

std::u16string base64DecodeText(std::u16string_view text) {
  const auto& cp = platform::CodePage::active();
  std::u16string out;
  out.reserve((text.size() + 3) / 4 * 3);
  // Positions past the end read as 63, so a length that is not a multiple of four still yields
  // three characters for its last group.
  auto at = [&](size_t i) { return i < text.size() ? indexOf(text[i]) : 63u; };
  for (size_t i = 0; i < text.size(); i += 4) {
    unsigned d1 = at(i), d2 = at(i + 1), d3 = at(i + 2), d4 = at(i + 3);
    // The "& 255" keeps only the low eight bits of the shifted sum; the byte then becomes a
    // character through the code page.
    out.push_back(cp.toChar(uint8_t(((d1 << 2) | (d2 >> 4)) & 255)));
    out.push_back(cp.toChar(uint8_t(((d2 << 4) | (d3 >> 2)) & 255)));
    out.push_back(cp.toChar(uint8_t(((d3 << 6) | d4) & 255)));
  }
  return out;
}

std::string base64EncodeBytes(std::string_view bytes) {
  // The output is prefilled with "=", so the tail below writes only two or three characters and
  // the padding stays: one byte "M" gives "TQ==".
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  size_t i = 0;
  auto byte = [&](size_t k) { return unsigned(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes form one 24-bit group that splits into four 6-bit alphabet indices.
    unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    *o++ = kAlphabet[byte(i) >> 2];
    *o++ = kAlphabet[(byte(i) & 3) << 4];
  } else if (rest == 2) {
    *o++ = kAlphabet[byte(i) >> 2];
    *o++ = kAlphabet[((byte(i) & 3) << 4) | (byte(i + 1) >> 4)];
    *o++ = kAlphabet[(byte(i + 1) & 15) << 2];
  }
  return out;
}

}  // namespace zezo

/*
 * Converts text between UTF-8 and UTF-16 and maps single characters between cases. fromUtf8
 * decodes byte by byte, writing U+FFFD for each malformed sequence and a surrogate pair for code
 * points above U+FFFF. toUtf8 joins well-formed surrogate pairs and replaces lone ones. lowerChar
 * and upperChar mirror each other through ranges and fixed offsets, and share the two parity
 * helpers for blocks where capitals and small letters alternate.
 */
#include "vbscript/text.h"

namespace vbs {

std::u16string fromUtf8(std::string_view s) {
  constexpr char16_t kReplacement = 0xFFFD;
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  const size_t n = s.size();
  // True when index k is inside the input and holds a continuation byte (10xxxxxx); the bound
  // check stops a sequence cut off at the end of the input.
  auto cont = [&](size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i < n) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    // Length and the smallest code point allowed for it (rejects overlong forms).
    size_t len;
    char32_t cp, minimum;
    // Lead bytes C0 and C1 can only start overlong forms, and F5 to FF go past U+10FFFF, so they
    // fall to the else branch together with stray continuation bytes.
    if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; minimum = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; minimum = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; minimum = 0x10000; }
    else { out.push_back(kReplacement); ++i; continue; }
    size_t k = 1;
    while (k < len && cont(i + k)) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      ++k;
    }
    // Also rejects surrogates encoded directly. Example: E2 82 at the end of input leaves k = 2 <
    // 3, so one U+FFFD is written and i moves on by 2.
    if (k < len || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // A broken sequence counts as one bad character; resume after the bytes read.
      out.push_back(kReplacement);
      i += k;
      continue;
    }
    i += len;
    // Example: U+1F600 less 0x10000 is 0xF600, which gives the high unit 0xD800 + 0x3D = 0xD83D
    // and the low unit 0xDC00 + 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string toUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    // A high surrogate is joined only when a low one follows it; ++i then skips the low unit.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // lone surrogate
    }
    // One to four bytes, chosen by the code point's range.
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

namespace {

// In Latin Extended-A the cases alternate; which of a pair is upper case
// depends on the block.
bool evenIsUpper(char16_t c) {
  return (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
         (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF);
}
bool oddIsUpper(char16_t c) {
  return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
}

}  // namespace

char16_t lowerChar(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  // Example: U+0100 is even in an even-upper block, so it lowers to U+0101; U+0101 is already
  // small and is returned unchanged.
  if (evenIsUpper(c)) return (c % 2 == 0) ? static_cast<char16_t>(c + 1) : c;
  if (oddIsUpper(c)) return (c % 2 == 1) ? static_cast<char16_t>(c + 1) : c;
  if (c == 0x0130) return u'i';
  if (c == 0x0178) return 0xFF;
  if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return static_cast<char16_t>(c + 32);
  if (c == 0x0386) return 0x03AC;
  if (c >= 0x0388 && c <= 0x038A) return static_cast<char16_t>(c + 37);
  if (c == 0x038C) return 0x03CC;
  if (c == 0x038E || c == 0x038F) return static_cast<char16_t>(c + 63);
  if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 32);
  // These capitals lie below the main Cyrillic block, and their small letters are 80 above them.
  if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 80);
  return c;
}

char16_t upperChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  // The capital of U+00FF lies outside Latin-1, so the offset rule above cannot reach it.
  if (c == 0xFF) return 0x0178;
  if (evenIsUpper(c)) return (c % 2 == 1) ? static_cast<char16_t>(c - 1) : c;
  if (oddIsUpper(c)) return (c % 2 == 0) ? static_cast<char16_t>(c - 1) : c;
  if (c == 0x0131) return u'I';
  if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return static_cast<char16_t>(c - 32);
  // Final sigma and sigma share one capital, so lowerChar(upperChar(c)) does not always give back
  // c.
  if (c == 0x03C2) return 0x03A3;
  if (c == 0x03AC) return 0x0386;
  if (c >= 0x03AD && c <= 0x03AF) return static_cast<char16_t>(c - 37);
  if (c == 0x03CC) return 0x038C;
  if (c == 0x03CD || c == 0x03CE) return static_cast<char16_t>(c - 63);
  if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 32);
  if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 80);
  return c;
}

}  // namespace vbs

#include "vbscript/collation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vbscript/text.h"

namespace vbs {

namespace {

// The base letter of U+00C0..U+017F in lower case; '*' for the letters that
// sort as two (æ, ß, ĳ, œ), '.' for characters that keep their own place.
constexpr std::string_view kBaseLetters =
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy.*"
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy.y"
    "aaaaaaccccccccddddeeeeeeeeeegggg"
    "gggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssss"
    "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// A letter (one character or two, in lower case) that a locale's alphabet
// sorts after `base` as a letter of its own; rank orders several after one base.
struct Letter {
  std::u16string_view text;
  char16_t base;
  uint8_t rank;
};

constexpr Letter kCzech[] = {{u"č", u'c', 1}, {u"ch", u'h', 1}, {u"ř", u'r', 1}, {u"š", u's', 1}, {u"ž", u'z', 1}};
constexpr Letter kPolish[] = {{u"ą", u'a', 1}, {u"ć", u'c', 1}, {u"ę", u'e', 1}, {u"ł", u'l', 1}, {u"ń", u'n', 1},
                              {u"ó", u'o', 1}, {u"ś", u's', 1}, {u"ź", u'z', 1}, {u"ż", u'z', 2}};
// Longer letters first: dzs before dz.
constexpr Letter kHungarian[] = {{u"dzs", u'd', 2}, {u"cs", u'c', 1}, {u"dz", u'd', 1}, {u"gy", u'g', 1},
                                 {u"ly", u'l', 1},  {u"ny", u'n', 1}, {u"sz", u's', 1}, {u"ty", u't', 1},
                                 {u"zs", u'z', 1},  {u"ö", u'o', 1},  {u"ő", u'o', 1},  {u"ü", u'u', 1},
                                 {u"ű", u'u', 1}};
constexpr Letter kSpanish[] = {{u"ñ", u'n', 1}};

std::span<const Letter> lettersOf(const Locale& loc) {
  switch (loc.lcid) {
    case 1029: return kCzech;
    case 1045: return kPolish;
    case 1038: return kHungarian;
    case 3082: return kSpanish;
    default: return {};
  }
}

// Letters and digits weigh above every symbol; among themselves symbols
// keep the order of their codes.
uint32_t weight(char16_t base, uint8_t rank = 0) { return (uint32_t{1} << 24) | (uint32_t{base} << 8) | rank; }

// Hyphens and apostrophes do not count between letters: "co-op" sorts with
// "coop", just after it.
bool ignorable(char16_t c) { return c == u'-' || c == u'\''; }

// Punctuation, spaces and signs: the ASCII ones that are neither digits nor
// letters, those of Latin-1 but for the feminine and masculine ordinals,
// the micro sign and the superscript digits and fractions, and the general
// punctuation and currency blocks.
bool isSymbol(char16_t c) {
  if (c < 0x80) return !((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
  if (c >= 0xA0 && c <= 0xBF)
    return c != 0xAA && c != 0xB2 && c != 0xB3 && c != 0xB5 && c != 0xB9 && c != 0xBA && c < 0xBC;
  return c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x20CF);
}

// The primary weights of a text: one per letter (two for æ, ß, ĳ, œ).
std::vector<uint32_t> primaryWeights(std::u16string_view s, std::span<const Letter> letters) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const char16_t c = lowerChar(s[i]);
    if (ignorable(c)) {
      ++i;
      continue;
    }
    if (isSymbol(c)) {
      out.push_back(uint32_t{c} << 8);
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const Letter* own = nullptr;
      for (const Letter& l : letters)
        if (l.text.size() == 1 && l.text[0] == c) own = &l;
      if (own) {
        out.push_back(weight(own->base, own->rank));
        ++i;
        continue;
      }
    } else {
      // A letter of two or three characters ("ch", "dzs")?
      const Letter* own = nullptr;
      for (const Letter& l : letters) {
        if (l.text.size() < 2 || i + l.text.size() > s.size()) continue;
        size_t k = 0;
        while (k < l.text.size() && lowerChar(s[i + k]) == l.text[k]) ++k;
        if (k == l.text.size()) {
          own = &l;
          break;
        }
      }
      if (own) {
        out.push_back(weight(own->base, own->rank));
        i += own->text.size();
        continue;
      }
    }
    const char base = (c >= 0xC0 && c < 0x180) ? kBaseLetters[c - 0xC0] : '.';
    if (base == '*') {
      static constexpr std::u16string_view kPairs[] = {u"ae", u"ss", u"ij", u"oe"};
      const std::u16string_view pair = c == 0xE6 ? kPairs[0] : c == 0xDF ? kPairs[1] : c == 0x133 ? kPairs[2] : kPairs[3];
      out.push_back(weight(pair[0]));
      out.push_back(weight(pair[1]));
    } else {
      out.push_back(weight(base == '.' ? c : static_cast<char16_t>(base)));
    }
    ++i;
  }
  return out;
}

}  // namespace

int collate(std::u16string_view a, std::u16string_view b, const Locale& loc) {
  const std::span<const Letter> letters = lettersOf(loc);
  const std::vector<uint32_t> x = primaryWeights(a, letters), y = primaryWeights(b, letters);
  if (x != y) return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end()) ? -1 : 1;
  // Equal letters: the accents decide, in the order of the characters, then
  // the hyphens and apostrophes (a text without them first).
  std::u16string p, q;
  for (char16_t c : a)
    if (!ignorable(c)) p += lowerChar(c);
  for (char16_t c : b)
    if (!ignorable(c)) q += lowerChar(c);
  const size_t n = std::min(p.size(), q.size());
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return p[i] < q[i] ? -1 : 1;
  if (p.size() != q.size()) return p.size() < q.size() ? -1 : 1;
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < a.size(); ++i) {
    const char16_t c = lowerChar(a[i]), d = lowerChar(b[i]);
    if (c != d) return c < d ? -1 : 1;
  }
  return 0;
}

}  // namespace vbs

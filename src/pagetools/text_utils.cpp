// The ten text utilities of "Me" (HTML2TextDecode lives in html_text.cpp).
// Their quirks are deliberate: pages depend on the exact results, including
// the signed 16-bit arithmetic of the UTF-8 decoder and the two-character
// right-alignment of TimeDiff.
#include "pagetools/text_utils.h"

#include <optional>
#include <string>

#include "interpreter/object_registry.h"
#include "pagetools/members.h"
#include "platform/codepage.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

// Every byte conversion below goes through the active code page, so the results depend on which
// one is set.
const platform::CodePage& codePage() { return platform::CodePage::active(); }

// The byte a one-character-per-byte text holds at i; '?' for a character the
// code page lacks, 0 past the end (a cut-off sequence).
int byteAt(std::u16string_view text, size_t i) {
  if (i >= text.size()) return 0;
  int b = codePage().toByte(text[i]);
  return b < 0 ? '?' : b;
}

// Gives the last two characters of the zero-padded decimal value: 5 gives 05, 123 gives 23 and -5
// gives -5.
std::u16string rightTwo(int value) {
  std::u16string text = u"00" + vbs::widen(std::to_string(value));
  return text.substr(text.size() - 2);
}

}  // namespace

// Searches one-based: start and the result count from 1, and 0 means not found. A start outside
// 1..size, or empty text, gives 0, and an empty search returns start. Example: findFrom(2,
// "abcabc", "a") returns 4.
size_t findFrom(size_t start, std::u16string_view text, std::u16string_view search) {
  if (text.empty() || start < 1 || start > text.size()) return 0;
  if (search.empty()) return start;
  size_t pos = text.find(search, start - 1);
  return pos == std::u16string_view::npos ? 0 : pos + 1;
}

// Replaces non-overlapping matches left to right and never rescans inserted text. An empty find
// returns the text unchanged, which also keeps the loop from never advancing.
std::u16string replaceAll(std::u16string_view text, std::u16string_view find, std::u16string_view with) {
  if (find.empty()) return std::u16string(text);
  std::u16string result;
  result.reserve(text.size());
  size_t from = 0;
  for (size_t pos; (pos = text.find(find, from)) != std::u16string_view::npos; from = pos + find.size()) {
    result.append(text.substr(from, pos - from));
    result.append(with);
  }
  result.append(text.substr(from));
  return result;
}

// Lowercases the text, removes quotes and line ends, makes the listed accented letters plain, and
// drops other marks. Runs of spaces then turn into hyphens. Example: "Hello, World!" becomes
// hello-world.
std::u16string textToID(std::u16string_view data) {
  static constexpr std::u16string_view kPlainLetters[][2] = {
      {u"ö", u"o"}, {u"ü", u"u"}, {u"ó", u"o"}, {u"ő", u"o"}, {u"ú", u"u"},
      {u"é", u"e"}, {u"á", u"a"}, {u"ű", u"u"}, {u"í", u"i"},
  };
  std::u16string text;
  text.reserve(data.size());
  for (char16_t c : data) {
    c = vbs::lowerChar(c);
    if (c != u'"' && c != u'\'' && c != u'\r' && c != u'\n') text.push_back(c);
  }
  for (const auto& pair : kPlainLetters) text = replaceAll(text, pair[0], pair[1]);

  std::u16string kept;
  kept.reserve(text.size());
  for (char16_t c : text) {
    // Drops codes up to 47 except space and hyphen, plus 58 to 96 and 123 to 127. Of ASCII this
    // keeps digits, lowercase letters, space and hyphen. Characters whose code-page byte is 128 or
    // above are dropped too.
    const bool control = c <= 47 && c != u' ' && c != u'-';
    const bool punctuation = (c >= 58 && c <= 96) || (c >= 123 && c <= 127);
    if (control || punctuation || codePage().toByte(c) >= 128) continue;
    kept.push_back(c);
  }
  // Each pass replaces runs left to right: five spaces become one plus one after the first pass,
  // then one in the last. The hyphen passes after it work the same way.
  for (std::u16string_view run : {u"    ", u"   ", u"  "}) kept = replaceAll(kept, run, u" ");
  kept = replaceAll(kept, u" ", u"-");
  for (std::u16string_view run : {u"----", u"---", u"--"}) kept = replaceAll(kept, run, u"-");
  return kept;
}

// Encodes each UTF-16 unit as one, two or three UTF-8 bytes, each stored as the code page's
// character for that byte. Example: U+00E9 (233) gives 195 and 169, and U+20AC (8364) gives 226,
// 130 and 172.
std::u16string utf8EncodeText(std::u16string_view text) {
  const platform::CodePage& cp = codePage();
  auto byte = [&](int b) { return cp.toChar(static_cast<uint8_t>(b)); };
  std::u16string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    const int a = static_cast<int16_t>(c);  // U+8000 and up are negative and copied
    if (a < 128) {
      result.push_back(c);
    } else if (a < 2048) {
      result.push_back(byte((a / 64) | 192));
      result.push_back(byte((a & 63) | 128));
    } else {
      result.push_back(byte((a / 4096) | 224));
      result.push_back(byte(((a / 64) & 63) | 128));
      result.push_back(byte((a & 63) | 128));
    }
  }
  return result;
}

// Reads each character as a code-page byte and rebuilds units from UTF-8 sequences, with bytes
// missing past the end read as 0. Example: 195 then 169 gives 3*64 + 41 = 233, and 226, 130, 172
// gives 2*4096 + 2*64 + 44 = 8364.
std::u16string utf8DecodeText(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const int b = codePage().toByte(text[i]);
    if (b < 0) {  // not one of the code page's characters: no byte to decode
      result.push_back(text[i]);
      i += 1;
    } else if (b < 128) {
      result.push_back(static_cast<char16_t>(b));
      i += 1;
    } else if (b & 32) {
      // (b and 15) * 4096 overflows a signed 16-bit integer from 8 on, and the
      // failed step appends nothing.
      if ((b & 15) < 8)
        result.push_back(static_cast<char16_t>((b & 15) * 4096 + (byteAt(text, i + 1) & 63) * 64 +
                                               (byteAt(text, i + 2) & 63)));
      // Moves past all three positions even when nothing was appended or the text ended early.
      i += 3;
    } else {
      // Any other byte from 128 on is read as the lead of a two-byte sequence.
      result.push_back(static_cast<char16_t>((b & 31) * 64 + (byteAt(text, i + 1) & 63)));
      i += 2;
    }
  }
  return result;
}

namespace {

// Replaces the listed percent-escaped letters with the letters themselves, and %2B and + with a
// space. Because %2B is replaced before % decoding runs, an escaped plus also comes out as a
// space.
std::u16string hungarianLetters(std::u16string text) {
  static constexpr std::u16string_view kLetters[][2] = {
      {u"%C3%81", u"Á"}, {u"%C3%89", u"É"}, {u"%C3%8D", u"Í"}, {u"%C3%93", u"Ó"}, {u"%C3%96", u"Ö"},
      {u"%C5%90", u"Ő"}, {u"%C3%9A", u"Ú"}, {u"%C3%9C", u"Ü"}, {u"%C5%B0", u"Ű"}, {u"%C3%A1", u"á"},
      {u"%C3%A9", u"é"}, {u"%C3%AD", u"í"}, {u"%C3%B3", u"ó"}, {u"%C3%B6", u"ö"}, {u"%C5%91", u"ő"},
      {u"%C3%BA", u"ú"}, {u"%C3%BC", u"ü"}, {u"%C5%B1", u"ű"},
  };
  text = replaceAll(text, u"%2B", u" ");
  for (const auto& pair : kLetters) text = replaceAll(text, pair[0], pair[1]);
  return replaceAll(text, u"+", u" ");
}

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

// Applies the letter table, then decodes each remaining % and up to two hex digits after it into
// the code page's character for that byte, then applies the table again. Example: a%41b gives aAb,
// and a trailing %4 decodes as byte 4. A % followed directly by another % or the end, or by a
// non-hex character, raises a type mismatch.
std::u16string hungarianUrlDecode(std::u16string_view input) {
  const std::u16string text = hungarianLetters(std::u16string(input));
  std::u16string joined;
  joined.reserve(text.size());
  size_t percent = text.find(u'%');
  joined.append(text.substr(0, percent));
  while (percent != std::u16string::npos) {
    const size_t next = text.find(u'%', percent + 1);
    std::u16string_view piece = std::u16string_view(text).substr(
        percent + 1, next == std::u16string::npos ? std::u16string::npos : next - percent - 1);
    const size_t digits = piece.size() < 2 ? piece.size() : 2;
    if (digits == 0) vbs::raise(vbs::errTypeMismatch);
    int n = 0;
    for (size_t k = 0; k < digits; ++k) {
      int d = hexDigit(piece[k]);
      if (d < 0) vbs::raise(vbs::errTypeMismatch);
      n = n * 16 + d;
    }
    joined.push_back(codePage().toChar(static_cast<uint8_t>(n)));
    // Only the first two characters after each % are read as digits, and the rest of the piece is
    // copied as is.
    joined.append(piece.substr(digits));
    percent = next;
  }
  return hungarianLetters(std::move(joined));
}

// Counts matches at every position, overlapping ones too, up to 32767, so aaa with aa gives 2. An
// empty search matches at each position, giving the text's length up to that cap.
int16_t countOccurrences(std::u16string_view text, std::u16string_view search) {
  int16_t count = 0;
  for (size_t p = 0; p < text.size() && count < 32767; ++p)
    if (text.substr(p, search.size()) == search) ++count;
  return count;
}

std::u16string cropBetween(std::u16string_view text, std::u16string_view startMarker,
                           std::u16string_view endMarker) {
  const size_t n = startMarker.size();
  // An empty start marker makes the crop begin at the text's first character.
  const size_t s = n == 0 ? 1 : findFrom(1, text, startMarker);
  const size_t from = s + n;  // s is 0 when the start marker is missing
  // Example: x[ab]y with [ and ] gives s = 2, from = 3 and e = 5, so the result is ab. A missing
  // start marker makes from equal the marker's length, and the end search starts there.
  const size_t e = findFrom(from, text, endMarker);
  // A missing end marker, or one found right at from (as an empty end marker always is), gives an
  // empty result.
  if (e <= from) return {};
  return std::u16string(text.substr(from - 1, e - from));
}

// Finds tagStart, then the first </ at or after it, and returns what lies between, skipping the
// one character right after tagStart. Example: "<a> x </a>" with "<a" gives p = 1, q = 7 and
// length 3, so the content is " x " and the result x.
std::u16string elementContent(std::u16string_view text, std::u16string_view tagStart) {
  const size_t p = findFrom(1, text, tagStart);
  if (p == 0) return {};
  const size_t q = findFrom(p, text, u"</");
  if (q == 0) return {};
  const long length = static_cast<long>(q) - static_cast<long>(p) - static_cast<long>(tagStart.size()) - 1;
  if (length <= 0) return {};
  std::u16string_view content = text.substr(p + tagStart.size(), static_cast<size_t>(length));
  // Only spaces are trimmed, while tabs and line ends stay.
  const size_t first = content.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return std::u16string(content.substr(first, content.find_last_not_of(u' ') - first + 1));
}

// Finds startMarker from the one-based startPos, then endMarker from there, and takes the block
// from the start marker through the end marker. Every occurrence of that block in the whole text
// is replaced. Example: a<x>1</x>b with <x> and </x> from 1 gives p = 2, q = 6 and block <x>1</x>.
std::u16string replaceMarkedBlock(std::u16string_view text, std::u16string_view startMarker,
                                  std::u16string_view endMarker, std::u16string_view replacement,
                                  int16_t startPos) {
  // A startPos below 1 raises invalid call, and a missing marker raises a type mismatch.
  if (startPos < 1) vbs::raise(vbs::errInvalidCall);
  const size_t p = findFrom(static_cast<size_t>(startPos), text, startMarker);
  if (p == 0) vbs::raise(vbs::errTypeMismatch);
  const size_t q = findFrom(p, text, endMarker);
  if (q == 0) vbs::raise(vbs::errTypeMismatch);
  return replaceAll(text, text.substr(p - 1, q + endMarker.size() - p), replacement);
}

// Compares only the time-of-day parts and writes H:MM:SS with at least two hour characters.
// Example: 10:00:00 to 12:30:15 gives d = 9015 and 02:30:15. Reversed, d = -9015 gives -2:30:15,
// since rightTwo keeps the last two characters of -30 and -15.
std::u16string timeDifference(std::u16string_view startTime, std::u16string_view endTime) {
  auto secondsOfDay = [](std::u16string_view text) {
    std::optional<double> serial = vbs::parseDate(text);
    if (!serial) vbs::raise(vbs::errTypeMismatch);
    vbs::DateParts parts = vbs::splitDate(*serial);
    return parts.hour * 3600 + parts.minute * 60 + parts.second;
  };
  const int d = secondsOfDay(endTime) - secondsOfDay(startTime);
  const int minutes = d / 60;  // truncates toward zero: negative differences keep their sign
  std::u16string hours = vbs::widen(std::to_string(minutes / 60));
  if (hours.size() == 1) hours.insert(0, u"0");
  return hours + u":" + rightTwo(minutes % 60) + u":" + rightTwo(d % 60);
}

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

}  // namespace

constexpr vbs::Param kText{ArgKind::Text};

constexpr vbs::MemberArray kTextUtilityMembers({
    {"textToID", {kText}, [](HostObject&, Args& a) { return Value::string(textToID(a.text(0))); }},
    {"UTF8Encode", {kText}, [](HostObject&, Args& a) { return Value::string(utf8EncodeText(a.text(0))); }},
    {"UTF8Decode", {kText}, [](HostObject&, Args& a) { return Value::string(utf8DecodeText(a.text(0))); }},
    {"HUrlDec", {kText}, [](HostObject&, Args& a) { return Value::string(hungarianUrlDecode(a.text(0))); }},
    {"StrSearch", {kText, kText},
     [](HostObject&, Args& a) {
       // The count reaches the script as decimal text, not as a number.
       return Value::string(vbs::widen(std::to_string(countOccurrences(a.text(0), a.text(1)))));
     }},
    {"StrCrop", {kText, kText, kText},
     [](HostObject&, Args& a) { return Value::string(cropBetween(a.text(0), a.text(1), a.text(2))); }},
    {"StrXML", {kText, kText},
     [](HostObject&, Args& a) { return Value::string(elementContent(a.text(0), a.text(1))); }},
    {"textReplace", {kText, kText, kText, kText, {ArgKind::Int16}},
     [](HostObject&, Args& a) {
       return Value::string(replaceMarkedBlock(a.text(0), a.text(1), a.text(2), a.text(3), a.i16(4)));
     }},
    {"TimeDiff", {kText, kText},
     [](HostObject&, Args& a) { return Value::string(timeDifference(a.text(0), a.text(1))); }},
});
// The same list, exported through members.h so tests can build tables from it.
constinit const vbs::MemberSet textUtilityMembers = kTextUtilityMembers;

namespace {

// Adds these text utilities to the object named Me.
ZEZO_MEMBER_CONTRIBUTION constexpr MemberContribution kContribution("Me", kTextUtilityMembers);

}  // namespace

}  // namespace zezo

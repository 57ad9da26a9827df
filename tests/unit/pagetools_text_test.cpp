// The text utilities of "Me".
#include <string>

#include "pagetools/text_utils.h"
#include "pagetools_objects.h"
#include "platform/codepage.h"

namespace {

using namespace pagetools_test;
using components_test::errorOf;
using components_test::utf8;

// The one-character-per-byte text for bytes in the active code page.
std::u16string bytes(std::initializer_list<uint8_t> values) {
  // Each byte becomes the character the active code page maps it to, so expected encoded text is
  // built the same way the functions under test see raw bytes; for example {0xC5, 0x91} gives a
  // two-character string.
  std::u16string s;
  for (uint8_t b : values) s.push_back(platform::CodePage::active().toChar(b));
  return s;
}

// Each case pairs an input with the identifier expected. The cases show lowercasing, listed
// accented letters reduced to their base letter, punctuation and control characters dropped, and
// runs of spaces and hyphens shortened.
TEST(TextToID, Samples) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"Árvíztűrő tükörfúrógép!", u"arvizturo-tukorfurogep"},
      {u" a ", u"-a-"},
      {u"a - b", u"a-b"},
      {u"a          b", u"a-b"},                  // spaces alone always end as one hyphen
      {u"a-----------b", u"a--b"},                 // eleven hyphens end as two
      {u"Hello, \"World\"\r\n2024", u"hello-world2024"},
      {u"x_y{z}~", u"xyz"},
      {u"Čaj ä", u"aj-"},                          // code page letters outside the list go
      {u"señor 日本", u"señor-日本"},              // characters outside the code page stay
  };
  // The input is streamed as UTF-8 on failure so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(zezo::textToID(c.in), c.out) << utf8(c.in);
}

// Every case is checked in both directions, so the encoder and decoder must be exact inverses over
// these texts. The last case straddles the two-byte and three-byte boundary at U+07FF and U+0800.
TEST(Utf8Coding, EncodeAndDecode) {
  struct Case {
    std::u16string text, encoded;
  } cases[] = {
      {u"Az", u"Az"},
      {u"ő", bytes({0xC5, 0x91})},
      {u"\u20AC", bytes({0xE2, 0x82, 0xAC})},
      {u"é€x", bytes({0xC3, 0xA9, 0xE2, 0x82, 0xAC}) + u"x"},
      {u"\u07FF\u0800", bytes({0xDF, 0xBF, 0xE0, 0xA0, 0x80})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zezo::utf8EncodeText(c.text), c.encoded) << utf8(c.text);
    EXPECT_EQ(zezo::utf8DecodeText(c.encoded), c.text) << utf8(c.text);
  }
  // Signed 16-bit codes: U+8000 and up are copied by the encoder, and the
  // decoder's computation for them overflows, so it appends nothing.
  EXPECT_EQ(zezo::utf8EncodeText(u"\u8000\uFFFF"), u"\u8000\uFFFF");
  EXPECT_EQ(zezo::utf8DecodeText(bytes({'a', 0xEA, 0xB0, 0x80, 'b'})), u"ab");
  // U+7FFF is the largest three-byte value the decoder still produces: lead 0xE7 gives 7 << 12,
  // and each 0xBF adds 0x3F (shifted by 6, then by 0), totalling 0x7FFF.
  EXPECT_EQ(zezo::utf8DecodeText(bytes({0xE7, 0xBF, 0xBF})), u"\u7FFF");
  // A four-byte lead is read as a three-byte one; a cut-off sequence still
  // gives one character, missing bytes counting as 0.
  EXPECT_EQ(zezo::utf8DecodeText(bytes({0xF0, 0x9F, 0x98, 0x80})), std::u16string(u"\u07D8\0", 2));
  // A lone 0xC5 is read as a two-byte lead whose missing continuation counts as 0: (0xC5 & 0x1F)
  // << 6 = 0x140.
  EXPECT_EQ(zezo::utf8DecodeText(bytes({'a', 0xC5})), u"a\u0140");
}

TEST(HungarianUrlDecode, Samples) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"a+b%2Bc", u"a b c"},
      {u"%C5%91r%C3%BCl%C5%B0", u"őrülŰ"},
      {u"%41%42c", u"ABc"},
      {u"%2b", u" "},           // byte 2B is "+", and the final pass turns it into a blank
      {u"%252B", u" "},
      {u"%4", bytes({4})},
      {u"%C3%A4", bytes({0xC3, 0xA4})},  // outside the table: one character per byte
      {u"x%e9y", bytes({'x', 0xE9, 'y'})},
      {u"plain", u"plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::hungarianUrlDecode(c.in), c.out) << utf8(c.in);
  // A percent sign at the very end, doubled, or followed by a non-hex character raises the script
  // type-mismatch error. A lone %4 at the end is accepted, as the cases above show.
  for (std::u16string bad : {u"abc%", u"%%41", u"%4G", u"% 1", u"100%"})
    EXPECT_EQ(errorOf([&] { zezo::hungarianUrlDecode(bad); }), vbs::errTypeMismatch) << utf8(bad);
}

// Matches may overlap ("aaaa" holds "aa" at 0, 1 and 2), case matters, and an empty needle counts
// once per character. 40000 hits are capped at 32767.
TEST(StrSearch, CountsOverlappingAndStopsAt32767) {
  EXPECT_EQ(zezo::countOccurrences(u"aaaa", u"aa"), 3);
  EXPECT_EQ(zezo::countOccurrences(u"abcabc", u"bc"), 2);
  EXPECT_EQ(zezo::countOccurrences(u"", u"x"), 0);
  EXPECT_EQ(zezo::countOccurrences(u"abc", u""), 3);
  EXPECT_EQ(zezo::countOccurrences(u"Aa", u"a"), 1);
  EXPECT_EQ(zezo::countOccurrences(std::u16string(40000, u'x'), u"x"), 32767);
  // Called through the script-facing object, StrSearch returns the same count, and its text form
  // is "3".
  Value me = newMe();
  EXPECT_EQ(components_test::text(get(me, u"StrSearch", {str(u"aaaa"), str(u"aa")})), u"3");
}

TEST(StrCropAndStrXML, CutBetweenMarkers) {
  EXPECT_EQ(zezo::cropBetween(u"a[x]b", u"[", u"]"), u"x");
  // An end marker that is absent yields empty text, even when the start marker was found.
  EXPECT_EQ(zezo::cropBetween(u"a[x]b", u"[", u"}"), u"");
  EXPECT_EQ(zezo::cropBetween(u"a[]b", u"[", u"]"), u"");
  EXPECT_EQ(zezo::cropBetween(u"ab]c", u"[", u"]"), u"ab");  // missing start: from position n
  // An empty start marker takes the text from its beginning up to the end marker.
  EXPECT_EQ(zezo::cropBetween(u"a[x]b", u"", u"]"), u"a[x");
  EXPECT_EQ(zezo::cropBetween(u"<<x>>", u"<<", u">>"), u"x");

  EXPECT_EQ(zezo::elementContent(u"<title>Home</title>", u"<title"), u"Home");
  // One character after the marker is always skipped, on the expectation that it is the tag's ">".
  // Giving the marker with its ">" therefore drops the "H". In the spaced cases below that skipped
  // character is a blank, and the content is then trimmed.
  EXPECT_EQ(zezo::elementContent(u"<title>Home</title>", u"<title>"), u"ome");
  EXPECT_EQ(zezo::elementContent(u"<title> Home </title>", u"<title"), u"Home");
  EXPECT_EQ(zezo::elementContent(u"<title> Home </title>", u"<title>"), u"Home");
  EXPECT_EQ(zezo::elementContent(u"<a href='x'>link</a>", u"<a href='x'"), u"link");
  // Without a closing tag there is no content.
  EXPECT_EQ(zezo::elementContent(u"<title>Home", u"<title"), u"");
  EXPECT_EQ(zezo::elementContent(u"<b></b>", u"<b"), u"");
  EXPECT_EQ(zezo::elementContent(u"<b>x</b>", u"<i"), u"");
}

// The first start-to-end block found is taken as text, and every copy of that exact text is
// replaced. In the second case the differing <a>2</a> block therefore stays.
TEST(TextReplace, ReplacesEveryCopyOfTheMarkedBlock) {
  EXPECT_EQ(zezo::replaceMarkedBlock(u"x<a>1</a>y<a>1</a>z", u"<a>", u"</a>", u"Z", 5), u"xZyZz");
  EXPECT_EQ(zezo::replaceMarkedBlock(u"x<a>1</a>y<a>2</a>", u"<a>", u"</a>", u"Z", 1), u"xZy<a>2</a>");
  EXPECT_EQ(zezo::replaceMarkedBlock(u"a|b|c", u"|", u"|", u"-", 1), u"a-b-c");  // end marker found at p
  // A count of zero is an invalid call. A start or end marker that does not occur raises a type
  // mismatch.
  EXPECT_EQ(errorOf([] { zezo::replaceMarkedBlock(u"abc", u"b", u"c", u"", 0); }), vbs::errInvalidCall);
  EXPECT_EQ(errorOf([] { zezo::replaceMarkedBlock(u"abc", u"x", u"c", u"", 1); }), vbs::errTypeMismatch);
  EXPECT_EQ(errorOf([] { zezo::replaceMarkedBlock(u"abc", u"a", u"x", u"", 1); }), vbs::errTypeMismatch);
  EXPECT_EQ(errorOf([] { zezo::replaceMarkedBlock(u"abcab", u"a", u"b", u"", 5); }), vbs::errTypeMismatch);
  Value me = newMe();
  EXPECT_EQ(components_test::text(get(me, u"textReplace", {str(u"[1]x"), str(u"["), str(u"]"), str(u"-"), str(u"1")})),
            u"-x");
  // A count of 70000 passed from script is refused with an overflow.
  EXPECT_EQ(errorOf([&] { get(me, u"textReplace", {str(u"a"), str(u"a"), str(u"a"), str(u""), Value::long_(70000)}); }),
            vbs::errOverflow);
}

// Each part of the result carries its own sign, with no borrowing across fields: 10:01:30 to
// 10:00:00 prints as 00:-1:30. An end earlier in the day is not wrapped past midnight. For the
// 12-hour forms, 13:15:20 minus 9:05:00 gives 04:10:20.
TEST(TimeDiff, HoursMinutesSeconds) {
  struct Case {
    std::u16string start, end, out;
  } cases[] = {
      {u"10:00:00", u"12:03:04", u"02:03:04"},
      {u"10:00:00", u"10:00:00", u"00:00:00"},
      {u"10:01:30", u"10:00:00", u"00:-1:30"},
      {u"23:00:00", u"00:00:00", u"-23:00:00"},
      {u"1/1/2020 10:00:00", u"12/31/2021 11:00:01", u"01:00:01"},  // dates are ignored
      {u"9:05 AM", u"1:15:20 PM", u"04:10:20"},
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::timeDifference(c.start, c.end), c.out) << utf8(c.start);
  // Text that does not parse as a time, and empty text, are type mismatches.
  EXPECT_EQ(errorOf([] { zezo::timeDifference(u"noon", u"10:00:00"); }), vbs::errTypeMismatch);
  EXPECT_EQ(errorOf([] { zezo::timeDifference(u"10:00:00", u""); }), vbs::errTypeMismatch);
}

}  // namespace

// Single-byte code pages: lossless byte round trips and known characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

using platform::CodePage;

namespace {

TEST(CodePage, EveryByteRoundTripsInEveryTable) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (int id : {1250, 1251, 1252, 1257}) {
    SCOPED_TRACE(id);
    const CodePage* cp = CodePage::find(id);
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->id(), id);
    const std::u16string text = cp->decode(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(cp->encode(text), all);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(cp->toByte(cp->toChar(static_cast<uint8_t>(b))), b);
  }
}

TEST(CodePage, KnownCharactersAndUndefinedBytes) {
  const CodePage& cp1250 = *CodePage::find(1250);
  const CodePage& cp1252 = *CodePage::find(1252);
  EXPECT_EQ(cp1250.toChar(0x8A), u'\u0160');
  EXPECT_EQ(cp1250.toChar(0xE8), u'\u010D');
  EXPECT_EQ(cp1250.toChar(0x80), u'\u20AC');
  EXPECT_EQ(cp1252.toChar(0x80), u'\u20AC');
  EXPECT_EQ(cp1252.toChar(0xE9), u'\u00E9');
  EXPECT_EQ(CodePage::find(1251)->toChar(0xC0), u'\u0410');
  EXPECT_EQ(CodePage::find(1257)->toChar(0xD0), u'\u0160');
  for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(cp1250.toChar(static_cast<uint8_t>(b)), b);
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(cp1252.toChar(static_cast<uint8_t>(b)), b);
  // A character with a byte elsewhere has none here.
  EXPECT_EQ(cp1250.toByte(u'\u00E8'), -1);  // è is 1252 only
  EXPECT_EQ(cp1252.toByte(u'\u010D'), -1);  // č is 1250 only
  EXPECT_EQ(cp1250.toByte(u'\u0080'), -1);  // 0x80 is the euro sign
  EXPECT_EQ(cp1250.encode(u"a\u010D\u00E8\u4E2D\u20AC"), std::string("a\xE8??\x80"));
  EXPECT_EQ(cp1250.decode(""), u"");
  EXPECT_EQ(CodePage::find(437), nullptr);
}

// Long ASCII text narrows and widens in blocks: a character above 0x7F at
// any place, inside a block or in the tail after the last whole block, keeps
// its byte (or becomes '?'), and appending leaves what was there.
TEST(CodePage, LongTextConvertsEveryNonAsciiCharacterWherever) {
  const CodePage& cp1250 = *CodePage::find(1250);
  const std::u16string ascii = u"<tr><td>1</td><td>Name 1</td><td>Szeged</td></tr>";
  const std::string asciiBytes(ascii.begin(), ascii.end());
  EXPECT_EQ(cp1250.encode(ascii), asciiBytes);
  struct Case {
    char16_t ch;
    char byte;
  };
  for (Case c : {Case{u'\u010D', '\xE8'}, Case{u'\u4E2D', '?'}, Case{u'\u0080', '?'}}) {
    for (size_t at = 0; at < ascii.size(); ++at) {
      SCOPED_TRACE(at);
      std::u16string text = ascii;
      text[at] = c.ch;
      std::string expected = asciiBytes;
      expected[at] = c.byte;
      EXPECT_EQ(cp1250.encode(text), expected);
      std::string out = "kept";
      cp1250.encodeAppend(text, out);
      EXPECT_EQ(out, "kept" + expected);
      if (c.byte == '?') continue;
      EXPECT_EQ(cp1250.decode(expected), text);
      std::u16string back = u"kept";
      cp1250.decodeAppend(expected, back);
      EXPECT_EQ(back, u"kept" + text);
    }
  }
}

TEST(CodePage, ActivePageDefaultsTo1250AndSwitches) {
  EXPECT_EQ(CodePage::active().id(), 1250);
  EXPECT_FALSE(CodePage::setActive(850));
  EXPECT_EQ(CodePage::active().id(), 1250);
  EXPECT_TRUE(CodePage::setActive(1252));
  EXPECT_EQ(CodePage::active().id(), 1252);
  EXPECT_TRUE(CodePage::setActive(1250));
}

TEST(CodePage, PagesMadeOutsideTheTableStillMapBack) {
  char16_t high[128];
  for (int i = 0; i < 128; ++i) high[i] = static_cast<char16_t>(0x0400 + i);
  const CodePage custom(9999, high);
  EXPECT_EQ(custom.toByte(0x0405), 0x85);
  EXPECT_EQ(custom.toByte(0x0080), -1);
}

}  // namespace

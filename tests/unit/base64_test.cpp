// The Base64 coders: text encoder with space padding, lenient text decoder,
// RFC 4648 byte encoder.
#include <gtest/gtest.h>

#include "interpreter/base64_codec.h"
#include "platform/codepage.h"
#include "vbscript/text.h"

namespace {

TEST(Base64Text, EncodePadsWithSpacesNeverEquals) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"", u""},
      {u"abc", u"YWJj"},
      {u"ab", u"YWIg"},    // "ab "
      {u"a", u"YSAg"},     // "a  "
      {u"Man", u"TWFu"},
      {u"foobar", u"Zm9vYmFy"},
      {u"\u00e1rv\u00edz", u"4XJ27Xog"},  // Windows-1250 bytes E1 72 76 ED 7A, then a space
      {u"\u0151", u"9SAg"},                // o with double acute is byte F5 in Windows-1250
  };
  for (const auto& c : cases) EXPECT_EQ(zezo::base64EncodeText(c.in), c.out) << vbs::toUtf8(c.in);
}

TEST(Base64Text, DecodeCountsForeignCharactersAs63) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"", u""},
      {u"YWJj", u"abc"},
      {u"YSAg", u"a  "},
      {u"4XJ27Xog", u"\u00e1rv\u00edz "},
      // "=" counts as 63: standard padding decodes to wrong final bytes.
      // (63 << 4 | 63 >> 2) & 255 = 0x0F; (63 << 6 | 63) & 255 = 255, U+02D9 in Windows-1250
      {u"YQ==", u"a\u000f\u02d9"},
      // a short group is padded with spaces, which count as 63 as well
      {u"YWJ", u"ab\u007f"},
  };
  for (const auto& c : cases) EXPECT_EQ(zezo::base64DecodeText(c.in), c.out) << vbs::toUtf8(c.in);
}

TEST(Base64Text, RoundTripOfEveryCodePageCharacter) {
  const auto& cp = platform::CodePage::active();
  std::u16string text;
  for (int b = 0; b < 256; ++b) text.push_back(cp.toChar(uint8_t(b)));
  // 256 characters: two padding spaces come back with the text.
  EXPECT_EQ(zezo::base64DecodeText(zezo::base64EncodeText(text)), text + u"  ");
}

TEST(Base64Bytes, Rfc4648Vectors) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\x00\xff\xfe", 3), "AP/+"},
  };
  for (const auto& c : cases) EXPECT_EQ(zezo::base64EncodeBytes(c.in), c.out) << c.in;
}

}  // namespace

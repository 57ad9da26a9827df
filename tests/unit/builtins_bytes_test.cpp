// Character codes through the code page and the byte (B) functions on the
// UTF-16 little-endian form of a string.
#include "builtins_test_util.h"

#include "platform/codepage.h"

using namespace builtins_test;

TEST(BuiltinsBytes, CharacterCodes) {
  ASSERT_EQ(platform::CodePage::active().id(), 1250);
  runCases({
      {"Chr", {I(65)}, "String:A"},
      {"Chr", {I(138)}, "String:Š"},   // Windows-1250
      {"Chr", {I(128)}, "String:€"},
      {"Chr", {I(256)}, "error 5"},
      {"Chr", {I(-1)}, "error 5"},
      {"Chr", {N()}, "error 94"},
      {"Asc", {S("Š")}, "Integer:138"},
      {"Asc", {S("Abc")}, "Integer:65"},
      {"Asc", {L(123)}, "Integer:49"},
      {"Asc", {S("字")}, "Integer:63"},  // not in the code page: '?'
      {"Asc", {S("")}, "error 5"},
      {"Asc", {N()}, "error 94"},
      {"ChrW", {L(0x20AC)}, "String:€"},
      {"ChrW", {L(-1)}, "String:\xEF\xBF\xBF"},  // U+FFFF
      {"ChrW", {L(65536)}, "error 5"},
      {"ChrW", {L(-32769)}, "error 5"},
      {"AscW", {S("€")}, "Integer:8364"},
      {"AscW", {S16(u"\xFFFF")}, "Integer:-1"},
      {"AscW", {S16(u"\x8000")}, "Integer:-32768"},
      {"AscW", {S("")}, "error 5"},
      {"ChrB", {I(138)}, "String:Š"},
      {"AscB", {S("Š")}, "Byte:138"},
      {"AscB", {S("字")}, "Byte:87"},  // U+5B57: its low byte
      {"ChrB", {I(256)}, "error 6"},
      {"ChrB", {I(-1)}, "error 6"},
  });
  EXPECT_EQ(call("Chr", {I(0)}), std::string("String:\0", 8));
}

TEST(BuiltinsBytes, ByteFunctions) {
  runCases({
      {"LenB", {S("abc")}, "Long:6"},
      {"LenB", {N()}, "Null"},
      {"LeftB", {S("abc"), I(4)}, "String:ab"},
      {"LeftB", {S("abc"), I(3)}, "String:ab"},     // an odd byte becomes a character of its own
      {"RightB", {S("abc"), I(2)}, "String:c"},
      {"RightB", {S("abc"), I(10)}, "String:abc"},
      {"MidB", {S("abc"), I(3), I(2)}, "String:b"},
      {"MidB", {S("abc"), I(3)}, "String:bc"},
      {"MidB", {S("abc"), I(0)}, "error 5"},
      {"InStrB", {S("abcb"), S("b")}, "Long:3"},
      {"InStrB", {I(4), S("abcb"), S("b")}, "Long:7"},
      {"InStrB", {S("abc"), S("x")}, "Long:0"},
      {"InStrB", {N(), S("x")}, "Null"},
      {"AscB", {E()}, "error 5"},
  });
}

// A string whose last character holds one byte, as ChrB and LeftB(s, 3) make.
Value oddBytes(const char* text) {
  Value v = S(text);
  v.markOddByte();
  return v;
}

TEST(BuiltinsBytes, OddByteLengths) {
  runCases({
      {"LenB", {oddBytes("ab")}, "Long:3"},
      {"LenB", {oddBytes("a")}, "Long:1"},
      {"RightB", {oddBytes("abc"), I(1)}, "String:c"},      // the low byte of the half character
      {"MidB", {oddBytes("ab"), I(3)}, "String:b"},
      {"MidB", {oddBytes("ab"), I(4)}, "String:"},
      {"InStrB", {oddBytes("ab"), S("b")}, "Long:0"},        // two bytes of b do not fit in one
      {"ChrB", {I(65)}, "String:A"},
  });
}

// String functions: pieces, search, case, trimming, Replace, escapes and the
// Null / bad-argument rules.
#include "builtins_test_util.h"

#include "vbscript/builtins_support.h"

using namespace builtins_test;

// Len measures the text a value converts to: 123 gives "123" and 0.5 gives "0.5", both 3 long. Mid
// accepts a start one past the end and returns an empty string, and it clips a length that runs
// past the end. A start of 0 raises even when the string is Null. When several arguments are bad,
// a Null count is reported before a bad start or an unconvertible "x".
TEST(BuiltinsString, LengthAndPieces) {
  runCases({
      {"Len", {S("abc")}, "Long:3"},
      {"Len", {L(123)}, "Long:3"},
      {"Len", {E()}, "Long:0"},
      {"Len", {N()}, "Null"},
      {"Len", {D(0.5)}, "Long:3"},
      {"Left", {S("abcdef"), I(2)}, "String:ab"},
      {"Left", {S("abc"), I(10)}, "String:abc"},
      {"Left", {S("abc"), D(1.5)}, "String:ab"},    // count rounds half to even
      {"Left", {S("abc"), I(-1)}, "error 5"},
      {"Left", {N(), I(1)}, "Null"},
      {"Left", {S("abc"), N()}, "error 94"},
      {"Right", {S("abcdef"), I(2)}, "String:ef"},
      {"Right", {S("abc"), L(0)}, "String:"},
      {"Mid", {S("abcdef"), I(2), I(3)}, "String:bcd"},
      {"Mid", {S("abcdef"), I(4)}, "String:def"},
      {"Mid", {S("abc"), I(4)}, "String:"},
      {"Mid", {S("abc"), I(2), I(100)}, "String:bc"},
      {"Mid", {S("abc"), I(0)}, "error 5"},
      {"Mid", {S("abc"), I(1), I(-1)}, "error 5"},
      {"Mid", {N(), I(1)}, "Null"},
      {"Mid", {N(), I(0)}, "error 5"},
      {"Mid", {S("abc"), N()}, "error 94"},
      {"Mid", {S("abc"), I(0), N()}, "error 94"},   // Null first, before the bad start
      {"Mid", {S("abc"), S("x"), N()}, "error 94"},
  });
}

// The optional first argument is a start counted from 1, and a start past the end gives 0. An
// empty needle matches at the start, except in an empty haystack. A fourth argument of 1 compares
// as text, so "C" finds "c", while 2 is rejected. In the two-argument form a Null string gives
// Null, but a Null start raises. The number 34 is searched as its text "34" and is found at 3.
TEST(BuiltinsString, InStrForms) {
  runCases({
      {"InStr", {S("abcabc"), S("c")}, "Long:3"},
      {"InStr", {I(4), S("abcabc"), S("c")}, "Long:6"},
      {"InStr", {I(7), S("abcabc"), S("c")}, "Long:0"},
      {"InStr", {S("abc"), S("")}, "Long:1"},
      {"InStr", {I(3), S("abc"), S("")}, "Long:3"},
      {"InStr", {S(""), S("")}, "Long:0"},
      {"InStr", {S("abc"), S("C")}, "Long:0"},
      {"InStr", {I(1), S("abc"), S("C"), I(1)}, "Long:3"},
      {"InStr", {I(1), S("ABC"), S("c"), L(2)}, "error 5"},
      {"InStr", {I(0), S("abc"), S("c")}, "error 5"},
      {"InStr", {N(), S("c")}, "Null"},
      {"InStr", {S("abc"), N()}, "Null"},
      {"InStr", {N(), S("abc"), S("c")}, "error 94"},
      {"InStr", {S("12345"), L(34)}, "Long:3"},
      {"InStrRev", {S("abcabc"), S("c")}, "Long:6"},
      {"InStrRev", {S("abcabc"), S("bc"), I(5)}, "Long:2"},  // the match must end by start
      {"InStrRev", {S("abcabc"), S("bc"), I(6)}, "Long:5"},
      {"InStrRev", {S("abcabc"), S("C"), Missing(), I(1)}, "Long:6"},
      {"InStrRev", {S("abc"), S("a"), I(4)}, "Long:0"},
      {"InStrRev", {S("abc"), S("")}, "Long:3"},
      {"InStrRev", {S("abc"), S("a"), I(0)}, "error 5"},
      {"InStrRev", {S("abc"), S("a"), I(-2)}, "error 5"},
      {"InStrRev", {N(), S("a")}, "error 94"},
  });
}

// UCase leaves ß unchanged, as it has no single-character capital, and LCase maps every Σ to σ
// with no final form. Code 321 is 65 modulo 256, which is 'A', and 138 is byte 0x8A, which page
// 1250 maps to Š. StrComp compares binary by default, so "a" (97) sorts above "B" (66), while text
// mode puts it below. A prefix sorts first. A huge Space count raises 7, not the 5 of a negative
// count.
TEST(BuiltinsString, CaseTrimAndBuild) {
  runCases({
      {"UCase", {S("abc Žluťoučký ß")}, "String:ABC ŽLUŤOUČKÝ ß"},
      {"LCase", {S("ÁRVÍZTŰRŐ Ÿ ΣΑΣ Дом")}, "String:árvíztűrő ÿ σασ дом"},
      {"UCase", {N()}, "Null"},
      {"UCase", {B(true)}, "String:TRUE"},
      {"Trim", {S("  a b  ")}, "String:a b"},
      {"LTrim", {S("  a  ")}, "String:a  "},
      {"RTrim", {S("  a  ")}, "String:  a"},
      {"Trim", {S("\ta\r\n")}, "String:\ta\r\n"},  // spaces only
      {"Trim", {N()}, "Null"},
      {"Space", {I(3)}, "String:   "},
      {"Space", {I(-1)}, "error 5"},
      {"Space", {L(2000000000)}, "error 7"},
      {"String", {I(3), S("xyz")}, "String:xxx"},
      {"String", {I(3), I(65)}, "String:AAA"},
      {"String", {I(2), I(321)}, "String:AA"},  // codes count modulo 256
      {"String", {I(2), I(138)}, "String:ŠŠ"},  // through the code page (1250)
      {"String", {I(3), S("")}, "error 5"},
      {"String", {I(3), N()}, "Null"},
      {"StrReverse", {S("abc")}, "String:cba"},
      {"StrReverse", {N()}, "error 94"},
      {"StrComp", {S("a"), S("B")}, "Integer:1"},
      {"StrComp", {S("a"), S("B"), I(1)}, "Integer:-1"},
      {"StrComp", {S("abc"), S("ABC"), I(1)}, "Integer:0"},
      {"StrComp", {S("ab"), S("abc")}, "Integer:-1"},
      {"StrComp", {S("a"), N()}, "Null"},
      {"StrComp", {S("a"), S("b"), I(3)}, "error 5"},
  });
}

// With start 3, Replace works on "b-c" alone. A count of 1 replaces one match and 0 replaces none,
// and compare mode 1 removes both X and x. An empty find string leaves the text as it is, and a
// start past the end gives an empty string. Matches do not overlap, so "aaa" with "aa" becomes
// "ba". Numbers are searched as text: in 1001, each 0 replaced by 2 gives "1221".
TEST(BuiltinsString, Replace) {
  runCases({
      {"Replace", {S("a-b-c"), S("-"), S("+")}, "String:a+b+c"},
      {"Replace", {S("a-b-c"), S("-"), S("+"), I(3)}, "String:b+c"},  // text before start is dropped
      {"Replace", {S("a-b-c"), S("-"), S("+"), I(1), I(1)}, "String:a+b-c"},
      {"Replace", {S("a-b-c"), S("-"), S("+"), I(1), I(0)}, "String:a-b-c"},
      {"Replace", {S("aXbxc"), S("x"), S(""), I(1), I(-1), I(1)}, "String:abc"},
      {"Replace", {S("abc"), S(""), S("z")}, "String:abc"},
      {"Replace", {S("abc"), S("b"), S("z"), I(4)}, "String:"},
      {"Replace", {S("aaa"), S("aa"), S("b")}, "String:ba"},
      {"Replace", {S("abc"), S("b"), S("z"), I(0)}, "error 5"},
      {"Replace", {S("abc"), S("b"), S("z"), I(1), I(-2)}, "error 5"},
      {"Replace", {N(), S("b"), S("z")}, "error 94"},
      {"Replace", {S("abc"), S("b"), N()}, "error 94"},
      {"Replace", {L(1001), L(0), L(2)}, "String:1221"},
  });
}

// Escape keeps letters, digits and @*_+-./ as they are. It writes other characters below 256 as
// %XX (é is %E9) and the rest as %uXXXX (€ is %u20AC). Unescape also accepts lower-case hex
// digits.
TEST(BuiltinsString, EscapeAndUnescape) {
  runCases({
      {"Escape", {S("a b+c/d.e@f*g_h-i")}, "String:a%20b+c/d.e@f*g_h-i"},
      {"Escape", {S("100%\"é\n")}, "String:100%25%22%E9%0A"},
      {"Escape", {S("Ő€")}, "String:%u0150%u20AC"},
      {"Unescape", {S("a%20b%E9%u0150%u20ac")}, "String:a béŐ€"},
      {"Unescape", {S("%zz%2%u12")}, "String:%zz%2%u12"},  // malformed escapes stay
      {"Escape", {N()}, "error 94"},
  });
}

// The vectorised search and case mapping against plain loops, on texts long
// enough for the eight-unit steps, with matches at every offset and lane.
TEST(BuiltinsString, SearchAgreesWithPlainSearch) {
  // A linear congruential generator with a fixed seed, so every run repeats the same 3000 inputs.
  // next yields 15 bits of the new state.
  uint32_t state = 12345;
  auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
  for (int round = 0; round < 3000; ++round) {
    std::u16string hay, needle;
    const size_t hayLength = next() % 40, needleLength = 1 + next() % 4;
    // Only 'a' and 'b' appear, with 'a' twice as likely, so short needles match often and at many
    // offsets.
    for (size_t i = 0; i < hayLength; ++i) hay.push_back(next() % 3 ? u'a' : u'b');
    for (size_t i = 0; i < needleLength; ++i) needle.push_back(next() % 3 ? u'a' : u'b');
    // from may equal the haystack length, where no match is possible and only npos is right.
    const size_t from = hayLength ? next() % (hayLength + 1) : 0;
    // std::u16string::find returns npos when nothing matches, so findText must report a miss with
    // that same value.
    ASSERT_EQ(vbs::builtin::findText(hay, needle, from, false), hay.find(needle, from))
        << vbs::toUtf8(hay) << " / " << vbs::toUtf8(needle) << " from " << from;
  }
}

TEST(BuiltinsString, CaseMappingOfLongTexts) {
  std::u16string ascii, expectedUpper;
  for (int i = 0; i < 37; ++i) {
    // 7 and 95 share no factor, so the 37 characters are distinct printable ASCII characters
    // counted from space.
    char16_t c = static_cast<char16_t>(u' ' + (i * 7) % 95);
    ascii.push_back(c);
    expectedUpper.push_back(c >= u'a' && c <= u'z' ? c - 32 : c);
  }
  // These lengths fall below, at and above one eight-unit step. 37 leaves five units after four
  // whole steps.
  for (size_t length : {7u, 8u, 9u, 16u, 37u}) {
    std::u16string in = ascii.substr(0, length);
    EXPECT_EQ(call("UCase", {S16(in)}), "String:" + vbs::toUtf8(expectedUpper.substr(0, length)));
    // A non-ASCII character anywhere switches to the full mapping.
    for (size_t at = 0; at < length; at += 5) {
      std::u16string mixed = in, upper = expectedUpper.substr(0, length);
      mixed[at] = u'ő';
      upper[at] = u'Ő';
      EXPECT_EQ(call("UCase", {S16(mixed)}), "String:" + vbs::toUtf8(upper)) << length << " " << at;
    }
  }
  // The characters next to the letter ranges, @ [ ` and {, must stay unchanged.
  EXPECT_EQ(call("LCase", {S("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 123456 @[`{")}),
            "String:the quick brown fox jumps over the lazy dog 123456 @[`{");
}

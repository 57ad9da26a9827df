// Error messages and UTF-8 boundaries.
#include <gtest/gtest.h>

#include "values_test_util.h"

using namespace vbs;
using namespace values_test;

namespace {

// Both runtime and syntax error numbers map to their messages. A number without a message,
// negative ones included, yields empty text.
TEST(ValuesErrors, StandardMessagesForRuntimeAndSyntaxErrors) {
  struct Case {
    int number;
    const char* message;
  } cases[] = {
      {5, "Invalid procedure call or argument"},
      {13, "Type mismatch"},
      {94, "Invalid use of Null"},
      {322, "Can't create necessary temporary file"},
      {457, "This key is already associated with an element of this collection"},
      {1001, "Out of memory"},
      {1025, "Expected end of statement"},
      {1058, "'Default' specification can only be on Property Get"},
      {5021, "Invalid range in character set"},
      {32811, "Element not found"},
      {4, ""},
      {1004, ""},
      {-2147221504, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(std::u16string(standardMessage(c.number))), c.message) << c.number;
}

TEST(ValuesErrors, StringBeyondTheLimitIsOutOfMemory) {
  // The refused allocation raises 7 and leaves no half-made String for the
  // unwinding to release.
  for (size_t n : {size_t{1} << 31, size_t{1} << 40}) {
    // Lengths of 2^31 and 2^40 characters must both raise 7. v is never used, since only the raise
    // during construction is checked.
    EXPECT_EQ(errorOf([n] {
                char16_t* out = nullptr;
                Value v = Value::uninitString(n, out);
              }),
              7)
        << n;
  }
  // A small request succeeds: out receives a writable buffer of n characters that the caller fills
  // before reading the value.
  char16_t* out = nullptr;
  Value ok = Value::uninitString(2, out);
  out[0] = u'o';
  out[1] = u'k';
  EXPECT_EQ(ok.str(), u"ok");
}

// raise with only a number supplies the standard message, so errOverflow carries 6 and "Overflow".
// raise with a number and text keeps the given text. FAIL() runs only if raise returns normally.
TEST(ValuesErrors, RaiseCarriesNumberAndDescription) {
  try {
    vbs::raise(errOverflow);
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.number, 6);
    EXPECT_EQ(u8(e.description), "Overflow");
  }
  try {
    vbs::raise(500, u"Variable is undefined: 'x'");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.number, 500);
    EXPECT_EQ(u8(e.description), "Variable is undefined: 'x'");
  }
  // enumerate on the object of a holder built with false is expected to raise 451.
  EXPECT_EQ(errorOf([] {
              Value o = holder(E(), false);
              o.obj()->enumerate();
            }),
            451);
}

// Text with characters of several UTF-8 lengths, one beyond the basic plane, must survive the
// round trip. Each malformed run becomes U+FFFD and decoding resumes, so a readable byte after it,
// such as "a" or "x", is kept.
TEST(ValuesText, Utf8RoundTripAndInvalidInput) {
  const std::u16string text = u"a\u00E9\u010D\u20AC\U0001F600";
  EXPECT_EQ(fromUtf8(toUtf8(text)), text);
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"\xC3", u"\uFFFD"},                  // truncated
      {"\xC3x", u"\uFFFDx"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong
      {"\xED\xA0\x80", u"\uFFFD"},          // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},      // beyond U+10FFFF
      {"\xFF" "a", u"\uFFFDa"},
      {"\xE2\x82", u"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(fromUtf8(c.bytes), c.text);
  // A lone surrogate has no UTF-8 form and is written as the UTF-8 bytes of U+FFFD.
  EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

// Each pair must map both ways, and each function must leave a character already in its target
// case alone. The second loop lists characters, letters among them, that both functions must
// return unchanged.
TEST(ValuesText, CaseMapping) {
  const char16_t pairs[][2] = {{u'A', u'a'}, {u'\u00C9', u'\u00E9'}, {u'\u0160', u'\u0161'},
                               {u'\u0139', u'\u013A'}, {u'\u017D', u'\u017E'}, {u'\u0178', u'\u00FF'},
                               {u'\u0391', u'\u03B1'}, {u'\u0410', u'\u0430'}, {u'\u0401', u'\u0451'},
                               {u'\u0218', u'\u0219'}, {u'\u01CD', u'\u01CE'}, {u'\u03AA', u'\u03CA'},
                               {u'\u1EA0', u'\u1EA1'}, {u'\u04D0', u'\u04D1'}, {u'\u0531', u'\u0561'},
                               {u'\u24B6', u'\u24D0'}, {u'\uFF21', u'\uFF41'}, {u'\u0181', u'\u0253'}};
  for (const auto& p : pairs) {
    EXPECT_EQ(lowerChar(p[0]), p[1]);
    EXPECT_EQ(upperChar(p[1]), p[0]);
    EXPECT_EQ(lowerChar(p[1]), p[1]);
    EXPECT_EQ(upperChar(p[0]), p[0]);
  }
  for (char16_t c : {u'1', u'\u00D7', u'\u00DF', u'\u20AC', u'\u0138', u'\u00B5', u'\u017F', u'\u212A',
                     u'\u10D0', u'\u13A0', u'\uFFFF'}) {
    EXPECT_EQ(lowerChar(c), c);
    EXPECT_EQ(upperChar(c), c);
  }
  // One-way partners: the Turkish I forms, the final sigma, a title-case
  // digraph.
  EXPECT_EQ(lowerChar(u'\u0130'), u'i');
  EXPECT_EQ(upperChar(u'\u0131'), u'I');
  EXPECT_EQ(upperChar(u'\u03C2'), u'\u03A3');
  // U+01C5 maps to a different character in each direction, so it is neither its own upper nor its
  // own lower form.
  EXPECT_EQ(upperChar(u'\u01C5'), u'\u01C4');
  EXPECT_EQ(lowerChar(u'\u01C5'), u'\u01C6');
}

}  // namespace

// Form field decoding of the request context.
#include <gtest/gtest.h>

#include "interpreter/cgi_request.h"
#include "vbscript/errors.h"

namespace {

using zezo::CgiRequest;

// '+' becomes a space and each %XX a byte read as Windows-1250, so 0x8A gives U+0160. A single hex
// digit at the end of the text is taken as the whole value, so "%4" gives U+0004.
TEST(UrlDecode, DecodesPlusAndEscapes) {
  struct Case {
    std::u16string in, out;
  } cases[] = {
      {u"", u""},
      {u"abc", u"abc"},
      {u"%41+%2B", u"A +"},
      {u"%2541", u"%41"},          // a decoded % is never decoded again
      {u"%4", u"\x04"},            // one digit at the end of the text
      {u"a%20b%3d", u"a b="},
      {u"%e9", u"\u00e9"},         // byte 0xE9 of Windows-1250
      {u"%8a", u"\u0160"},         // byte 0x8A of Windows-1250
  };
  for (const Case& c : cases) EXPECT_EQ(zezo::UrlDecode(c.in), c.out) << std::string(c.in.begin(), c.in.end());
}

// A non-hex character in either digit place, or a % with nothing after it, raises script error
// 65001 with this text. "%4g" fails although "%4" at the very end passes.
TEST(UrlDecode, BadEscapesFailWith65001) {
  for (std::u16string bad : {u"%zz", u"abc%", u"%g1", u"%4g", u"x=%"}) {
    try {
      zezo::UrlDecode(bad);
      ADD_FAILURE() << "no error for " << std::string(bad.begin(), bad.end());
    } catch (const vbs::ScriptError& e) {
      EXPECT_EQ(e.number, 65001);
      EXPECT_EQ(e.description, u"Invalid data passed to UrlDecode() function.");
    }
  }
}

std::vector<std::pair<std::u16string, std::u16string>> parse(std::u16string text) {
  CgiRequest req;
  req.ParseFieldPairs(text);
  std::vector<std::pair<std::u16string, std::u16string>> out;
  for (size_t i = 1; i < req.fields.size(); ++i) out.emplace_back(req.fields[i].name, req.fields[i].value);
  return out;
}

// A name runs from after the previous '&' to the next '=', so "a&b=1" keeps the name "a&b" and
// "a=1&&b=2" gives the name "&b". A value runs to the next '&', and text with no '=' adds no pair.
TEST(ParseFieldPairs, SplitsOnAmpersandsAndFirstEquals) {
  using F = std::vector<std::pair<std::u16string, std::u16string>>;
  EXPECT_EQ(parse(u"a=1&b=2"), (F{{u"a", u"1"}, {u"b", u"2"}}));
  EXPECT_EQ(parse(u"a=b=c"), (F{{u"a", u"b=c"}, {u"", u""}}));
  EXPECT_EQ(parse(u"a&b=1"), (F{{u"a&b", u"1"}}));
  EXPECT_EQ(parse(u"a=1&&b=2"), (F{{u"a", u"1"}, {u"&b", u"2"}}));
  EXPECT_EQ(parse(u"noequals"), F{});
  EXPECT_EQ(parse(u""), F{});
  EXPECT_EQ(parse(u"x=%41+%2B&y="), (F{{u"x", u"A +"}, {u"y", u""}}));
  EXPECT_EQ(parse(u"=v"), (F{{u"", u"v"}}));
}

// Values whose names match without regard to case, Windows-1250 letters included, are joined with
// ';'. An empty first value adds nothing, while an empty last one leaves a trailing ';'.
TEST(FieldValue, JoinsEveryMatchIgnoringCase) {
  struct Case {
    std::u16string query, name, expected;
  } cases[] = {
      {u"x=1&x=2", u"X", u"1;2"},
      {u"a=&a=x", u"a", u"x"},
      {u"a=x&a=", u"a", u"x;"},
      {u"a=1", u"b", u""},
      {u"%C8is=5", u"\u010dIS", u"5"},  // Č / č in Windows-1250
  };
  for (const Case& c : cases) {
    CgiRequest req;
    req.ParseFieldPairs(c.query);
    EXPECT_EQ(req.FieldValue(c.name), c.expected);
  }
}

TEST(FieldValue, BodyFieldsComeBeforeQueryFields) {
  CgiRequest req;
  req.ParseFieldPairs(u"x=1");  // body
  req.ParseFieldPairs(u"x=2");  // query string
  // AppendField stores the value without URL decoding, and values keep the order in which they
  // were added, body before query.
  req.AppendField(u"X", u"%41");  // appended as given
  EXPECT_EQ(req.FieldValue(u"x"), u"1;2;%41");
}

// 32767 one-character values join to 32767 * 2 - 1 = 65533 characters. One more value would make
// 65535, and FieldValue then gives empty text.
TEST(FieldValue, ListTooLongForSixteenBitsGivesEmpty) {
  CgiRequest req;
  for (int i = 0; i < 32767; ++i) req.AppendField(u"a", u"1");
  EXPECT_EQ(req.FieldValue(u"a").size(), 32767u * 2 - 1);
  req.AppendField(u"a", u"1");
  EXPECT_EQ(req.FieldValue(u"a"), u"");
}

// Leading spaces are skipped and reading stops where the number ends. Halves round to even (2.5 to
// 2, 3.5 to 4), an exponent is read, and a value too large for 32 bits raises a ScriptError.
TEST(LeadingNumber, ReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0}, {"12", 12}, {" 12abc", 12}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"-7", -7}, {"1e3", 1000}};
  for (const Case& c : cases) EXPECT_EQ(zezo::LeadingNumber(c.text), c.value) << c.text;
  EXPECT_THROW(zezo::LeadingNumber("99999999999"), vbs::ScriptError);
}

}  // namespace

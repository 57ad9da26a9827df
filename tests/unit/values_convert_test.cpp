// The C-function conversions: rounding, ranges and their errors.
#include <gtest/gtest.h>

#include <cmath>

#include "values_test_util.h"
#include "vbscript/convert.h"

using namespace vbs;
using namespace values_test;

namespace {

struct IntCase {
  const char* name;
  Value input;
  int64_t expected;  // ignored when error != 0
  int error;
};

// The rows pin banker's rounding on .5 ties: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2, while
// 2.5000001 rounds up to 3. The range check runs after rounding. 32767.5 ties to the even 32768
// and overflows with 6. -32768.5 ties to the even -32768 and fits.
TEST(ValuesConvert, CIntRoundsHalfToEvenAndChecksRange) {
  const IntCase cases[] = {
      {"0.5", D(0.5), 0, 0},        {"1.5", D(1.5), 2, 0},        {"2.5", D(2.5), 2, 0},
      {"3.5", D(3.5), 4, 0},        {"-2.5", D(-2.5), -2, 0},     {"-1.5", D(-1.5), -2, 0},
      {"2.5000001", D(2.5000001), 3, 0},
      {"32767", L(32767), 32767, 0}, {"32768", L(32768), 0, 6},   {"-32768", L(-32768), -32768, 0},
      {"-32769", L(-32769), 0, 6},  {"32767.5", D(32767.5), 0, 6}, {"-32768.5", D(-32768.5), -32768, 0},
      {"True", B(true), -1, 0},     {"Empty", E(), 0, 0},         {"Null", N(), 0, 94},
      {"\" 12 \"", S(" 12 "), 12, 0}, {"\"abc\"", S("abc"), 0, 13}, {"\"\"", S(""), 0, 13},
      {"CCur 2.5", C(2.5), 2, 0},   {"CCur 3.5", C(3.5), 4, 0},   {"Byte", Y(200), 200, 0},
      {"\"1e400\"", S("1e400"), 0, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int16_t got = 0;
    // errorOf reports the error number the lambda raised, and the success rows show it reports 0
    // when nothing was raised. got is compared only when no error was expected, because a raising
    // conversion never assigns it.
    EXPECT_EQ(errorOf([&] { got = toInteger(c.input); }), c.error);
    if (c.error == 0) {
      EXPECT_EQ(got, c.expected);
    }
  }
}

TEST(ValuesConvert, CByteAndCLngRanges) {
  const IntCase bytes[] = {
      {"255", I(255), 255, 0}, {"256", I(256), 0, 6},  {"-1", I(-1), 0, 6},     {"255.5", D(255.5), 0, 6},
      {"254.5", D(254.5), 254, 0}, {"-0.5", D(-0.5), 0, 0}, {"True", B(true), 255, 0}, {"False", B(false), 0, 0},
  };
  for (const auto& c : bytes) {
    SCOPED_TRACE(c.name);
    uint8_t got = 0;
    EXPECT_EQ(errorOf([&] { got = toByte(c.input); }), c.error);
    if (c.error == 0) {
      EXPECT_EQ(got, c.expected);
    }
  }
  // -2147483648.5 ties to the even -2147483648 and fits. Hex text is sign-extended from 16 bits
  // when it fits in four digits, so "&HFFFF" is -1 but "&H10000" is 65536. Objects convert through
  // their default value, and Nothing and a holder built with false raise 91 and 438.
  const IntCase longs[] = {
      {"2147483647", D(2147483647.0), 2147483647, 0}, {"2147483648", D(2147483648.0), 0, 6},
      {"-2147483648", D(-2147483648.0), -2147483648LL, 0}, {"-2147483648.5", D(-2147483648.5), -2147483648LL, 0},
      {"-2147483649", D(-2147483649.0), 0, 6}, {"\"&HFFFF\"", S("&HFFFF"), -1, 0},
      {"\"&H10000\"", S("&H10000"), 65536, 0}, {"\"1,000\"", S("1,000"), 1000, 0},
      {"array", Value::adoptArray(new ArrayBody), 0, 13}, {"Nothing", Value::nothing(), 0, 91},
      {"object default", holder(S("42")), 42, 0}, {"object without default", holder(E(), false), 0, 438},
  };
  for (const auto& c : longs) {
    SCOPED_TRACE(c.name);
    int32_t got = 0;
    EXPECT_EQ(errorOf([&] { got = toLong(c.input); }), c.error);
    if (c.error == 0) {
      EXPECT_EQ(got, c.expected);
    }
  }
}

// toCurrency returns the value scaled by 10000 as an int64_t, so 1.23456 becomes 12346 and -7
// becomes -70000. 9e14 scales to 9e18, which still fits. 922337203685478 exceeds the int64_t limit
// of 922337203685477.5807 and raises 6.
TEST(ValuesConvert, CurrencyRoundsToFourDecimalsWithinLimits) {
  EXPECT_EQ(toCurrency(D(1.23456)), 12346);
  EXPECT_EQ(toCurrency(D(0.00005)), 0);     // half to even
  // 0.00015 is 1.5 units and ties up to the even 2, the mirror of 0.5 units going down to 0 on the
  // line above.
  EXPECT_EQ(toCurrency(D(0.00015)), 2);
  EXPECT_EQ(toCurrency(D(-7)), -70000);
  EXPECT_EQ(toCurrency(D(900000000000000.0)), 9000000000000000000LL);
  EXPECT_EQ(errorOf([] { toCurrency(D(922337203685478.0)); }), 6);
  EXPECT_EQ(errorOf([] { toCurrency(D(-1e19)); }), 6);
  EXPECT_EQ(errorOf([] { toCurrency(N()); }), 94);
}

// toBoolean accepts true and false in any case, also in the #...# form, and number text where any
// nonzero value is True. Currency 0.4 is True, so the value is tested without rounding. Other
// words raise 13.
TEST(ValuesConvert, BooleanSingleDoubleAndDate) {
  EXPECT_TRUE(toBoolean(S("true")));
  EXPECT_FALSE(toBoolean(S("FALSE")));
  EXPECT_TRUE(toBoolean(S("#TRUE#")));
  EXPECT_TRUE(toBoolean(S("-3")));
  EXPECT_FALSE(toBoolean(S("0.0")));
  EXPECT_TRUE(toBoolean(C(0.4)));
  EXPECT_EQ(errorOf([] { toBoolean(S("yes")); }), 13);
  EXPECT_EQ(errorOf([] { toBoolean(N()); }), 94);

  // "1D3" shows D is accepted as an exponent letter like E. toSingle raises 6 for a Double beyond
  // the float range, such as 1e39.
  EXPECT_EQ(toDouble(S("1D3")), 1000.0);
  EXPECT_EQ(toDouble(C(1.5)), 1.5);
  EXPECT_EQ(toDouble(B(true)), -1.0);
  EXPECT_EQ(errorOf([] { toSingle(D(1e39)); }), 6);
  EXPECT_EQ(toSingle(D(0.1)), 0.1f);

  // 3e6 lies past the last serial, 2958465, which the date tests pin for 31 Dec 9999, so it
  // overflows with 6.
  EXPECT_EQ(toDate(S("1")), 1.0);  // 31 Dec 1899
  EXPECT_EQ(toDate(S("1/2/2003")), 37623.0);
  EXPECT_EQ(errorOf([] { toDate(D(3e6)); }), 6);
  EXPECT_EQ(errorOf([] { toDate(S("not a date")); }), 13);
}

// Empty gives the empty string, a Single shows seven significant digits, a Date prints in the
// general date form, and an object prints its default value.
TEST(ValuesConvert, ToStringOfEachSubtype) {
  struct Case {
    Value input;
    const char* expected;
  } cases[] = {
      {E(), ""},          {B(true), "True"},   {B(false), "False"}, {Y(7), "7"},
      {I(-32768), "-32768"}, {L(100000), "100000"}, {F(1.0f / 3), "0.3333333"}, {D(0.5), "0.5"},
      {C(-1234.5), "-1234.5"}, {Value::date(37623.0), "1/2/2003"}, {holder(I(5)), "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(toString(c.input)), c.expected);
  // toString refuses Null with 94, but toConcatString turns Null into the empty string.
  EXPECT_EQ(errorOf([] { toString(N()); }), 94);
  EXPECT_EQ(u8(toConcatString(N())), "");
}

// toNumeric keeps Date and Null as they are. It turns Empty into Integer, Boolean into its numeric
// -1, and number text into Double, and raises 13 for other text.
TEST(ValuesConvert, ToNumericKeepsOrPromotesSubtype) {
  EXPECT_EQ(toNumeric(E()).type(), vtInteger);
  EXPECT_EQ(toNumeric(B(true)).asInteger(), -1);
  EXPECT_EQ(toNumeric(S(" 2.5 ")).type(), vtDouble);
  EXPECT_EQ(toNumeric(Value::date(5)).type(), vtDate);
  EXPECT_TRUE(toNumeric(N()).isNull());
  EXPECT_EQ(errorOf([] { toNumeric(S("x")); }), 13);
}

// parseNumber reports failure as nullopt rather than raising. Hex and octal literals wrap into
// signed range, so &H8000 is -32768 and &HFFFFFFFF is -1. A leading $ is allowed, and parentheses
// negate. Rejected forms include a leading comma, a space after the sign, trailing letters and a
// lone "&H".
TEST(ValuesConvert, ParseNumberAcceptsTheDocumentedForms) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"&H1F", 31},   {"&h1f", 31},     {"&O17", 15},    {"&H8000", -32768}, {"&HFFFFFFFF", -1},
      {"1,000", 1000}, {" 12 ", 12},    {"1e3", 1000},   {"1D3", 1000},      {"-1.5E-2", -0.015},
      {".5", 0.5},    {"5.", 5},        {"+7", 7},       {"$12", 12},        {"(12)", -12},
      {"", std::nullopt}, {"1e", std::nullopt}, {"abc", std::nullopt}, {".", std::nullopt},
      {",1", std::nullopt}, {"1.2.3", std::nullopt}, {"12abc", std::nullopt}, {"&H", std::nullopt},
      {"&HG", std::nullopt}, {"- 5", std::nullopt}, {"   ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNumber(fromUtf8(c.text)), c.expected);
  }
  // Exponents beyond the double range give infinity or zero instead of nullopt; the conversion
  // tests expect 6 for "1e400".
  EXPECT_TRUE(std::isinf(*parseNumber(u"1e400")));
  EXPECT_EQ(*parseNumber(u"1e-400"), 0.0);
}

// Two nested holders must yield the inner string, so the default of a default is followed. A
// reference made with Value::ref resolves to the value it points at.
TEST(ValuesConvert, DefaultValueFollowsNestedDefaults) {
  Value inner = holder(S("x"));
  Value outer = holder(inner);
  EXPECT_EQ(u8(defaultValue(outer).str()), "x");
  EXPECT_EQ(errorOf([] { defaultValue(Value::nothing()); }), 91);
  Value plain = I(3);
  Value ref = Value::ref(&plain);
  EXPECT_EQ(defaultValue(ref).asInteger(), 3);
}

// 2.4999 and 2.5001 show that only exact ties go to even. 1e16 is already whole and must come back
// unchanged.
TEST(ValuesConvert, RoundHalfEven) {
  const double in[] = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 2.4999, 2.5001, 1e16};
  const double out[] = {0, 2, 2, 0, -2, -2, 2, 3, 1e16};
  for (size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(roundHalfEven(in[i]), out[i]) << in[i];
}

}  // namespace

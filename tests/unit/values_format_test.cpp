// Numbers as text: CStr forms and FormatNumber/FormatCurrency/FormatPercent.
#include <gtest/gtest.h>

#include <cmath>

#include "values_test_util.h"
#include "vbscript/convert.h"

using namespace vbs;
using namespace values_test;

namespace {

// Digits are rounded to fifteen significant places. Fixed notation is kept only while every digit
// lies between the 10^14 and 10^-15 positions. So 123456789012345 and 1e-15 print plainly, but
// 1e15, 1.5e-15 and 0.0199999997764826 switch to E notation with at least two exponent digits.
// 999999999999999.9 rounds to 1E+15, and the binary error in 9.2*100 and 0.1+0.2 vanishes at
// fifteen digits.
TEST(ValuesFormat, DoubleUsesFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {std::pow(2.0, 50), "1.12589990684262E+15"},
      {1.0 / 3, "0.333333333333333"},
      {0.0199999997764826, "1.99999997764826E-02"},
      {1e-15, "0.000000000000001"},
      {1.5e-15, "1.5E-15"},
      {1e-16, "1E-16"},
      {9.2 * 100, "920"},
      {0.1 + 0.2, "0.3"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {-2.75, "-2.75"},
      {1e100, "1E+100"},
      {-1.5e-300, "-1.5E-300"},
      {999999999999999.9, "1E+15"},
      {100, "100"},
      {0.05, "0.05"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(formatDouble(c.value)), c.text) << c.text;
}

// A Single uses seven significant digits, so 1e7 already needs an exponent. formatCurrency takes
// the scaled integer and drops trailing zeros of its four decimals. Both int64_t extremes must
// print without overflow.
TEST(ValuesFormat, SingleCurrencyAndIntegers) {
  EXPECT_EQ(u8(formatSingle(1.0f / 3)), "0.3333333");
  EXPECT_EQ(u8(formatSingle(1e7f)), "1E+07");
  EXPECT_EQ(u8(formatSingle(1234567.0f)), "1234567");
  EXPECT_EQ(u8(formatSingle(0.1f)), "0.1");
  EXPECT_EQ(u8(formatCurrency(12345)), "1.2345");
  EXPECT_EQ(u8(formatCurrency(15000)), "1.5");
  EXPECT_EQ(u8(formatCurrency(-10000)), "-1");
  EXPECT_EQ(u8(formatCurrency(5)), "0.0005");
  EXPECT_EQ(u8(formatCurrency(INT64_MIN)), "-922337203685477.5808");
  EXPECT_EQ(u8(formatCurrency(INT64_MAX)), "922337203685477.5807");
  EXPECT_EQ(u8(formatInteger(-2147483648LL)), "-2147483648");
}

TEST(ValuesFormat, StyledNumbers) {
  struct Case {
    double value;
    NumberStyle style;
    int digits, leading, parens, group;
    const char* text;
  } cases[] = {
      {1234.5, NumberStyle::Number, -1, -2, -2, -2, "1,234.50"},
      {1000, NumberStyle::Currency, -1, -2, -2, -2, "$1,000.00"},
      {0.125, NumberStyle::Percent, -1, -2, -2, -2, "12.50%"},
      {-1234.5, NumberStyle::Currency, -1, -2, -2, -2, "($1,234.50)"},
      {-1234.5, NumberStyle::Currency, -1, -2, 0, -2, "-$1,234.50"},
      {-1234.5, NumberStyle::Number, -1, -2, -2, -2, "-1,234.50"},
      {-1234.5, NumberStyle::Number, 1, -2, -1, 0, "(1234.5)"},
      {2.5, NumberStyle::Number, 0, -2, -2, -2, "3"},        // away from zero
      {-2.5, NumberStyle::Number, 0, -2, -2, -2, "-3"},
      {1.005, NumberStyle::Number, 2, -2, -2, -2, "1.01"},
      {0.5, NumberStyle::Number, 2, 0, -2, -2, ".50"},
      {0.5, NumberStyle::Number, 2, -1, -2, -2, "0.50"},
      {999.995, NumberStyle::Number, 2, -2, -2, -2, "1,000.00"},
      {-0.001, NumberStyle::Number, 2, -2, -2, -2, "0.00"},
      {1234567, NumberStyle::Number, 0, -2, -2, -2, "1,234,567"},
      {0, NumberStyle::Currency, -1, -2, -2, -2, "$0.00"},
      {123.456, NumberStyle::Number, 5, -2, -2, -2, "123.45600"},
      {1e20, NumberStyle::Number, 0, -2, -2, -2, "100,000,000,000,000,000,000"},
      {0.0004, NumberStyle::Percent, 1, -2, -2, -2, "0.0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u8(formatNumberStyled(c.value, c.style, c.digits, c.leading, c.parens, c.group)), c.text)
        << c.text;
  }
  // A digits value below -1 is an invalid argument and raises 5.
  EXPECT_EQ(errorOf([] { formatNumberStyled(1, NumberStyle::Number, -3); }), 5);
}

}  // namespace

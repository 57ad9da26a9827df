// Numbers and dates as text and from text in each locale of the table: one
// row per locale, the same inputs in every row.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "values_test_util.h"
#include "vbscript/convert.h"
#include "vbscript/locale.h"

using namespace vbs;
using namespace values_test;

namespace {

// value() throws std::bad_optional_access on an invalid date, instead of only failing an
// expectation as the date tests' helper does.
double serialOf(int y, int m, int d, int h = 0, int n = 0, int s = 0) { return makeDate(y, m, d, h, n, s).value(); }

// A missing lcid records a failure and falls back to englishUS, so the rest of the row runs
// against a real locale instead of dereferencing null.
const Locale& localeOf(int32_t lcid) {
  const Locale* l = findLocale(lcid);
  EXPECT_NE(l, nullptr) << lcid;
  return l ? *l : englishUS();
}

// The table holds ten locales, each found by number, tag and tag folded with foldName. Tag lookup
// ignores case, as "EN-us" shows. Numeric text is trimmed, but a tag with a trailing space, a bare
// language tag, a fraction, 0, an unknown number and a number beyond 32 bits all fail.
// currentLocale is expected to be englishUS.
TEST(ValuesLocale, TableLooksUpByNumberAndTag) {
  EXPECT_EQ(allLocales().size(), 10u);
  for (const Locale* l : allLocales()) {
    EXPECT_EQ(findLocale(l->lcid), l);
    EXPECT_EQ(findLocale(l->tag), l);
    std::u16string lower = foldName(l->tag);
    EXPECT_EQ(findLocale(lower), l) << u8(lower);
  }
  EXPECT_EQ(findLocale(u"EN-us"), &englishUS());
  EXPECT_EQ(findLocale(u" 1033 "), &englishUS());
  EXPECT_EQ(findLocale(u"1033.0"), nullptr);
  EXPECT_EQ(findLocale(u"0"), nullptr);
  EXPECT_EQ(findLocale(u"99999999999"), nullptr);
  EXPECT_EQ(findLocale(1043), nullptr);
  EXPECT_EQ(findLocale(0), nullptr);
  EXPECT_EQ(findLocale(u"de"), nullptr);
  EXPECT_EQ(findLocale(u"de-DE "), nullptr);
  EXPECT_EQ(&currentLocale(), &englishUS());
}

// "\u00A0" is the no-break space of the groups of fr, hu, pl and cs.
TEST(ValuesLocale, NumbersAsText) {
  // cstrDouble is also the expected output of formatSingle, since -1234.5 is exact in float.
  struct Row {
    int32_t lcid;
    const char* cstrDouble;      // -1234.5
    const char* cstrExponent;    // 1.5E+20
    const char* cstrCurrency;    // 1234.5678@
    const char* number;          // FormatNumber(1234567.891)
    const char* smallNegative;   // FormatNumber(-0.5, 1)
    const char* money;           // FormatCurrency(1234.567)
    const char* negativeMoney;   // FormatCurrency(-1234.567)
    const char* parensMoney;     // FormatCurrency(-5, 0, , True)
    const char* minusMoney;      // FormatCurrency(-5, 0, , False)
    const char* percent;         // FormatPercent(-0.125)
  } rows[] = {
      {1033, "-1234.5", "1.5E+20", "1234.5678", "1,234,567.89", "-0.5", "$1,234.57", "($1,234.57)", "($5)", "-$5", "-12.50%"},
      {2057, "-1234.5", "1.5E+20", "1234.5678", "1,234,567.89", "-0.5", "£1,234.57", "-£1,234.57", "(£5)", "-£5", "-12.50%"},
      {1031, "-1234,5", "1,5E+20", "1234,5678", "1.234.567,89", "-0,5", "1.234,57 €", "-1.234,57 €", "(5 €)", "-5 €", "-12,50%"},
      {1036, "-1234,5", "1,5E+20", "1234,5678", "1\u00A0234\u00A0567,89", "-0,5", "1\u00A0234,57 €", "-1\u00A0234,57 €",
       "(5 €)", "-5 €", "-12,50%"},
      {1040, "-1234,5", "1,5E+20", "1234,5678", "1.234.567,89", "-0,5", "€ 1.234,57", "-€ 1.234,57", "(€ 5)", "-€ 5", "-12,50%"},
      {3082, "-1234,5", "1,5E+20", "1234,5678", "1.234.567,89", "-0,5", "1.234,57 €", "-1.234,57 €", "(5 €)", "-5 €", "-12,50%"},
      {1038, "-1234,5", "1,5E+20", "1234,5678", "1\u00A0234\u00A0567,89", "-0,5", "1\u00A0234,57 Ft", "-1\u00A0234,57 Ft",
       "(5 Ft)", "-5 Ft", "-12,50%"},
      {1045, "-1234,5", "1,5E+20", "1234,5678", "1\u00A0234\u00A0567,89", "-0,5", "1\u00A0234,57 zł", "-1\u00A0234,57 zł",
       "(5 zł)", "-5 zł", "-12,50%"},
      {1029, "-1234,5", "1,5E+20", "1234,5678", "1\u00A0234\u00A0567,89", "-0,5", "1\u00A0234,57 Kč", "-1\u00A0234,57 Kč",
       "(5 Kč)", "-5 Kč", "-12,50%"},
      {1041, "-1234.5", "1.5E+20", "1234.5678", "1,234,567.89", "-0.5", "¥1,235", "-¥1,235", "(¥5)", "-¥5", "-12.50%"},
  };
  // Each locale supplies its decimal and group separators and its currency symbol with its side
  // and spacing. The CStr forms, formatDouble, formatSingle and formatCurrency, use only the
  // decimal separator and never group. The 1041 row has no currency decimals, so 1234.567 becomes
  // ¥1,235. Only the 1033 row defaults to parentheses for negative currency.
  for (const Row& r : rows) {
    const Locale& loc = localeOf(r.lcid);
    SCOPED_TRACE(u8(loc.tag));
    EXPECT_EQ(u8(formatDouble(-1234.5, loc)), r.cstrDouble);
    EXPECT_EQ(u8(formatDouble(1.5e20, loc)), r.cstrExponent);
    EXPECT_EQ(u8(formatSingle(-1234.5f, loc)), r.cstrDouble);
    EXPECT_EQ(u8(formatCurrency(12345678, loc)), r.cstrCurrency);
    EXPECT_EQ(u8(formatNumberStyled(1234567.891, NumberStyle::Number, -1, -2, -2, -2, loc)), r.number);
    EXPECT_EQ(u8(formatNumberStyled(-0.5, NumberStyle::Number, 1, -2, -2, -2, loc)), r.smallNegative);
    EXPECT_EQ(u8(formatNumberStyled(1234.567, NumberStyle::Currency, -1, -2, -2, -2, loc)), r.money);
    EXPECT_EQ(u8(formatNumberStyled(-1234.567, NumberStyle::Currency, -1, -2, -2, -2, loc)), r.negativeMoney);
    // parens -1 forces parentheses and 0 forces a minus sign in every locale, whatever the
    // locale's default.
    EXPECT_EQ(u8(formatNumberStyled(-5, NumberStyle::Currency, 0, -2, -1, -2, loc)), r.parensMoney);
    EXPECT_EQ(u8(formatNumberStyled(-5, NumberStyle::Currency, 0, -2, 0, -2, loc)), r.minusMoney);
    EXPECT_EQ(u8(formatNumberStyled(-0.125, NumberStyle::Percent, -1, -2, -2, -2, loc)), r.percent);
    // Integers print alike everywhere.
    EXPECT_EQ(u8(formatDouble(-1234, loc)), "-1234");
  }
}

// The currency symbol is accepted only on the side the locale writes it, and another locale's
// symbol fails. A comma or dot that is not the locale's decimal separator groups digits, so "1,5"
// is 15 in 1033 and "1.5" is 15 in 1031. In the space-grouping rows a plain space also groups, but
// 1031 refuses one. A second decimal separator fails, while hex still works.
TEST(ValuesLocale, TextAsNumbers) {
  struct Case {
    int32_t lcid;
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {1033, "1,234.5", 1234.5}, {1033, "1,5", 15}, {1033, "$12", 12}, {1033, "12 €", std::nullopt},
      {1033, "1.234,5", std::nullopt}, {1033, "12$", std::nullopt},
      {2057, "£12.5", 12.5}, {2057, "$12", std::nullopt}, {2057, "1,234.5", 1234.5},
      {1031, "1,5", 1.5}, {1031, "1.234,5", 1234.5}, {1031, "1.5", 15}, {1031, "-12,50 €", -12.5},
      {1031, "12,50€", 12.5}, {1031, "(1,5)", -1.5}, {1031, "1,5E3", 1500}, {1031, "€12", std::nullopt},
      {1031, "1,2,3", std::nullopt}, {1031, "1 234", std::nullopt}, {1031, "&H10", 16},
      {1036, "1\u00A0234,5", 1234.5}, {1036, "1 234,5", 1234.5}, {1036, "12,5 €", 12.5},
      {1036, "1.5", std::nullopt}, {1036, " 7 ", 7},
      {1040, "€ 12,5", 12.5}, {1040, "€12", 12}, {1040, "12 €", std::nullopt}, {1040, "1.234,5", 1234.5},
      {3082, "1.234,5 €", 1234.5}, {3082, "0,25", 0.25},
      {1038, "1 234,5 Ft", 1234.5}, {1038, "-3,5 Ft", -3.5}, {1038, "3.5", std::nullopt},
      {1045, "12,5 zł", 12.5}, {1045, "-1\u00A0000 zł", -1000},
      {1029, "12,5 Kč", 12.5}, {1029, "12,5 Ft", std::nullopt},
      {1041, "¥1,235", 1235}, {1041, "1.5", 1.5}, {1041, "1,5", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lcid) + " " + c.text);
    EXPECT_EQ(parseNumber(fromUtf8(c.text), localeOf(c.lcid)), c.expected);
  }
}

// What FormatNumber and FormatCurrency write, CDbl reads back in the same locale.
TEST(ValuesLocale, FormattedNumbersParseBack) {
  const double values[] = {1234567.891, -1234.5, 0.25, -0.004, 12};
  for (const Locale* l : allLocales()) {
    for (double v : values) {
      for (NumberStyle style : {NumberStyle::Number, NumberStyle::Currency}) {
        const std::u16string text = formatNumberStyled(v, style, -1, -2, -2, -2, *l);
        // Currency may use fewer decimals than plain numbers; in 1041 1234567.891 as currency
        // becomes 1234568. std::round also ties away from zero, matching the styled formatting.
        const int digits = style == NumberStyle::Currency ? l->currencyDigits : l->digits;
        const double rounded = std::round(v * std::pow(10, digits)) / std::pow(10, digits);
        // -0.004 formats as zero and must read back as 0. EXPECT_DOUBLE_EQ absorbs the error of
        // dividing by a power of ten.
        std::optional<double> back = parseNumber(text, *l);
        ASSERT_TRUE(back.has_value()) << u8(l->tag) << " " << u8(text);
        EXPECT_DOUBLE_EQ(*back, rounded) << u8(l->tag) << " " << u8(text);
      }
      // The CStr text keeps fifteen significant digits, enough for these values to come back
      // exactly.
      EXPECT_EQ(parseNumber(formatDouble(v, *l), *l), v) << u8(l->tag);
    }
  }
}

// General format is the short date and the long time joined by a space, and drops the date for a
// time-only serial. The morning time shows whether a locale pads the hour. Only the 1033 row uses
// a 12-hour clock with AM/PM.
TEST(ValuesLocale, DatesAsText) {
  struct Row {
    int32_t lcid;
    const char* general;   // 13 Dec 2026 20:37:03
    const char* longDate;  // the same day
    const char* longDateJanuary;  // 2 Jan 2003
    const char* dateOnly;  // 2 Jan 2003
    const char* timeOnly;  // 8:05:09 in the morning
    const char* longTime;  // 20:37:03
  } rows[] = {
      {1033, "12/13/2026 8:37:03 PM", "Sunday, December 13, 2026", "Thursday, January 2, 2003", "1/2/2003",
       "8:05:09 AM", "8:37:03 PM"},
      {2057, "13/12/2026 20:37:03", "13 December 2026", "02 January 2003", "02/01/2003", "08:05:09", "20:37:03"},
      {1031, "13.12.2026 20:37:03", "Sonntag, 13. Dezember 2026", "Donnerstag, 2. Januar 2003", "02.01.2003",
       "08:05:09", "20:37:03"},
      {1036, "13/12/2026 20:37:03", "dimanche 13 décembre 2026", "jeudi 2 janvier 2003", "02/01/2003", "08:05:09",
       "20:37:03"},
      {1040, "13/12/2026 20:37:03", "domenica 13 dicembre 2026", "giovedì 2 gennaio 2003", "02/01/2003", "08:05:09",
       "20:37:03"},
      {3082, "13/12/2026 20:37:03", "domingo, 13 de diciembre de 2026", "jueves, 2 de enero de 2003", "02/01/2003",
       "8:05:09", "20:37:03"},
      {1038, "2026.12.13. 20:37:03", "2026. december 13.", "2003. január 2.", "2003.01.02.", "8:05:09", "20:37:03"},
      {1045, "2026-12-13 20:37:03", "13 grudnia 2026", "2 stycznia 2003", "2003-01-02", "08:05:09", "20:37:03"},
      {1029, "13.12.2026 20:37:03", "13. prosince 2026", "2. ledna 2003", "2.1.2003", "8:05:09", "20:37:03"},
      {1041, "2026/12/13 20:37:03", "2026年12月13日", "2003年1月2日", "2003/01/02", "8:05:09", "20:37:03"},
  };
  const double evening = serialOf(2026, 12, 13, 20, 37, 3);
  const double january = serialOf(2003, 1, 2);
  const double morning = serialOf(1899, 12, 30, 8, 5, 9);
  for (const Row& r : rows) {
    const Locale& loc = localeOf(r.lcid);
    SCOPED_TRACE(u8(loc.tag));
    EXPECT_EQ(u8(formatDate(evening, 0, loc)), r.general);
    EXPECT_EQ(u8(formatDate(evening, 1, loc)), r.longDate);
    EXPECT_EQ(u8(formatDate(january, 1, loc)), r.longDateJanuary);
    EXPECT_EQ(u8(formatDate(january, 0, loc)), r.dateOnly);
    // Format 2 and format 0 of a whole serial must give the same short date.
    EXPECT_EQ(u8(formatDate(january, 2, loc)), r.dateOnly);
    EXPECT_EQ(u8(formatDate(morning, 0, loc)), r.timeOnly);
    EXPECT_EQ(u8(formatDate(evening, 3, loc)), r.longTime);
    EXPECT_EQ(u8(formatDate(morning, 4, loc)), "08:05");  // short time is HH:mm everywhere
  }
}

// thisYear comes from the clock, so rows that omit the year, such as "13.12." in 1031 and "12/13"
// in 1041, expect the current year.
TEST(ValuesLocale, TextAsDates) {
  const int thisYear = splitDate(nowSerial()).year;
  // Day/month order follows the locale: "3/4/2026" is 4 March in 1033 but 3 April elsewhere. Every
  // locale still swaps when the first number cannot be a month. Dotted dates fail in 1033 and 2057
  // but read elsewhere, and 1038 reads year first. Month names match full, inflected and
  // abbreviated forms, and 1031 also takes English ones. PM markers of the locale and English PM
  // both give evening times.
  struct Case {
    int32_t lcid;
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {1033, "3/4/2026", serialOf(2026, 3, 4)},
      {1033, "13/4/2026", serialOf(2026, 4, 13)},
      {1033, "15.03.2026", std::nullopt},
      {1033, "12.1.2003", std::nullopt},
      {1033, "13. Dezember 2026", std::nullopt},
      {2057, "3/4/2026", serialOf(2026, 4, 3)},
      {2057, "4/13/2026", serialOf(2026, 4, 13)},
      {2057, "15.03.2026", std::nullopt},
      {2057, "3 April 2026 8:30 PM", serialOf(2026, 4, 3, 20, 30)},
      {1031, "3/4/2026", serialOf(2026, 4, 3)},
      {1031, "13.12.2026", serialOf(2026, 12, 13)},
      {1031, "13.12.26", serialOf(2026, 12, 13)},
      {1031, "13.12.", serialOf(thisYear, 12, 13)},
      {1031, "3.4.2026 20:37", serialOf(2026, 4, 3, 20, 37)},
      {1031, "13. Mrz 2026", serialOf(2026, 3, 13)},
      {1031, "13. März 2026", serialOf(2026, 3, 13)},
      {1031, "13. march 2026", serialOf(2026, 3, 13)},
      {1031, "Sonntag, 13. Dezember 2026", serialOf(2026, 12, 13)},
      {1031, "1,5", std::nullopt},
      {1031, "13.12.2026 8:30 PM", serialOf(2026, 12, 13, 20, 30)},
      {1036, "3/4/2026", serialOf(2026, 4, 3)},
      {1036, "13 déc. 2026", serialOf(2026, 12, 13)},
      {1036, "dimanche 13 décembre 2026", serialOf(2026, 12, 13)},
      {1036, "15.03.2026", std::nullopt},
      {1040, "13/12/2026", serialOf(2026, 12, 13)},
      {1040, "13 dic 2026", serialOf(2026, 12, 13)},
      {3082, "domingo, 13 de diciembre de 2026", serialOf(2026, 12, 13)},
      {3082, "3-4-2026", serialOf(2026, 4, 3)},
      {3082, "13 del diciembre 2026", std::nullopt},
      {1038, "2026.12.13.", serialOf(2026, 12, 13)},
      {1038, "2026. 12. 13.", serialOf(2026, 12, 13)},
      {1038, "26.12.13", serialOf(2026, 12, 13)},
      {1038, "13.12.2026", serialOf(2026, 12, 13)},
      {1038, "2026. december 13.", serialOf(2026, 12, 13)},
      {1038, "2026.12.13. 8:37:03 du.", serialOf(2026, 12, 13, 20, 37, 3)},
      {1038, "2026. márc. 3.", serialOf(2026, 3, 3)},
      {1045, "2026-12-13", serialOf(2026, 12, 13)},
      {1045, "13 grudnia 2026", serialOf(2026, 12, 13)},
      {1045, "13 grudzień 2026", serialOf(2026, 12, 13)},
      {1045, "13/12/2026", serialOf(2026, 12, 13)},
      {1029, "13.12.2026", serialOf(2026, 12, 13)},
      {1029, "2.1.2003", serialOf(2003, 1, 2)},
      {1029, "13. prosince 2026", serialOf(2026, 12, 13)},
      {1029, "8:37 odp.", serialOf(1899, 12, 30, 20, 37)},
      {1041, "2026/12/13", serialOf(2026, 12, 13)},
      {1041, "2026年12月13日", serialOf(2026, 12, 13)},
      {1041, "12/13", serialOf(thisYear, 12, 13)},
      {1041, "8:37 午後", serialOf(1899, 12, 30, 20, 37)},
  };
  // EXPECT_EQ compares optionals, so a nullopt row passes only when parseDate also refuses the
  // text.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lcid) + " " + c.text);
    EXPECT_EQ(parseDate(fromUtf8(c.text), localeOf(c.lcid)), c.expected);
  }
}

// What CStr and FormatDateTime write, CDate reads back in the same locale.
TEST(ValuesLocale, FormattedDatesParseBack) {
  // The serials include a leap day one second past midnight and a time-only serial, which format 0
  // writes without a date.
  const double serials[] = {serialOf(2026, 12, 13, 20, 37, 3), serialOf(2003, 1, 2), serialOf(1999, 5, 31, 23, 59, 59),
                            serialOf(1899, 12, 30, 8, 5, 9), serialOf(2024, 2, 29, 0, 0, 1)};
  for (const Locale* l : allLocales()) {
    for (double s : serials) {
      const std::u16string general = formatDate(s, 0, *l), longDate = formatDate(s, 1, *l);
      // Exact equality requires every locale's general form to keep the seconds and to be read
      // back in the day/month order it was written.
      EXPECT_EQ(parseDate(general, *l), s) << u8(l->tag) << " " << u8(general);
      EXPECT_EQ(parseDate(longDate, *l), std::trunc(s)) << u8(l->tag) << " " << u8(longDate);
    }
  }
}

}  // namespace

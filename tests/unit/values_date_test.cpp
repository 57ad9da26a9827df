// Date serials, calendar arithmetic, and dates as text and from text.
#include <gtest/gtest.h>

#include <cmath>

#include "values_test_util.h"
#include "vbscript/convert.h"

using namespace vbs;
using namespace values_test;

namespace {

// A nullopt result fails the enclosing test through the non-fatal EXPECT_TRUE, and 0 is returned
// so the remaining checks still run.
double serialOf(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  std::optional<double> r = makeDate(y, m, d, h, n, s);
  EXPECT_TRUE(r.has_value());
  return r.value_or(0);
}

// Serial 0 is midnight of 30 Dec 1899 and whole days count from there. 1900 gets no 29 February,
// so 1 Mar 1900 is 61. Years outside 100..9999 make makeDate return nullopt.
TEST(ValuesDate, SerialsAndCalendar) {
  EXPECT_EQ(serialOf(1899, 12, 30), 0.0);
  EXPECT_EQ(serialOf(2003, 1, 2), 37623.0);
  EXPECT_EQ(serialOf(1900, 3, 1), 61.0);
  EXPECT_EQ(serialOf(2000, 2, 29), 36585.0);
  EXPECT_EQ(serialOf(1899, 12, 29, 6), -1.25);  // the time counts positively
  EXPECT_EQ(serialOf(100, 1, 1), -657434.0);
  EXPECT_EQ(serialOf(9999, 12, 31), 2958465.0);
  EXPECT_FALSE(makeDate(99, 12, 31).has_value());
  EXPECT_FALSE(makeDate(10000, 1, 1).has_value());

  // DateSerial/TimeSerial roll-over.
  EXPECT_EQ(serialOf(2003, 13, 1), serialOf(2004, 1, 1));
  // Out-of-range parts carry into the next unit. Day 0 is the previous month's last day, month 0
  // is December of the year before, and month -11 is January of the year before. Hour 25 is 1 AM
  // the next day, and minute -1 is 23:59 the day before.
  EXPECT_EQ(serialOf(2003, 3, 0), serialOf(2003, 2, 28));
  EXPECT_EQ(serialOf(2003, 0, 1), serialOf(2002, 12, 1));
  EXPECT_EQ(serialOf(2003, -11, 1), serialOf(2002, 1, 1));
  EXPECT_EQ(serialOf(2003, 1, 1, 25), serialOf(2003, 1, 2, 1));
  EXPECT_EQ(serialOf(2003, 1, 1, 0, -1), serialOf(2002, 12, 31, 23, 59));
  // A negative serial keeps the day in its integer part and the time as the magnitude of its
  // fraction. -18 hours from 30 Dec lands on 29 Dec at 06:00, which is day -1 with 0.25, written
  // -1.25.
  EXPECT_EQ(serialOf(1899, 12, 30, -18), -1.25);

  // splitDate must invert makeDate. 1/3 gives exactly 8:00. A serial within a fraction of a second
  // of a whole day rounds to that midnight, so 0.99999999 splits as serial 1 and -1.99999999 as
  // serial -2.
  struct Split {
    double serial;
    DateParts parts;
  } splits[] = {
      {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-0.25, {1899, 12, 30, 6, 0, 0}},
      {37623.5, {2003, 1, 2, 12, 0, 0}},
      {1.0 / 3, {1899, 12, 30, 8, 0, 0}},
      {0.99999999, {1899, 12, 31, 0, 0, 0}},    // rounds to the next midnight
      {-1.99999999, {1899, 12, 28, 0, 0, 0}},
      {36585, {2000, 2, 29, 0, 0, 0}},
      {-657434, {100, 1, 1, 0, 0, 0}},
  };
  for (const auto& s : splits) {
    const DateParts p = splitDate(s.serial);
    EXPECT_EQ(p.year, s.parts.year) << s.serial;
    EXPECT_EQ(p.month, s.parts.month) << s.serial;
    EXPECT_EQ(p.day, s.parts.day) << s.serial;
    EXPECT_EQ(p.hour, s.parts.hour) << s.serial;
    EXPECT_EQ(p.minute, s.parts.minute) << s.serial;
    EXPECT_EQ(p.second, s.parts.second) << s.serial;
  }

  // Sunday is 1 through Saturday 7, and serial 0 falls on a Saturday. A negative serial takes its
  // weekday from its integer part, so -1.25, on day -1, is Friday and -2 is Thursday.
  EXPECT_EQ(weekday(0), 7);                         // Saturday
  EXPECT_EQ(weekday(serialOf(2026, 12, 12)), 7);
  EXPECT_EQ(weekday(serialOf(2019, 5, 31, 13)), 6);  // Friday
  EXPECT_EQ(weekday(-1.25), 6);
  EXPECT_EQ(weekday(-2), 5);
}

// Format 0 prints only the date for a whole serial and only the time for a serial with no date
// part, with 0 itself printing as midnight. Format 1 is the long date with weekday, 2 the short
// date, 3 the long time and 4 a padded 24-hour HH:mm. Format 5 raises 5.
TEST(ValuesDate, NamedFormats) {
  const double evening = serialOf(2026, 12, 12, 20, 37, 3);
  struct Case {
    double serial;
    int format;
    const char* text;
  } cases[] = {
      {evening, 0, "12/12/2026 8:37:03 PM"},
      {serialOf(2003, 1, 2), 0, "1/2/2003"},
      {serialOf(1899, 12, 30, 20, 37, 3), 0, "8:37:03 PM"},
      {0, 0, "12:00:00 AM"},
      {serialOf(2003, 1, 2, 0, 0, 1), 0, "1/2/2003 12:00:01 AM"},
      {serialOf(2003, 1, 2, 12), 0, "1/2/2003 12:00:00 PM"},
      {-1.25, 0, "12/29/1899 6:00:00 AM"},
      {evening, 1, "Saturday, December 12, 2026"},
      {serialOf(2019, 5, 31, 13, 45), 1, "Friday, May 31, 2019"},
      {evening, 2, "12/12/2026"},
      {evening, 3, "8:37:03 PM"},
      {evening, 4, "20:37"},
      {serialOf(2003, 1, 2, 7, 5), 4, "07:05"},
  };
  for (const auto& c : cases) EXPECT_EQ(u8(formatDate(c.serial, c.format)), c.text) << c.text;
  EXPECT_EQ(errorOf([] { formatDate(0, 5); }), 5);
}

// Numeric dates are read month first and swapped to day/month only when the first number cannot be
// a month. Two-digit years 00..29 fall in the 2000s and 30..99 in the 1900s. A time alone lands on
// day 0.
TEST(ValuesDate, ParsesTheLocaleForms) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1/2/2003", serialOf(2003, 1, 2)},
      {"2/29/2000", serialOf(2000, 2, 29)},
      {"2003-01-02", serialOf(2003, 1, 2)},
      {"2003-01-02T13:45:00", serialOf(2003, 1, 2, 13, 45)},
      {"31-Jan-09", serialOf(2009, 1, 31)},
      {"January 2, 2003", serialOf(2003, 1, 2)},
      {"2 January 2003", serialOf(2003, 1, 2)},
      {"Saturday, December 12, 2026", serialOf(2026, 12, 12)},
      {"sept 3, 1999", serialOf(1999, 9, 3)},
      {"1/2/29", serialOf(2029, 1, 2)},
      {"1/2/30", serialOf(1930, 1, 2)},
      {"1/2/99", serialOf(1999, 1, 2)},
      {"1/2/00", serialOf(2000, 1, 2)},
      {"13/1/2003", serialOf(2003, 1, 13)},  // d/m when m/d is impossible
      {"12/12/2026 8:37:03 PM", serialOf(2026, 12, 12, 20, 37, 3)},
      {"1/2/2003 20:37", serialOf(2003, 1, 2, 20, 37)},
      {" 1/2/2003  12:00:00 AM ", serialOf(2003, 1, 2)},
      {"8:37:03 PM", serialOf(1899, 12, 30, 20, 37, 3)},
      {"12:00:00 AM", 0},
      {"12:30 pm", serialOf(1899, 12, 30, 12, 30)},
      {"8 PM", serialOf(1899, 12, 30, 20)},
      {"23:59:59", serialOf(1899, 12, 30, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    std::optional<double> got = parseDate(fromUtf8(c.text));
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_EQ(*got, c.expected) << c.text;
  }
}

// Refused forms include impossible days, hour 25, PM on an hour above 12, minute 60, doubled,
// stray or mixed separators, an unknown month name and a five-digit year. "4" and "1.5" are plain
// numbers.
TEST(ValuesDate, RejectsWhatIsNotADate) {
  const char* bad[] = {"", "4", "1.5", "abc", "2/30/2003", "2/29/2001", "13/13/2003", "1/2/2003 25:00",
                       "1/2/2003 13:00 PM", "12:60", "1//2/2003", "1/2-2003", "Foo 2, 2003",
                       "1/2/3/4", "/1/2", "1:2:3:4", "1/1/99999",
                       // English-US writes no dates with dots
                       "12.1.2003", "21.07.2025"};
  for (const char* text : bad) EXPECT_FALSE(parseDate(fromUtf8(text)).has_value()) << text;
}

// Format 0 keeps the time to the second, so it must parse back to the same serial. The long date
// drops the time and parses back to the serial truncated to its day.
TEST(ValuesDate, FormattedDatesParseBack) {
  const double serials[] = {serialOf(2026, 12, 12, 20, 37, 3), serialOf(2003, 1, 2), serialOf(1999, 12, 31, 23, 59, 59),
                            serialOf(1899, 12, 30, 0, 0, 1)};
  for (double s : serials) {
    EXPECT_EQ(parseDate(formatDate(s, 0)), s) << u8(formatDate(s, 0));
    EXPECT_EQ(parseDate(formatDate(s, 1)), std::trunc(s)) << u8(formatDate(s, 1));
  }
}

}  // namespace

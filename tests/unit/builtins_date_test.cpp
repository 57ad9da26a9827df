// Date functions: building and splitting dates, interval arithmetic with
// every interval, week rules, names and formats.
#include "builtins_test_util.h"

#include <cmath>

using namespace builtins_test;

// Out-of-range parts roll over: month 13 moves into the next year, and day 0 is the last day of
// the month before. Two-digit years 0 to 29 map to the 2000s and 30 to 99 to the 1900s, so 99 with
// month 13 gives 1/1/2000. Year 2003.5 is rounded to 2004. Years outside 100 to 9999 raise error
// 5. TimeSerial(25, 0, 0) lands one day past day zero, and a zero date part is not printed.
TEST(BuiltinsDate, SerialsRollOver) {
  runCases({
      {"DateSerial", {I(2003), I(13), I(1)}, "Date:1/1/2004"},
      {"DateSerial", {I(2003), I(3), I(0)}, "Date:2/28/2003"},
      {"DateSerial", {I(2004), I(2), I(29)}, "Date:2/29/2004"},
      {"DateSerial", {I(2003), I(2), I(29)}, "Date:3/1/2003"},
      {"DateSerial", {I(2003), I(1), I(-1)}, "Date:12/30/2002"},
      {"DateSerial", {I(0), I(1), I(1)}, "Date:1/1/2000"},
      {"DateSerial", {I(29), I(1), I(1)}, "Date:1/1/2029"},
      {"DateSerial", {I(30), I(1), I(1)}, "Date:1/1/1930"},
      {"DateSerial", {I(99), I(13), I(1)}, "Date:1/1/2000"},
      {"DateSerial", {I(100), I(1), I(1)}, "Date:1/1/100"},
      {"DateSerial", {I(10000), I(1), I(1)}, "error 5"},
      {"DateSerial", {I(-1), I(1), I(1)}, "error 5"},
      {"DateSerial", {D(2003.5), I(1), I(1)}, "Date:1/1/2004"},
      {"DateSerial", {N(), I(1), I(1)}, "error 94"},
      {"TimeSerial", {I(25), I(0), I(0)}, "Date:12/31/1899 1:00:00 AM"},
      {"TimeSerial", {I(12), I(-30), I(0)}, "Date:11:30:00 AM"},
      {"TimeSerial", {I(0), I(0), I(90)}, "Date:12:01:30 AM"},
      {"TimeSerial", {I(-1), I(0), I(0)}, "Date:12/29/1899 11:00:00 PM"},
  });
}

// Year(0) is 1899 because serial 0 is 12/30/1899. 1 Jan 2003 was a Wednesday: with Sunday first it
// is day 4, with Monday first (2) it is day 3, and 0 uses the default. WeekdayName(7) with Monday
// first is Sunday. DateValue rejects a plain number with error 13. For MonthName("x", Null) the
// result is error 94, not 13.
TEST(BuiltinsDate, Components) {
  runCases({
      {"Year", {S("1/2/2003")}, "Integer:2003"},
      {"Month", {Dt(2003, 1, 2)}, "Integer:1"},
      {"Day", {Dt(2004, 2, 29)}, "Integer:29"},
      {"Hour", {Dt(2003, 1, 2, 13, 45, 10)}, "Integer:13"},
      {"Minute", {Dt(2003, 1, 2, 13, 45, 10)}, "Integer:45"},
      {"Second", {Dt(2003, 1, 2, 13, 45, 10)}, "Integer:10"},
      {"Hour", {Dt(1899, 12, 29, 6)}, "Integer:6"},
      {"Year", {I(0)}, "Integer:1899"},
      {"Month", {N()}, "Null"},
      {"Year", {S("x")}, "error 13"},
      {"Weekday", {Dt(2003, 1, 1)}, "Integer:4"},
      {"Weekday", {Dt(2003, 1, 1), I(2)}, "Integer:3"},
      {"Weekday", {Dt(2003, 1, 1), I(0)}, "Integer:4"},
      {"Weekday", {Dt(2003, 1, 1), I(8)}, "error 5"},
      {"Weekday", {N()}, "Null"},
      {"WeekdayName", {I(1)}, "String:Sunday"},
      {"WeekdayName", {I(7), B(true)}, "String:Sat"},
      {"WeekdayName", {I(1), B(false), I(2)}, "String:Monday"},
      {"WeekdayName", {I(7), Missing(), I(2)}, "String:Sunday"},
      {"WeekdayName", {I(0)}, "error 5"},
      {"MonthName", {I(2)}, "String:February"},
      {"MonthName", {I(12), B(true)}, "String:Dec"},
      {"MonthName", {I(13)}, "error 5"},
      {"DateValue", {S("1/2/2003 10:00")}, "Date:1/2/2003"},
      {"TimeValue", {S("1/2/2003 10:00")}, "Date:10:00:00 AM"},
      {"TimeValue", {Dt(1899, 12, 29, 6)}, "Date:6:00:00 AM"},
      {"DateValue", {Dt(1899, 12, 29, 6)}, "Date:12/29/1899"},
      {"DateValue", {N()}, "error 94"},
      {"TimeValue", {N()}, "error 94"},
      {"DateValue", {I(45000)}, "error 13"},
      {"MonthName", {S("x"), N()}, "error 94"},
      {"DateValue", {S("not a date")}, "error 13"},
  });
}

// Month-based intervals clamp to the month's end: 1/31 plus one month gives 2/28, or 2/29 in a
// leap year, and the time of day is kept. "y" and "w" add days and "ww" adds 7 days per unit. The
// fractional 1.9 days adds one whole day. A result outside years 100 to 9999 raises error 5. A
// Null date gives Null, but a Null number raises error 94.
TEST(BuiltinsDate, DateAdd) {
  runCases({
      {"DateAdd", {S("m"), I(1), Dt(2003, 1, 31)}, "Date:2/28/2003"},
      {"DateAdd", {S("m"), I(1), Dt(2004, 1, 31)}, "Date:2/29/2004"},
      {"DateAdd", {S("yyyy"), I(1), Dt(2004, 2, 29)}, "Date:2/28/2005"},
      {"DateAdd", {S("q"), I(-1), Dt(2003, 5, 31, 8)}, "Date:2/28/2003 8:00:00 AM"},
      {"DateAdd", {S("M"), I(-13), Dt(2003, 1, 15)}, "Date:12/15/2001"},
      {"DateAdd", {S("d"), D(1.9), Dt(2003, 1, 1)}, "Date:1/2/2003"},
      {"DateAdd", {S("y"), I(365), Dt(2003, 1, 1)}, "Date:1/1/2004"},
      {"DateAdd", {S("w"), I(-1), Dt(2003, 1, 1)}, "Date:12/31/2002"},
      {"DateAdd", {S("ww"), I(2), Dt(2003, 1, 1)}, "Date:1/15/2003"},
      {"DateAdd", {S("h"), I(25), Dt(2003, 1, 1)}, "Date:1/2/2003 1:00:00 AM"},
      {"DateAdd", {S("n"), I(-1), Dt(2003, 1, 1)}, "Date:12/31/2002 11:59:00 PM"},
      {"DateAdd", {S("s"), L(86399), Dt(2003, 1, 1)}, "Date:1/1/2003 11:59:59 PM"},
      {"DateAdd", {S("h"), I(-1), Dt(1899, 12, 29, 6)}, "Date:12/29/1899 5:00:00 AM"},
      {"DateAdd", {S("h"), I(-30), Dt(1899, 12, 30, 6)}, "Date:12/29/1899"},
      {"DateAdd", {S("d"), I(1), S("1/31/2003")}, "Date:2/1/2003"},
      {"DateAdd", {S("yyyy"), I(8000), Dt(2003, 1, 1)}, "error 5"},
      {"DateAdd", {S("d"), I(-1), Dt(100, 1, 1)}, "error 5"},
      {"DateAdd", {S("x"), I(1), Dt(2003, 1, 1)}, "error 5"},
      {"DateAdd", {S("d"), I(1), N()}, "Null"},
      {"DateAdd", {S("d"), N(), Dt(2003, 1, 1)}, "error 94"},
  });
}

// DateDiff counts boundaries crossed, not whole spans elapsed.
TEST(BuiltinsDate, DateDiffCountsBoundaries) {
  // Worked spans: 365 days plus 23:59 gives 365 * 24 + 23 = 8783 hours, 8783 * 60 + 59 = 527039
  // minutes and 527039 * 60 = 31622340 seconds. "w" counts whole weeks, 365 / 7 = 52, while "ww"
  // counts the 53 Sundays passed up to and including Sun 31 Jan 2010.
  const Value from = Dt(2009, 1, 31), to = Dt(2010, 1, 31, 23, 59);
  runCases({
      {"DateDiff", {S("yyyy"), from, to}, "Long:1"},
      {"DateDiff", {S("q"), from, to}, "Long:4"},
      {"DateDiff", {S("m"), from, to}, "Long:12"},
      {"DateDiff", {S("y"), from, to}, "Long:365"},
      {"DateDiff", {S("d"), from, to}, "Long:365"},
      {"DateDiff", {S("w"), from, to}, "Long:52"},
      {"DateDiff", {S("ww"), from, to}, "Long:53"},
      {"DateDiff", {S("h"), from, to}, "Long:8783"},
      {"DateDiff", {S("n"), from, to}, "Long:527039"},
      {"DateDiff", {S("s"), from, to}, "Long:31622340"},
      {"DateDiff", {S("d"), to, from}, "Long:-365"},
      {"DateDiff", {S("yyyy"), Dt(2002, 12, 31), Dt(2003, 1, 1)}, "Long:1"},
      {"DateDiff", {S("d"), Dt(2003, 1, 1, 23), Dt(2003, 1, 2, 1)}, "Long:1"},
      {"DateDiff", {S("h"), Dt(1899, 12, 29, 23), Dt(1899, 12, 30, 1)}, "Long:2"},
      // Sat 4 Jan 2003 to Sun 5 Jan 2003: a Sunday is crossed, a Monday is not.
      {"DateDiff", {S("ww"), Dt(2003, 1, 4), Dt(2003, 1, 5)}, "Long:1"},
      {"DateDiff", {S("ww"), Dt(2003, 1, 4), Dt(2003, 1, 5), I(2)}, "Long:0"},
      {"DateDiff", {S("w"), Dt(2003, 1, 4), Dt(2003, 1, 10)}, "Long:0"},
      {"DateDiff", {S("s"), Dt(100, 1, 1), Dt(9999, 12, 31)}, "error 6"},
      {"DateDiff", {S("d"), N(), Dt(2003, 1, 1)}, "Null"},
      {"DateDiff", {S("d"), from, to, I(9)}, "error 5"},
      {"DateDiff", {S("d"), from, to, I(1), I(4)}, "error 5"},
  });
}

// DatePart "y" of 31 Dec 2004 is 366 because 2004 is a leap year. With default rules 1 January is
// always week 1, so Sunday 31 Dec 2000 falls in week 54. Mode 3 needs a full week: Sunday 4 Jan
// 2004 precedes 2004's first full Monday week and counts as week 52 of 2003. An unknown interval
// like "yy" raises error 5.
TEST(BuiltinsDate, DatePartAndWeeks) {
  runCases({
      {"DatePart", {S("yyyy"), Dt(2003, 5, 1)}, "Integer:2003"},
      {"DatePart", {S("q"), Dt(2003, 5, 1)}, "Integer:2"},
      {"DatePart", {S("y"), Dt(2004, 12, 31)}, "Integer:366"},
      {"DatePart", {S("w"), Dt(2003, 1, 1)}, "Integer:4"},
      {"DatePart", {S("w"), Dt(2003, 1, 1), I(2)}, "Integer:3"},
      {"DatePart", {S("n"), Dt(2003, 1, 1, 10, 17)}, "Integer:17"},
      {"DatePart", {S("ww"), Dt(2005, 1, 1)}, "Integer:1"},
      {"DatePart", {S("ww"), Dt(2000, 12, 31)}, "Integer:54"},
      // 1 Jan 2005 is a Saturday: with Monday weeks and the four-day rule it
      // lies in the last week of 2004.
      {"DatePart", {S("ww"), Dt(2005, 1, 1), I(2), I(2)}, "Integer:53"},
      {"DatePart", {S("ww"), Dt(2005, 1, 3), I(2), I(2)}, "Integer:1"},
      {"DatePart", {S("ww"), Dt(2007, 12, 31), I(2), I(2)}, "Integer:1"},
      {"DatePart", {S("ww"), Dt(2004, 1, 4), I(2), I(3)}, "Integer:52"},
      {"DatePart", {S("ww"), Dt(2004, 1, 5), I(2), I(3)}, "Integer:1"},
      {"DatePart", {S("ww"), Dt(2003, 1, 1), I(1), I(3)}, "Integer:52"},
      {"DatePart", {S("d"), N()}, "Null"},
      {"DatePart", {S("yy"), Dt(2003, 1, 1)}, "error 5"},
  });
}

// Named formats 0 to 4 are accepted and 5 raises error 5. A date string is parsed first. A Null
// value raises 13 while a Null format raises 94.
TEST(BuiltinsDate, FormatsAndClock) {
  const Value d = Dt(2019, 5, 31, 13, 45);
  runCases({
      {"FormatDateTime", {d}, "String:5/31/2019 1:45:00 PM"},
      {"FormatDateTime", {d, I(1)}, "String:Friday, May 31, 2019"},
      {"FormatDateTime", {d, I(2)}, "String:5/31/2019"},
      {"FormatDateTime", {d, I(3)}, "String:1:45:00 PM"},
      {"FormatDateTime", {d, I(4)}, "String:13:45"},
      {"FormatDateTime", {d, I(5)}, "error 5"},
      {"FormatDateTime", {S("1/2/2003")}, "String:1/2/2003"},
      {"FormatDateTime", {N()}, "error 13"},   // no value to format
      {"FormatDateTime", {Dt(2003, 1, 2), N()}, "error 94"},
  });
  // The clock functions are fetched from the table and called directly with a fresh context and no
  // arguments.
  vbs::BuiltinContext ctx;
  const vbs::BuiltinDef* now = vbs::findBuiltin(u"Now");
  const vbs::BuiltinDef* date = vbs::findBuiltin(u"Date");
  const vbs::BuiltinDef* time = vbs::findBuiltin(u"Time");
  const vbs::BuiltinDef* timer = vbs::findBuiltin(u"Timer");
  Value n = now->fn(ctx, {}), dt = date->fn(ctx, {}), tm = time->fn(ctx, {}), tr = timer->fn(ctx, {});
  ASSERT_EQ(n.type(), vbs::vtDate);
  ASSERT_EQ(dt.type(), vbs::vtDate);
  ASSERT_EQ(tm.type(), vbs::vtDate);
  ASSERT_EQ(tr.type(), vbs::vtSingle);
  // Date has no time fraction, and Time stays within one day, between 0 and 1.
  EXPECT_EQ(dt.asDate(), std::floor(dt.asDate()));
  EXPECT_GT(dt.asDate(), 40000);  // after 2009
  EXPECT_GE(tm.asDate(), 0);
  EXPECT_LT(tm.asDate(), 1);
  EXPECT_GE(tr.asSingle(), 0);
  // Timer counts seconds since midnight as a Single; the half-second margin allows for Single
  // rounding.
  EXPECT_LT(tr.asSingle(), 86400.5f);
}

// By default FormatNumber shows 2 decimals and thousands grouping. Halves round away from zero, so
// 0.5 gives 1 and 2.5 gives 3. A leading-digit flag of 0 drops the zero before the point, -1 wraps
// negatives in parentheses, and a grouping flag of 0 removes commas. Empty formats as 0.00. A
// decimal count of -2 or 100000 raises error 5.
TEST(BuiltinsFormat, NumberStyles) {
  runCases({
      {"FormatNumber", {D(1234.5)}, "String:1,234.50"},
      {"FormatCurrency", {I(1000)}, "String:$1,000.00"},
      {"FormatPercent", {D(0.125)}, "String:12.50%"},
      {"FormatNumber", {D(0.5), I(0)}, "String:1"},  // halves away from zero
      {"FormatNumber", {D(2.5), I(0)}, "String:3"},
      {"FormatNumber", {D(0.5), I(2), I(0)}, "String:.50"},
      {"FormatNumber", {I(-5), I(0), Missing(), I(-1)}, "String:(5)"},
      {"FormatNumber", {L(1234567), I(0), Missing(), Missing(), I(0)}, "String:1234567"},
      {"FormatNumber", {S("1234.5"), I(1)}, "String:1,234.5"},
      {"FormatNumber", {E()}, "String:0.00"},
      {"FormatNumber", {S("x")}, "error 13"},
      {"FormatNumber", {N()}, "error 13"},
      {"FormatNumber", {I(1), N()}, "error 94"},
      {"FormatNumber", {I(1), I(-2)}, "error 5"},
      {"FormatNumber", {I(1), L(100000)}, "error 5"},
  });
}

// Date and time functions. Date values are serials (days since 30 Dec 1899);
// serials below zero keep the time of day as a positive fraction, so interval
// arithmetic goes through a continuous time line in whole seconds.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "vbscript/builtins_support.h"
#include "vbscript/text.h"

namespace vbs::builtin {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Serials of 1 Jan 100 and of the day after 31 Dec 9999.
constexpr double kFirstSerial = -657434.0;
constexpr double kEndSerial = 2958466.0;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds since 30 Dec 1899 00:00 on the continuous time line.
int64_t toSeconds(double serial) {
  const double day = std::trunc(serial);
  const double linear = serial >= 0 ? serial : day - (serial - day);
  return std::llround(linear * kSecondsPerDay);
}

// The serial for a second count; 5 outside 1 Jan 100 .. 31 Dec 9999.
double fromSeconds(int64_t seconds) {
  const int64_t day = floorDiv(seconds, kSecondsPerDay);
  const int64_t inDay = seconds - day * kSecondsPerDay;
  if (day < kFirstSerial || day >= kEndSerial) raise(errInvalidCall);
  const double fraction = static_cast<double>(inDay) / kSecondsPerDay;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

int64_t dayNumber(double serial) { return floorDiv(toSeconds(serial), kSecondsPerDay); }

// 0 = Sunday ... 6 = Saturday for a day number (day 0 was a Saturday).
int weekdayIndex(int64_t day) { return static_cast<int>(((day + 6) % 7 + 7) % 7); }

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

double serialOf(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  auto serial = makeDate(y, m, d, h, n, s);
  if (!serial) raise(errInvalidCall);
  return *serial;
}

int64_t dayOf(int y, int m, int d) { return static_cast<int64_t>(serialOf(y, m, d)); }

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval intervalArg(const Value& v) {
  ustring tmp;
  const ustring folded = foldName(textArg(v, tmp));
  static constexpr struct { std::u16string_view name; Interval interval; } kIntervals[] = {
      {u"yyyy", Interval::Year}, {u"q", Interval::Quarter}, {u"m", Interval::Month},
      {u"y", Interval::DayOfYear}, {u"d", Interval::Day}, {u"w", Interval::Weekday},
      {u"ww", Interval::Week}, {u"h", Interval::Hour}, {u"n", Interval::Minute},
      {u"s", Interval::Second}};
  for (const auto& k : kIntervals)
    if (folded == k.name) return k.interval;
  raise(errInvalidCall);
}

// First day of the week, 1 = Sunday .. 7 = Saturday; left out Sunday, 0 the
// current locale's.
int firstDayArg(Args args, size_t i) {
  if (!given(args, i)) return 1;
  const int32_t d = longArg(args[i]);
  if (d < 0 || d > 7) raise(errInvalidCall);
  return d == 0 ? currentLocale().firstDayOfWeek : d;
}

// First week of the year: 1 the week of 1 Jan, 2 the first with four days,
// 3 the first full week; left out 1, 0 the current locale's.
int firstWeekArg(Args args, size_t i) {
  if (!given(args, i)) return 1;
  const int32_t w = longArg(args[i]);
  if (w < 0 || w > 3) raise(errInvalidCall);
  return w == 0 ? currentLocale().firstWeekOfYear : w;
}

// The first day of the week that contains day, weeks starting on firstDay.
int64_t weekStart(int64_t day, int firstDay) {
  return day - (weekdayIndex(day) - (firstDay - 1) + 7) % 7;
}

// The first day of week 1 of a year.
int64_t firstWeekStart(int year, int firstDay, int firstWeek) {
  const int64_t jan1 = dayOf(year, 1, 1);
  const int64_t start = weekStart(jan1, firstDay);
  switch (firstWeek) {
    case 2: return jan1 - start <= 3 ? start : start + 7;  // four or more days in the year
    case 3: return start == jan1 ? start : start + 7;
    default: return start;
  }
}

// Week of the year. With the four-days and full-week rules, days before week 1
// belong to the last week of the previous year, and the last days of December
// may already be week 1 of the next year.
int weekOfYear(int64_t day, int year, int firstDay, int firstWeek) {
  const int64_t w1 = firstWeekStart(year, firstDay, firstWeek);
  if (day < w1) {
    if (year <= 100) return 1;
    return static_cast<int>((day - firstWeekStart(year - 1, firstDay, firstWeek)) / 7 + 1);
  }
  if (firstWeek != 1 && year < 9999 && day >= firstWeekStart(year + 1, firstDay, firstWeek))
    return 1;
  return static_cast<int>((day - w1) / 7 + 1);
}

// The date argument of the component functions: Null stays Null.
bool dateArg(const Value& arg, double& serial) {
  Value holder;
  const Value& v = plain(arg, holder);
  if (v.isNull()) return false;
  serial = v.type() == vtDate ? v.asDate() : toDate(v);
  return true;
}

Value datePartOf(const Value& arg, int DateParts::*field) {
  double serial;
  if (!dateArg(arg, serial)) return Value::null();
  return Value::integer(static_cast<int16_t>(splitDate(serial).*field));
}

// Whole intervals of DateAdd are the integer part of the number.
int64_t intervalCount(const Value& v) {
  const double n = std::trunc(toDouble(v));
  if (std::fabs(n) > 4e12) raise(errInvalidCall);  // beyond any date span in seconds
  return static_cast<int64_t>(n);
}

int32_t checkedLong(int64_t n) {
  if (n < INT32_MIN || n > INT32_MAX) raise(errOverflow);
  return static_cast<int32_t>(n);
}

// The date arguments of DateSerial/TimeSerial, kept where makeDate's
// arithmetic cannot overflow (anything further out is no valid date).
int serialPart(const Value& v) {
  const int32_t n = longArg(v);
  if (n < -100000000 || n > 100000000) raise(errInvalidCall);
  return n;
}

}  // namespace

// ---- now ----

Value Now(BuiltinContext&, Args) { return Value::date(nowSerial()); }
Value Date(BuiltinContext&, Args) { return Value::date(std::floor(nowSerial())); }
Value Time(BuiltinContext&, Args) {
  const double now = nowSerial();
  return Value::date(now - std::floor(now));
}

// Seconds since local midnight, with the fraction of the current second.
Value Timer(BuiltinContext&, Args) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         static_cast<double>(ts.tv_nsec) / 1e9;
  return Value::single(static_cast<float>(seconds));
}

// ---- components ----

Value Year(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::year); }
Value Month(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::month); }
Value Day(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::day); }
Value Hour(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::hour); }
Value Minute(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::minute); }
Value Second(BuiltinContext&, Args args) { return datePartOf(args[0], &DateParts::second); }

Value Weekday(BuiltinContext&, Args args) {
  const int firstDay = firstDayArg(args, 1);
  double serial;
  if (!dateArg(args[0], serial)) return Value::null();
  return Value::integer(static_cast<int16_t>((weekday(serial) - firstDay + 7) % 7 + 1));
}

Value WeekdayName(BuiltinContext&, Args args) {
  rejectNullArgs(args, 1);
  const int32_t n = longArg(args[0]);
  const bool abbreviate = given(args, 1) && toBoolean(args[1]);
  const int firstDay = firstDayArg(args, 2);
  if (n < 1 || n > 7) raise(errInvalidCall);
  const Locale& loc = currentLocale();
  return Value::string((abbreviate ? loc.daysAbbrev : loc.days)[(n - 1 + firstDay - 1) % 7]);
}

Value MonthName(BuiltinContext&, Args args) {
  rejectNullArgs(args, 1);
  const int32_t n = longArg(args[0]);
  const bool abbreviate = given(args, 1) && toBoolean(args[1]);
  if (n < 1 || n > 12) raise(errInvalidCall);
  const Locale& loc = currentLocale();
  return Value::string((abbreviate ? loc.monthsAbbrev : loc.months)[n - 1]);
}

// ---- building dates ----

// DateSerial(y, m, d): months and days roll over; years 0-29 are 2000-2029,
// 30-99 are 1930-1999.
Value DateSerial(BuiltinContext&, Args args) {
  int year = serialPart(args[0]);
  const int month = serialPart(args[1]), day = serialPart(args[2]);
  if (year >= 0 && year <= 29) year += 2000;
  else if (year >= 30 && year <= 99) year += 1900;
  return Value::date(serialOf(year, month, day));
}

Value TimeSerial(BuiltinContext&, Args args) {
  const int h = serialPart(args[0]), n = serialPart(args[1]), s = serialPart(args[2]);
  return Value::date(serialOf(1899, 12, 30, h, n, s));
}

// DateValue and TimeValue read a date or its text: Null is 94, and a
// number (or Empty, or a Boolean) is no date text (13).
static double dateOrDateText(const Value& arg) {
  Value holder;
  const Value& v = plain(arg, holder);
  switch (v.type()) {
    case vtDate: return v.asDate();
    case vtString: return toDate(v);
    case vtNull: raise(errInvalidNull);
    default: raise(errTypeMismatch);
  }
}

Value DateValue(BuiltinContext&, Args args) {
  return Value::date(std::trunc(dateOrDateText(args[0])) + 0.0);
}

Value TimeValue(BuiltinContext&, Args args) {
  const double serial = dateOrDateText(args[0]);
  return Value::date(std::fabs(serial - std::trunc(serial)));
}

// ---- interval arithmetic ----

// DateAdd(interval, n, date): month-based intervals keep the day where the
// target month has it, else take its last day.
Value DateAdd(BuiltinContext&, Args args) {
  const Interval interval = intervalArg(args[0]);
  const int64_t n = intervalCount(args[1]);
  double serial;
  if (!dateArg(args[2], serial)) return Value::null();
  const int64_t seconds = toSeconds(serial);
  switch (interval) {
    case Interval::Year: case Interval::Quarter: case Interval::Month: {
      const int64_t months = interval == Interval::Year ? n * 12 : interval == Interval::Quarter ? n * 3 : n;
      const DateParts p = splitDate(serial);
      const int64_t index = int64_t{p.year} * 12 + (p.month - 1) + months;
      const int64_t year = floorDiv(index, 12);
      if (year < 100 || year > 9999) raise(errInvalidCall);
      const int month = static_cast<int>(index - year * 12) + 1;
      const int y = static_cast<int>(year);
      const int day = std::min(p.day, daysInMonth(y, month));
      const int64_t keptTime = seconds - floorDiv(seconds, kSecondsPerDay) * kSecondsPerDay;
      return Value::date(fromSeconds(dayOf(y, month, day) * kSecondsPerDay + keptTime));
    }
    case Interval::DayOfYear: case Interval::Day: case Interval::Weekday:
      return Value::date(fromSeconds(seconds + n * kSecondsPerDay));
    case Interval::Week: return Value::date(fromSeconds(seconds + n * 7 * kSecondsPerDay));
    case Interval::Hour: return Value::date(fromSeconds(seconds + n * 3600));
    case Interval::Minute: return Value::date(fromSeconds(seconds + n * 60));
    case Interval::Second: return Value::date(fromSeconds(seconds + n));
  }
  return Value();
}

// DateDiff counts the interval boundaries crossed from d1 to d2.
Value DateDiff(BuiltinContext&, Args args) {
  const Interval interval = intervalArg(args[0]);
  const int firstDay = firstDayArg(args, 3);
  firstWeekArg(args, 4);  // validated; week boundaries do not depend on it
  double s1, s2;
  const bool have1 = dateArg(args[1], s1), have2 = dateArg(args[2], s2);
  if (!have1 || !have2) return Value::null();
  const int64_t a = toSeconds(s1), b = toSeconds(s2);
  const int64_t dayA = floorDiv(a, kSecondsPerDay), dayB = floorDiv(b, kSecondsPerDay);
  switch (interval) {
    case Interval::Year: return Value::long_(splitDate(s2).year - splitDate(s1).year);
    case Interval::Quarter: {
      const DateParts p = splitDate(s1), q = splitDate(s2);
      return Value::long_((q.year * 4 + (q.month - 1) / 3) - (p.year * 4 + (p.month - 1) / 3));
    }
    case Interval::Month: {
      const DateParts p = splitDate(s1), q = splitDate(s2);
      return Value::long_((q.year * 12 + q.month) - (p.year * 12 + p.month));
    }
    case Interval::DayOfYear: case Interval::Day: return Value::long_(checkedLong(dayB - dayA));
    case Interval::Weekday: return Value::long_(checkedLong((dayB - dayA) / 7));
    case Interval::Week:
      return Value::long_(checkedLong((weekStart(dayB, firstDay) - weekStart(dayA, firstDay)) / 7));
    case Interval::Hour: return Value::long_(checkedLong(floorDiv(b, 3600) - floorDiv(a, 3600)));
    case Interval::Minute: return Value::long_(checkedLong(floorDiv(b, 60) - floorDiv(a, 60)));
    case Interval::Second: return Value::long_(checkedLong(b - a));
  }
  return Value();
}

Value DatePart(BuiltinContext&, Args args) {
  const Interval interval = intervalArg(args[0]);
  const int firstDay = firstDayArg(args, 2);
  const int firstWeek = firstWeekArg(args, 3);
  double serial;
  if (!dateArg(args[1], serial)) return Value::null();
  const DateParts p = splitDate(serial);
  const int64_t day = dayNumber(serial);
  int part = 0;
  switch (interval) {
    case Interval::Year: part = p.year; break;
    case Interval::Quarter: part = (p.month - 1) / 3 + 1; break;
    case Interval::Month: part = p.month; break;
    case Interval::DayOfYear: part = static_cast<int>(day - dayOf(p.year, 1, 1)) + 1; break;
    case Interval::Day: part = p.day; break;
    case Interval::Weekday: part = (weekdayIndex(day) - (firstDay - 1) + 7) % 7 + 1; break;
    case Interval::Week: part = weekOfYear(day, p.year, firstDay, firstWeek); break;
    case Interval::Hour: part = p.hour; break;
    case Interval::Minute: part = p.minute; break;
    case Interval::Second: part = p.second; break;
  }
  return Value::integer(static_cast<int16_t>(part));
}

// FormatDateTime(date[, format]): 0 general, 1 long date, 2 short date,
// 3 long time, 4 short time.
Value FormatDateTime(BuiltinContext&, Args args) {
  rejectNullFormatValue(args[0]);
  const int32_t format = given(args, 1) ? longArg(args[1]) : 0;
  if (format < 0 || format > 4) raise(errInvalidCall);
  const double serial = toDate(args[0]);
  return Value::string(formatDate(serial, format));
}

}  // namespace vbs::builtin

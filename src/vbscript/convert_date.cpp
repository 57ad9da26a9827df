// Date serials, the calendar, and dates as text in the forms of a locale.
#include <cmath>
#include <ctime>
#include <vector>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Serial day numbers of 1 Jan 100 and of the day after 31 Dec 9999.
constexpr int64_t kFirstDay = -657434;
constexpr int64_t kAfterLastDay = 2958466;
// Days from 1 Jan 1970 to the serial epoch, 30 Dec 1899.
constexpr int64_t kEpochOffset = -25569;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Proleptic Gregorian calendar <-> days since 1 Jan 1970.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Serial -> (day number, seconds into the day), rounded to the nearest second.
// The fraction is the time of day whatever the sign of the serial.
void splitSerial(double serial, int64_t& day, int64_t& seconds) {
  if (!std::isfinite(serial) || std::fabs(serial) > 1e9) serial = 0;  // far outside any date; keeps the calendar in range
  const double whole = std::trunc(serial);
  day = static_cast<int64_t>(whole);
  seconds = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    day += serial < 0 ? -1 : 1;
  }
}

// Day number and seconds -> serial, with the time as a positive fraction.
double joinSerial(int64_t day, int64_t seconds) {
  const double fraction = static_cast<double>(seconds) / kSecondsPerDay;
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

void appendNumber(ustring& out, int n, int width = 1) {
  ustring digits = formatInteger(n);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), u'0');
  out += digits;
}

// A day number (d or dd) in the pattern: month names then take the form
// they have after a day ("12. prosince").
bool hasDayNumber(std::u16string_view pattern) {
  bool quoted = false;
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == u'\'') quoted = !quoted;
    else if (!quoted && c == u'd' && run <= 2) return true;
    i += run;
  }
  return false;
}

// Writes a date/time pattern: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
// h hh H HH, m mm, s ss, t tt, 'quoted text'; other characters as they are.
void appendPattern(ustring& out, std::u16string_view pattern, const DateParts& p, int dayOfWeek,
                   const Locale& loc) {
  const bool genitive = hasDayNumber(pattern);
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    if (c == u'\'') {
      const size_t close = pattern.find(u'\'', i + 1);
      const size_t stop = close == std::u16string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int width = run >= 2 ? 2 : 1;
    switch (c) {
      case u'd':
        if (run <= 2) appendNumber(out, p.day, width);
        else out += (run == 3 ? loc.daysAbbrev : loc.days)[dayOfWeek - 1];
        break;
      case u'M':
        if (run <= 2) appendNumber(out, p.month, width);
        else if (run == 3) out += loc.monthsAbbrev[p.month - 1];
        else out += (genitive ? loc.monthsGenitive : loc.months)[p.month - 1];
        break;
      case u'y':
        if (run <= 2) appendNumber(out, p.year % 100, width);
        else appendNumber(out, p.year);
        break;
      case u'h': appendNumber(out, p.hour % 12 == 0 ? 12 : p.hour % 12, width); break;
      case u'H': appendNumber(out, p.hour, width); break;
      case u'm': appendNumber(out, p.minute, width); break;
      case u's': appendNumber(out, p.second, width); break;
      case u't': {
        const std::u16string_view designator = p.hour < 12 ? loc.am : loc.pm;
        out += run == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      default: out.append(run, c); break;
    }
    i += run;
  }
}

ustring patternText(std::u16string_view pattern, const DateParts& p, int dayOfWeek, const Locale& loc) {
  ustring out;
  appendPattern(out, pattern, p, dayOfWeek, loc);
  return out;
}

}  // namespace

DateParts splitDate(double serial) {
  int64_t day, seconds;
  splitSerial(serial, day, seconds);
  DateParts p;
  civilFromDays(day + kEpochOffset, p.year, p.month, p.day);
  p.hour = static_cast<int>(seconds / 3600);
  p.minute = static_cast<int>(seconds / 60 % 60);
  p.second = static_cast<int>(seconds % 60);
  return p;
}

std::optional<double> makeDate(int year, int month, int day, int hour, int minute, int second) {
  int64_t y = year;
  int64_t m = month;
  y += floorDiv(m - 1, 12);
  m = m - 1 - floorDiv(m - 1, 12) * 12 + 1;
  if (y < -1000000 || y > 1000000) return std::nullopt;
  const int64_t days = daysFromCivil(y, m, 1) - kEpochOffset + (int64_t{day} - 1);
  const int64_t total = days * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  const int64_t dayNumber = floorDiv(total, kSecondsPerDay);
  if (dayNumber < kFirstDay || dayNumber >= kAfterLastDay) return std::nullopt;
  return joinSerial(dayNumber, total - dayNumber * kSecondsPerDay);
}

int weekday(double serial) {
  int64_t day, seconds;
  splitSerial(serial, day, seconds);
  // Serial day 0, 30 Dec 1899, was a Saturday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

double nowSerial() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return makeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec)
      .value_or(0.0);
}

ustring formatDate(double serial, int namedFormat, const Locale& loc) {
  const DateParts p = splitDate(serial);
  const int dayOfWeek = weekday(serial);
  switch (namedFormat) {
    case 0: {
      const bool noDate = p.year == 1899 && p.month == 12 && p.day == 30;
      const bool noTime = p.hour == 0 && p.minute == 0 && p.second == 0;
      if (noDate) return patternText(loc.longTime, p, dayOfWeek, loc);
      ustring out = patternText(loc.shortDate, p, dayOfWeek, loc);
      if (noTime) return out;
      out += u' ';
      out += patternText(loc.longTime, p, dayOfWeek, loc);
      return out;
    }
    case 1: return patternText(loc.longDate, p, dayOfWeek, loc);
    case 2: return patternText(loc.shortDate, p, dayOfWeek, loc);
    case 3: return patternText(loc.longTime, p, dayOfWeek, loc);
    case 4: {
      ustring out;
      appendNumber(out, p.hour, 2);
      out += u':';
      appendNumber(out, p.minute, 2);
      return out;
    }
    default: raise(errInvalidCall);
  }
}

// ---- parsing ----

namespace {

struct Token {
  enum Kind { Number, Word, Separator } kind = Number;
  int value = 0;        // Number: its value; Separator: the character
  int length = 0;       // Number: digit count
  ustring_view text;    // Word
};

// Letters of month, day and AM/PM names: cased letters of any script and
// the Japanese ones (which have no case).
bool isLetter(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  return lowerChar(c) != upperChar(c) || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x3040 && c <= 0x9FFF);
}

bool isSeparatorChar(char16_t c) {
  return c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u',' || c == u':' || c == u'\t' ||
         c == 0x00A0;
}

// Japanese dates mark their numbers: 2026年12月13日.
constexpr char16_t kYearMark = 0x5E74, kMonthMark = 0x6708, kDayMark = 0x65E5;

bool tokenize(ustring_view s, std::vector<Token>& out) {
  size_t i = 0;
  while (i < s.size()) {
    const char16_t c = s[i];
    const bool afterNumber = !out.empty() && out.back().kind == Token::Number;
    if (c >= u'0' && c <= u'9') {
      Token t; t.kind = Token::Number;
      while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        if (t.length == 9) return false;
        t.value = t.value * 10 + (s[i] - u'0');
        ++t.length;
        ++i;
      }
      out.push_back(t);
    } else if (afterNumber && (c == kYearMark || c == kMonthMark || c == kDayMark)) {
      if (c != kDayMark) {
        Token t; t.kind = Token::Separator;
        t.value = u'/';
        out.push_back(t);
      }
      ++i;
    } else if (isLetter(c)) {
      const size_t start = i;
      while (i < s.size() && isLetter(s[i])) ++i;
      Token t; t.kind = Token::Word;
      t.text = s.substr(start, i - start);
      out.push_back(t);
    } else if (isSeparatorChar(c)) {
      Token t; t.kind = Token::Separator;
      t.value = (c == u'\t' || c == 0x00A0) ? u' ' : c;
      out.push_back(t);
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

bool sameText(ustring_view a, ustring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerChar(a[i]) != lowerChar(b[i])) return false;
  return true;
}

// A word names `name` when it is the name cut to at least three letters,
// or the abbreviation (without its final '.') in full.
bool wordNames(ustring_view word, ustring_view name, ustring_view abbrev) {
  if (word.size() >= 3 && word.size() <= name.size() && sameText(word, name.substr(0, word.size()))) return true;
  if (abbrev.ends_with(u'.')) abbrev.remove_suffix(1);
  return word.size() >= 2 && sameText(word, abbrev);
}

int monthIn(ustring_view word, const Locale& loc) {
  for (int m = 0; m < 12; ++m)
    if (wordNames(word, loc.months[m], loc.monthsAbbrev[m]) ||
        wordNames(word, loc.monthsGenitive[m], loc.monthsAbbrev[m]))
      return m + 1;
  return 0;
}

// Month names of the locale, or of English.
int monthOf(ustring_view word, const Locale& loc) {
  const int m = monthIn(word, loc);
  return m != 0 ? m : monthIn(word, englishUS());
}

bool isDayNameIn(ustring_view word, const Locale& loc) {
  for (int d = 0; d < 7; ++d)
    if (wordNames(word, loc.days[d], loc.daysAbbrev[d])) return true;
  return false;
}

bool isDayName(ustring_view word, const Locale& loc) {
  return isDayNameIn(word, loc) || isDayNameIn(word, englishUS());
}

// A word the long date pattern writes as quoted text ("13 de diciembre").
bool isPatternWord(ustring_view word, std::u16string_view pattern) {
  for (size_t open = pattern.find(u'\''); open != std::u16string_view::npos;) {
    const size_t close = pattern.find(u'\'', open + 1);
    if (close == std::u16string_view::npos) break;
    std::u16string_view quoted = pattern.substr(open + 1, close - open - 1);
    while (!quoted.empty() && quoted.front() == u' ') quoted.remove_prefix(1);
    while (!quoted.empty() && quoted.back() == u' ') quoted.remove_suffix(1);
    if (sameText(word, quoted)) return true;
    open = pattern.find(u'\'', close + 1);
  }
  return false;
}

bool designatorIs(ustring_view word, ustring_view designator) {
  if (designator.ends_with(u'.')) designator.remove_suffix(1);
  return !designator.empty() && sameText(word, designator);
}

int amPm(ustring_view word, const Locale& loc) {  // 1 AM, 2 PM, 0 neither
  if (designatorIs(word, u"am") || designatorIs(word, loc.am)) return 1;
  if (designatorIs(word, u"pm") || designatorIs(word, loc.pm)) return 2;
  return 0;
}

bool isSpace(const Token& t) { return t.kind == Token::Separator && t.value == u' '; }
bool isSeparator(const Token& t, char16_t c) { return t.kind == Token::Separator && t.value == c; }

// Finds and removes the time of day: h:mm[:ss] [AM|PM] or h AM|PM.
// Returns false when the text holds a malformed time.
bool takeTime(std::vector<Token>& tokens, const Locale& loc, bool& found, int& seconds) {
  found = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Number) continue;
    size_t j = i + 1;
    int parts[3] = {tokens[i].value, 0, 0};
    int count = 1;
    while (count < 3 && j + 1 < tokens.size() && isSeparator(tokens[j], u':') &&
           tokens[j + 1].kind == Token::Number) {
      if (tokens[j + 1].length > 2) return false;
      parts[count++] = tokens[j + 1].value;
      j += 2;
    }
    if (j < tokens.size() && isSeparator(tokens[j], u':')) return false;
    size_t k = j;
    while (k < tokens.size() && isSpace(tokens[k])) ++k;
    const int half = (k < tokens.size() && tokens[k].kind == Token::Word) ? amPm(tokens[k].text, loc) : 0;
    if (count == 1 && half == 0) continue;  // a plain number belongs to the date
    int hour = parts[0];
    if (half != 0) {
      if (hour > 12) return false;
      if (hour == 12) hour = 0;
      if (half == 2) hour += 12;
      j = k + 1;
      if (j < tokens.size() && isSeparator(tokens[j], u'.')) ++j;  // "du."
    }
    if (hour > 23 || parts[1] > 59 || parts[2] > 59) return false;
    seconds = hour * 3600 + parts[1] * 60 + parts[2];
    found = true;
    tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(j));
    // Only one time of day in a date.
    for (const Token& t : tokens)
      if (isSeparator(t, u':')) return false;
    return true;
  }
  return true;
}

int expandYear(const Token& t) {
  if (t.length <= 2) return t.value < 30 ? 2000 + t.value : 1900 + t.value;
  return t.value;
}

bool yearLike(const Token& t) { return t.length >= 3 || t.value > 31; }

int currentYear() { return splitDate(nowSerial()).year; }

bool validDay(int y, int m, int d) { return m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m); }

// Day and month from two numbers: in the locale's order, else the other way
// round. False when neither is a day of `year`.
bool dayAndMonth(int a, int b, int year, bool dayFirst, int& month, int& day) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool df = dayFirst != (attempt == 1);
    month = df ? b : a;
    day = df ? a : b;
    if (validDay(year, month, day)) return true;
  }
  return false;
}

}  // namespace

std::optional<double> parseDate(ustring_view text, const Locale& loc) {
  // Plain numbers are numbers, not dates (CDate reads them as serials). Where
  // the group separator is also the date separator, 13.12 is a date.
  if (parseNumber(text, loc, loc.group != loc.dateSeparator)) return std::nullopt;
  std::vector<Token> tokens;
  if (!tokenize(text, tokens)) return std::nullopt;

  bool hasTime = false;
  int seconds = 0;
  if (!takeTime(tokens, loc, hasTime, seconds)) return std::nullopt;

  // What remains is the date: numbers and at most one month name, separated
  // by single '/', '-', '.' or ',' with spaces. Day names, the words of the
  // long date pattern and an ISO 'T' are ignored. '.' separates numbers only where the locale writes dates so
  // (15.03.2026); after a name it ends an abbreviation ("Jan. 5").
  const bool dotDates = loc.dateSeparator == u'.';
  std::vector<Token> numbers;
  int month = 0;
  bool pendingSeparator = false;
  const Token* lastItem = nullptr;
  char16_t dateSeparator = 0;
  for (const Token& t : tokens) {
    if (t.kind == Token::Separator) {
      if (t.value == u' ') continue;
      if (t.value == u':' || !lastItem || pendingSeparator) return std::nullopt;
      if (t.value == u'.' && lastItem->kind == Token::Word) {
        pendingSeparator = false;  // the end of an abbreviation
        continue;
      }
      if (t.value == u'.' && !dotDates) return std::nullopt;
      if (t.value != u',') {
        if (dateSeparator != 0 && dateSeparator != t.value) return std::nullopt;
        dateSeparator = t.value;
      }
      pendingSeparator = true;
      continue;
    }
    if (t.kind == Token::Word) {
      if ((t.text == u"T" || t.text == u"t") && hasTime && lastItem) continue;
      const int m = monthOf(t.text, loc);
      if (m != 0) {
        if (month != 0) return std::nullopt;
        month = m;
      } else if (!isDayName(t.text, loc) && !isPatternWord(t.text, loc.longDate)) {
        return std::nullopt;
      }
    } else {
      numbers.push_back(t);
    }
    lastItem = &t;
    pendingSeparator = false;
  }
  // A closing '.' belongs to the date where dates are written with dots ("2026.12.13.").
  if (pendingSeparator && !(dotDates && dateSeparator == u'.')) return std::nullopt;

  if (numbers.empty() && month == 0) {
    if (!hasTime) return std::nullopt;
    return static_cast<double>(seconds) / kSecondsPerDay;
  }

  const bool dayFirst = loc.dateOrder == DateOrder::DayMonthYear;
  int year = 0, day = 0;
  if (month != 0) {
    if (numbers.size() == 1) {
      if (yearLike(numbers[0])) { year = expandYear(numbers[0]); day = 1; }
      else { year = currentYear(); day = numbers[0].value; }
    } else if (numbers.size() == 2) {
      if (yearLike(numbers[0])) { year = expandYear(numbers[0]); day = numbers[1].value; }
      else { day = numbers[0].value; year = expandYear(numbers[1]); }
    } else {
      return std::nullopt;
    }
    if (!validDay(year, month, day)) return std::nullopt;
  } else if (numbers.size() == 3) {
    const Token &a = numbers[0], &b = numbers[1], &c = numbers[2];
    if (yearLike(a)) {
      year = expandYear(a); month = b.value; day = c.value;
    } else if (loc.dateOrder == DateOrder::YearMonthDay && !yearLike(c)) {
      year = expandYear(a); month = b.value; day = c.value;
      if (!validDay(year, month, day)) {
        year = expandYear(c);
        if (!dayAndMonth(a.value, b.value, year, false, month, day)) return std::nullopt;
      }
    } else {
      year = expandYear(c);
      if (!dayAndMonth(a.value, b.value, year, dayFirst, month, day)) return std::nullopt;
    }
    if (!validDay(year, month, day)) return std::nullopt;
  } else if (numbers.size() == 2) {
    const Token &a = numbers[0], &b = numbers[1];
    if (yearLike(a)) {  // year and month
      year = expandYear(a); month = b.value; day = 1;
      if (!validDay(year, month, day)) return std::nullopt;
    } else {
      year = currentYear();
      const bool inOrder = validDay(year, dayFirst ? b.value : a.value, dayFirst ? a.value : b.value);
      if (!inOrder && a.value >= 1 && a.value <= 12 && yearLike(b)) {  // month and year
        year = expandYear(b); month = a.value; day = 1;
      } else if (!dayAndMonth(a.value, b.value, year, dayFirst, month, day)) {
        return std::nullopt;
      }
    }
  } else {
    return std::nullopt;
  }
  return makeDate(year, month, day, 0, 0, seconds);
}

}  // namespace vbs

// Date serials, the calendar, and dates as text (English-US forms).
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

const char16_t* const kMonthNames[12] = {u"January", u"February", u"March",     u"April",
                                         u"May",     u"June",     u"July",      u"August",
                                         u"September", u"October", u"November", u"December"};
const char16_t* const kDayNames[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                      u"Thursday", u"Friday", u"Saturday"};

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

ustring shortDate(const DateParts& p) {
  ustring out;
  appendNumber(out, p.month);
  out += u'/';
  appendNumber(out, p.day);
  out += u'/';
  appendNumber(out, p.year);
  return out;
}

ustring longTime(const DateParts& p) {
  ustring out;
  const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
  appendNumber(out, h12);
  out += u':';
  appendNumber(out, p.minute, 2);
  out += u':';
  appendNumber(out, p.second, 2);
  out += p.hour < 12 ? u" AM" : u" PM";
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

ustring formatDate(double serial, int namedFormat) {
  const DateParts p = splitDate(serial);
  switch (namedFormat) {
    case 0: {
      const bool noDate = p.year == 1899 && p.month == 12 && p.day == 30;
      const bool noTime = p.hour == 0 && p.minute == 0 && p.second == 0;
      if (noDate) return longTime(p);
      if (noTime) return shortDate(p);
      return shortDate(p) + u' ' + longTime(p);
    }
    case 1: {
      ustring out = kDayNames[weekday(serial) - 1];
      out += u", ";
      out += kMonthNames[p.month - 1];
      out += u' ';
      appendNumber(out, p.day);
      out += u", ";
      appendNumber(out, p.year);
      return out;
    }
    case 2: return shortDate(p);
    case 3: return longTime(p);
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

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool tokenize(ustring_view s, std::vector<Token>& out) {
  size_t i = 0;
  while (i < s.size()) {
    const char16_t c = s[i];
    if (c >= u'0' && c <= u'9') {
      Token t; t.kind = Token::Number;
      while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        if (t.length == 9) return false;
        t.value = t.value * 10 + (s[i] - u'0');
        ++t.length;
        ++i;
      }
      out.push_back(t);
    } else if (isLetter(c)) {
      const size_t start = i;
      while (i < s.size() && isLetter(s[i])) ++i;
      Token t; t.kind = Token::Word;
      t.text = s.substr(start, i - start);
      out.push_back(t);
    } else if (c == u' ' || c == u'/' || c == u'-' || c == u'.' || c == u',' || c == u':' || c == u'\t') {
      Token t; t.kind = Token::Separator;
      t.value = c == u'\t' ? u' ' : c;
      out.push_back(t);
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

bool wordIs(ustring_view word, ustring_view name, size_t minimum) {
  if (word.size() < minimum || word.size() > name.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (lowerChar(word[i]) != lowerChar(name[i])) return false;
  return true;
}

int monthOf(ustring_view word) {
  for (int m = 0; m < 12; ++m)
    if (wordIs(word, kMonthNames[m], 3)) return m + 1;
  return 0;
}

bool isDayName(ustring_view word) {
  for (const char16_t* name : kDayNames)
    if (wordIs(word, name, 3)) return true;
  return false;
}

int amPm(ustring_view word) {  // 1 AM, 2 PM, 0 neither
  if (wordIs(word, u"am", 2)) return 1;
  if (wordIs(word, u"pm", 2)) return 2;
  return 0;
}

bool isSpace(const Token& t) { return t.kind == Token::Separator && t.value == u' '; }

// Finds and removes the time of day: h:mm[:ss] [AM|PM] or h AM|PM.
// Returns false when the text holds a malformed time.
bool takeTime(std::vector<Token>& tokens, bool& found, int& seconds) {
  found = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Number) continue;
    size_t j = i + 1;
    int parts[3] = {tokens[i].value, 0, 0};
    int count = 1;
    while (count < 3 && j + 1 < tokens.size() && tokens[j].kind == Token::Separator &&
           tokens[j].value == u':' && tokens[j + 1].kind == Token::Number) {
      if (tokens[j + 1].length > 2) return false;
      parts[count++] = tokens[j + 1].value;
      j += 2;
    }
    if (j < tokens.size() && tokens[j].kind == Token::Separator && tokens[j].value == u':') return false;
    size_t k = j;
    while (k < tokens.size() && isSpace(tokens[k])) ++k;
    const int half = (k < tokens.size() && tokens[k].kind == Token::Word) ? amPm(tokens[k].text) : 0;
    if (count == 1 && half == 0) continue;  // a plain number belongs to the date
    int hour = parts[0];
    if (half != 0) {
      if (hour > 12) return false;
      if (hour == 12) hour = 0;
      if (half == 2) hour += 12;
      j = k + 1;
    }
    if (hour > 23 || parts[1] > 59 || parts[2] > 59) return false;
    seconds = hour * 3600 + parts[1] * 60 + parts[2];
    found = true;
    tokens.erase(tokens.begin() + static_cast<long>(i), tokens.begin() + static_cast<long>(j));
    // Only one time of day in a date.
    for (const Token& t : tokens)
      if (t.kind == Token::Separator && t.value == u':') return false;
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

}  // namespace

std::optional<double> parseDate(ustring_view text) {
  // Plain numbers are numbers, not dates (CDate reads them as serials).
  if (parseNumber(text)) return std::nullopt;
  std::vector<Token> tokens;
  if (!tokenize(text, tokens)) return std::nullopt;

  bool hasTime = false;
  int seconds = 0;
  if (!takeTime(tokens, hasTime, seconds)) return std::nullopt;

  // What remains is the date: numbers and at most one month name, separated
  // by single '/', '-', '.' or ',' with spaces. Day names and an ISO 'T' are ignored.
  std::vector<Token> numbers;
  int month = 0;
  bool pendingSeparator = false;
  bool sawItem = false;
  char16_t dateSeparator = 0;
  for (const Token& t : tokens) {
    if (t.kind == Token::Separator) {
      if (t.value == u' ') continue;
      if (t.value == u':' || !sawItem || pendingSeparator) return std::nullopt;
      if (t.value != u',') {
        if (dateSeparator != 0 && dateSeparator != t.value) return std::nullopt;
        dateSeparator = t.value;
      }
      pendingSeparator = true;
      continue;
    }
    if (t.kind == Token::Word) {
      if ((t.text == u"T" || t.text == u"t") && hasTime && sawItem) continue;
      if (!isDayName(t.text)) {
        const int m = monthOf(t.text);
        if (m == 0 || month != 0) return std::nullopt;
        month = m;
      }
    } else {
      numbers.push_back(t);
    }
    sawItem = true;
    pendingSeparator = false;
  }
  if (pendingSeparator) return std::nullopt;

  if (numbers.empty() && month == 0) {
    if (!hasTime) return std::nullopt;
    return static_cast<double>(seconds) / kSecondsPerDay;
  }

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
    } else {
      year = expandYear(c); month = a.value; day = b.value;
      if (!validDay(year, month, day)) { month = b.value; day = a.value; }  // d/m/y
    }
    if (!validDay(year, month, day)) return std::nullopt;
  } else if (numbers.size() == 2) {
    const Token &a = numbers[0], &b = numbers[1];
    if (yearLike(a)) {  // year and month
      year = expandYear(a); month = b.value; day = 1;
    } else if (validDay(currentYear(), a.value, b.value)) {
      year = currentYear(); month = a.value; day = b.value;
    } else if (a.value >= 1 && a.value <= 12 && yearLike(b)) {
      year = expandYear(b); month = a.value; day = 1;
    } else {
      year = currentYear(); month = b.value; day = a.value;
    }
    if (!validDay(year, month, day)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return makeDate(year, month, day, 0, 0, seconds);
}

}  // namespace vbs

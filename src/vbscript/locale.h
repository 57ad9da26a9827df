// The locales numbers, money and dates are written and read in: one constant
// table per locale (no system locale files), and the locale every conversion
// currently follows. The current locale is one per process: SetLocale in one
// region of a page holds for the rest of the request, in both engines.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vbs {

// The order in which a numeric date such as 3/4/26 is read.
enum class DateOrder : uint8_t { MonthDayYear, DayMonthYear, YearMonthDay };

struct Locale {
  int32_t lcid;
  std::u16string_view tag;  // "de-DE"

  // Numbers: 1234.5 with decimal '.', group ',' every 3 digits.
  char16_t decimal;
  char16_t group;
  uint8_t groupSize;
  uint8_t digits;          // digits after the point FormatNumber shows by default
  uint8_t negativeNumber;  // 0 (1.1), 1 -1.1, 2 - 1.1, 3 1.1-, 4 1.1 -

  // Money: the symbol, its place and the negative form, numbered as the
  // regional settings number them.
  std::u16string_view currency;
  uint8_t currencyDigits;
  uint8_t positiveCurrency;  // 0 $1.1, 1 1.1$, 2 $ 1.1, 3 1.1 $
  uint8_t negativeCurrency;  // 0 ($1.1) ... 15 (1.1 $), see currencyForms in locale.cpp

  // Dates and times as patterns: d dd ddd dddd, M MM MMM MMMM, y yy yyyy,
  // h hh H HH, m mm, s ss, t tt, 'quoted text'.
  std::u16string_view shortDate;
  std::u16string_view longDate;
  std::u16string_view longTime;
  std::u16string_view am, pm;
  char16_t dateSeparator;  // the one between the numbers of the short date
  DateOrder dateOrder;

  const std::u16string_view* months;          // 12 names, January first
  const std::u16string_view* monthsAbbrev;
  const std::u16string_view* monthsGenitive;  // "12. prosince": after a day number
  const std::u16string_view* days;            // 7 names, Sunday first
  const std::u16string_view* daysAbbrev;
  uint8_t firstDayOfWeek;   // 1 Sunday ... 7 Saturday
  uint8_t firstWeekOfYear;  // 1 the week of 1 Jan, 2 the first with four days
};

// The locale the engine starts in.
const Locale& englishUS();

// A locale by LCID, or by a text holding its tag (any case) or its LCID in
// digits (spaces around allowed); nullptr for one we do not have.
const Locale* findLocale(int32_t lcid);
const Locale* findLocale(std::u16string_view tagOrNumber);

// Every locale of the table, for tests and documentation.
std::span<const Locale* const> allLocales();

namespace detail {
extern const Locale* currentLocale;
extern const Locale* defaultLocale;
}  // namespace detail

// The locale conversions follow now. Read on every conversion: a pointer, no look-up.
inline const Locale& currentLocale() { return *detail::currentLocale; }
inline void setCurrentLocale(const Locale& l) { detail::currentLocale = &l; }
// The locale SetLocale 0 returns to (the configured one, else English-US).
// Setting it also makes it the current locale.
inline const Locale& defaultLocale() { return *detail::defaultLocale; }
inline void setDefaultLocale(const Locale& l) { detail::defaultLocale = detail::currentLocale = &l; }

}  // namespace vbs

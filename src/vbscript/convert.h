// Conversions between subtypes with VBScript's rules (the C* functions, the
// implicit conversions of operators and member arguments), and the one place
// where numbers and dates become text and text becomes numbers and dates.
// Text forms follow the current locale (locale.h) unless a caller names one;
// "True"/"False" are the same in every locale.
#pragma once

#include <cstdint>
#include <optional>

#include "vbscript/locale.h"
#include "vbscript/value.h"

namespace vbs {

// Reads the default member of an object (error 438 when it has none, 91 for
// Nothing); any other value is returned as it is (dereferenced).
Value defaultValue(const Value& v);

// ---- conversions with the C-function rules ----
// Empty -> 0; Null -> 94; Nothing -> 91; objects -> default member;
// non-numeric strings and arrays -> 13; out of range -> 6;
// banker's rounding for the integer kinds.
bool toBoolean(const Value& v);     // CBool
uint8_t toByte(const Value& v);     // CByte
int16_t toInteger(const Value& v);  // CInt
int32_t toLong(const Value& v);     // CLng
float toSingle(const Value& v);     // CSng
double toDouble(const Value& v);    // CDbl
int64_t toCurrency(const Value& v); // CCur, scaled by 10 000
double toDate(const Value& v);      // CDate, as a date serial
ustring toString(const Value& v);   // CStr (Null -> 94, Empty -> "")
// The text a value contributes to `&`: like toString, but Null gives "".
ustring toConcatString(const Value& v);

// A numeric value of the subtype the arithmetic operators would use for v
// (Empty -> Integer 0, Boolean -> Integer, numeric string -> Double,
// Null stays Null); 13 for anything else.
Value toNumeric(const Value& v);

// Banker's rounding of a double to the nearest even integer.
double roundHalfEven(double d);

// ---- text -> number / date ----
// The string-to-number rules of CDbl and IsNumeric: spaces trimmed, sign,
// the locale's group separators (unless groups is false), one decimal
// separator, E/D exponent, &H/&O forms, the currency symbol where the locale
// writes it, (12) for -12.
std::optional<double> parseNumber(ustring_view text, const Locale& loc = currentLocale(),
                                  bool groups = true);
// The same text read as Currency (scaled by 10 000) without passing through a
// double, when it is a decimal number without exponent that fits; otherwise
// nothing (the caller takes the double route, which raises what it raises).
std::optional<int64_t> parseCurrencyExact(ustring_view text, const Locale& loc = currentLocale());
// The string-to-date rules of CDate and IsDate: numeric dates in the
// locale's order (the other order when that gives no date), ISO dates, month
// and day names of the locale or English, optional time with AM/PM or 24-hour.
std::optional<double> parseDate(ustring_view text, const Locale& loc = currentLocale());

// ---- number / date -> text ----
ustring formatDouble(double d, const Locale& loc = currentLocale());   // 15 significant digits
ustring formatSingle(float f, const Locale& loc = currentLocale());    // 7 significant digits
// Up to 4 decimals, no trailing zeros.
ustring formatCurrency(int64_t scaled, const Locale& loc = currentLocale());
ustring formatInteger(int64_t n);

// Date forms of FormatDateTime: 0 general, 1 long date, 2 short date,
// 3 long time, 4 short time (HH:mm).
ustring formatDate(double serial, int namedFormat = 0, const Locale& loc = currentLocale());

// FormatNumber/FormatCurrency/FormatPercent core: digits after the point
// (-1 = the locale's default), tristates (-1 true, 0 false, -2 locale default),
// halves rounded away from zero.
enum class NumberStyle { Number, Currency, Percent };
ustring formatNumberStyled(double value, NumberStyle style, int digits = -1,
                           int leadingDigit = -2, int parensForNegative = -2,
                           int groupDigits = -2, const Locale& loc = currentLocale());
// The same for a Currency value (scaled by 10 000), from its exact digits.
ustring formatCurrencyStyled(int64_t scaled, NumberStyle style, int digits = -1,
                             int leadingDigit = -2, int parensForNegative = -2,
                             int groupDigits = -2, const Locale& loc = currentLocale());

// ---- dates ----
struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};
// Serial <-> calendar. The serial counts days from 30 Dec 1899; negative
// serials keep the time as a positive fraction of the day, as VBScript does.
DateParts splitDate(double serial);
// Builds a serial, rolling over out-of-range months, days and times
// (DateSerial/TimeSerial semantics). Returns nullopt outside 1 Jan 100 to
// 31 Dec 9999.
std::optional<double> makeDate(int year, int month, int day, int hour = 0,
                               int minute = 0, int second = 0);
int weekday(double serial);  // 1 = Sunday ... 7 = Saturday
// Current local date and time as a serial.
double nowSerial();

}  // namespace vbs

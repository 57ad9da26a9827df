// The C-function conversions and the implicit conversions built on them.
#include "vbscript/convert.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {

namespace {

// Serial range of the Date subtype: 1 Jan 100 to 31 Dec 9999 (open bounds
// exclude the days outside).
constexpr double kFirstDateDay = -657435.0;
// Both bounds lie just outside the Date range and are compared strictly in toDate, so
// kAfterLastDateDay is the first serial that fails.
constexpr double kAfterLastDateDay = 2958466.0;

bool equalsIgnoreCase(ustring_view text, ustring_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (lowerChar(text[i]) != lowerChar(word[i])) return false;
  return true;
}

// "True"/"False" (also "#TRUE#"/"#FALSE#"), in any case, as CBool reads them.
std::optional<bool> booleanWord(ustring_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  // Only spaces are trimmed above, so a tab around "True" makes this fail, and the text then goes
  // to parseNumberOrMismatch.
  if (equalsIgnoreCase(text, u"true") || equalsIgnoreCase(text, u"#true#")) return true;
  if (equalsIgnoreCase(text, u"false") || equalsIgnoreCase(text, u"#false#")) return false;
  return std::nullopt;
}

// Text that does not parse raises 13, and a parse that gives an infinity or NaN raises 6, so
// callers only ever see finite doubles.
double parseNumberOrMismatch(ustring_view text) {
  std::optional<double> d = parseNumber(text);
  if (!d) raise(errTypeMismatch);
  if (!std::isfinite(*d)) raise(errOverflow);
  return *d;
}

// Currency rounded half to even to a whole number.
int64_t currencyToWhole(int64_t scaled) {
  // C++ division truncates toward zero, so whole is rounded toward zero and rest carries the sign:
  // 35000 gives 3 and 5000, then 3 is odd and becomes 4; -25000 gives -2 and -5000 and stays -2.
  int64_t whole = scaled / 10000;
  const int64_t rest = scaled % 10000;  // same sign as scaled
  if (rest > 5000 || (rest == 5000 && (whole & 1))) ++whole;
  else if (rest < -5000 || (rest == -5000 && (whole & 1))) --whole;
  return whole;
}

// A value reduced to a number for the numeric conversions: whole numbers
// (exact) or a double. Handles the errors every C-function shares.
struct Number {
  // When whole is true only i is meaningful; otherwise only d is.
  bool whole;
  int64_t i;
  double d;
};

Number numberOf(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtEmpty: return {true, 0, 0};
    case vtNull: raise(errInvalidNull);
    case vtBoolean: return {true, v.asBoolean() ? -1 : 0, 0};
    case vtByte: return {true, v.asByte(), 0};
    case vtInteger: return {true, v.asInteger(), 0};
    case vtLong: return {true, v.asLong(), 0};
    case vtSingle: return {false, 0, v.asSingle()};
    case vtDouble: return {false, 0, v.asDouble()};
    case vtDate: return {false, 0, v.asDate()};
    case vtCurrency: return {true, currencyToWhole(v.asCurrency()), 0};
    case vtString: return {false, 0, parseNumberOrMismatch(v.str())};
    case vtObject: {
      if (v.isNothing()) raise(errObjectVarNotSet);
      // The default member is read first and its value is reduced again.
      return numberOf(defaultValue(v));
    }
    default: raise(errTypeMismatch);
  }
}

// The number rounded half to even and checked against [lo, hi].
int64_t wholeInRange(const Value& v, int64_t lo, int64_t hi) {
  const Number n = numberOf(v);
  int64_t r;
  if (n.whole) {
    r = n.i;
  } else {
    const double d = roundHalfEven(n.d);
    // This check runs before the cast because converting a double outside int64_t range is
    // undefined; NaN also fails it. Example: CByte(255.5) rounds to 256 and raises 6, while 254.5
    // gives 254.
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi))) raise(errOverflow);
    r = static_cast<int64_t>(d);
  }
  // Whole inputs skip the double check, so a Long such as 70000 is rejected here for CInt.
  if (r < lo || r > hi) raise(errOverflow);
  return r;
}

}  // namespace

double roundHalfEven(double d) {
  const double f = std::floor(d);
  const double diff = d - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  // At an exact half the even neighbour wins: 2.5 gives floor 2, which is even, so 2; -2.5 gives
  // floor -3, fmod -1, so -2.
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

Value defaultValue(const Value& in) {
  const Value& v = in.deref();
  if (!v.isObject()) return v;
  Value current = v;
  // A default member may itself return an object with a default member.
  for (int depth = 0; current.isObject(); ++depth) {
    Object* o = current.obj();
    if (!o) raise(errObjectVarNotSet);
    if (depth == 32) raise(errNoMember);
    Value next = o->invoke(kDefaultMember, CallKind::Get, {});
    current = next.deref();
  }
  return current;
}

bool toBoolean(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtBoolean: return v.asBoolean();
    // Reading Currency directly keeps fractions: 0.4 (4000) is True here, but numberOf would round
    // it to 0 and give False.
    case vtCurrency: return v.asCurrency() != 0;
    case vtString: {
      if (std::optional<bool> word = booleanWord(v.str())) return *word;
      // The words True and False are tried before numbers, so "false" is False and "0" is False by
      // value.
      return parseNumberOrMismatch(v.str()) != 0;
    }
    case vtObject: return toBoolean(defaultValue(v));
    default: {
      const Number n = numberOf(v);
      return n.whole ? n.i != 0 : n.d != 0;
    }
  }
}

uint8_t toByte(const Value& in) {
  const Value& v = in.deref();
  if (v.type() == vtByte) return v.asByte();
  // True maps to 255 rather than -1, since -1 would overflow the Byte range.
  if (v.type() == vtBoolean) return v.asBoolean() ? 255 : 0;
  return static_cast<uint8_t>(wholeInRange(v, 0, 255));
}

int16_t toInteger(const Value& in) {
  const Value& v = in.deref();
  if (v.type() == vtInteger) return v.asInteger();
  return static_cast<int16_t>(wholeInRange(v, INT16_MIN, INT16_MAX));
}

int32_t toLong(const Value& in) {
  const Value& v = in.deref();
  if (v.type() == vtLong) return v.asLong();
  return static_cast<int32_t>(wholeInRange(v, INT32_MIN, INT32_MAX));
}

double toDouble(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtDouble: return v.asDouble();
    // Dividing keeps the four decimals, so 12345 gives 1.2345; numberOf would round it to 1.
    case vtCurrency: return static_cast<double>(v.asCurrency()) / 10000.0;
    default: {
      const Number n = numberOf(v);
      return n.whole ? static_cast<double>(n.i) : n.d;
    }
  }
}

float toSingle(const Value& in) {
  const Value& v = in.deref();
  if (v.type() == vtSingle) return v.asSingle();
  const double d = toDouble(v);
  // The range is checked on the double before narrowing, so a large Double raises 6 instead of
  // becoming infinity.
  if (std::fabs(d) > FLT_MAX) raise(errOverflow);
  return static_cast<float>(d);
}

int64_t toCurrency(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtCurrency: return v.asCurrency();
    case vtBoolean: return v.asBoolean() ? -10000 : 0;
    case vtByte: return int64_t{v.asByte()} * 10000;
    case vtInteger: return int64_t{v.asInteger()} * 10000;
    case vtLong: return int64_t{v.asLong()} * 10000;
    case vtString:
      // Plain decimal text is read exactly when it fits; any other string falls through to the
      // double route.
      if (std::optional<int64_t> exact = parseCurrencyExact(v.str())) return *exact;
      [[fallthrough]];
    default: {
      double product = toDouble(v) * 10000.0;
      // Above 1e15 the product holds 16 or more integer digits, so rewriting it with 15
      // significant digits would change whole units; it is left as it is.
      if (std::fabs(product) < 1e15) {
        // Read the product at the 15 digits a double displays with, so that
        // binary noise (0.00015 * 10000 = 1.4999999999999998) does not decide a half.
        char buf[32];
        // Precision 14 in scientific form gives 15 significant digits, so 1.4999999999999998 reads
        // back as 1.5 and then rounds to 2.
        auto res = std::to_chars(buf, buf + sizeof buf, product, std::chars_format::scientific, 14);
        std::from_chars(buf, res.ptr, product);
      }
      const double scaled = roundHalfEven(product);
      // 2^63 is exactly representable; anything at or beyond it overflows.
      if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) raise(errOverflow);
      return static_cast<int64_t>(scaled);
    }
  }
}

double toDate(const Value& in) {
  const Value& v = in.deref();
  double serial;
  switch (v.type()) {
    case vtDate: return v.asDate();
    case vtString: {
      // Date text is tried before numbers, so a string that reads as a date is never taken as a
      // serial.
      if (std::optional<double> d = parseDate(v.str())) return *d;
      serial = parseNumberOrMismatch(v.str());
      break;
    }
    case vtObject: return toDate(defaultValue(v));
    default: serial = toDouble(v); break;
  }
  // Strings read as numbers and all other inputs both end here, so CDate raises 6 outside the
  // range.
  if (!(serial > kFirstDateDay && serial < kAfterLastDateDay)) raise(errOverflow);
  return serial;
}

ustring toString(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtString: return ustring(v.str());
    case vtEmpty: return {};
    case vtNull: raise(errInvalidNull);
    case vtBoolean: return v.asBoolean() ? u"True" : u"False";
    case vtByte: return formatInteger(v.asByte());
    case vtInteger: return formatInteger(v.asInteger());
    case vtLong: return formatInteger(v.asLong());
    case vtSingle: return formatSingle(v.asSingle());
    case vtDouble: return formatDouble(v.asDouble());
    case vtCurrency: return formatCurrency(v.asCurrency());
    case vtDate: return formatDate(v.asDate());
    // An Error value becomes "Error " followed by its number, for example "Error 5".
    case vtError: return u"Error " + formatInteger(v.asError());
    case vtObject: return toString(defaultValue(v));
    default: raise(errTypeMismatch);
  }
}

ustring toConcatString(const Value& in) {
  const Value& v = in.deref();
  // Only Null differs from toString; Empty and every other type still follow toString's rules.
  if (v.isNull()) return {};
  return toString(v);
}

Value toNumeric(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtInteger: case vtLong: case vtSingle: case vtDouble:
    case vtCurrency: case vtDate: case vtByte: case vtNull:
      // These pass through unchanged, Null included, so arithmetic can propagate Null.
      return v;
    case vtEmpty: return Value::integer(0);
    case vtBoolean: return Value::integer(v.asBoolean() ? -1 : 0);
    // Numeric text always becomes a Double, even when it is whole: "3" gives Double 3.
    case vtString: return Value::dbl(parseNumberOrMismatch(v.str()));
    case vtObject: return toNumeric(defaultValue(v));
    default: raise(errTypeMismatch);
  }
}

}  // namespace vbs

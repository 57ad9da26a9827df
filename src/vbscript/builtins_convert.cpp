// Conversion functions: the C* family, Fix, Int, Round, Hex, Oct.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vbscript/builtins_support.h"

namespace vbs::builtin {

Value CBool(BuiltinContext&, Args args) { return Value::boolean(toBoolean(args[0])); }
Value CByte(BuiltinContext&, Args args) { return Value::byte(toByte(args[0])); }
Value CCur(BuiltinContext&, Args args) { return Value::currency(toCurrency(args[0])); }
Value CDate(BuiltinContext&, Args args) { return Value::date(toDate(args[0])); }
Value CDbl(BuiltinContext&, Args args) { return Value::dbl(toDouble(args[0])); }
Value CInt(BuiltinContext&, Args args) { return Value::integer(toInteger(args[0])); }
Value CLng(BuiltinContext&, Args args) { return Value::long_(toLong(args[0])); }
Value CSng(BuiltinContext&, Args args) { return Value::single(toSingle(args[0])); }
Value CStr(BuiltinContext&, Args args) {
  if (args[0].isString()) return args[0];
  return Value::string(toString(args[0]));
}

// Int and Fix keep the subtype of their argument (Boolean and Empty become
// Integer, strings Double); Null stays Null. A zero result is never -0.
static Value integerPart(const Value& arg, bool floorToward) {
  Value holder;
  const Value& v = plain(arg, holder);
  auto part = [floorToward](double d) { return (floorToward ? std::floor(d) : std::trunc(d)) + 0.0; };
  switch (v.type()) {
    case vtNull: return Value::null();
    case vtEmpty: return Value::integer(0);
    case vtBoolean: return Value::integer(v.asBoolean() ? -1 : 0);
    case vtByte: case vtInteger: case vtLong: return v;
    case vtSingle: return Value::single(static_cast<float>(part(v.asSingle())));
    case vtDouble: return Value::dbl(part(v.asDouble()));
    case vtDate: return Value::date(part(v.asDate()));
    case vtCurrency: {
      int64_t c = v.asCurrency(), whole = c / 10000 * 10000;
      if (floorToward && c < whole) whole -= 10000;
      return Value::currency(whole);
    }
    default: return Value::dbl(part(toDouble(v)));
  }
}

Value Fix(BuiltinContext&, Args args) { return integerPart(args[0], false); }
Value Int(BuiltinContext&, Args args) { return integerPart(args[0], true); }

// Banker's rounding of d at the given decimals. The scaled value is first
// taken to 15 significant digits so that a decimal half stored as a binary
// fraction just below it (2.675 * 100 = 267.49999...) still counts as a half.
static double roundDecimals(double d, int decimals) {
  if (decimals == 0) return roundHalfEven(d) + 0.0;
  const double scale = std::pow(10.0, decimals);
  double scaled = d * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e15) return d;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", scaled);
  return roundHalfEven(std::strtod(buf, nullptr)) / scale + 0.0;
}

Value Round(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  const int32_t decimals = given(args, 1) ? longArg(args[1]) : 0;
  if (decimals < 0) raise(errInvalidCall);
  switch (v.type()) {
    case vtNull: return Value::null();
    case vtEmpty: return Value::integer(0);
    case vtBoolean: case vtByte: case vtInteger: case vtLong: return v;  // already whole
    case vtSingle:
      return Value::single(static_cast<float>(roundDecimals(v.asSingle(), decimals)));
    case vtDouble: return Value::dbl(roundDecimals(v.asDouble(), decimals));
    case vtDate: return Value::date(roundDecimals(v.asDate(), decimals));
    case vtCurrency: {
      if (decimals >= 4) return v;
      int64_t unit = 1;
      for (int i = decimals; i < 4; ++i) unit *= 10;
      const int64_t c = v.asCurrency();
      int64_t q = c / unit, r = c % unit;
      // half to even on the scaled integer
      if (2 * std::abs(r) > unit || (2 * std::abs(r) == unit && q % 2 != 0)) q += c < 0 ? -1 : 1;
      return Value::currency(q * unit);
    }
    default: return Value::dbl(roundDecimals(toDouble(v), decimals));
  }
}

// Hex and Oct: whole numbers (banker's rounding) in two's complement of
// their subtype: 16 bits for Integer, Byte and Boolean, 32 bits otherwise.
static Value radixText(const Value& arg, int bitsPerDigit) {
  Value holder;
  const Value& v = plain(arg, holder);
  uint32_t bits;
  switch (v.type()) {
    case vtNull: return Value::null();
    case vtEmpty: bits = 0; break;
    case vtByte: bits = v.asByte(); break;
    case vtInteger: bits = static_cast<uint16_t>(v.asInteger()); break;
    case vtBoolean: bits = v.asBoolean() ? 0xFFFF : 0; break;
    default: bits = static_cast<uint32_t>(toLong(v)); break;
  }
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  const uint32_t mask = (1u << bitsPerDigit) - 1;
  char16_t buf[16];
  size_t n = 0;
  do {
    buf[n++] = kDigits[bits & mask];
    bits >>= bitsPerDigit;
  } while (bits);
  ustring text;
  while (n) text.push_back(buf[--n]);
  return Value::string(std::move(text));
}

Value Hex(BuiltinContext&, Args args) { return radixText(args[0], 4); }
Value Oct(BuiltinContext&, Args args) { return radixText(args[0], 3); }

}  // namespace vbs::builtin

// Number formatting: FormatNumber, FormatCurrency, FormatPercent, all with
// (value[, digits[, leadingDigit[, parensForNegative[, groupDigits]]]]).
#include "vbscript/builtins_support.h"

namespace vbs::builtin {

namespace {

// Most digits after the point a caller may ask for; more is refused (5)
// rather than building a text of that length.
constexpr int32_t kMaxDigits = 255;

// A Tristate argument: -2 (or left out) the locale default, 0 False, any
// other number True.
int tristateArg(Args args, size_t i) {
  if (!given(args, i)) return -2;
  const int32_t t = longArg(args[i]);
  return t == -2 ? -2 : t == 0 ? 0 : -1;
}

Value formatStyled(Args args, NumberStyle style) {
  rejectNullFormatValue(args[0]);
  const Value& v = args[0].deref();
  const bool currency = v.type() == vtCurrency;
  const double value = currency ? 0 : toDouble(v);
  const int32_t digits = given(args, 1) ? longArg(args[1]) : -1;
  if (digits < -1 || digits > kMaxDigits) raise(errInvalidCall);
  const int leading = tristateArg(args, 2);
  const int parens = tristateArg(args, 3);
  const int groups = tristateArg(args, 4);
  if (currency)
    return Value::string(formatCurrencyStyled(v.asCurrency(), style, digits, leading, parens, groups));
  return Value::string(formatNumberStyled(value, style, digits, leading, parens, groups));
}

}  // namespace

Value FormatNumber(BuiltinContext&, Args args) { return formatStyled(args, NumberStyle::Number); }
Value FormatCurrency(BuiltinContext&, Args args) { return formatStyled(args, NumberStyle::Currency); }
Value FormatPercent(BuiltinContext&, Args args) { return formatStyled(args, NumberStyle::Percent); }

}  // namespace vbs::builtin

// Arithmetic and concatenation with VBScript's result subtypes: results widen
// to the wider operand and promote on overflow (Byte -> Integer -> Long ->
// Double) instead of failing; Currency and Double overflow raise 6.
#include "vbscript/operators.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {

namespace {

// The three operators whose result type follows the rank tables below.
enum class ArithOp { Add, Sub, Mul };

// Width order of + and -; * puts Currency below Double.
int addRank(VarType t) {
  switch (t) {
    case vtByte: return 0;
    case vtInteger: return 1;
    case vtLong: return 2;
    case vtSingle: return 3;
    case vtDouble: return 4;
    case vtCurrency: return 5;
    default: return 4;
  }
}
// Currency ranks below Double here: Currency * Double gives Double, while Currency + Double gives
// Currency.
int mulRank(VarType t) {
  switch (t) {
    case vtByte: return 0;
    case vtInteger: return 1;
    case vtLong: return 2;
    case vtSingle: return 3;
    case vtCurrency: return 4;
    case vtDouble: return 5;
    default: return 5;
  }
}

// Gives the narrowest of Integer and Long, then Double. 40000 gives a Long and 3000000000 gives a
// Double.
Value wholeResult(int64_t r) {
  if (r >= INT16_MIN && r <= INT16_MAX) return Value::integer(static_cast<int16_t>(r));
  if (r >= INT32_MIN && r <= INT32_MAX) return Value::long_(static_cast<int32_t>(r));
  return Value::dbl(static_cast<double>(r));
}

// Infinity or NaN raises overflow (6) rather than producing a non-finite Double.
Value doubleResult(double r) {
  if (!std::isfinite(r)) raise(errOverflow);
  return Value::dbl(r);
}

// A magnitude above FLT_MAX moves up to Double, as in 3e38 * 10, and raises overflow only if the
// Double is infinite too.
Value singleResult(double r) {
  if (std::fabs(r) > FLT_MAX) return doubleResult(r);  // promotes
  return Value::single(static_cast<float>(r));
}

// Currency is stored scaled by 10000, so a stored 12345 reads as 1.2345. Types that are not
// numeric read as 0, which is why callers convert first.
double asNumber(const Value& v) {
  switch (v.type()) {
    case vtByte: return v.asByte();
    case vtInteger: return v.asInteger();
    case vtLong: return v.asLong();
    case vtSingle: return v.asSingle();
    case vtDouble: return v.asDouble();
    case vtDate: return v.asDate();
    case vtCurrency: return static_cast<double>(v.asCurrency()) / 10000.0;
    default: return 0;
  }
}

// Only Byte, Integer and Long are read. Callers reach this only when both ranks are at most Long.
int64_t asWhole(const Value& v) {
  switch (v.type()) {
    case vtByte: return v.asByte();
    case vtInteger: return v.asInteger();
    case vtLong: return v.asLong();
    default: return 0;
  }
}

// Both factors carry the 10000 scale, so the 128-bit product is divided by 10000 once, rounding
// half to even. For example, 15000 * 1 (1.5 * 0.0001) gives q 1 with rest 5000, and since q is odd
// it becomes 2, that is 0.0002. A quotient beyond int64 raises overflow.
int64_t multiplyCurrency(int64_t a, int64_t b) {
  const __int128 product = static_cast<__int128>(a) * b;
  __int128 q = product / 10000;
  const __int128 rest = product % 10000;
  if (rest > 5000 || (rest == 5000 && (q & 1))) ++q;
  else if (rest < -5000 || (rest == -5000 && (q & 1))) --q;
  if (q > INT64_MAX || q < INT64_MIN) raise(errOverflow);
  return static_cast<int64_t>(q);
}

// Bounds are exclusive. A serial outside them turns a would-be Date into a Double.
bool inDateRange(double serial) { return serial > -657435.0 && serial < 2958466.0; }

// a op b for two numeric values (Byte, Integer, Long, Single, Double,
// Currency, Date).
Value arithmetic(ArithOp op, const Value& a, const Value& b) {
  const VarType ta = a.type(), tb = b.type();
  if (ta == vtDate || tb == vtDate) {
    const double x = asNumber(a), y = asNumber(b);
    if (op == ArithOp::Mul) return doubleResult(x * y);
    const double r = op == ArithOp::Add ? x + y : x - y;
    if (op == ArithOp::Sub && ta == vtDate && tb == vtDate) return doubleResult(r);
    return inDateRange(r) ? Value::date(r) : doubleResult(r);
  }
  // The wider operand's rank chooses the result type from the table for this operator.
  const int rank = op == ArithOp::Mul ? std::max(mulRank(ta), mulRank(tb))
                                      : std::max(addRank(ta), addRank(tb));
  // Single mixed with Long always gives Double, whatever the rank says.
  const bool singleWithLong = (ta == vtSingle && tb == vtLong) || (ta == vtLong && tb == vtSingle);
  VarType result = vtDouble;
  if (!singleWithLong) {
    static const VarType kAddOrder[] = {vtByte, vtInteger, vtLong, vtSingle, vtDouble, vtCurrency};
    static const VarType kMulOrder[] = {vtByte, vtInteger, vtLong, vtSingle, vtCurrency, vtDouble};
    result = op == ArithOp::Mul ? kMulOrder[rank] : kAddOrder[rank];
  }
  switch (result) {
    // Both operands are at most Long here, so the int64 result cannot overflow. A Byte result
    // outside 0..255 moves up, as in 200 + 100, which gives the Integer 300. A Long result is
    // never narrowed to Integer, and a result beyond Long becomes a Double.
    case vtByte: case vtInteger: case vtLong: {
      const int64_t x = asWhole(a), y = asWhole(b);
      const int64_t r = op == ArithOp::Add ? x + y : op == ArithOp::Sub ? x - y : x * y;
      if (result == vtByte && r >= 0 && r <= 255) return Value::byte(static_cast<uint8_t>(r));
      if (result != vtLong && r >= INT16_MIN && r <= INT16_MAX) return Value::integer(static_cast<int16_t>(r));
      if (r >= INT32_MIN && r <= INT32_MAX) return Value::long_(static_cast<int32_t>(r));
      return Value::dbl(static_cast<double>(r));
    }
    case vtCurrency: {
      // Integer overflow on the scaled values raises overflow (6) rather than promoting.
      const int64_t x = toCurrency(a), y = toCurrency(b);
      int64_t r;
      if (op == ArithOp::Mul) return Value::currency(multiplyCurrency(x, y));
      if (op == ArithOp::Add ? __builtin_add_overflow(x, y, &r) : __builtin_sub_overflow(x, y, &r))
        raise(errOverflow);
      return Value::currency(r);
    }
    case vtSingle: {
      const double x = asNumber(a), y = asNumber(b);
      return singleResult(op == ArithOp::Add ? x + y : op == ArithOp::Sub ? x - y : x * y);
    }
    default: {
      const double x = asNumber(a), y = asNumber(b);
      return doubleResult(op == ArithOp::Add ? x + y : op == ArithOp::Sub ? x - y : x * y);
    }
  }
}

// The only types fastArithmetic accepts, so both operands must pass this before it is called.
bool isArithmeticFast(VarType t) { return t == vtInteger || t == vtLong || t == vtDouble; }

// Integer/Long/Double operands (checked by the caller with isArithmeticFast)
// without conversion or allocation.
inline Value fastArithmetic(ArithOp op, const Value& a, const Value& b) {
  const VarType ta = a.type(), tb = b.type();
  if (ta == vtDouble || tb == vtDouble) {
    const double x = ta == vtDouble ? a.asDouble() : ta == vtLong ? a.asLong() : a.asInteger();
    const double y = tb == vtDouble ? b.asDouble() : tb == vtLong ? b.asLong() : b.asInteger();
    const double r = op == ArithOp::Add ? x + y : op == ArithOp::Sub ? x - y : x * y;
    if (!std::isfinite(r)) raise(errOverflow);
    return Value::dbl(r);
  }
  const int32_t x = ta == vtLong ? a.asLong() : a.asInteger();
  const int32_t y = tb == vtLong ? b.asLong() : b.asInteger();
  int32_t r;
  const bool overflow = op == ArithOp::Add ? __builtin_add_overflow(x, y, &r)
                        : op == ArithOp::Sub ? __builtin_sub_overflow(x, y, &r)
                                             : __builtin_mul_overflow(x, y, &r);
  if (overflow) {
    const int64_t wide = op == ArithOp::Add ? int64_t{x} + y : op == ArithOp::Sub ? int64_t{x} - y : int64_t{x} * y;
    return Value::dbl(static_cast<double>(wide));
  }
  // Integer only when both operands are Integer and the sum fits. 32767 + 1 gives the Long 32768.
  if (ta == vtInteger && tb == vtInteger && r >= INT16_MIN && r <= INT16_MAX)
    return Value::integer(static_cast<int16_t>(r));
  return Value::long_(r);
}

// Operand of an arithmetic operator: objects read through their default,
// Empty and Boolean as Integer, numeric strings as Double.
Value arithmeticOperand(const Value& v) { return toNumeric(v); }

// Objects are first read through their default member, and Null on either side gives Null. For
// '+', two strings concatenate ("1" + "2" gives "12"), Empty + Empty gives Integer 0, and Empty +
// "5" keeps the string "5".
Value arithmeticGeneral(ArithOp op, const Value& ain, const Value& bin) {
  const Value a = defaultValue(ain);
  const Value b = defaultValue(bin);
  if (a.isNull() || b.isNull()) return Value::null();
  if (op == ArithOp::Add) {
    // '+' concatenates two strings; an Empty side leaves the other as it is.
    if (a.isString() && b.isString()) return opConcat(a, b);
    if (a.isEmpty()) return b.isEmpty() ? Value::integer(0) : b.isString() ? b : toNumeric(b);
    if (b.isEmpty()) return a.isString() ? a : toNumeric(a);
  }
  return arithmetic(op, arithmeticOperand(a), arithmeticOperand(b));
}

}  // namespace

Value opAdd(const Value& a, const Value& b) {
  if (isArithmeticFast(a.type()) && isArithmeticFast(b.type())) return fastArithmetic(ArithOp::Add, a, b);
  return arithmeticGeneral(ArithOp::Add, a, b);
}

Value opSub(const Value& a, const Value& b) {
  if (isArithmeticFast(a.type()) && isArithmeticFast(b.type())) return fastArithmetic(ArithOp::Sub, a, b);
  return arithmeticGeneral(ArithOp::Sub, a, b);
}

Value opMul(const Value& a, const Value& b) {
  if (isArithmeticFast(a.type()) && isArithmeticFast(b.type())) return fastArithmetic(ArithOp::Mul, a, b);
  return arithmeticGeneral(ArithOp::Mul, a, b);
}

// 0 / 0 raises overflow and any other value divided by zero raises division by zero. The result
// stays Single only when one side is Single and neither is Long, Double, Currency or Date. Integer
// / Integer gives a Double.
Value opDiv(const Value& ain, const Value& bin) {
  const Value a = defaultValue(ain);
  const Value b = defaultValue(bin);
  if (a.isNull() || b.isNull()) return Value::null();
  const Value x = arithmeticOperand(a);
  const Value y = arithmeticOperand(b);
  const double dx = asNumber(x), dy = asNumber(y);
  if (dy == 0) raise(dx == 0 ? errOverflow : errDivByZero);
  // Single stays Single with the narrower whole kinds; everything else is Double.
  auto narrow = [](VarType t) { return t == vtSingle || t == vtByte || t == vtInteger; };
  if ((x.type() == vtSingle || y.type() == vtSingle) && narrow(x.type()) && narrow(y.type()))
    return singleResult(dx / dy);
  return doubleResult(dx / dy);
}

namespace {

// An operand of '\' and Mod: Byte, Integer or Long after banker's rounding.
Value integralOperand(const Value& v) {
  const Value n = arithmeticOperand(v);
  switch (n.type()) {
    case vtByte: case vtInteger: case vtLong: return n;
    default: return Value::long_(toLong(n));
  }
}

Value integralOp(const Value& ain, const Value& bin, bool modulo) {
  const Value a = defaultValue(ain);
  const Value b = defaultValue(bin);
  if (a.isNull() || b.isNull()) return Value::null();
  const Value x = integralOperand(a);
  const Value y = integralOperand(b);
  const int64_t dividend = asWhole(x), divisor = asWhole(y);
  if (divisor == 0) raise(errDivByZero);
  const int64_t r = modulo ? dividend % divisor : dividend / divisor;
  if (x.type() == vtByte && y.type() == vtByte) return Value::byte(static_cast<uint8_t>(r));
  if (x.type() != vtLong && y.type() != vtLong) return wholeResult(r);
  if (r >= INT32_MIN && r <= INT32_MAX) return Value::long_(static_cast<int32_t>(r));
  return Value::dbl(static_cast<double>(r));
}

}  // namespace

Value opIntDiv(const Value& a, const Value& b) { return integralOp(a, b, false); }

Value opMod(const Value& a, const Value& b) { return integralOp(a, b, true); }

// A negative base with a fractional exponent, or a zero base with a negative exponent, raises
// errInvalidCall. Any other result is a Double, so 2 ^ 3 gives 8.0.
Value opPow(const Value& ain, const Value& bin) {
  const Value a = defaultValue(ain);
  const Value b = defaultValue(bin);
  if (a.isNull() || b.isNull()) return Value::null();
  const Value x = arithmeticOperand(a);
  const Value y = arithmeticOperand(b);
  const double base = asNumber(x), exponent = asNumber(y);
  if (base < 0 && exponent != std::trunc(exponent)) raise(errInvalidCall);
  if (base == 0 && exponent < 0) raise(errInvalidCall);
  return doubleResult(std::pow(base, exponent));
}

// Negation widens where needed. Byte becomes Integer, the Integer -32768 becomes the Long 32768,
// and the Long INT32_MIN becomes a Double. The smallest Currency raises overflow, and a Date
// outside the range becomes a Double.
Value opNeg(const Value& ain) {
  if (ain.type() == vtDouble) return Value::dbl(-ain.asDouble());
  const Value a = arithmeticOperand(defaultValue(ain));
  switch (a.type()) {
    case vtNull: return a;
    case vtByte: return Value::integer(static_cast<int16_t>(-int{a.asByte()}));
    case vtInteger: return wholeResult(-int32_t{a.asInteger()});
    case vtLong:
      if (a.asLong() == INT32_MIN) return Value::dbl(-static_cast<double>(INT32_MIN));
      return Value::long_(-a.asLong());
    case vtSingle: return Value::single(-a.asSingle());
    case vtDouble: return Value::dbl(-a.asDouble());
    case vtDate: return inDateRange(-a.asDate()) ? Value::date(-a.asDate()) : Value::dbl(-a.asDate());
    case vtCurrency:
      if (a.asCurrency() == INT64_MIN) raise(errOverflow);
      return Value::currency(-a.asCurrency());
    default: raise(errTypeMismatch);
  }
}

namespace {

// Where the text of a converted operand lives: whole numbers are written into
// digits, other values converted into text.
struct TextHolder {
  // 12 characters hold the longest value written here, "-2147483648", which has 11.
  char16_t digits[12];
  ustring text;
};

// The digit pairs "00" to "99" as two characters each.
struct DigitPairs {
  char16_t chars[200];
  // Built at compile time. Pair k occupies chars[2k] and chars[2k+1], so 7 is stored as "07".
  constexpr DigitPairs() : chars() {
    for (int k = 0; k < 100; ++k) {
      chars[2 * k] = static_cast<char16_t>(u'0' + k / 10);
      chars[2 * k + 1] = static_cast<char16_t>(u'0' + k % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// The decimal digits of n, written backwards into the end of digits two at
// a time.
ustring_view wholeNumberText(int32_t n, char16_t (&digits)[12]) {
  char16_t* end = digits + 12;
  char16_t* p = end;
  uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  while (magnitude >= 100) {
    const uint32_t pair = magnitude % 100;
    magnitude /= 100;
    p -= 2;
    std::memcpy(p, kDigitPairs.chars + 2 * pair, 2 * sizeof(char16_t));
  }
  if (magnitude >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs.chars + 2 * magnitude, 2 * sizeof(char16_t));
  } else {
    *--p = static_cast<char16_t>(u'0' + magnitude);
  }
  if (n < 0) *--p = u'-';
  return {p, static_cast<size_t>(end - p)};
}

// The text a plain (non-object) value gives `&`: Null gives "".
ustring_view concatText(const Value& v, TextHolder& holder) {
  switch (v.type()) {
    case vtString: return v.str();
    case vtNull: case vtEmpty: return {};
    case vtInteger: return wholeNumberText(v.asInteger(), holder.digits);
    case vtLong: return wholeNumberText(v.asLong(), holder.digits);
    case vtByte: return wholeNumberText(v.asByte(), holder.digits);
    default:
      holder.text = toString(v);
      return holder.text;
  }
}

// One allocation of the combined length. The new string is filled straight from both views.
Value joined(ustring_view x, ustring_view y) {
  char16_t* out;
  Value r = Value::uninitString(x.size() + y.size(), out);
  copyChars(out, x.data(), x.size());
  copyChars(out + x.size(), y.data(), y.size());
  return r;
}

bool oddBytes(const Value& v) { return v.isString() && v.strOddByte(); }

// A byte string of odd length on either side: the bytes are joined.
[[gnu::noinline]] Value joinedBytes(const Value& x, ustring_view xs, ustring_view ys, bool yOdd) {
  Value r = Value::string(xs);
  if (oddBytes(x)) r.markOddByte();
  if (r.strBytes() == 0) {
    r = Value::string(ys);
    if (yOdd) r.markOddByte();
    return r;
  }
  r.appendBytes(ys, yOdd);
  return r;
}

// Everything but text joined with text or a whole number.
[[gnu::noinline]] Value concatOther(const Value& a, const Value& b) {
  Value hx, hy;
  const Value& x = a.isObject() ? (hx = defaultValue(a)) : a;
  const Value& y = b.isObject() ? (hy = defaultValue(b)) : b;
  if (x.isNull() && y.isNull()) return Value::null();
  TextHolder tx, ty;
  if (oddBytes(x) || oddBytes(y)) [[unlikely]] return joinedBytes(x, concatText(x, tx), concatText(y, ty), oddBytes(y));
  return joined(concatText(x, tx), concatText(y, ty));
}
}  // namespace

// ByRef aliases are looked through. String & String and String & Integer/Long are joined directly.
// A left string of odd byte length and every other mix go to concatOther.
Value opConcat(const Value& ain, const Value& bin) {
  const Value& a = ain.deref();
  const Value& b = bin.deref();
  if (a.isString()) {
    if (b.isString()) {
      if (a.eitherOddByte(b)) [[unlikely]] return joinedBytes(a, a.str(), b.str(), b.strOddByte());
      return joined(a.str(), b.str());
    }
    // "k" & i: the digits go straight into the new string.
    if ((b.type() == vtInteger || b.type() == vtLong) && !a.strOddByte()) {
      char16_t digits[12];
      return joined(a.str(), wholeNumberText(b.asWholeNumber(), digits));
    }
  }
  return concatOther(a, b);
}

// Appends b to target in place, as `s = s & b` would. Every case where target is not a string goes
// back to opConcat and replaces it.
void concatInPlace(Value& targetIn, const Value& bin) {
  Value& target = targetIn.deref();
  const Value& b = bin.deref();
  if (!target.isString()) {
    target = opConcat(target, b);
    return;
  }
  if (b.isString()) {
    // A target of odd byte length takes appendStr's growing path, which
    // joins the bytes; a tail of odd byte length is joined here.
    if (b.strOddByte()) [[unlikely]] {
      target.appendBytes(b.str(), true);
      return;
    }
    target.appendStr(b.str());  // also when b is target itself
    return;
  }
  if (b.isObject()) {
    const Value y = defaultValue(b);
    if (!target.isString()) {  // the default member's code replaced it
      target = opConcat(target, y);
      return;
    }
    // The default value y is no object, so the recursive call ends in one of the plain cases.
    concatInPlace(target, y);
    return;
  }
  if (b.type() == vtInteger || b.type() == vtLong) {
    char16_t digits[12];
    target.appendStr(wholeNumberText(b.asWholeNumber(), digits));
    return;
  }
  // Every remaining plain type, with Null and Empty adding nothing, is appended through
  // concatText.
  TextHolder ty;
  target.appendStr(concatText(b, ty));
}

}  // namespace vbs

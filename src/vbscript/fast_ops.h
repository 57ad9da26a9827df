// The inline fast paths of + - * and the comparisons (Integer, Long and
// Double operands), shared by the operator nodes and the compact code
// runner; every other case goes to the general operators.
#pragma once

#include <cmath>
#include <cstdint>

#include "vbscript/operators.h"
#include "vbscript/value.h"

namespace vbs::fast {

inline bool isSmallInt(VarType t) { return t == vtInteger || t == vtLong; }
static_assert(vtInteger == 2 && vtLong == 3);
// Both are Integer or Long: one test for the pair.
inline bool bothSmallInts(VarType x, VarType y) { return (((x ^ vtInteger) | (y ^ vtInteger)) & ~1u) == 0; }
// For two Integer-or-Long subtypes: both Integer.
inline bool bothIntegers(VarType x, VarType y) { return (x | y) == vtInteger; }
inline int32_t smallInt(const Value& v) { return v.asWholeNumber(); }
[[gnu::always_inline]] inline Value fromInt32(int32_t r, bool bothInteger) {
  if (bothInteger && r >= -32768 && r <= 32767) return Value::integer(static_cast<int16_t>(r));
  return Value::long_(r);
}
[[gnu::always_inline]] inline Value fromInt64(int64_t r, bool bothInteger) {
  if (bothInteger && r >= -32768 && r <= 32767) return Value::integer(static_cast<int16_t>(r));
  if (r >= INT32_MIN && r <= INT32_MAX) return Value::long_(static_cast<int32_t>(r));
  return Value::dbl(static_cast<double>(r));
}

struct AddOp {
  static int64_t ints(int64_t a, int64_t b) { return a + b; }
  static double doubles(double a, double b) { return a + b; }
  static Value general(const Value& a, const Value& b) { return opAdd(a, b); }
};
struct SubOp {
  static int64_t ints(int64_t a, int64_t b) { return a - b; }
  static double doubles(double a, double b) { return a - b; }
  static Value general(const Value& a, const Value& b) { return opSub(a, b); }
};
struct MulOp {
  static int64_t ints(int64_t a, int64_t b) { return a * b; }
  static double doubles(double a, double b) { return a * b; }
  static Value general(const Value& a, const Value& b) { return opMul(a, b); }
};

// a op b as a new value.
template <class Ops>
[[gnu::always_inline]] inline Value apply(const Value& a, const Value& b) {
  VarType x = a.type(), y = b.type();
  if (bothSmallInts(x, y)) return fromInt64(Ops::ints(smallInt(a), smallInt(b)), bothIntegers(x, y));
  if (x == vtDouble && y == vtDouble) {
    const double r = Ops::doubles(a.asDouble(), b.asDouble());
    if (std::isfinite(r)) [[likely]] return Value::dbl(r);  // else the general operator raises 6
  }
  return Ops::general(a, b);
}

// Writes a whole-number result to out with the subtype fromInt64 gives.
[[gnu::always_inline]] inline void storeInt64(Value& out, int64_t r, bool bothInteger) {
  if (bothInteger && r >= -32768 && r <= 32767) out.setInt16(static_cast<int16_t>(r));
  else if (r >= INT32_MIN && r <= INT32_MAX) out.setInt32(static_cast<int32_t>(r));
  else out.setDouble(static_cast<double>(r));
}

// storeInt64 into a value known to hold no counted body (an Empty temporary).
[[gnu::always_inline]] inline void storeInt64Fresh(Value& out, int64_t r, bool bothInteger) {
  if (bothInteger && r >= -32768 && r <= 32767) out.replacePlain(Value::integer(static_cast<int16_t>(r)));
  else if (r >= INT32_MIN && r <= INT32_MAX) out.replacePlain(Value::long_(static_cast<int32_t>(r)));
  else out.replacePlain(Value::dbl(static_cast<double>(r)));
}

// out = a op b, numbers written in place; false when the general operator
// must decide.
template <class Ops>
[[gnu::always_inline]] inline bool applyInPlace(Value& out, const Value& a, const Value& b) {
  VarType x = a.type(), y = b.type();
  if (bothSmallInts(x, y)) [[likely]] {
    storeInt64(out, Ops::ints(smallInt(a), smallInt(b)), bothIntegers(x, y));
    return true;
  }
  if (x == vtDouble && y == vtDouble) {
    const double r = Ops::doubles(a.asDouble(), b.asDouble());
    if (std::isfinite(r)) [[likely]] {
      out.setDouble(r);
      return true;
    }
  }
  return false;  // a Double beyond range: the general operator raises 6
}

// n Mod d for a divisor d of 2 or more through reciprocalOf(d): a multiply in
// place of a division, with the same result and sign as n % d.
inline uint64_t reciprocalOf(int32_t d) {
  uint64_t u = static_cast<uint64_t>(d);
  return UINT64_MAX / u + 1 + ((u & (u - 1)) == 0 ? 1 : 0);
}
[[gnu::always_inline]] inline int32_t remainderBy(int32_t n, uint64_t reciprocal, int32_t d) {
  uint64_t low = reciprocal * static_cast<uint64_t>(static_cast<int64_t>(n));
  auto high = static_cast<int32_t>(
      static_cast<uint64_t>((static_cast<unsigned __int128>(low) * static_cast<uint64_t>(d)) >> 64));
  return high - ((d - 1) & (n >> 31));
}

template <CompareOp Op>
[[gnu::always_inline]] inline bool holds(int c) {
  if constexpr (Op == CompareOp::Eq) return c == 0;
  if constexpr (Op == CompareOp::Ne) return c != 0;
  if constexpr (Op == CompareOp::Lt) return c < 0;
  if constexpr (Op == CompareOp::Le) return c <= 0;
  if constexpr (Op == CompareOp::Gt) return c > 0;
  if constexpr (Op == CompareOp::Ge) return c >= 0;
}

// a Op b for two numbers of the same kind: 1 true, 0 false, -1 when the
// general comparison must decide.
template <CompareOp Op>
[[gnu::always_inline]] inline int quickCompare(const Value& a, const Value& b) {
  VarType x = a.type(), y = b.type();
  if (isSmallInt(x) && isSmallInt(y)) {
    int32_t p = smallInt(a), q = smallInt(b);
    return holds<Op>(p < q ? -1 : p > q ? 1 : 0);
  }
  if (x == vtDouble && y == vtDouble) {
    double p = a.asDouble(), q = b.asDouble();
    return holds<Op>(p < q ? -1 : p > q ? 1 : 0);
  }
  return -1;
}

}  // namespace vbs::fast

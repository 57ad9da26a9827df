// Math functions: Abs, Atn, Cos, Exp, Log, Sgn, Sin, Sqr, Tan, and Rnd with
// the Randomize statement.
#include <cmath>
#include <cstring>

#include "vbscript/builtins_support.h"

namespace vbs {

namespace builtin {

namespace {

// Null stays Null; anything else as a Double through fn.
Value realFunction(const Value& arg, double (*fn)(double)) {
  Value holder;
  const Value& v = plain(arg, holder);
  if (v.isNull()) return Value::null();
  const double r = fn(toDouble(v));
  if (std::isinf(r)) raise(errOverflow);
  return Value::dbl(r);
}

double positiveLog(double d) {
  if (d <= 0) raise(errInvalidCall);
  return std::log(d);
}

double nonNegativeSqrt(double d) {
  if (d < 0) raise(errInvalidCall);
  return std::sqrt(d);
}

// The generator: a 24-bit linear congruential sequence.
constexpr uint32_t kRndMask = 0xFFFFFF;

uint32_t nextSeed(uint32_t seed) { return (seed * 1140671485u + 12820163u) & kRndMask; }

float rndValue(uint32_t seed) { return static_cast<float>(seed) / 16777216.0f; }

}  // namespace

Value Abs(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  switch (v.type()) {
    case vtNull: return Value::null();
    case vtEmpty: return Value::integer(0);
    case vtBoolean: return Value::integer(v.asBoolean() ? 1 : 0);
    case vtByte: return v;
    case vtInteger: {
      const int32_t i = v.asInteger();
      return i == -32768 ? Value::long_(32768) : Value::integer(static_cast<int16_t>(i < 0 ? -i : i));
    }
    case vtLong: {
      const int64_t i = v.asLong();
      return i == INT32_MIN ? Value::dbl(2147483648.0) : Value::long_(static_cast<int32_t>(i < 0 ? -i : i));
    }
    case vtSingle: return Value::single(std::fabs(v.asSingle()));
    case vtCurrency:
      if (v.asCurrency() == INT64_MIN) raise(errOverflow);
      return Value::currency(v.asCurrency() < 0 ? -v.asCurrency() : v.asCurrency());
    default: return Value::dbl(std::fabs(toDouble(v)));
  }
}

Value Sgn(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  if (v.isNull()) raise(errInvalidNull);  // unlike Abs, Sgn does not pass Null on
  const double d = toDouble(v);
  return Value::integer(d > 0 ? 1 : d < 0 ? -1 : 0);
}

Value Atn(BuiltinContext&, Args args) { return realFunction(args[0], [](double d) { return std::atan(d); }); }
Value Cos(BuiltinContext&, Args args) { return realFunction(args[0], [](double d) { return std::cos(d); }); }
Value Sin(BuiltinContext&, Args args) { return realFunction(args[0], [](double d) { return std::sin(d); }); }
Value Tan(BuiltinContext&, Args args) { return realFunction(args[0], [](double d) { return std::tan(d); }); }
Value Exp(BuiltinContext&, Args args) { return realFunction(args[0], [](double d) { return std::exp(d); }); }
Value Log(BuiltinContext&, Args args) { return realFunction(args[0], positiveLog); }
Value Sqr(BuiltinContext&, Args args) { return realFunction(args[0], nonNegativeSqrt); }

// Rnd[(n)]: n < 0 seeds from n's bits (the same n always gives the same
// value), n = 0 repeats the last value, otherwise the next value.
Value Rnd(BuiltinContext& ctx, Args args) {
  float n = 1;
  if (given(args, 0)) n = toSingle(args[0]);
  if (n < 0) {
    uint32_t bits;
    std::memcpy(&bits, &n, sizeof bits);
    ctx.rndSeed = (bits + (bits >> 24)) & kRndMask;
  }
  if (n != 0) ctx.rndSeed = nextSeed(ctx.rndSeed);
  ctx.lastRnd = rndValue(ctx.rndSeed);
  return Value::single(ctx.lastRnd);
}

}  // namespace builtin

// Randomize mixes the high half of the seed's Double into the middle 16 bits
// of the generator state; the low byte stays, which is why repeating a
// sequence needs Rnd(-1) just before Randomize n.
void randomize(BuiltinContext& ctx, const Value* seed) {
  double d;
  if (seed) {
    d = toDouble(*seed);
  } else {
    BuiltinContext scratch;
    d = builtin::Timer(scratch, {}).asSingle();
  }
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  const uint32_t high = static_cast<uint32_t>(bits >> 32);
  const uint32_t mixed = ((high ^ (high >> 16)) & 0xFFFF) << 8;
  ctx.rndSeed = ((ctx.rndSeed & 0xFF) | mixed) & builtin::kRndMask;
}

}  // namespace vbs

// The C math functions the program calls, defined here so that zezo does not
// link the system math library: mapping and relocating it cost every request
// about 22,000 instructions and 13 page faults, while most pages compute no
// sine or logarithm. The functions that only cut or round a number are exact
// and short, so they are written out below; the transcendental ones forward
// to the system library, loaded with dlopen the first time one is called.
//
// Only the executable's own calls (and those of the statically linked C++
// runtime) bind to these definitions: they are not exported, so a library
// loaded later keeps the system's functions.
#include <dlfcn.h>

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) && defined(__GLIBC__)

namespace {

constexpr double kTwo52 = 4503599627370496.0;  // from here on every double is whole

uint64_t bitsOf(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double fromBits(uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

double withSignOf(double magnitude, double sign) {
  return fromBits((bitsOf(magnitude) & ~(uint64_t{1} << 63)) | (bitsOf(sign) & (uint64_t{1} << 63)));
}

bool isWholeOrNotFinite(double x) {
  const double a = fromBits(bitsOf(x) & ~(uint64_t{1} << 63));
  return !(a < kTwo52);  // also true for NaN
}

// Toward zero; only for |x| < 2^52.
double truncated(double x) { return static_cast<double>(static_cast<int64_t>(x)); }

void* systemMathLibrary() {
  static void* const handle = [] {
    void* h = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      std::fprintf(stderr, "zezo: cannot load the math library: %s\n", ::dlerror());
      std::abort();
    }
    return h;
  }();
  return handle;
}

template <typename Fn>
Fn systemFunction(const char* name) {
  void* f = ::dlsym(systemMathLibrary(), name);
  if (!f) {
    std::fprintf(stderr, "zezo: the math library has no %s\n", name);
    std::abort();
  }
  return reinterpret_cast<Fn>(f);
}

using Unary = double (*)(double);
using Binary = double (*)(double, double);

}  // namespace

extern "C" {

double floor(double x) {
  if (isWholeOrNotFinite(x)) return x;
  double t = truncated(x);
  if (t > x) t -= 1.0;
  return withSignOf(t, x);  // floor(-0.0) is -0.0
}

double ceil(double x) {
  if (isWholeOrNotFinite(x)) return x;
  double t = truncated(x);
  if (t < x) t += 1.0;
  return withSignOf(t, x);  // ceil(-0.5) is -0.0
}

double trunc(double x) {
  if (isWholeOrNotFinite(x)) return x;
  return withSignOf(truncated(x), x);  // trunc(-0.5) is -0.0
}

// Halves away from zero.
double round(double x) {
  if (isWholeOrNotFinite(x)) return x;
  double t = truncated(x);
  const double rest = x - t;  // exact
  if (rest >= 0.5) t += 1.0;
  else if (rest <= -0.5) t -= 1.0;
  return withSignOf(t, x);
}

// In the current rounding mode: adding 2^52 leaves no fraction bits, so the
// addition itself rounds, as the mode says.
double nearbyint(double x) {
  if (isWholeOrNotFinite(x)) return x;
  volatile double shifted = x >= 0 ? x + kTwo52 : x - kTwo52;
  const double r = x >= 0 ? shifted - kTwo52 : shifted + kTwo52;
  return withSignOf(r, x);
}

double rint(double x) { return nearbyint(x); }

// Halves away from zero.
long long llround(double x) {
  if (isWholeOrNotFinite(x)) {
    // Out of range (and NaN) gives the smallest value, as the processor's
    // conversion does.
    if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<long long>(x);
  }
  const double t = truncated(x);
  const double rest = x - t;  // exact
  if (rest >= 0.5) return static_cast<long long>(t) + 1;
  if (rest <= -0.5) return static_cast<long long>(t) - 1;
  return static_cast<long long>(t);
}

long lround(double x) { return llround(x); }

double modf(double x, double* whole) {
  if (x != x) {  // NaN
    *whole = x;
    return x;
  }
  if (isWholeOrNotFinite(x)) {
    *whole = x;
    return withSignOf(0.0, x);
  }
  *whole = withSignOf(truncated(x), x);
  return withSignOf(x - *whole, x);
}

double frexp(double x, int* exponent) {
  uint64_t b = bitsOf(x);
  int e = static_cast<int>((b >> 52) & 0x7ff);
  if (e == 0x7ff || x == 0) {  // infinity, NaN, zero
    *exponent = 0;
    return x;
  }
  int shift = 0;
  if (e == 0) {  // subnormal: scale into the normal range first
    b = bitsOf(x * 18014398509481984.0);  // 2^54
    e = static_cast<int>((b >> 52) & 0x7ff);
    shift = 54;
  }
  *exponent = e - 1022 - shift;
  return fromBits((b & ~(uint64_t{0x7ff} << 52)) | (uint64_t{1022} << 52));
}

// The x87 partial remainder is exact, and so is the remainder itself.
double fmod(double x, double y) {
  long double r;
  __asm__("1: fprem\n\t"
          "fnstsw %%ax\n\t"
          "testb $4, %%ah\n\t"
          "jnz 1b"
          : "=t"(r)
          : "0"(static_cast<long double>(x)), "u"(static_cast<long double>(y))
          : "ax", "cc");
  return static_cast<double>(r);
}

double sqrt(double x) {
  double r;
  __asm__("sqrtsd %1, %0" : "=x"(r) : "x"(x));
  return r;
}

// The rounding mode lives twice: in the x87 control word and in MXCSR.
int fegetround(void) {
  uint16_t control;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  return control & 0xc00;
}

int fesetround(int mode) {
  if ((mode & ~0xc00) != 0) return 1;
  uint16_t control;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  control = static_cast<uint16_t>((control & ~0xc00) | mode);
  __asm__ volatile("fldcw %0" : : "m"(control));
  uint32_t mxcsr;
  __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
  mxcsr = (mxcsr & ~(0xc00u << 3)) | (static_cast<uint32_t>(mode) << 3);
  __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
  return 0;
}

#define ZEZO_SYSTEM_UNARY(name)                                \
  double name(double x) {                                      \
    static const Unary f = systemFunction<Unary>(#name);       \
    return f(x);                                               \
  }

ZEZO_SYSTEM_UNARY(sin)
ZEZO_SYSTEM_UNARY(cos)
ZEZO_SYSTEM_UNARY(tan)
ZEZO_SYSTEM_UNARY(atan)
ZEZO_SYSTEM_UNARY(exp)
ZEZO_SYSTEM_UNARY(log)

#undef ZEZO_SYSTEM_UNARY

double pow(double x, double y) {
  static const Binary f = systemFunction<Binary>("pow");
  return f(x, y);
}

}  // extern "C"

#endif

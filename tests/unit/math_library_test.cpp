// The program's own rounding and cutting functions against the system math
// library, bit for bit, on the values where such code usually goes wrong
// (signed zeros, halves, the edge of the whole numbers, subnormals, infinities,
// NaN) and on many random ones.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

void* systemLibrary() {
  // Opened once and kept. dlsym through this handle reaches the system library's own definitions,
  // apart from whichever floor or fmod this program links.
  static void* const handle = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
  return handle;
}

template <typename Fn>
Fn systemFunction(const char* name) {
  // Gives null when the library did not open or has no such name.
  return reinterpret_cast<Fn>(::dlsym(systemLibrary(), name));
}

// memcpy reads the bits without breaking the aliasing rules a pointer cast would.
uint64_t bitsOf(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Equal bits, or both NaN.
bool same(double a, double b) { return bitsOf(a) == bitsOf(b) || (a != a && b != b); }

// The fixed values include the largest double below 0.5, and 2^52 - 0.5, 2^52 and 2^52 + 1, where
// the fraction disappears. Also included are 9007199254740993.0, which is not representable and
// becomes 2^53, then 2^63, the smallest subnormal, and the values on each side of the smallest
// normal.
std::vector<double> testValues() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,
                                0.5,
                                0.49999999999999994,
                                1.0,
                                1.5,
                                2.5,
                                3.5,
                                2.675,
                                1e-300,
                                4.9e-324,
                                2.2250738585072009e-308,
                                2.2250738585072014e-308,
                                4503599627370495.5,
                                4503599627370496.0,
                                4503599627370497.0,
                                9007199254740993.0,
                                9.2233720368547758e18,
                                1e300,
                                std::numeric_limits<double>::max(),
                                inf,
                                std::numeric_limits<double>::quiet_NaN()};
  const size_t fixed = values.size();
  // Adds the negative of each fixed value, which brings in -0.0 and a NaN with its sign bit set.
  for (size_t i = 0; i < fixed; ++i) values.push_back(-values[i]);
  // A fixed seed makes every run test the same numbers.
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 20000; ++i) {
    // A random bit pattern can be any double, NaNs, infinities and subnormals included.
    const uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    values.push_back(x);
    // Numbers of everyday size, where the fraction matters.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60)) *
                     ((random() & 1) ? 1 : -1));
  }
  return values;
}

using Unary = double (*)(double);

// The program's floor, fmod and nearbyint must sit at other addresses than the system ones, so the
// comparisons below test the program's own code.
TEST(MathLibrary, OwnFunctionsAreLinkedInsteadOfTheSystemOnes) {
  ASSERT_NE(systemLibrary(), nullptr);
  for (const auto& [name, own] : std::vector<std::pair<const char*, void*>>{
           {"floor", reinterpret_cast<void*>(&::floor)},
           {"fmod", reinterpret_cast<void*>(&::fmod)},
           {"nearbyint", reinterpret_cast<void*>(&::nearbyint)}})
    EXPECT_NE(own, ::dlsym(systemLibrary(), name)) << name;
}

TEST(MathLibrary, RoundingAndCuttingMatchTheSystemBitForBit) {
  const std::vector<double> values = testValues();
  const struct {
    const char* name;
    Unary own;
  } unary[] = {{"floor", &::floor}, {"ceil", &::ceil}, {"trunc", &::trunc}, {"round", &::round},
               {"sqrt", &::sqrt}, {"nearbyint", &::nearbyint}, {"rint", &::rint}};
  for (const auto& fn : unary) {
    const Unary system = systemFunction<Unary>(fn.name);
    ASSERT_NE(system, nullptr) << fn.name;
    // At most five failures are reported per function, though every value is still checked.
    int mismatches = 0;
    for (double x : values)
      if (!same(fn.own(x), system(x)) && ++mismatches <= 5)
        ADD_FAILURE() << fn.name << "(" << x << "): " << fn.own(x) << " against " << system(x);
  }

  const auto systemModf = systemFunction<double (*)(double, double*)>("modf");
  const auto systemFrexp = systemFunction<double (*)(double, int*)>("frexp");
  const auto systemLlround = systemFunction<long long (*)(double)>("llround");
  const auto systemLround = systemFunction<long (*)(double)>("lround");
  for (double x : values) {
    double ownWhole, systemWhole;
    const double ownFraction = ::modf(x, &ownWhole);
    const double systemFraction = systemModf(x, &systemWhole);
    ASSERT_TRUE(same(ownFraction, systemFraction) && same(ownWhole, systemWhole)) << "modf(" << x << ")";
    int ownExponent, systemExponent;
    const double ownMantissa = ::frexp(x, &ownExponent);
    const double systemMantissa = systemFrexp(x, &systemExponent);
    ASSERT_TRUE(same(ownMantissa, systemMantissa)) << "frexp(" << x << ")";
    // frexp leaves the exponent unspecified for infinity and NaN, so it is compared only for
    // finite x.
    if (std::isfinite(x)) {
      ASSERT_EQ(ownExponent, systemExponent) << "frexp(" << x << ")";
    }
    // llround and lround have no defined result beyond long long, so only values safely below 2^63
    // (about 9.22e18) are rounded.
    if (std::fabs(x) < 9.2e18) {
      ASSERT_EQ(::llround(x), systemLlround(x)) << "llround(" << x << ")";
      ASSERT_EQ(::lround(x), systemLround(x)) << "lround(" << x << ")";
    }
  }
}

TEST(MathLibrary, RemainderMatchesTheSystemBitForBit) {
  const std::vector<double> values = testValues();
  const auto system = systemFunction<double (*)(double, double)>("fmod");
  std::mt19937 random(7);
  for (size_t i = 0; i < values.size(); ++i) {
    const double x = values[i];
    // Each x meets a random y, one chosen by a stride of 7919, and fixed divisors that include
    // 0.0, for which both sides give NaN.
    for (double y : {values[random() % values.size()], values[(i * 7919) % values.size()], 2.0, 0.1, -3.0, 0.0})
      ASSERT_TRUE(same(::fmod(x, y), system(x, y))) << "fmod(" << x << ", " << y << "): " << ::fmod(x, y);
  }
}

TEST(MathLibrary, NearbyIntegerFollowsEachRoundingMode) {
  const std::vector<double> values = testValues();
  const auto systemNearbyint = systemFunction<Unary>("nearbyint");
  const auto systemFegetround = systemFunction<int (*)()>("fegetround");
  // Both fegetround versions must report the mode just set, which shows the program's fesetround
  // sets the mode the system functions use.
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(::fesetround(mode), 0);
    EXPECT_EQ(::fegetround(), mode);
    EXPECT_EQ(systemFegetround(), mode);
    for (double x : values)
      if (!same(::nearbyint(x), systemNearbyint(x))) {
        ::fesetround(FE_TONEAREST);
        FAIL() << "nearbyint(" << x << ") in mode " << mode;
      }
  }
  // A value that is no rounding mode must be refused with a nonzero result.
  EXPECT_NE(::fesetround(0x123), 0);
  ASSERT_EQ(::fesetround(FE_TONEAREST), 0);
}

// The arguments include 710.0, where exp overflows to infinity, and the subnormal 1e-310.
TEST(MathLibrary, TranscendentalFunctionsComeFromTheSystem) {
  const char* names[] = {"sin", "cos", "tan", "atan", "exp", "log"};
  const Unary own[] = {&::sin, &::cos, &::tan, &::atan, &::exp, &::log};
  for (size_t i = 0; i < std::size(names); ++i) {
    const Unary system = systemFunction<Unary>(names[i]);
    for (double x : {0.0, 0.5, 1.0, 2.0, -3.25, 710.0, 1e-310})
      EXPECT_TRUE(same(own[i](x), system(x))) << names[i] << "(" << x << ")";
  }
  const auto systemPow = systemFunction<double (*)(double, double)>("pow");
  const auto ownPow = &::pow;
  for (double x : {2.0, -8.0, 10.0, 0.0})
    for (double y : {0.5, 1.0 / 3.0, -2.0, 308.0})
      EXPECT_TRUE(same(ownPow(x, y), systemPow(x, y))) << "pow(" << x << ", " << y << ")";
}

}  // namespace

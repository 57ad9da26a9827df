// Conversions, rounding, Hex/Oct, math functions and the Rnd generator.
#include "builtins_test_util.h"

using namespace builtins_test;

// CInt rounds half to even, so 2.5 gives 2 and 3.5 gives 4. 32768 is one past the Integer maximum
// of 32767, so it raises instead of wrapping. The text &HFFFF reads as the 16-bit Integer -1
// before it widens to Long. True is -1, and it becomes the Byte 255. Null and the empty string
// fail with different numbers.
TEST(BuiltinsMath, ConversionFunctions) {
  runCases({
      {"CInt", {D(2.5)}, "Integer:2"},
      {"CInt", {D(3.5)}, "Integer:4"},
      {"CInt", {L(32768)}, "error 6"},
      {"CLng", {S("&HFFFF")}, "Long:-1"},
      {"CByte", {B(true)}, "Byte:255"},
      {"CBool", {S("false")}, "Boolean:False"},
      {"CDbl", {S("1e3")}, "Double:1000"},
      {"CSng", {D(1.0 / 3)}, "Single:0.3333333"},
      {"CCur", {D(1.23456)}, "Currency:1.2346"},
      {"CDate", {S("1/2/2003")}, "Date:1/2/2003"},
      {"CStr", {D(0.5)}, "String:0.5"},
      {"CStr", {N()}, "error 94"},
      {"CInt", {N()}, "error 94"},
      {"CInt", {S("")}, "error 13"},
  });
}

// Currency values are given scaled by 10000, so C(-15000) is -1.5: Int takes the floor (-2) and
// Fix drops the fraction (-1). Round goes half to even at the requested digit, so 2.665 to two
// places gives 2.66, Currency 2.5 gives 2 and Currency -3.5 gives -4. Int keeps Integer for True
// and Empty and turns a numeric string into Double. A Null value passes through, but a Null digit
// count raises.
TEST(BuiltinsMath, IntegerPartsAndRound) {
  runCases({
      {"Int", {D(-8.4)}, "Double:-9"},
      {"Fix", {D(-8.4)}, "Double:-8"},
      {"Fix", {D(-0.5)}, "Double:0"},
      {"Int", {S("2.7")}, "Double:2"},
      {"Int", {B(true)}, "Integer:-1"},
      {"Int", {E()}, "Integer:0"},
      {"Int", {N()}, "Null"},
      {"Int", {F(2.5f)}, "Single:2"},
      {"Int", {C(-15000)}, "Currency:-2"},
      {"Fix", {C(-15000)}, "Currency:-1"},
      {"Int", {Dt(2003, 1, 2, 12)}, "Date:1/2/2003"},
      {"Int", {S("x")}, "error 13"},
      {"Round", {D(2.5)}, "Double:2"},
      {"Round", {D(3.5)}, "Double:4"},
      {"Round", {D(-2.5)}, "Double:-2"},
      {"Round", {D(0.5)}, "Double:0"},
      {"Round", {D(1.5)}, "Double:2"},
      {"Round", {D(2.675), I(2)}, "Double:2.68"},  // decimal half, stored just below
      {"Round", {D(2.665), I(2)}, "Double:2.66"},
      {"Round", {D(1.23456), I(3)}, "Double:1.235"},
      {"Round", {I(7)}, "Integer:7"},
      {"Round", {B(true)}, "Boolean:True"},   // a Boolean stays one
      {"Round", {B(false), I(1)}, "Boolean:False"},
      {"Round", {C(12345), I(0)}, "Currency:1"},
      {"Round", {C(25000)}, "Currency:2"},
      {"Round", {C(-35000)}, "Currency:-4"},
      {"Round", {S("2.5")}, "Double:2"},
      {"Round", {D(1.5), I(-1)}, "error 5"},
      {"Round", {N()}, "Null"},
      {"Round", {D(1.5), N()}, "error 94"},
  });
}

// Negative values print as two's complement in the operand's own width. -40000 as a Long is 2^32 -
// 40000 = 0xFFFF63C0. -1 is four F's as an Integer but eight as a Long, and Oct gives 177777 or
// 37777777777 in the same way. Doubles round half to even first, and 2147483648 lies beyond Long.
TEST(BuiltinsMath, HexAndOct) {
  runCases({
      {"Hex", {I(255)}, "String:FF"},
      {"Hex", {I(-1)}, "String:FFFF"},
      {"Hex", {L(-40000)}, "String:FFFF63C0"},
      {"Hex", {L(-1)}, "String:FFFFFFFF"},
      {"Hex", {D(2.5)}, "String:2"},
      {"Hex", {D(3.5)}, "String:4"},
      {"Hex", {E()}, "String:0"},
      {"Hex", {N()}, "Null"},
      {"Hex", {D(2147483648.0)}, "error 6"},
      {"Hex", {S("x")}, "error 13"},
      {"Oct", {I(8)}, "String:10"},
      {"Oct", {I(-1)}, "String:177777"},
      {"Oct", {L(-1)}, "String:37777777777"},
  });
}

// Abs of -32768 cannot stay an Integer, so it widens to Long. Abs and Sqr return Null for Null,
// while Sgn raises. Exp(710) exceeds the largest Double, which is about e^709.78. Atn(1) is pi/4,
// printed to 15 significant digits.
TEST(BuiltinsMath, MathFunctions) {
  runCases({
      {"Abs", {I(-5)}, "Integer:5"},
      {"Abs", {I(-32768)}, "Long:32768"},
      {"Abs", {D(-1.5)}, "Double:1.5"},
      {"Abs", {C(-10000)}, "Currency:1"},
      {"Abs", {S("-2")}, "Double:2"},
      {"Abs", {N()}, "Null"},
      {"Abs", {E()}, "Integer:0"},
      {"Sgn", {D(-0.1)}, "Integer:-1"},
      {"Sgn", {E()}, "Integer:0"},
      {"Sgn", {N()}, "error 94"},
      {"Sqr", {I(16)}, "Double:4"},
      {"Sqr", {I(-1)}, "error 5"},
      {"Sqr", {N()}, "Null"},
      {"Log", {I(1)}, "Double:0"},
      {"Log", {I(0)}, "error 5"},
      {"Exp", {I(0)}, "Double:1"},
      {"Exp", {I(710)}, "error 6"},
      {"Atn", {I(1)}, "Double:0.785398163397448"},
      {"Cos", {I(0)}, "Double:1"},
      {"Sin", {S("x")}, "error 13"},
  });
}

// One context carries the generator state through every call here, so each expectation depends on
// all the calls before it.
TEST(BuiltinsMath, RndFollowsTheReferenceSequence) {
  vbs::BuiltinContext ctx;
  // The generator's first values from its start state.
  EXPECT_EQ(call(ctx, "Rnd", {}), "Single:0.7055475");
  EXPECT_EQ(call(ctx, "Rnd", {}), "Single:0.533424");
  EXPECT_EQ(call(ctx, "Rnd", {I(0)}), "Single:0.533424");  // 0 repeats the last value
  EXPECT_EQ(call(ctx, "Rnd", {I(5)}), "Single:0.5795186");
  EXPECT_EQ(call(ctx, "Rnd", {I(-1)}), "Single:0.224007");
  EXPECT_EQ(call(ctx, "Rnd", {I(-1)}), "Single:0.224007");  // same negative n, same value
  // A different negative argument reseeds to a different value.
  EXPECT_NE(call(ctx, "Rnd", {I(-2)}), "Single:0.224007");
  EXPECT_EQ(call(ctx, "Rnd", {N()}), "error 94");
}

TEST(BuiltinsMath, RandomizeRepeatsAfterRndMinusOne) {
  auto sequence = [](vbs::BuiltinContext& ctx, double seed) {
    call(ctx, "Rnd", {I(-1)});
    Value s = D(seed);
    vbs::randomize(ctx, &s);
    std::string out;
    for (int i = 0; i < 3; ++i) out += call(ctx, "Rnd", {}) + " ";
    return out;
  };
  vbs::BuiltinContext ctx;
  const std::string first = sequence(ctx, 42);
  // This extra draw moves the state on, so the match below can come only from Rnd(-1) followed by
  // the same Randomize seed.
  call(ctx, "Rnd", {});
  EXPECT_EQ(sequence(ctx, 42), first);
  EXPECT_NE(sequence(ctx, 43), first);
  // Without a seed the timer seeds; the state must still be 24 bits.
  vbs::randomize(ctx, nullptr);
  EXPECT_LE(ctx.rndSeed, 0xFFFFFFu);
}

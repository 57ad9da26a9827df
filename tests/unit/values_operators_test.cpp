// Operators: result subtypes, promotion, Null/Empty rules, comparisons.
#include <gtest/gtest.h>

#include "values_test_util.h"
#include "vbscript/convert.h"
#include "vbscript/operators.h"

using namespace vbs;
using namespace values_test;

namespace {

using BinaryOp = Value (*)(const Value&, const Value&);

// One row of the arithmetic table: the operator, its two operands, and the subtype and value the
// result must have.
struct ArithCase {
  const char* name;
  BinaryOp op;
  Value a, b;
  VarType type;
  double value;  // compared through CDbl
};

// The table pins the promotion rules: an Integer result outside 16 bits becomes Long (32767 + 1
// gives Long 32768), a Long overflow becomes Double, and a Byte overflow or negative Byte result
// becomes Integer. Single mixed with Long goes to Double. Date plus or minus a number stays Date,
// but Date minus Date and Date times a number give Double. Double + Currency stays Currency while
// Double * Currency gives Double.
TEST(ValuesOperators, ArithmeticResultSubtypes) {
  const ArithCase cases[] = {
      {"32767 + 1", opAdd, I(32767), I(1), vtLong, 32768},
      {"-32768 - 1", opSub, I(-32768), I(1), vtLong, -32769},
      {"1000 * 1000", opMul, I(1000), I(1000), vtLong, 1e6},
      {"Long + Long overflow", opAdd, L(2147483647), L(1), vtDouble, 2147483648.0},
      {"Long * Long overflow", opMul, L(65536), L(65536), vtDouble, 4294967296.0},
      {"Integer + Long fits", opAdd, I(1), L(2), vtLong, 3},
      {"Byte + Byte", opAdd, Y(200), Y(55), vtByte, 255},
      {"Byte + Byte overflow", opAdd, Y(200), Y(56), vtInteger, 256},
      {"Byte - Byte negative", opSub, Y(1), Y(2), vtInteger, -1},
      {"Byte * Integer", opMul, Y(2), I(3), vtInteger, 6},
      {"True + True", opAdd, B(true), B(true), vtInteger, -2},
      {"Empty + Empty", opAdd, E(), E(), vtInteger, 0},
      {"Empty + Byte", opAdd, E(), Y(4), vtByte, 4},
      {"Single + Integer", opAdd, F(1.5f), I(1), vtSingle, 2.5},
      {"Single + Long", opAdd, F(1.5f), L(1), vtDouble, 2.5},
      {"Single * Long", opMul, F(1.5f), L(2), vtDouble, 3},
      {"Single overflow", opMul, F(3e38f), I(10), vtDouble, double{3e38f} * 10},
      {"Double + Currency", opAdd, D(0.5), C(1), vtCurrency, 1.5},
      {"Double * Currency", opMul, D(0.5), C(3), vtDouble, 1.5},
      {"Long * Currency", opMul, L(3), C(1.5), vtCurrency, 4.5},
      {"Currency * Currency", opMul, C(1.5), C(1.5), vtCurrency, 2.25},
      {"Date + number", opAdd, Value::date(10), I(1), vtDate, 11},
      {"number + Date", opAdd, D(0.5), Value::date(10), vtDate, 10.5},
      {"Date - number", opSub, Value::date(10), I(1), vtDate, 9},
      {"Date - Date", opSub, Value::date(10), Value::date(4), vtDouble, 6},
      {"Date * 2", opMul, Value::date(10), I(2), vtDouble, 20},
      {"\"1\" + 1", opAdd, S("1"), I(1), vtDouble, 2},
      {"\"1\" - \"3\"", opSub, S("1"), S("3"), vtDouble, -2},
      {"Empty - Integer", opSub, E(), I(3), vtInteger, -3},
      {"Integer / Integer", opDiv, I(1), I(4), vtDouble, 0.25},
      {"Single / Integer", opDiv, F(1), I(4), vtSingle, 0.25},
      {"Long / Single", opDiv, L(1), F(4), vtDouble, 0.25},
      {"2 ^ -1", opPow, I(2), I(-1), vtDouble, 0.5},
      {"-8 ^ (1/3 int)", opPow, I(-8), I(3), vtDouble, -512},
      {"7.5 \\ 2", opIntDiv, D(7.5), I(2), vtLong, 4},
      {"6.5 \\ 2", opIntDiv, D(6.5), I(2), vtLong, 3},
      {"-7 \\ 2", opIntDiv, I(-7), I(2), vtInteger, -3},
      {"-32768 \\ -1", opIntDiv, I(-32768), I(-1), vtLong, 32768},
      {"Byte \\ Byte", opIntDiv, Y(9), Y(2), vtByte, 4},
      {"-7 Mod 3", opMod, I(-7), I(3), vtInteger, -1},
      {"10.5 Mod 3", opMod, D(10.5), I(3), vtLong, 1},
      {"7 Mod -3", opMod, L(7), I(-3), vtLong, 1},
      {"1.5 \\ 1", opIntDiv, D(1.5), I(1), vtLong, 2},
  };
  // SCOPED_TRACE tags every failure with the row name, and EXPECT lets the loop go on through
  // later rows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Value r = c.op(c.a, c.b);
    EXPECT_EQ(r.type(), c.type);
    EXPECT_DOUBLE_EQ(toDouble(r), c.value);
  }
}

// Each row names the ScriptError number the call must raise. Because errorOf returns 0 when
// nothing is raised, a row that fails to throw reports 0.
TEST(ValuesOperators, ArithmeticErrors) {
  struct Case {
    const char* name;
    BinaryOp op;
    Value a, b;
    // Error number expected from the call.
    int error;
  } cases[] = {
      {"x / 0", opDiv, I(1), I(0), 11},
      {"0 / 0", opDiv, I(0), E(), 6},
      {"x \\ 0", opIntDiv, I(1), I(0), 11},
      {"x Mod 0", opMod, D(5), D(0.4), 11},
      {"\"a\" + 1", opAdd, S("a"), I(1), 13},
      {"Currency overflow", opAdd, Value::currency(INT64_MAX), C(1), 6},
      {"Currency * overflow", opMul, C(1e14), C(1e14), 6},
      {"Double overflow", opMul, D(1e308), D(10), 6},
      {"\\ beyond Long", opIntDiv, D(3e9), I(2), 6},
      {"(-8) ^ 0.5", opPow, I(-8), D(0.5), 5},
      {"0 ^ -1", opPow, I(0), I(-1), 5},
      {"array + 1", opAdd, Value::adoptArray(new ArrayBody), I(1), 13},
      {"Nothing + 1", opAdd, Value::nothing(), I(1), 91},
  };
  // The Mod row divides by 0.4, which rounds to 0 like the other operands above, so it must raise
  // the same number as a zero divisor.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errorOf([&] { c.op(c.a, c.b); }), c.error);
  }
}

// Two Strings added with + concatenate ("1" + "2" gives "12"), and Empty beside a String acts as
// empty text, but Null makes + return Null. opConcat instead reads Null as empty text and gives
// Null only when both sides are Null. An object operand is read through its default member, so
// holder(I(7)) gives "7".
TEST(ValuesOperators, PlusAndConcatenationOnStrings) {
  EXPECT_EQ(u8(opAdd(S("1"), S("2")).str()), "12");
  EXPECT_EQ(u8(opAdd(E(), S("x")).str()), "x");
  EXPECT_EQ(u8(opAdd(S("x"), E()).str()), "x");
  EXPECT_TRUE(opAdd(N(), S("x")).isNull());
  EXPECT_TRUE(opAdd(I(1), N()).isNull());
  EXPECT_EQ(u8(opConcat(S("a"), opAdd(I(1), I(2))).str()), "a3");
  EXPECT_EQ(u8(opConcat(N(), S("x")).str()), "x");
  EXPECT_EQ(u8(opConcat(E(), D(0.5)).str()), "0.5");
  EXPECT_EQ(u8(opConcat(B(true), holder(I(7))).str()), "True7");
  EXPECT_TRUE(opConcat(N(), N()).isNull());
  EXPECT_EQ(errorOf([] { opConcat(S("a"), Value::adoptArray(new ArrayBody)); }), 13);
}

// When the target string is not shared, concatInPlace may write into spare capacity left by an
// earlier append instead of allocating a new buffer.
TEST(ValuesOperators, ConcatInPlaceAppendsToUnsharedText) {
  Value s = S("a");
  concatInPlace(s, S("b"));  // the first append leaves room
  // The buffer address is saved so the second append can be checked to reuse it.
  const char16_t* before = s.str().data();
  concatInPlace(s, S("cd"));
  EXPECT_EQ(s.str().data(), before);  // appended in the same buffer
  EXPECT_EQ(u8(s.str()), "abcd");

  Value shared = s;  // a second reference: the copy must not change
  // Because shared now holds a second reference to the text, this append must leave that
  // reference's text unchanged.
  concatInPlace(s, I(5));
  EXPECT_EQ(u8(s.str()), "abcd5");
  EXPECT_EQ(u8(shared.str()), "abcd");

  // Source and target are the same value here; the appended half must be the text as it was before
  // the append, giving "abcd5" twice.
  concatInPlace(s, s);
  EXPECT_EQ(u8(s.str()), "abcd5abcd5");
  // A Null operand appends nothing, as opConcat treats Null as empty text.
  concatInPlace(s, N());
  EXPECT_EQ(u8(s.str()), "abcd5abcd5");

  // Null joined with Null stays Null, matching opConcat(N(), N()).
  Value n = N();
  concatInPlace(n, N());
  EXPECT_TRUE(n.isNull());
  // A default-constructed Value is Empty, so the result is just the appended number's text.
  Value e;
  concatInPlace(e, D(1.5));
  EXPECT_EQ(u8(e.str()), "1.5");
  Value target = S("x");
  // Through a reference value the append lands in the referenced variable.
  Value ref = Value::ref(&target);
  concatInPlace(ref, S("y"));
  EXPECT_EQ(u8(target.str()), "xy");
}

TEST(ValuesOperators, ConcatenatedNumbersReadAsTheirText) {
  // Whole numbers take a shorter path than CStr; both must give the same text.
  const Value numbers[] = {I(0), I(7), I(-1), I(32767), I(-32768), L(-2147483647 - 1), L(2147483647),
                           L(100000), Y(0), Y(255), D(-0.5), C(12.5)};
  // Each number is checked on the right, on the left and in place against toString. The Integer
  // and Long extremes cover the sign and the longest digit counts.
  for (const Value& n : numbers) {
    const std::string text = u8(toString(n));
    EXPECT_EQ(u8(opConcat(S("x"), n).str()), "x" + text);
    EXPECT_EQ(u8(opConcat(n, S("y")).str()), text + "y");
    Value target = S("z");
    concatInPlace(target, n);
    EXPECT_EQ(u8(target.str()), "z" + text);
  }
}

// Over 100000 one-character appends, growths counts each time the reported capacity changes.
TEST(ValuesOperators, RepeatedAppendsGrowTheBufferGeometrically) {
  Value s = S("");
  size_t growths = 0;
  size_t capacity = s.strCapacity();
  for (int i = 0; i < 100000; ++i) {
    concatInPlace(s, S("x"));
    if (s.strCapacity() != capacity) ++growths;
    capacity = s.strCapacity();
  }
  EXPECT_EQ(s.str().size(), 100000u);
  EXPECT_EQ(s.str().find_first_not_of(u'x'), std::u16string_view::npos);
  EXPECT_LE(growths, 20u);  // doubling: about log2(100000) regrowths

  // Appending a string to itself while the block regrows keeps both halves.
  Value t = S("0123456789abcdef");  // exactly full
  // The string is exactly full, so this append must regrow the block while its own source is the
  // text being regrown.
  concatInPlace(t, t);
  EXPECT_EQ(u8(t.str()), "0123456789abcdef0123456789abcdef");
}

// Negating Integer -32768 does not fit 16 bits, so the result is Long, and negating INT32_MIN goes
// to Double. Empty negates to Integer 0, True (-1) negates to 1, and the String "2" gives Double
// -2.
TEST(ValuesOperators, NegationAndNot) {
  EXPECT_EQ(opNeg(I(-32768)).type(), vtLong);
  EXPECT_EQ(opNeg(L(5)).type(), vtLong);
  EXPECT_EQ(opNeg(L(INT32_MIN)).type(), vtDouble);
  EXPECT_EQ(opNeg(E()).type(), vtInteger);
  EXPECT_EQ(opNeg(Y(3)).asInteger(), -3);
  EXPECT_EQ(opNeg(B(true)).asInteger(), 1);
  EXPECT_TRUE(opNeg(N()).isNull());
  EXPECT_EQ(opNeg(S("2")).asDouble(), -2);
  EXPECT_EQ(opNeg(Value::date(10)).type(), vtDate);
  EXPECT_EQ(opNeg(Value::date(2958465)).type(), vtDouble);  // no such date: promotes

  // Not is a bitwise complement that keeps the subtype. Not 0 is -1, Not Byte 5 is 255 - 5 = 250,
  // and Not True is Boolean False.
  EXPECT_EQ(opNot(I(0)).asInteger(), -1);
  EXPECT_EQ(opNot(E()).asInteger(), -1);
  EXPECT_EQ(opNot(B(true)).type(), vtBoolean);
  EXPECT_FALSE(opNot(B(true)).asBoolean());
  EXPECT_EQ(opNot(Y(5)).asByte(), 250);
  EXPECT_EQ(opNot(L(0)).type(), vtLong);
  EXPECT_EQ(opNot(D(1.5)).asLong(), -3);  // 1.5 rounds to 2
  EXPECT_TRUE(opNot(N()).isNull());
  EXPECT_EQ(errorOf([] { opNot(S("abc")); }), 13);
  // 3e9 lies outside the Long range, so Not cannot convert it.
  EXPECT_EQ(errorOf([] { opNot(D(3e9)); }), 6);
}

// Truth tables with Null: T, F, N in rows (a) and columns (b).
TEST(ValuesOperators, LogicTruthTablesWithNull) {
  // Operands in T, F, N order, used for both the rows (left side) and columns (right side).
  const Value operands[] = {B(true), B(false), N()};
  // tables[o][i][j] is the letter expected for operands[i] op operands[j]. For example, the And
  // row for False is "FFF" because False And Null is False.
  const char* tables[][3] = {
      // And        Or          Xor         Eqv         Imp
      {"TFN", "FFF", "NFN"},
      {"TTT", "TFN", "TNN"},
      {"FTN", "TFN", "NNN"},
      {"TFN", "FTN", "NNN"},
      {"TFN", "TTT", "TNN"},
  };
  BinaryOp ops[] = {opAnd, opOr, opXor, opEqv, opImp};
  const char* names[] = {"And", "Or", "Xor", "Eqv", "Imp"};
  for (int o = 0; o < 5; ++o)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const Value r = ops[o](operands[i], operands[j]);
        // Maps the result to the same letters the tables use.
        const char got = r.isNull() ? 'N' : r.asBoolean() ? 'T' : 'F';
        // When both operands are Boolean or Null, the result may only be Boolean or Null.
        EXPECT_EQ(r.isNull() || r.type() == vtBoolean, true);
        EXPECT_EQ(got, tables[o][i][j]) << names[o] << " row " << i << " col " << j;
      }
}

// Empty on both sides gives Long. Null beside a number gives that number's subtype when the number
// alone fixes the result (Null And 0 is 0, -1 Or Null is -1, 0 Imp Null is -1); otherwise the
// result is Null. Doubles and numeric strings convert to Long first: 2.5 rounds to 2, so 2 And 7
// is 2, and "6" And 3 is 2.
TEST(ValuesOperators, BitwiseLogicSubtypes) {
  struct Case {
    const char* name;
    BinaryOp op;
    Value a, b;
    VarType type;
    int32_t value;
  } cases[] = {
      {"12 And 10", opAnd, I(12), I(10), vtInteger, 8},
      {"12 Or 3 Long", opOr, L(12), I(3), vtLong, 15},
      {"Byte Xor Byte", opXor, Y(0xF0), Y(0xFF), vtByte, 0x0F},
      {"Byte Eqv Byte", opEqv, Y(0xF0), Y(0xFF), vtByte, 0xF0},
      {"True And 5", opAnd, B(true), I(5), vtInteger, 5},
      {"Empty Or Empty", opOr, E(), E(), vtLong, 0},   // Empty is a Long here
      {"Integer And Empty", opAnd, I(5), E(), vtLong, 0},
      {"Empty Eqv Empty", opEqv, E(), E(), vtLong, -1},
      {"Null And Empty", opAnd, N(), E(), vtLong, 0},
      {"Null And 0", opAnd, N(), I(0), vtInteger, 0},
      {"-1 Or Null", opOr, I(-1), N(), vtInteger, -1},
      {"Byte 255 Or Null", opOr, Y(255), N(), vtByte, 255},
      {"Byte 5 Imp Null", opImp, Y(5), N(), vtByte, 250},
      {"0 Imp Null", opImp, I(0), N(), vtInteger, -1},
      {"Null Imp -1", opImp, N(), L(-1), vtLong, -1},
      {"2.5 And 7", opAnd, D(2.5), I(7), vtLong, 2},
      {"\"6\" And 3", opAnd, S("6"), I(3), vtLong, 2},
      {"\"True\" And True", opAnd, S("True"), B(true), vtBoolean, -1},
      {"5 Imp 3", opImp, I(5), I(3), vtInteger, ~5 | 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Value r = c.op(c.a, c.b);
    // ASSERT ends the test at the first wrong subtype, so the value is never checked against a
    // subtype it does not belong to.
    ASSERT_EQ(r.type(), c.type);
    EXPECT_EQ(toLong(r), c.value);
  }
  EXPECT_TRUE(opAnd(N(), I(3)).isNull());
  EXPECT_TRUE(opOr(N(), I(3)).isNull());
  EXPECT_EQ(opNot(E()).type(), vtLong);
  EXPECT_EQ(opNot(I(0)).type(), vtInteger);
  EXPECT_TRUE(opImp(I(5), N()).isNull());
  EXPECT_EQ(errorOf([] { opAnd(S("x"), I(1)); }), 13);
}

// aLit and bLit mark an operand as a literal, and text selects case-insensitive string comparison.
// compareValues returns -1, 0 or 1, and 2 when Null is involved.
int cmp(const Value& a, const Value& b, bool aLit = false, bool bLit = false, bool text = false) {
  return compareValues(a, b, aLit, bLit, text);
}

// A Currency compares exactly on its 64-bit count, so INT64_MAX and INT64_MAX - 1 differ, though a
// double cannot tell them apart. Strings compare binary by default, so "a" is above "B". Between
// variables, a number is always below a String (100 < "100"). Against a literal, the variable's
// type decides: a String variable against 10 compares numerically ("9" < 10), a number against "9"
// compares as text ("10" < "9"). "true" against a literal True compares as text against "True", so
// the lowercase t gives 1. Empty equals both 0 and "".
TEST(ValuesOperators, ComparisonRules) {
  struct Case {
    const char* name;
    Value a, b;
    bool aLit, bLit;
    int expected;
  } cases[] = {
      {"1 < 2", I(1), D(2), false, false, -1},
      {"Long = Double", L(3), D(3.0), false, false, 0},
      {"True < 0", B(true), I(0), false, false, -1},
      {"Currency = Double", C(1.5), D(1.5), false, false, 0},
      {"Currency precise", Value::currency(INT64_MAX), Value::currency(INT64_MAX - 1), false, false, 1},
      {"Date = Double", Value::date(5), D(5), false, false, 0},
      {"\"a\" < \"B\" binary", S("a"), S("B"), false, false, 1},
      {"\"abc\" < \"abd\"", S("abc"), S("abd"), false, false, -1},
      {"\"ab\" < \"abc\"", S("ab"), S("abc"), false, false, -1},
      {"n = s, variables", I(100), S("100"), false, false, -1},
      {"s = n, variables", S("100"), I(100), false, false, 1},
      {"s = 10 literal", S("10"), I(10), false, true, 0},
      {"s = 10 literal, numeric compare", S("9"), I(10), false, true, -1},
      {"n = \"10\" literal", I(10), S("10"), false, true, 0},
      {"n = \"9\" literal, text compare", I(10), S("9"), false, true, -1},
      {"both literals", S("10"), I(10), true, true, 0},
      {"\"True\" = True literal", S("True"), B(true), true, true, 0},
      {"\"1\" = True literal", S("1"), B(true), true, true, -1},
      {"\"true\" = True literal", S("true"), B(true), false, true, 1},
      {"Empty = 0", E(), I(0), false, false, 0},
      {"Empty < 1", E(), I(1), false, false, -1},
      {"Empty = \"\"", E(), S(""), false, false, 0},
      {"Empty < \"a\"", E(), S("a"), false, false, -1},
      {"Empty = Empty", E(), E(), false, false, 0},
      {"Null", N(), I(1), false, false, 2},
      {"Null = Null", N(), N(), false, false, 2},
      {"object default", holder(I(4)), I(4), false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cmp(c.a, c.b, c.aLit, c.bLit), c.expected);
  }
  // Text comparison ignores case, including for non-ASCII letters.
  EXPECT_EQ(cmp(S("ABC"), S("abc"), false, false, true), 0);
  EXPECT_EQ(cmp(S("a"), S("B"), false, false, true), -1);
  EXPECT_EQ(cmp(S("ŠA"), S("ša"), false, false, true), 0);
  // A String variable against a numeric literal converts the string to a number, so "abc" raises.
  EXPECT_EQ(errorOf([] { cmp(S("abc"), I(1), false, true); }), 13);
  EXPECT_EQ(errorOf([] { cmp(Value::adoptArray(new ArrayBody), I(1)); }), 13);
}

// opCompare turns the three-way result into a Boolean, and into Null when the comparison involves
// Null.
TEST(ValuesOperators, CompareOperatorsGiveBooleanOrNull) {
  EXPECT_TRUE(opCompare(CompareOp::Eq, I(1), D(1)).asBoolean());
  EXPECT_TRUE(opCompare(CompareOp::Ne, I(1), D(2)).asBoolean());
  EXPECT_TRUE(opCompare(CompareOp::Le, I(2), I(2)).asBoolean());
  EXPECT_FALSE(opCompare(CompareOp::Gt, I(2), I(2)).asBoolean());
  EXPECT_TRUE(opCompare(CompareOp::Ge, S("b"), S("a")).asBoolean());
  EXPECT_TRUE(opCompare(CompareOp::Lt, I(100), S("100")).asBoolean());
  // Equality is exact with no tolerance, and 0.1 + 0.2 in Double is not exactly 0.3.
  EXPECT_FALSE(opCompare(CompareOp::Eq, opAdd(D(0.1), D(0.2)), D(0.3)).asBoolean());
  EXPECT_TRUE(opCompare(CompareOp::Eq, N(), N()).isNull());
  EXPECT_EQ(opCompare(CompareOp::Eq, I(1), I(1)).type(), vtBoolean);
}

// opIs compares object identity, so two holders with equal default values are not the same object.
// Nothing Is Nothing is True, and a non-object operand raises.
TEST(ValuesOperators, IsAndConditions) {
  Value a = holder(I(1));
  Value b = holder(I(1));
  EXPECT_TRUE(opIs(a, a));
  EXPECT_FALSE(opIs(a, b));
  EXPECT_TRUE(opIs(Value::nothing(), Value::nothing()));
  EXPECT_FALSE(opIs(a, Value::nothing()));
  EXPECT_EQ(errorOf([&] { opIs(a, I(1)); }), 424);
  EXPECT_EQ(errorOf([] { opIs(E(), Value::nothing()); }), 424);

  // isTrue reads Empty, Null, zeros and Date 0 as False. Strings convert as "True"/"false" or as
  // numbers, allowing surrounding spaces (" 1 "). An object is read through its default member.
  // Any nonzero value, even Currency 0.0001, is True.
  struct Case {
    Value v;
    bool truth;
  } cases[] = {
      {E(), false}, {N(), false}, {I(0), false}, {I(2), true}, {D(0.1), true}, {B(true), true},
      {S("True"), true}, {S("false"), false}, {S("0"), false}, {S(" 1 "), true}, {holder(L(0)), false},
      {C(0.0001), true}, {Value::date(0), false},
  };
  // The failure message shows the value as concatenation text.
  for (const auto& c : cases) EXPECT_EQ(isTrue(c.v), c.truth) << u8(toConcatString(c.v));
  EXPECT_EQ(errorOf([] { isTrue(S("maybe")); }), 13);
  EXPECT_EQ(errorOf([] { isTrue(Value::nothing()); }), 91);
}

}  // namespace

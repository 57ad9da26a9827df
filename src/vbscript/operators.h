// The operators with VBScript's promotion rules, Null propagation and
// comparison rules. Operands are dereferenced values; objects are read
// through their default member.
#pragma once

#include "vbscript/value.h"

namespace vbs {

Value opAdd(const Value& a, const Value& b);
Value opSub(const Value& a, const Value& b);
Value opMul(const Value& a, const Value& b);
Value opDiv(const Value& a, const Value& b);
Value opIntDiv(const Value& a, const Value& b);  // '\'
Value opMod(const Value& a, const Value& b);
Value opPow(const Value& a, const Value& b);
Value opNeg(const Value& a);
Value opConcat(const Value& a, const Value& b);
// target = target & b, appending in place when target's text is not shared.
void concatInPlace(Value& target, const Value& b);

Value opNot(const Value& a);
Value opAnd(const Value& a, const Value& b);
Value opOr(const Value& a, const Value& b);
Value opXor(const Value& a, const Value& b);
Value opEqv(const Value& a, const Value& b);
Value opImp(const Value& a, const Value& b);

enum class CompareOp : uint8_t { Eq, Ne, Lt, Le, Gt, Ge };
// a op b: Boolean, or Null when either side is Null. aLiteral/bLiteral tell
// that the operand is a literal in the source, which changes how a number
// meets a string.
Value opCompare(CompareOp op, const Value& a, const Value& b,
                bool aLiteral = false, bool bLiteral = false);
// a Is b: both objects or Nothing, else 424.
bool opIs(const Value& a, const Value& b);

// Three-way comparison with the rules of '=' and '<': -1, 0, 1, or 2 when
// either side is Null. textCompare ignores case (vbTextCompare).
int compareValues(const Value& a, const Value& b, bool aLiteral = false,
                  bool bLiteral = false, bool textCompare = false);

// The truth of a condition: Null and Empty are False, numbers are True when
// not 0, strings "True"/"False" or numeric, objects by default member; 13 else.
bool isTrue(const Value& v);

}  // namespace vbs

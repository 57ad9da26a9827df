// Not, And, Or, Xor, Eqv, Imp: logical on Booleans, bitwise on Byte, Integer
// and Long, with Null handled as "unknown".
#include <cmath>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/operators.h"

namespace vbs {

namespace {

// Kinds in widening order; Boolean meets a number as an Integer.
enum class Kind { Boolean, Byte, Integer, Long };

// One operand reduced for a logical operation. null marks a Null, kind is the result type it asks
// for, and bits holds the value as a 32-bit pattern. True is stored as -1, so bitwise results
// double as truth values.
struct Operand {
  bool null = false;
  Kind kind = Kind::Integer;
  int32_t bits = 0;
};

// The common subtypes are read from the dereferenced value before defaultValue is called. A string
// that parses as a number becomes a Long. Any other string goes through toBoolean, so "True"
// becomes a Boolean -1. Other numeric subtypes convert through toLong.
Operand logicOperand(const Value& in) {
  const Value& ref = in.deref();
  switch (ref.type()) {
    case vtBoolean: return {false, Kind::Boolean, ref.asBoolean() ? -1 : 0};
    case vtInteger: return {false, Kind::Integer, ref.asInteger()};
    case vtLong: return {false, Kind::Long, ref.asLong()};
    default: break;
  }
  const Value v = defaultValue(ref);
  switch (v.type()) {
    case vtNull: return {true, Kind::Integer, 0};
    case vtEmpty: return {false, Kind::Long, 0};  // unlike arithmetic, Empty is a Long here
    case vtBoolean: return {false, Kind::Boolean, v.asBoolean() ? -1 : 0};
    case vtByte: return {false, Kind::Byte, v.asByte()};
    case vtInteger: return {false, Kind::Integer, v.asInteger()};
    case vtLong: return {false, Kind::Long, v.asLong()};
    case vtString: {
      const ustring_view s = v.str();
      if (!parseNumber(s)) return {false, Kind::Boolean, toBoolean(v) ? -1 : 0};  // "True"/"False" or 13
      return {false, Kind::Long, toLong(v)};
    }
    default: return {false, Kind::Long, toLong(v)};  // rounded; 6 beyond Long
  }
}

// Picks the result kind of a binary operation. Two Booleans stay Boolean, a Boolean otherwise
// counts as Integer, and the wider kind wins by enum order. For example, Boolean with Byte gives
// Integer, and Byte with Long gives Long.
Kind widest(Kind a, Kind b) {
  if (a == Kind::Boolean && b == Kind::Boolean) return Kind::Boolean;
  auto rank = [](Kind k) { return k == Kind::Boolean ? Kind::Integer : k; };
  return std::max(rank(a), rank(b));
}

// The every-bit-set pattern for a kind: 255 for Byte and -1, thirty-two ones, for the others.
int32_t allOnes(Kind k) { return k == Kind::Byte ? 0xFF : -1; }

// Cuts the 32-bit result down to the kind. Byte keeps the low 8 bits and Integer the low 16, and
// Boolean is True for any nonzero pattern.
Value make(Kind kind, int32_t bits) {
  switch (kind) {
    case Kind::Boolean: return Value::boolean(bits != 0);
    case Kind::Byte: return Value::byte(static_cast<uint8_t>(bits & 0xFF));
    case Kind::Integer: return Value::integer(static_cast<int16_t>(bits));
    case Kind::Long: return Value::long_(bits);
  }
  return Value();
}

enum class LogicOp { And, Or, Xor, Eqv, Imp };

// Works on the full 32 bits and lets make trim the result. For example, Eqv of Bytes 0 and 0 gives
// ~0 = -1, which is stored as Byte 255.
int32_t apply(LogicOp op, int32_t a, int32_t b) {
  switch (op) {
    case LogicOp::And: return a & b;
    case LogicOp::Or: return a | b;
    case LogicOp::Xor: return a ^ b;
    case LogicOp::Eqv: return ~(a ^ b);
    case LogicOp::Imp: return ~a | b;
  }
  return 0;
}

Value logic(LogicOp op, const Value& av, const Value& bv) {
  const Operand a = logicOperand(av);
  const Operand b = logicOperand(bv);
  if (!a.null && !b.null) {
    const Kind kind = widest(a.kind, b.kind);
    return make(kind, apply(op, a.bits, b.bits));
  }
  if (a.null && b.null) return Value::null();
  // One side is Null: the result is known only when the other side decides it.
  const Operand& known = a.null ? b : a;
  const int32_t bits = known.bits & allOnes(known.kind);
  switch (op) {
    case LogicOp::And:
      // A known zero settles And: False And Null is False, and 0 And Null is 0. Any other value
      // leaves Null.
      return bits == 0 ? make(known.kind, 0) : Value::null();
    case LogicOp::Or:
      // A known all-ones value settles Or: True Or Null is True, and -1 Or Null is -1.
      return bits == allOnes(known.kind) ? make(known.kind, bits) : Value::null();
    case LogicOp::Imp:
      if (a.null)  // Null Imp x: known only when x is all ones
        return bits == allOnes(known.kind) ? make(known.kind, bits) : Value::null();
      if (known.kind == Kind::Byte) return make(Kind::Byte, ~bits);  // b Imp Null = Not b
      // x Imp Null is all ones only when x is zero, so False Imp Null is True.
      return bits == 0 ? make(known.kind, -1) : Value::null();
    // Xor and Eqv need both sides, so a single Null always gives Null.
    default:
      return Value::null();
  }
}

}  // namespace

// Not keeps the operand's kind, and Null stays Null. Not 5 as Integer gives -6, Not True gives
// False, and Not Empty, read as Long 0, gives Long -1.
Value opNot(const Value& v) {
  const Operand a = logicOperand(v);
  if (a.null) return Value::null();
  return make(a.kind, ~a.bits);
}

// Two plain Booleans skip operand reduction. Every other case, references included, goes through
// logic.
Value opAnd(const Value& a, const Value& b) {
  if (a.type() == vtBoolean && b.type() == vtBoolean) return Value::boolean(a.asBoolean() && b.asBoolean());
  return logic(LogicOp::And, a, b);
}

Value opOr(const Value& a, const Value& b) {
  if (a.type() == vtBoolean && b.type() == vtBoolean) return Value::boolean(a.asBoolean() || b.asBoolean());
  return logic(LogicOp::Or, a, b);
}

Value opXor(const Value& a, const Value& b) { return logic(LogicOp::Xor, a, b); }
Value opEqv(const Value& a, const Value& b) { return logic(LogicOp::Eqv, a, b); }
Value opImp(const Value& a, const Value& b) { return logic(LogicOp::Imp, a, b); }

}  // namespace vbs

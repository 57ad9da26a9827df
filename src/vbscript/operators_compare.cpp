// Comparison, Is, and the truth of conditions.
#include <cfloat>
#include <cmath>

#include "vbscript/collation.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/operators.h"
#include "vbscript/text.h"

namespace vbs {

namespace {

// Sign of a double as -1, 0 or 1. A NaN fails both tests and gives 0.
int sign(double d) { return d < 0 ? -1 : d > 0 ? 1 : 0; }

// Three-way result for any ordered type. It is used for Integer, Long, Currency, float, double and
// Date values, so a NaN compares as equal here too.
template <typename T>
int threeWay(T a, T b) { return a < b ? -1 : a > b ? 1 : 0; }

// Case-sensitive text is compared code unit by code unit, and compare()'s result is folded to -1,
// 0 or 1. Case-insensitive text is handed to collate.
int compareText(ustring_view a, ustring_view b, bool ignoreCase) {
  if (!ignoreCase) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  return collate(a, b);
}

// Numeric subtypes for comparison purposes (Boolean counts as a number).
bool isNumberLike(const Value& v) { return v.isNumeric() || v.type() == vtBoolean; }

// Reads any numeric subtype as a double. True is -1, and Currency is stored in ten-thousandths, so
// a stored 12345 reads as 1.2345. Any other subtype gives 0.
double numberValue(const Value& v) {
  switch (v.type()) {
    case vtBoolean: return v.asBoolean() ? -1 : 0;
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

// Two Currency values compare by their exact stored amounts, which avoids the rounding of the
// double path.
int compareNumbers(const Value& a, const Value& b) {
  const VarType ta = a.type(), tb = b.type();
  if (ta == vtCurrency && tb == vtCurrency) return threeWay(a.asCurrency(), b.asCurrency());
  // A Single meets a Double at Single precision: CSng(0.1) = 0.1.
  const double x = numberValue(a), y = numberValue(b);
  // A Single meeting a Double is compared after both are narrowed to float, so the double 0.1
  // rounds to the same float as CSng(0.1) and the two are equal. A magnitude above FLT_MAX would
  // narrow to infinity, so such a pair stays in doubles.
  if (((ta == vtSingle && tb == vtDouble) || (ta == vtDouble && tb == vtSingle)) &&
      std::fabs(x) <= FLT_MAX && std::fabs(y) <= FLT_MAX)  // beyond: no Single equals it
    return threeWay(static_cast<float>(x), static_cast<float>(y));
  return threeWay(x, y);
}

// A number meets a string and at least one of them is a literal.
int compareMixed(const Value& number, const Value& text, bool numberLiteral, bool ignoreCase,
                 bool numberFirst) {
  int c;
  if (number.type() == vtBoolean && numberLiteral) {
    // A Boolean literal compares as its text, case and all.
    c = compareText(toString(number), text.str(), false);
  } else if (numberLiteral) {
    // The string side takes the literal's type.
    if (number.type() == vtDate) {
      c = threeWay(number.asDate(), toDate(text));
    } else {
      // A string that does not parse as a number raises Type mismatch. Against a literal 5, the
      // comparison 5 = "abc" fails rather than giving False.
      std::optional<double> d = parseNumber(text.str());
      if (!d) raise(errTypeMismatch);
      c = threeWay(numberValue(number), *d);
    }
  } else {
    // Only the string is a literal here, so the number is turned into text and compared as text,
    // honouring ignoreCase.
    c = compareText(toString(number), text.str(), ignoreCase);
  }
  // c was computed as number against text. When the text was the left operand the sign is flipped,
  // so the result still reads left against right.
  return numberFirst ? c : -c;
}

// Objects are first reduced to their default values. Null returns the sentinel 2 before the array
// and Error checks, so Null against an array gives Null rather than Type mismatch.
int compareGeneral(const Value& ain, const Value& bin, bool aLiteral, bool bLiteral, bool ignoreCase) {
  const Value a = defaultValue(ain);
  const Value b = defaultValue(bin);
  if (a.isNull() || b.isNull()) return 2;
  if (a.isArray() || b.isArray() || a.type() == vtError || b.type() == vtError) raise(errTypeMismatch);
  const bool aNum = isNumberLike(a), bNum = isNumberLike(b);
  if (aNum && bNum) return compareNumbers(a, b);
  if (a.isString() && b.isString()) return compareText(a.str(), b.str(), ignoreCase);
  if (a.isEmpty() && b.isEmpty()) return 0;
  // Empty acts as 0 against a number and as the empty string against a string. For example, Empty
  // against 3 gives sign(-3) = -1.
  if (a.isEmpty()) return bNum ? sign(-numberValue(b)) : compareText(u"", b.str(), ignoreCase);
  if (b.isEmpty()) return aNum ? sign(numberValue(a)) : compareText(a.str(), u"", ignoreCase);
  // A number and a string.
  const Value& number = aNum ? a : b;
  const Value& text = aNum ? b : a;
  const bool numberLiteral = aNum ? aLiteral : bLiteral;
  const bool textLiteral = aNum ? bLiteral : aLiteral;
  // With neither side a literal nothing is converted. A variable holding 5 against a variable
  // holding "1" gives -1 from the types alone.
  if (!numberLiteral && !textLiteral) return aNum ? -1 : 1;  // numbers sort before strings
  // A literal number (also when both are literals) reads the string as a
  // number; a literal string reads the number as text.
  return compareMixed(number, text, numberLiteral, ignoreCase, aNum);
}

}  // namespace

// The fast paths compare common same-kind pairs directly and skip defaultValue. Integer against
// Long widens both sides to 32 bits. Everything else, including Currency pairs, goes through
// compareGeneral.
int compareValues(const Value& a, const Value& b, bool aLiteral, bool bLiteral, bool textCompare) {
  const VarType ta = a.type(), tb = b.type();
  if (ta == vtInteger && tb == vtInteger) return threeWay(a.asInteger(), b.asInteger());
  if ((ta == vtLong || ta == vtInteger) && (tb == vtLong || tb == vtInteger))
    return threeWay(ta == vtLong ? a.asLong() : a.asInteger(), tb == vtLong ? b.asLong() : b.asInteger());
  if (ta == vtDouble && tb == vtDouble) return threeWay(a.asDouble(), b.asDouble());
  if (ta == vtString && tb == vtString) return compareText(a.str(), b.str(), textCompare);
  if (a.isNumeric() && b.isNumeric() && !(ta == vtCurrency && tb == vtCurrency))
    return compareNumbers(a, b);
  return compareGeneral(a, b, aLiteral, bLiteral, textCompare);
}

// The comparison operators always compare text case-sensitively. The Null sentinel 2 becomes a
// Null result for every operator, <> included.
Value opCompare(CompareOp op, const Value& a, const Value& b, bool aLiteral, bool bLiteral) {
  const int c = compareValues(a, b, aLiteral, bLiteral, false);
  if (c == 2) return Value::null();
  switch (op) {
    case CompareOp::Eq: return Value::boolean(c == 0);
    case CompareOp::Ne: return Value::boolean(c != 0);
    case CompareOp::Lt: return Value::boolean(c < 0);
    case CompareOp::Le: return Value::boolean(c <= 0);
    case CompareOp::Gt: return Value::boolean(c > 0);
    case CompareOp::Ge: return Value::boolean(c >= 0);
  }
  return Value::null();
}

// Is compares only after dereferencing and never through default members. A non-object operand
// raises Object required, and the result is the identity of the two object pointers.
bool opIs(const Value& ain, const Value& bin) {
  const Value& a = ain.deref();
  const Value& b = bin.deref();
  if (!a.isObject() || !b.isObject()) raise(errObjectRequired);
  return a.obj() == b.obj();
}

// Each numeric subtype is tested against zero in its own type. Strings go through toBoolean, and
// objects recurse on defaultValue. Any subtype that reaches default raises Type mismatch.
bool isTrue(const Value& in) {
  const Value& v = in.deref();
  switch (v.type()) {
    case vtBoolean: return v.asBoolean();
    case vtEmpty: case vtNull: return false;
    case vtInteger: return v.asInteger() != 0;
    case vtLong: return v.asLong() != 0;
    case vtByte: return v.asByte() != 0;
    case vtSingle: return v.asSingle() != 0;
    case vtDouble: return v.asDouble() != 0;
    case vtDate: return v.asDate() != 0;
    case vtCurrency: return v.asCurrency() != 0;
    case vtString: return toBoolean(v);
    case vtObject: return isTrue(defaultValue(v));
    default: raise(errTypeMismatch);
  }
}

}  // namespace vbs

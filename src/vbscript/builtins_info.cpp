// Tests and type information: IsArray, IsDate, IsEmpty, IsNull, IsNumeric,
// IsObject, TypeName, VarType.
#include "vbscript/builtins_support.h"

namespace vbs::builtin {

namespace {

// The default member's value of an object, or nothing when reading it fails
// (no default member, Nothing, an error inside it).
std::optional<Value> defaultOrNothing(const Value& v) {
  if (v.isNothing()) return std::nullopt;
  try {
    return defaultValue(v);
  } catch (const ScriptError&) {
    return std::nullopt;
  }
}

bool numericValue(const Value& v) {
  switch (v.type()) {
    case vtEmpty: case vtBoolean: case vtByte: case vtInteger: case vtLong:
    case vtSingle: case vtDouble: case vtCurrency: case vtDecimal:
      return true;
    case vtString: return parseNumber(v.str()).has_value();
    default: return false;  // Null, Date, Error, arrays
  }
}

}  // namespace

Value IsArray(BuiltinContext&, Args args) { return Value::boolean(args[0].isArray()); }
Value IsEmpty(BuiltinContext&, Args args) { return Value::boolean(args[0].isEmpty()); }
Value IsNull(BuiltinContext&, Args args) { return Value::boolean(args[0].isNull()); }
Value IsObject(BuiltinContext&, Args args) { return Value::boolean(args[0].isObject()); }

// Dates and text that reads as a date; numbers are not dates.
Value IsDate(BuiltinContext&, Args args) {
  const Value& v = args[0];
  if (v.type() == vtDate) return Value::boolean(true);
  if (v.isString()) return Value::boolean(parseDate(v.str()).has_value());
  if (v.isObject()) {
    auto d = defaultOrNothing(v);
    if (!d || d->isObject()) return Value::boolean(false);
    if (d->type() == vtDate) return Value::boolean(true);
    return Value::boolean(d->isString() && parseDate(d->str()).has_value());
  }
  return Value::boolean(false);
}

Value IsNumeric(BuiltinContext&, Args args) {
  const Value& v = args[0];
  if (v.isObject()) {
    auto d = defaultOrNothing(v);
    return Value::boolean(d && !d->isObject() && numericValue(*d));
  }
  return Value::boolean(numericValue(v));
}

static ustring_view subtypeName(vbs::VarType t) {
  switch (t) {
    case vtEmpty: return u"Empty";
    case vtNull: return u"Null";
    case vtInteger: return u"Integer";
    case vtLong: return u"Long";
    case vtSingle: return u"Single";
    case vtDouble: return u"Double";
    case vtCurrency: return u"Currency";
    case vtDate: return u"Date";
    case vtString: return u"String";
    case vtError: return u"Error";
    case vtBoolean: return u"Boolean";
    case vtDecimal: return u"Decimal";
    case vtByte: return u"Byte";
    default: return u"Unknown";
  }
}

Value TypeName(BuiltinContext&, Args args) {
  const Value& v = args[0];
  if (v.isArray()) return Value::string(v.arr()->strings ? u"String()" : u"Variant()");
  if (v.isObject()) {
    if (v.isNothing()) return Value::string(u"Nothing");
    return Value::string(v.obj()->typeName());
  }
  return Value::string(subtypeName(v.type()));
}

// VarType of an object is that of its default member's value when it has
// one (Err gives 3), else 9.
Value VarType(BuiltinContext&, Args args) {
  const Value& v = args[0];
  if (v.isArray()) return Value::integer(v.arr()->strings ? vtArray | vtString : vtVariantArray);
  if (v.isObject()) {
    auto d = defaultOrNothing(v);
    if (!d || d->isObject()) return Value::integer(vtObject);
    return Value::integer(static_cast<int16_t>(d->isArray() ? vtVariantArray : d->type()));
  }
  return Value::integer(static_cast<int16_t>(v.type()));
}

}  // namespace vbs::builtin

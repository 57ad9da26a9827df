/*
 * Carries out calls on host objects. HostObject::invoke resolves the member id, checks whether the
 * member can be read or assigned, counts the script's arguments and converts each one to its
 * declared kind. Optional arguments that are left out take their defaults. The converted values
 * are collected in an Args and passed to the member's get or let function.
 */
#include "vbscript/binder.h"

#include <memory>
#include <stdexcept>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {

Value DefaultArg::value() const {
  switch (kind_) {
    case Kind::Text: return Value::string(text_);
    case Kind::Long: return Value::long_(number_);
    case Kind::Empty: break;
  }
  return Value();
}

namespace {

// The value the parser gives an argument left out between commas.
bool isMissingArgument(const Value& v) { return v.type() == vtError && v.asError() == static_cast<int32_t>(0x80020004); }

}  // namespace

std::u16string MemberTable::typeName() const { return widen(typeName_); }

// Up to kInline values use the buffer inside the object; larger calls allocate raw storage. Values
// are constructed only later, by push.
Args::Args(size_t capacity) : capacity_(capacity) {
  values_ = capacity <= kInline ? reinterpret_cast<Value*>(inline_) : std::allocator<Value>().allocate(capacity);
}

// Only the size_ values that push constructed are destroyed, and the storage is freed only when it
// was allocated.
Args::~Args() {
  for (size_t i = 0; i < size_; ++i) values_[i].~Value();
  if (values_ != reinterpret_cast<Value*>(inline_)) std::allocator<Value>().deallocate(values_, capacity_);
}

Value convertArg(const Value& arg, ArgKind kind) {
  const Value& v = arg.deref();
  switch (kind) {
    case ArgKind::Text: return v.isString() ? v : Value::string(toString(v));
    case ArgKind::ComponentText:
      if (v.type() == vtBoolean) return Value::string(v.asBoolean() ? u"-1" : u"0");
      return v.isString() ? v : Value::string(toString(v));
    case ArgKind::Int16: return Value::integer(toInteger(v));
    case ArgKind::Int32: return Value::long_(toLong(v));
    case ArgKind::Double: return Value::dbl(toDouble(v));
    case ArgKind::Bool: return Value::boolean(toBoolean(v));
    case ArgKind::Any: return v;
  }
  return v;
}

int32_t HostObject::memberId(std::u16string_view name) { return table_.find(name); }

Value HostObject::invoke(int32_t id, CallKind kind, std::span<Value> args) {
  if (id == kDefaultMember) {
    if (!table_.hasDefault()) raise(errNoMember);
    id = table_.defaultId();
  }
  // Ids run from 1 to size(), so kNoMember from a failed look-up raises here.
  if (id < 1 || static_cast<size_t>(id) > table_.size()) raise(errNoMember);
  const MemberDef& m = table_.at(id);
  const bool assigning = kind == CallKind::Let || kind == CallKind::Set;
  if (assigning && !m.let) raise(errWrongArgs);
  if (!assigning && !m.get) raise(errWrongArgs);

  // For Let and Set the last argument is the assigned value, so obj.Item(2) = x has two args but
  // one given.
  const size_t given = assigning ? args.size() - 1 : args.size();
  if (assigning && args.empty()) raise(errWrongArgs);
  if (!assigning && given > 0 && m.params.empty()) {
    // m.SubMatches(0): arguments for a member that takes none go to the
    // default member of the object it returns.
    Args none(0);
    const Value result = m.get(*this, none);
    const Value& r = result.deref();
    if (!r.isObject() || r.isNothing()) raise(errWrongArgs);
    return r.obj()->invoke(kDefaultMember, CallKind::Get, args);
  }
  // For params (Int32, optional Text), required is 1 and size 2: zero or three given arguments
  // raise 450.
  if (given < m.params.required() || given > m.params.size()) raise(errWrongArgs);

  Args converted(m.params.size() + (assigning ? 1 : 0));
  // Keeps the script's count so that Args::given can tell given values from defaults.
  converted.given_ = given;
  for (size_t i = 0; i < m.params.size(); ++i) {
    // An optional argument left out between commas takes its default too.
    const bool optional = m.params.optional(i);
    if (i < given && !(optional && isMissingArgument(args[i].deref())))
      converted.push(convertArg(args[i], m.params.kind(i)));
    else
      converted.push(convertArg(m.params.defaultValue(i), m.params.kind(i)));
  }
  if (assigning) {
    converted.push(convertArg(args.back(), m.valueKind));
    return m.let(*this, converted);
  }
  return m.get(*this, converted);
}

}  // namespace vbs

#include "vbscript/binder.h"

#include <memory>
#include <stdexcept>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {

ParamList::ParamList(std::initializer_list<Param> params) {
  if (params.size() > kMax) throw std::length_error("a member declares more parameters than a ParamList holds");
  std::vector<std::optional<Value>> defaults;
  for (const Param& p : params) {
    kinds_[size_] = p.kind;
    if (p.defaultValue) {
      defaults.resize(size_ + 1);
      defaults[size_] = p.defaultValue;
    } else {
      ++required_;
    }
    ++size_;
  }
  if (!defaults.empty()) {
    defaults.resize(size_);
    defaults_ = std::make_shared<const std::vector<std::optional<Value>>>(std::move(defaults));
  }
}

MemberDef::MemberDef(const char* n, ParamList p, MemberFn g, MemberFn l, ArgKind vk)
    : name(n), params(std::move(p)), get(std::move(g)), let(std::move(l)), valueKind(vk) {}

namespace {

// The value the parser gives an argument left out between commas.
bool isMissingArgument(const Value& v) { return v.type() == vtError && v.asError() == static_cast<int32_t>(0x80020004); }

// Names are looked up with ASCII letters folded (see foldName).
constexpr char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

uint32_t nameHash(std::u16string_view name) {
  uint32_t h = 2166136261u;
  for (char16_t c : name) h = (h ^ folded(c)) * 16777619u;
  return h;
}

uint32_t nameHash(const char* name) {
  uint32_t h = 2166136261u;
  for (; *name; ++name) h = (h ^ folded(static_cast<unsigned char>(*name))) * 16777619u;
  return h;
}

bool sameName(std::u16string_view a, const char* b) {
  for (char16_t c : a) {
    if (*b == 0 || folded(c) != folded(static_cast<unsigned char>(*b))) return false;
    ++b;
  }
  return *b == 0;
}

bool sameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (folded(static_cast<unsigned char>(*a)) != folded(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

}  // namespace

MemberTable::MemberTable(const char* typeName, std::vector<MemberDef> members,
                         const char* defaultMember)
    : typeName_(widen(typeName)), members_(std::move(members)) {
  size_t capacity = 8;
  while (capacity < members_.size() * 2) capacity *= 2;
  slots_.assign(capacity, 0);
  const size_t mask = capacity - 1;
  for (size_t i = 0; i < members_.size(); ++i) {
    size_t slot = nameHash(members_[i].name) & mask;
    bool taken = false;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask)
      if (sameName(members_[static_cast<size_t>(slots_[slot]) - 1].name, members_[i].name)) taken = true;
    if (!taken) slots_[slot] = static_cast<int32_t>(i + 1);
  }
  if (defaultMember) defaultId_ = find(widen(defaultMember));
}

int32_t MemberTable::find(std::u16string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = nameHash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const int32_t id = slots_[slot];
    if (sameName(name, members_[static_cast<size_t>(id) - 1].name)) return id;
  }
  return kNoMember;
}

Args::Args(size_t capacity) : capacity_(capacity) {
  values_ = capacity <= kInline ? reinterpret_cast<Value*>(inline_) : std::allocator<Value>().allocate(capacity);
}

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
  if (id < 1 || static_cast<size_t>(id) > table_.size()) raise(errNoMember);
  const MemberDef& m = table_.at(id);
  const bool assigning = kind == CallKind::Let || kind == CallKind::Set;
  if (assigning && !m.let) raise(errWrongArgs);
  if (!assigning && !m.get) raise(errWrongArgs);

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
  if (given < m.params.required() || given > m.params.size()) raise(errWrongArgs);

  Args converted(m.params.size() + (assigning ? 1 : 0));
  converted.given_ = given;
  for (size_t i = 0; i < m.params.size(); ++i) {
    // An optional argument left out between commas takes its default too.
    const Value* fallback = m.params.defaultValue(i);
    if (i < given && !(fallback && isMissingArgument(args[i].deref())))
      converted.push(convertArg(args[i], m.params.kind(i)));
    else
      converted.push(convertArg(*fallback, m.params.kind(i)));
  }
  if (assigning) {
    converted.push(convertArg(args.back(), m.valueKind));
    return m.let(*this, converted);
  }
  return m.get(*this, converted);
}

}  // namespace vbs

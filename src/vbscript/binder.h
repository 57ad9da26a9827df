// Host objects: a C++ class describes its script-visible members once, in a
// member table with declared argument kinds, and the binder converts script
// arguments to those kinds before the member runs (13 type mismatch, 6
// overflow, 450 wrong number of arguments). No member converts its own
// arguments by hand. The tables are constants: the compiler lays out the
// members and their look-up array, so no code runs to build them.
//
//   class Counter : public vbs::HostObject {
//    public:
//     Counter() : HostObject(members()) {}
//     static const vbs::MemberTable& members() {
//       static constexpr vbs::MemberArray list({
//         {"Add", {{vbs::ArgKind::Int32}}, [](vbs::HostObject& self, vbs::Args& a) {
//            auto& c = static_cast<Counter&>(self); c.n += a.i32(0); return vbs::Value(); }},
//         {"Count", {}, [](vbs::HostObject& self, vbs::Args&) {
//            return vbs::Value::long_(static_cast<Counter&>(self).n); },
//          /*let=*/[](vbs::HostObject& self, vbs::Args& a) {
//            static_cast<Counter&>(self).n = a.i32(0); return vbs::Value(); }},
//       });
//       static constexpr vbs::MemberTable table("Counter", list);
//       return table;
//     }
//     int32_t n = 0;
//   };
#pragma once

#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "vbscript/value.h"

namespace vbs {

enum class ArgKind : uint8_t {
  Text,   // ustring (CStr rules)
  // ustring as a component receives text: like Text, but a Boolean is its
  // number, "-1" or "0" (the built-in RegExp's arguments)
  ComponentText,
  Int16,  // 16-bit integer (CInt rules: banker's rounding, 6 when out of range)
  Int32,  // 32-bit integer (CLng rules)
  Double, // CDbl rules
  Bool,   // CBool rules
  Any,    // the value as it is (dereferenced)
};

// What an optional parameter takes when its argument is left out: Empty,
// a text or a Long. Kept as plain data, so that a member list is a constant
// the compiler lays out (no code runs to build it).
class DefaultArg {
 public:
  constexpr DefaultArg() = default;  // Empty
  constexpr explicit DefaultArg(const char16_t* text) : kind_(Kind::Text), text_(text) {}
  constexpr explicit DefaultArg(int32_t number) : kind_(Kind::Long), number_(number) {}
  Value value() const;

 private:
  enum class Kind : uint8_t { Empty, Text, Long };
  Kind kind_ = Kind::Empty;
  int32_t number_ = 0;
  const char16_t* text_ = nullptr;
};

struct Param {
  constexpr Param(ArgKind k = ArgKind::Any) : kind(k) {}
  constexpr Param(ArgKind k, DefaultArg d) : kind(k), optional(true), defaultArg(d) {}
  ArgKind kind;
  bool optional = false;  // left out, it takes defaultArg
  DefaultArg defaultArg{};
};

// An optional parameter: Empty when left out, or the text or Long given.
constexpr Param optional(ArgKind kind) { return Param(kind, DefaultArg()); }
constexpr Param optional(ArgKind kind, const char16_t* text) { return Param(kind, DefaultArg(text)); }
constexpr Param optional(ArgKind kind, int32_t number) { return Param(kind, DefaultArg(number)); }

class HostObject;

// The converted arguments of one call, in declaration order. Up to
// kInline values live inside the object, so most calls allocate nothing.
class Args {
 public:
  size_t size() const { return size_; }
  ustring text(size_t i) const { return ustring(values_[i].str()); }
  // The text without a copy; valid while the call runs.
  ustring_view textView(size_t i) const { return values_[i].str(); }
  int16_t i16(size_t i) const { return values_[i].asInteger(); }
  int32_t i32(size_t i) const { return values_[i].asLong(); }
  double dbl(size_t i) const { return values_[i].asDouble(); }
  bool boolean(size_t i) const { return values_[i].asBoolean(); }
  const Value& any(size_t i) const { return values_[i]; }
  // Given by the script (not filled in from a default).
  bool given(size_t i) const { return i < given_; }

  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;
  ~Args();

 private:
  friend class HostObject;
  static constexpr size_t kInline = 6;
  explicit Args(size_t capacity);
  void push(Value v) { ::new (values_ + size_++) Value(std::move(v)); }

  alignas(Value) unsigned char inline_[kInline * sizeof(Value)];
  Value* values_;
  size_t size_ = 0;
  size_t capacity_;
  size_t given_ = 0;
};

// A member's code: a function, or a lambda that captures nothing.
using MemberFn = Value (*)(HostObject& self, Args& args);

// The declared parameters of a member, kinds and defaults in place.
class ParamList {
 public:
  static constexpr size_t kMax = 14;
  static constexpr size_t kMaxOptional = 4;
  constexpr ParamList() = default;
  // Beyond kMax parameters or kMaxOptional optional ones: std::length_error
  // (in a constant, a compile error).
  constexpr ParamList(std::initializer_list<Param> params) {
    if (params.size() > kMax) throw std::length_error("a member declares more parameters than a ParamList holds");
    for (const Param& p : params) {
      kinds_[size_] = p.kind;
      if (p.optional) {
        if (optionalCount_ == kMaxOptional) throw std::length_error("a member declares too many optional parameters");
        defaults_[optionalCount_] = p.defaultArg;
        defaultSlot_[size_] = ++optionalCount_;
      } else {
        ++required_;
      }
      ++size_;
    }
  }
  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr ArgKind kind(size_t i) const { return kinds_[i]; }
  constexpr bool optional(size_t i) const { return defaultSlot_[i] != 0; }
  // The value used when optional argument i is left out.
  Value defaultValue(size_t i) const { return defaults_[defaultSlot_[i] - 1].value(); }
  constexpr size_t required() const { return required_; }

 private:
  uint8_t size_ = 0;
  uint8_t required_ = 0;
  uint8_t optionalCount_ = 0;
  ArgKind kinds_[kMax]{};
  uint8_t defaultSlot_[kMax]{};  // 0: required; k: defaults_[k - 1]
  DefaultArg defaults_[kMaxOptional]{};
};

struct MemberDef {
  const char* name = "";      // ASCII; a string literal
  ParamList params;
  MemberFn get = nullptr;     // call or property read
  MemberFn let = nullptr;     // property write: params, then the value (kind of valueKind)
  ArgKind valueKind = ArgKind::Any;

  constexpr MemberDef() = default;
  constexpr MemberDef(const char* n, ParamList p, MemberFn g, MemberFn l = nullptr, ArgKind vk = ArgKind::Any)
      : name(n), params(p), get(g), let(l), valueKind(vk) {}
};

// Member names are compared and hashed with the ASCII letters folded.
namespace member_names {
constexpr char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
constexpr uint32_t hash(const char* name) {
  uint32_t h = 2166136261u;
  for (; *name; ++name) h = (h ^ folded(static_cast<unsigned char>(*name))) * 16777619u;
  return h;
}
constexpr uint32_t hash(std::u16string_view name) {
  uint32_t h = 2166136261u;
  for (char16_t c : name) h = (h ^ folded(c)) * 16777619u;
  return h;
}
constexpr bool same(std::u16string_view a, const char* b) {
  for (char16_t c : a) {
    if (*b == 0 || folded(c) != folded(static_cast<unsigned char>(*b))) return false;
    ++b;
  }
  return *b == 0;
}
constexpr bool same(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (folded(static_cast<unsigned char>(*a)) != folded(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}
// Slots of the open-addressing array over n members: a power of two, at
// least twice n.
constexpr size_t slotCount(size_t n) {
  size_t capacity = 8;
  while (capacity < n * 2) capacity *= 2;
  return capacity;
}
}  // namespace member_names

// A list of members and its look-up array, both constants: each slot holds
// a member's index + 1 or 0, placed by the hash of its folded name. A set
// touches only the slots and members a look-up reaches.
class MemberSet {
 public:
  constexpr MemberSet() = default;
  constexpr MemberSet(std::span<const MemberDef> members, std::span<const uint16_t> slots)
      : members_(members), slots_(slots) {}
  constexpr size_t size() const { return members_.size(); }
  constexpr const MemberDef& operator[](size_t i) const { return members_[i]; }
  // The index of the first member named name (any case), or -1.
  constexpr int32_t find(std::u16string_view name) const { return find(name, member_names::hash(name)); }
  constexpr int32_t find(std::u16string_view name, uint32_t hash) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
      const size_t index = slots_[slot] - 1u;
      if (member_names::same(name, members_[index].name)) return static_cast<int32_t>(index);
    }
    return -1;
  }
  constexpr int32_t find(const char* name) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = member_names::hash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
      const size_t index = slots_[slot] - 1u;
      if (member_names::same(name, members_[index].name)) return static_cast<int32_t>(index);
    }
    return -1;
  }

  // Fills slots (slotCount(members.size()) of them, all 0) for members; the
  // first of two members with one name keeps the slot.
  static constexpr void placeMembers(std::span<const MemberDef> members, std::span<uint16_t> slots) {
    const size_t mask = slots.size() - 1;
    for (size_t i = 0; i < members.size(); ++i) {
      size_t slot = member_names::hash(members[i].name) & mask;
      bool taken = false;
      for (; slots[slot] != 0; slot = (slot + 1) & mask)
        if (member_names::same(members[slots[slot] - 1u].name, members[i].name)) taken = true;
      if (!taken) slots[slot] = static_cast<uint16_t>(i + 1);
    }
  }

 private:
  std::span<const MemberDef> members_;
  std::span<const uint16_t> slots_;
};

// The storage of a MemberSet, built by the compiler:
//
//   constexpr vbs::MemberArray kMembers({
//       {"Add", {{vbs::ArgKind::Int32}}, [](vbs::HostObject& self, vbs::Args& a) { ... }},
//       {"Count", {}, [](vbs::HostObject& self, vbs::Args&) { ... }},
//   });
template <size_t N>
class MemberArray {
 public:
  constexpr MemberArray(const MemberDef (&members)[N]) : MemberArray(members, std::make_index_sequence<N>()) {}
  constexpr operator MemberSet() const { return MemberSet(members_, slots_); }
  constexpr MemberSet set() const { return *this; }

 private:
  template <size_t... I>
  constexpr MemberArray(const MemberDef (&members)[N], std::index_sequence<I...>) : members_{members[I]...} {
    MemberSet::placeMembers(members_, slots_);
  }
  MemberDef members_[N];
  uint16_t slots_[member_names::slotCount(N)]{};
};
template <size_t N>
MemberArray(const MemberDef (&)[N]) -> MemberArray<N>;

// The members of one host class, looked up without regard to case: one
// MemberSet, or several (the parts that modules contribute to an object),
// searched in order. Ids run over the parts in order, from 1.
class MemberTable {
 public:
  static constexpr size_t kMaxParts = 12;
  constexpr MemberTable() = default;
  // The first member named defaultMember (if any) answers kDefaultMember.
  // When two members share a name, the first one is found.
  constexpr MemberTable(const char* typeName, MemberSet members, const char* defaultMember = nullptr)
      : MemberTable(typeName, std::span<const MemberSet>(&members, 1), defaultMember) {}
  constexpr MemberTable(const char* typeName, std::initializer_list<MemberSet> parts,
                        const char* defaultMember = nullptr)
      : MemberTable(typeName, std::span<const MemberSet>(parts.begin(), parts.size()), defaultMember) {}
  // std::length_error beyond kMaxParts parts.
  constexpr MemberTable(const char* typeName, std::span<const MemberSet> parts, const char* defaultMember = nullptr)
      : typeName_(typeName) {
    if (parts.size() > kMaxParts) throw std::length_error("a member table has more parts than it holds");
    for (const MemberSet& part : parts) {
      parts_[partCount_++] = part;
      size_ += part.size();
    }
    if (defaultMember) {
      size_t base = 0;
      for (size_t p = 0; p < partCount_ && defaultId_ == kNoMember; base += parts_[p].size(), ++p)
        if (const int32_t i = parts_[p].find(defaultMember); i >= 0) defaultId_ = static_cast<int32_t>(base) + i + 1;
    }
  }

  std::u16string typeName() const;
  constexpr int32_t find(std::u16string_view name) const {  // kNoMember when absent
    const uint32_t hash = member_names::hash(name);
    size_t base = 0;
    for (size_t p = 0; p < partCount_; base += parts_[p].size(), ++p)
      if (const int32_t i = parts_[p].find(name, hash); i >= 0) return static_cast<int32_t>(base) + i + 1;
    return kNoMember;
  }
  constexpr const MemberDef& at(int32_t id) const {
    size_t i = static_cast<size_t>(id) - 1, p = 0;
    while (i >= parts_[p].size()) i -= parts_[p++].size();
    return parts_[p][i];
  }
  constexpr size_t size() const { return size_; }
  constexpr bool hasDefault() const { return defaultId_ != kNoMember; }
  constexpr int32_t defaultId() const { return defaultId_; }

 private:
  const char* typeName_ = "";
  MemberSet parts_[kMaxParts]{};
  size_t partCount_ = 0;
  size_t size_ = 0;
  int32_t defaultId_ = kNoMember;
};

// Converts one argument to a declared kind (shared with members that take a
// variable number of arguments).
Value convertArg(const Value& v, ArgKind kind);

class HostObject : public Object {
 public:
  explicit HostObject(const MemberTable& table) : table_(table) {}
  std::u16string typeName() const override { return table_.typeName(); }
  int32_t memberId(std::u16string_view name) override;
  Value invoke(int32_t id, CallKind kind, std::span<Value> args) override;
  const void* classKey() const override { return &table_; }

 private:
  const MemberTable& table_;
};

}  // namespace vbs

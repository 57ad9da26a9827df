// Host objects: a C++ class describes its script-visible members once, in a
// member table with declared argument kinds, and the binder converts script
// arguments to those kinds before the member runs (13 type mismatch, 6
// overflow, 450 wrong number of arguments). No member converts its own
// arguments by hand.
//
//   class Counter : public vbs::HostObject {
//    public:
//     Counter() : HostObject(members()) {}
//     static const vbs::MemberTable& members() {
//       static const vbs::MemberTable table("Counter", {
//         {"Add", {{vbs::ArgKind::Int32}}, [](vbs::HostObject& self, vbs::Args& a) {
//            auto& c = static_cast<Counter&>(self); c.n += a.i32(0); return vbs::Value(); }},
//         {"Count", {}, [](vbs::HostObject& self, vbs::Args&) {
//            return vbs::Value::long_(static_cast<Counter&>(self).n); },
//          /*let=*/[](vbs::HostObject& self, vbs::Args& a) {
//            static_cast<Counter&>(self).n = a.i32(0); return vbs::Value(); }},
//       });
//       return table;
//     }
//     int32_t n = 0;
//   };
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>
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

struct Param {
  ArgKind kind = ArgKind::Any;
  // Set for an optional parameter: the value used when the argument is left out.
  std::optional<Value> defaultValue = std::nullopt;
};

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

using MemberFn = std::function<Value(HostObject& self, Args& args)>;

// The declared parameters of a member. The kinds live in place and the
// values of optional parameters (few members have any) in a block of their
// own, so that the member lists a request builds copy without allocating.
class ParamList {
 public:
  static constexpr size_t kMax = 14;
  ParamList() = default;
  ParamList(std::initializer_list<Param> params);  // std::length_error beyond kMax
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  ArgKind kind(size_t i) const { return kinds_[i]; }
  // The value used when argument i is left out; null for a required one.
  const Value* defaultValue(size_t i) const {
    return defaults_ && (*defaults_)[i] ? &*(*defaults_)[i] : nullptr;
  }
  size_t required() const { return required_; }

 private:
  uint8_t size_ = 0;
  uint8_t required_ = 0;
  ArgKind kinds_[kMax]{};
  std::shared_ptr<const std::vector<std::optional<Value>>> defaults_;
};

struct MemberDef {
  const char* name;           // ASCII; a string literal, so it is never copied
  ParamList params;
  MemberFn get;               // call or property read
  MemberFn let = nullptr;     // property write: params, then the value (kind of valueKind)
  ArgKind valueKind = ArgKind::Any;

  MemberDef(const char* n, ParamList p, MemberFn g, MemberFn l = nullptr,
            ArgKind vk = ArgKind::Any);
};

// The members of one host class, looked up without regard to case.
class MemberTable {
 public:
  // The first member named in defaultMember (if any) answers kDefaultMember.
  // When two members share a name, the first one is found.
  MemberTable(const char* typeName, std::vector<MemberDef> members,
              const char* defaultMember = nullptr);
  const std::u16string& typeName() const { return typeName_; }
  int32_t find(std::u16string_view name) const;  // kNoMember when absent
  const MemberDef& at(int32_t id) const { return members_[static_cast<size_t>(id) - 1]; }
  size_t size() const { return members_.size(); }
  bool hasDefault() const { return defaultId_ != kNoMember; }
  int32_t defaultId() const { return defaultId_; }

 private:
  std::u16string typeName_;
  std::vector<MemberDef> members_;  // ids are index + 1
  // Open addressing over the members' case-folded names: each slot holds an
  // id or 0. Built with one allocation, because a CGI request builds the
  // tables it uses on every run.
  std::vector<int32_t> slots_;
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

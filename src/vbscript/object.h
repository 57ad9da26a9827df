// The object interface every script-visible object implements: script class
// instances, the built-in components (Dictionary, RegExp, Matches, ...) and the
// host objects. Included by value.h; include value.h rather than this file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vbs {

class Value;

// How a member is reached.
enum class CallKind : uint8_t {
  Get,     // value read, or a call whose result is used: x = o.P, x = o.F(1)
  Method,  // statement call whose result is discarded: o.M 1, Call o.M(1)
  Let,     // o.P = v, o.P(i) = v   (the assigned value is the last argument)
  Set,     // Set o.P = obj         (the assigned object is the last argument)
};

// The member id asked for by `o` in a value context and by `o(args)`.
inline constexpr int32_t kDefaultMember = 0;
// memberId() result for a name the object does not have.
inline constexpr int32_t kNoMember = -1;

// For Each over an object.
class Enumerator {
 public:
  virtual ~Enumerator() = default;
  // Stores the next element in out and returns true, or returns false at the end.
  virtual bool next(Value& out) = 0;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  void addRef() noexcept { ++refs_; }
  void release() noexcept {
    if (--refs_ == 0) lastReleased();
  }
  uint32_t refCount() const noexcept { return refs_; }

  // TypeName of the object ("Dictionary", a script class name, "Object").
  virtual std::u16string typeName() const = 0;

  // Case-insensitive member look-up: an id >= 0, kDefaultMember for the default
  // member's own name, or kNoMember. Ids are stable for the object's class, so
  // call sites may cache them per class (see classKey()).
  virtual int32_t memberId(std::u16string_view name) = 0;

  // Calls a member. Arguments may be vtByRef values aliasing the caller's
  // storage; members that do not write them back read them through deref().
  // Errors are thrown as ScriptError. An object without a default member
  // answers kDefaultMember with error 438.
  virtual Value invoke(int32_t id, CallKind kind, std::span<Value> args) = 0;

  // True when member id is a variable (a class's Public field) rather than
  // a method or property.
  virtual bool isVariableMember(int32_t id) const { return false; }

  // For Each support; the default raises 451 "Object not a collection".
  virtual std::unique_ptr<Enumerator> enumerate();

  // Identity of the object's class for member-id caches.
  virtual const void* classKey() const { return this; }

 protected:
  // Runs when the last reference goes. Script classes run Class_Terminate
  // here (errors it raises are swallowed); the default deletes the object.
  virtual void lastReleased() noexcept { delete this; }

 private:
  uint32_t refs_ = 0;
};

}  // namespace vbs

// The thirteen objects registered with the engine before every region, and
// the way other modules add members to them.
//
// A module adds members to an object by name ("Me", "MySql", "File", "Grid",
// "App", "Image", "Port", "Base64", "Email", "User", "SMS", "BGPicture",
// "Session") through a static registration in its own .cpp:
//
//   static std::vector<vbs::MemberDef> gridMembers() {
//     return {
//       {"Rows", {}, [](vbs::HostObject&, vbs::Args&) { ... }},
//     };
//   }
//   static const bool registered = zezo::contributeMembers("Grid", &gridMembers);
//
// A registration only records the builder (no allocation); an object's list
// is built the first time a script reaches that object, so a module costs
// nothing at start-up. A member that keeps per-instance data (it lasts one
// region, like the font settings of "Me") asks the instance for it:
//
//   auto& font = static_cast<zezo::ScriptObject&>(self).local<FontSettings>();
//
// Data that outlives a region belongs in process-wide state (process.h).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vbscript/binder.h"

namespace zezo {

using MemberList = std::vector<vbs::MemberDef>;
using MemberListBuilder = MemberList (*)();

// Adds members to the object registered under objectName (case-insensitive;
// a string literal, kept by reference). Returns true, so it can initialise a
// static. An unknown name is a programming error and aborts when that
// object's table is first built.
bool contributeMembers(std::string_view objectName, MemberListBuilder build);

struct RegisteredObjectInfo {
  const char* name;       // the name scripts use
  const char* className;  // TypeName of the instance
  bool globalMembers;     // members callable without the name
};

// The thirteen objects in registration order.
std::span<const RegisteredObjectInfo> registeredObjects();

// An instance of a registered object. Fresh instances are created before
// every region; what a member keeps in local<T>() lasts one region.
class ScriptObject : public vbs::HostObject {
 public:
  explicit ScriptObject(const vbs::MemberTable& table) : HostObject(table) {}
  // An instance of registeredObjects()[index] whose member table is built
  // when a script first reaches a member (PrepareEngine uses this).
  explicit ScriptObject(size_t index);
  ~ScriptObject() override;

  std::u16string typeName() const override;
  int32_t memberId(std::u16string_view name) override;
  vbs::Value invoke(int32_t id, vbs::CallKind kind, std::span<vbs::Value> args) override;

  template <class T>
  T& local() {
    static const char key = 0;
    for (auto& slot : locals_)
      if (slot.key == &key) return *static_cast<T*>(slot.data);
    T* data = new T();
    locals_.push_back(Local{&key, data, [](void* p) { delete static_cast<T*>(p); }});
    return *data;
  }

 private:
  struct Local {
    const void* key;
    void* data;
    void (*destroy)(void*);
  };
  void ensureTable() const;

  std::vector<Local> locals_;
  int index_ = -1;  // registered object whose table may still need building
};

// The member table of a registered object (built on first use from every
// contribution to it). index is the position in registeredObjects().
const vbs::MemberTable& memberTable(size_t index);

}  // namespace zezo

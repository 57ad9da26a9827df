// The thirteen objects registered with the engine before every region, and
// the way other modules add members to them.
//
// A module adds members to an object by name ("Me", "MySql", "File", "Grid",
// "App", "Image", "Port", "Base64", "Email", "User", "SMS", "BGPicture",
// "Session", in any case) with a constant contribution in its own .cpp:
//
//   constexpr vbs::MemberArray kGridMembers({
//       {"Rows", {}, [](vbs::HostObject&, vbs::Args&) { ... }},
//   });
//   ZEZO_MEMBER_CONTRIBUTION constexpr zezo::MemberContribution kGridContribution("Grid", kGridMembers);
//
// The compiler builds the list and its look-up array, and the linker
// gathers the contributions into one section, so no code runs for them
// before main; an unknown object name does not compile. An object's table is
// assembled from its contributions the first time a script reaches it (a
// short list of parts, nothing allocated). A member that keeps per-instance
// data (it lasts one region, like the font settings of "Me") asks the
// instance for it:
//
//   auto& font = static_cast<zezo::ScriptObject&>(self).local<FontSettings>();
//
// Data that outlives a region belongs in process-wide state (process.h).
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vbscript/binder.h"

namespace zezo {

struct RegisteredObjectInfo {
  const char* name;       // the name scripts use
  const char* className;  // TypeName of the instance
  bool globalMembers;     // members callable without the name
};

inline constexpr RegisteredObjectInfo kRegisteredObjects[] = {
    {"Me", "Class1", true},        {"MySql", "MySql", false},   {"File", "FileRW", true},
    {"Grid", "Grid", false},       {"App", "AppData", false},   {"Image", "Image", false},
    {"Port", "Port", false},       {"Base64", "Base64", false}, {"Email", "Email", false},
    {"User", "User", false},       {"SMS", "SMS", false},       {"BGPicture", "bgPicture", false},
    {"Session", "Session", false},
};

// The thirteen objects in registration order.
std::span<const RegisteredObjectInfo> registeredObjects();

// The position of a registered object in registeredObjects(), by its name
// in any case; std::invalid_argument (in a constant, a compile error) for
// an unknown name.
constexpr size_t registeredObjectIndex(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (size_t i = 0; i < std::size(kRegisteredObjects); ++i) {
    std::string_view candidate = kRegisteredObjects[i].name;
    bool same = candidate.size() == name.size();
    for (size_t k = 0; same && k < name.size(); ++k) same = lower(candidate[k]) == lower(name[k]);
    if (same) return i;
  }
  throw std::invalid_argument("members contributed to an object that is not registered");
}

// Members a module adds to a registered object. Declared with
// ZEZO_MEMBER_CONTRIBUTION, it lands in the section the registry reads as
// one array: the alignment is set so that the compiler does not space the
// entries out (it aligns larger data further by default).
struct MemberContribution {
  constexpr MemberContribution(std::string_view objectName, vbs::MemberSet list)
      : object(registeredObjectIndex(objectName)), members(list) {}
  size_t object;
  vbs::MemberSet members;
};
static_assert(sizeof(MemberContribution) % alignof(MemberContribution) == 0);
#define ZEZO_MEMBER_CONTRIBUTION \
  [[gnu::used, gnu::retain, gnu::section("zezo_members"), gnu::aligned(alignof(::zezo::MemberContribution))]]

// The interpreter's own lists come first in their objects' tables; the
// registry names them, which also keeps their files in the program.
extern const vbs::MemberSet pageObjectCoreMembers;  // Me: page_object.cpp
extern const vbs::MemberSet nestedPageMembers;      // Me: nested_pages.cpp
extern const vbs::MemberSet sessionMembers;         // Session: session.cpp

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

// The member table of a registered object (assembled on first use from every
// contribution to it). index is the position in registeredObjects().
const vbs::MemberTable& memberTable(size_t index);

}  // namespace zezo

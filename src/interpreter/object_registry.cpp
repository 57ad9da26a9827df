#include "interpreter/object_registry.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "interpreter/text_case.h"

namespace zezo {

namespace {

struct Contribution {
  std::string objectName;
  MemberListBuilder build;
};

std::vector<Contribution>& contributions() {
  static std::vector<Contribution> list;
  return list;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(static_cast<unsigned char>(a[i])) != asciiLower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

MemberList pageObjectCoreMembers();  // page_object.cpp
MemberList nestedPageMembers();      // nested_pages.cpp
MemberList sessionMembers();         // session.cpp

bool contributeMembers(std::string_view objectName, MemberListBuilder build) {
  contributions().push_back(Contribution{std::string(objectName), build});
  return true;
}

const std::vector<RegisteredObjectInfo>& registeredObjects() {
  static const std::vector<RegisteredObjectInfo> objects = {
      {"Me", "Class1", true},        {"MySql", "MySql", false},   {"File", "FileRW", true},
      {"Grid", "Grid", false},       {"App", "AppData", false},   {"Image", "Image", false},
      {"Port", "Port", false},       {"Base64", "Base64", false}, {"Email", "Email", false},
      {"User", "User", false},       {"SMS", "SMS", false},       {"BGPicture", "bgPicture", false},
      {"Session", "Session", false},
  };
  return objects;
}

namespace {

constexpr size_t kObjectCount = 13;

// Each table is built in place the first time it is needed, so a page pays
// only for the objects it uses; the address is fixed from the start, so an
// instance can be created before its table exists.
struct TableSlot {
  alignas(vbs::MemberTable) unsigned char storage[sizeof(vbs::MemberTable)];
  bool built = false;
  vbs::MemberTable& table() { return *reinterpret_cast<vbs::MemberTable*>(storage); }
};

TableSlot& tableSlot(size_t index) {
  static TableSlot slots[kObjectCount];
  return slots[index];
}

MemberList collectMembers(size_t index) {
  const auto& objects = registeredObjects();
  MemberList members;
  if (index == 0) {
    members = pageObjectCoreMembers();
    for (vbs::MemberDef& m : nestedPageMembers()) members.push_back(std::move(m));
  }
  if (index == 12) members = sessionMembers();
  for (const Contribution& c : contributions()) {
    size_t i = 0;
    while (i < objects.size() && !sameName(objects[i].name, c.objectName)) ++i;
    if (i == objects.size()) {
      std::fprintf(stderr, "zezo: members contributed to unknown object '%s'\n", c.objectName.c_str());
      std::abort();
    }
    if (i != index) continue;
    for (vbs::MemberDef& m : c.build()) members.push_back(std::move(m));
  }
  return members;
}

}  // namespace

const vbs::MemberTable& memberTable(size_t index) {
  TableSlot& slot = tableSlot(index);
  if (!slot.built) {
    new (slot.storage) vbs::MemberTable(registeredObjects().at(index).className, collectMembers(index));
    slot.built = true;
  }
  return slot.table();
}

ScriptObject::ScriptObject(size_t index) : HostObject(tableSlot(index).table()), index_(static_cast<int>(index)) {}

void ScriptObject::ensureTable() const {
  if (index_ >= 0) memberTable(static_cast<size_t>(index_));
}

std::u16string ScriptObject::typeName() const {
  ensureTable();
  return HostObject::typeName();
}

int32_t ScriptObject::memberId(std::u16string_view name) {
  ensureTable();
  return HostObject::memberId(name);
}

vbs::Value ScriptObject::invoke(int32_t id, vbs::CallKind kind, std::span<vbs::Value> args) {
  ensureTable();
  return HostObject::invoke(id, kind, args);
}

ScriptObject::~ScriptObject() {
  for (auto& slot : locals_) slot.destroy(slot.data);
}

}  // namespace zezo

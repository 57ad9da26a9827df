#include "interpreter/object_registry.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <stdexcept>

#include "interpreter/text_case.h"

namespace zezo {

namespace {

constexpr RegisteredObjectInfo kObjects[] = {
    {"Me", "Class1", true},        {"MySql", "MySql", false},   {"File", "FileRW", true},
    {"Grid", "Grid", false},       {"App", "AppData", false},   {"Image", "Image", false},
    {"Port", "Port", false},       {"Base64", "Base64", false}, {"Email", "Email", false},
    {"User", "User", false},       {"SMS", "SMS", false},       {"BGPicture", "bgPicture", false},
    {"Session", "Session", false},
};
constexpr size_t kObjectCount = std::size(kObjects);

// The registrations run as static initialisers of the contributing modules,
// before main: a fixed array that needs no constructor of its own, so the
// order of the modules' initialisers does not matter and nothing is
// allocated.
struct Contribution {
  std::string_view objectName{};
  MemberListBuilder build = nullptr;
};
constexpr size_t kMaxContributions = 64;
constinit Contribution contributionList[kMaxContributions];
constinit size_t contributionCount = 0;

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(static_cast<unsigned char>(a[i])) != asciiLower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

[[noreturn]] void unknownObject(std::string_view objectName) {
  std::fprintf(stderr, "zezo: members contributed to unknown object '%.*s'\n", static_cast<int>(objectName.size()),
               objectName.data());
  std::abort();
}

}  // namespace

MemberList pageObjectCoreMembers();  // page_object.cpp
MemberList nestedPageMembers();      // nested_pages.cpp
MemberList sessionMembers();         // session.cpp

bool contributeMembers(std::string_view objectName, MemberListBuilder build) {
  if (contributionCount == kMaxContributions) {
    std::fputs("zezo: too many member contributions; raise kMaxContributions\n", stderr);
    std::abort();
  }
  contributionList[contributionCount++] = Contribution{objectName, build};
  return true;
}

std::span<const RegisteredObjectInfo> registeredObjects() { return kObjects; }

namespace {

// Each table is built in place the first time it is needed, so a page pays
// only for the objects it uses; the address is fixed from the start, so an
// instance can be created before its table exists.
struct TableSlot {
  alignas(vbs::MemberTable) unsigned char storage[sizeof(vbs::MemberTable)]{};
  bool built = false;
  vbs::MemberTable& table() { return *reinterpret_cast<vbs::MemberTable*>(storage); }
};

constinit TableSlot tableSlots[kObjectCount];

MemberList collectMembers(size_t index) {
  std::vector<MemberList> parts;
  if (index == 0) {
    parts.push_back(pageObjectCoreMembers());
    parts.push_back(nestedPageMembers());
  }
  if (index == 12) parts.push_back(sessionMembers());
  for (size_t k = 0; k < contributionCount; ++k) {
    const Contribution& c = contributionList[k];
    size_t i = 0;
    while (i < kObjectCount && !sameName(kObjects[i].name, c.objectName)) ++i;
    if (i == kObjectCount) unknownObject(c.objectName);
    if (i == index) parts.push_back(c.build());
  }
  if (parts.size() == 1) return std::move(parts.front());
  size_t total = 0;
  for (const MemberList& part : parts) total += part.size();
  MemberList members;
  members.reserve(total);
  for (MemberList& part : parts)
    for (vbs::MemberDef& m : part) members.push_back(std::move(m));
  return members;
}

}  // namespace

const vbs::MemberTable& memberTable(size_t index) {
  if (index >= kObjectCount) throw std::out_of_range("no registered object at this index");
  TableSlot& slot = tableSlots[index];
  if (!slot.built) {
    new (slot.storage) vbs::MemberTable(kObjects[index].className, collectMembers(index));
    slot.built = true;
  }
  return slot.table();
}

ScriptObject::ScriptObject(size_t index) : HostObject(tableSlots[index].table()), index_(static_cast<int>(index)) {}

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

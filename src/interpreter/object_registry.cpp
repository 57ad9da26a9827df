#include "interpreter/object_registry.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

// The contributions of every module, gathered by the linker into one
// section; these symbols mark its ends (weak: a program may have none).
extern "C" {
extern const zezo::MemberContribution __start_zezo_members[] __attribute__((weak));
extern const zezo::MemberContribution __stop_zezo_members[] __attribute__((weak));
}

namespace zezo {

namespace {

constexpr size_t kObjectCount = std::size(kRegisteredObjects);

// Each table is assembled in place the first time it is needed; the address
// is fixed from the start, so an instance can be created before its table
// exists.
constinit vbs::MemberTable tables[kObjectCount];
constinit bool tableBuilt[kObjectCount] = {};

void assemble(size_t index) {
  vbs::MemberSet parts[vbs::MemberTable::kMaxParts];
  size_t count = 0;
  auto add = [&](const vbs::MemberSet& part) {
    if (count == std::size(parts)) {
      std::fprintf(stderr, "zezo: too many member contributions to %s; raise MemberTable::kMaxParts\n",
                   kRegisteredObjects[index].name);
      std::abort();
    }
    parts[count++] = part;
  };
  if (index == registeredObjectIndex("Me")) {
    add(pageObjectCoreMembers);
    add(nestedPageMembers);
  }
  if (index == registeredObjectIndex("Session")) add(sessionMembers);
  for (const MemberContribution* c = __start_zezo_members; c != __stop_zezo_members; ++c)
    if (c->object == index) add(c->members);
  tables[index] = vbs::MemberTable(kRegisteredObjects[index].className, std::span(parts, count));
  tableBuilt[index] = true;
}

}  // namespace

std::span<const RegisteredObjectInfo> registeredObjects() { return kRegisteredObjects; }

const vbs::MemberTable& memberTable(size_t index) {
  if (index >= kObjectCount) throw std::out_of_range("no registered object at this index");
  if (!tableBuilt[index]) assemble(index);
  return tables[index];
}

ScriptObject::ScriptObject(size_t index) : HostObject(tables[index]), index_(static_cast<int>(index)) {}

void ScriptObject::ensureTable() const {
  if (index_ >= 0 && !tableBuilt[index_]) assemble(static_cast<size_t>(index_));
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

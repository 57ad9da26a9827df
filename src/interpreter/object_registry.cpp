#include "interpreter/object_registry.h"

#include <cstdio>
#include <cstdlib>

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

const vbs::MemberTable& memberTable(size_t index) {
  static std::vector<std::unique_ptr<vbs::MemberTable>> tables = [] {
    const auto& objects = registeredObjects();
    std::vector<MemberList> members(objects.size());
    members[0] = pageObjectCoreMembers();
    for (vbs::MemberDef& m : nestedPageMembers()) members[0].push_back(std::move(m));
    members[12] = sessionMembers();
    for (const Contribution& c : contributions()) {
      size_t i = 0;
      while (i < objects.size() && !sameName(objects[i].name, c.objectName)) ++i;
      if (i == objects.size()) {
        std::fprintf(stderr, "zezo: members contributed to unknown object '%s'\n", c.objectName.c_str());
        std::abort();
      }
      for (vbs::MemberDef& m : c.build()) members[i].push_back(std::move(m));
    }
    std::vector<std::unique_ptr<vbs::MemberTable>> built;
    for (size_t i = 0; i < objects.size(); ++i)
      built.push_back(std::make_unique<vbs::MemberTable>(objects[i].className, std::move(members[i])));
    return built;
  }();
  return *tables.at(index);
}

ScriptObject::~ScriptObject() {
  for (auto& slot : locals_) slot.destroy(slot.data);
}

}  // namespace zezo

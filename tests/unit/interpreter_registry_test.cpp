// Member contributions to the registered objects, and per-instance state.
#include <gtest/gtest.h>

#include "interpreter/object_registry.h"
#include "vbscript/text.h"

namespace {

struct Counter {
  int calls = 0;
  static int destroyed;
  ~Counter() { ++destroyed; }
};
int Counter::destroyed = 0;

zezo::MemberList testMembers() {
  return {
      {"ZzTestCount", {},
       [](vbs::HostObject& self, vbs::Args&) {
         auto& counter = static_cast<zezo::ScriptObject&>(self).local<Counter>();
         return vbs::Value::long_(++counter.calls);
       }},
  };
}

const bool registered = zezo::contributeMembers("bgpicture", &testMembers);

size_t indexOf(const char* name) {
  const auto& objects = zezo::registeredObjects();
  for (size_t i = 0; i < objects.size(); ++i)
    if (std::string(objects[i].name) == name) return i;
  return objects.size();
}

TEST(ObjectRegistry, ThirteenObjectsInOrderWithGlobalFlags) {
  const auto& objects = zezo::registeredObjects();
  const char* names[] = {"Me", "MySql", "File", "Grid", "App", "Image", "Port",
                         "Base64", "Email", "User", "SMS", "BGPicture", "Session"};
  ASSERT_EQ(objects.size(), 13u);
  for (size_t i = 0; i < 13; ++i) {
    EXPECT_STREQ(objects[i].name, names[i]);
    EXPECT_EQ(objects[i].globalMembers, i == 0 || i == 2) << names[i];
  }
  EXPECT_EQ(zezo::memberTable(indexOf("Me")).typeName(), u"Class1");
  EXPECT_EQ(zezo::memberTable(indexOf("File")).typeName(), u"FileRW");
  EXPECT_EQ(zezo::memberTable(indexOf("BGPicture")).typeName(), u"bgPicture");
}

TEST(ObjectRegistry, ContributedMembersJoinTheNamedObject) {
  ASSERT_TRUE(registered);
  const vbs::MemberTable& table = zezo::memberTable(indexOf("BGPicture"));
  EXPECT_NE(table.find(u"zztestcount"), vbs::kNoMember);
  EXPECT_EQ(zezo::memberTable(indexOf("Grid")).find(u"ZzTestCount"), vbs::kNoMember);
  // The page object's core members are there, found without regard to case.
  for (const char16_t* name : {u"echo", u"GPRINT", u"Request", u"var", u"gbVAR", u"ProgrammActualLine", u"vb_appPath"})
    EXPECT_NE(zezo::memberTable(indexOf("Me")).find(name), vbs::kNoMember) << vbs::toUtf8(name);
}

TEST(ObjectRegistry, LocalStateLastsOneInstance) {
  const vbs::MemberTable& table = zezo::memberTable(indexOf("BGPicture"));
  const int32_t id = table.find(u"ZzTestCount");
  Counter::destroyed = 0;
  {
    vbs::Value first = vbs::Value::object(new zezo::ScriptObject(table));
    EXPECT_EQ(first.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 1);
    EXPECT_EQ(first.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 2);
    vbs::Value second = vbs::Value::object(new zezo::ScriptObject(table));
    EXPECT_EQ(second.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 1);
  }
  EXPECT_EQ(Counter::destroyed, 2);
}

}  // namespace

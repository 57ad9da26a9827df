// Member contributions to the registered objects, and per-instance state.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "interpreter/object_registry.h"
#include "vbscript/text.h"

namespace {

// Per-instance state of the test member. destroyed counts destructor runs over all Counters, so a
// test can check that each object's state ends with it.
struct Counter {
  int calls = 0;
  static int destroyed;
  ~Counter() { ++destroyed; }
};
int Counter::destroyed = 0;

constexpr vbs::MemberArray kTestMembers({
    {"ZzTestCount", {},
     [](vbs::HostObject& self, vbs::Args&) {
       // local<Counter>() gives the Counter tied to this ScriptObject, with calls at 0 on first
       // use, so each call returns that instance's next count.
       auto& counter = static_cast<zezo::ScriptObject&>(self).local<Counter>();
       return vbs::Value::long_(++counter.calls);
     }},
});

// A contribution from outside the modules, by a name in another case.
ZEZO_MEMBER_CONTRIBUTION constexpr zezo::MemberContribution kTestContribution("bgpicture", kTestMembers);

// Matches the registry names in their exact case and returns objects.size() when none matches.
size_t indexOf(const char* name) {
  const auto& objects = zezo::registeredObjects();
  for (size_t i = 0; i < objects.size(); ++i)
    if (std::string(objects[i].name) == name) return i;
  return objects.size();
}

// The registry holds thirteen objects in this fixed order, and only Me (index 0) and File (index
// 2) have globalMembers set. An object's type name can differ from its registry name, as Me
// reports Class1.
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

// The contribution named "bgpicture" lands on "BGPicture", so contribution names match without
// regard to case. Its member is found in lower case and is absent from Grid.
TEST(ObjectRegistry, ContributedMembersJoinTheNamedObject) {
  const vbs::MemberTable& table = zezo::memberTable(indexOf("BGPicture"));
  EXPECT_NE(table.find(u"zztestcount"), vbs::kNoMember);
  EXPECT_EQ(zezo::memberTable(indexOf("Grid")).find(u"ZzTestCount"), vbs::kNoMember);
  // The page object's core members are there, found without regard to case.
  for (const char16_t* name : {u"echo", u"GPRINT", u"Request", u"var", u"gbVAR", u"ProgrammActualLine", u"vb_appPath"})
    EXPECT_NE(zezo::memberTable(indexOf("Me")).find(name), vbs::kNoMember) << vbs::toUtf8(name);
}

TEST(ObjectRegistry, ObjectsAreNamedInAnyCase) {
  // The static_assert shows the lookup also runs at compile time.
  static_assert(zezo::registeredObjectIndex("bgPICTURE") == 11);
  struct Case {
    const char* name;
    size_t index;
  };
  const Case cases[] = {{"me", 0}, {"MYSQL", 1}, {"file", 2}, {"Sms", 10}, {"session", 12}};
  for (const Case& c : cases) EXPECT_EQ(zezo::registeredObjectIndex(c.name), c.index) << c.name;
  // Only registry names count: empty text, near misses and type names such as Class1 all throw
  // std::invalid_argument.
  for (const char* unknown : {"", "Mee", "Sessions", "Class1", "B64"})
    EXPECT_THROW(zezo::registeredObjectIndex(unknown), std::invalid_argument) << unknown;
}

TEST(ObjectRegistry, EveryMemberIsFoundUnderItsOwnId) {
  // No contribution hides a member of another: each name is found, in
  // either case, under the id it is listed at.
  const auto& objects = zezo::registeredObjects();
  for (size_t i = 0; i < objects.size(); ++i) {
    const vbs::MemberTable& table = zezo::memberTable(i);
    EXPECT_GT(table.size(), 0u) << objects[i].name;
    // Member ids run from 1 to size().
    for (int32_t id = 1; id <= static_cast<int32_t>(table.size()); ++id) {
      const std::u16string name = vbs::widen(table.at(id).name);
      EXPECT_EQ(table.find(name), id) << objects[i].name << "." << table.at(id).name;
      std::u16string upper = name;
      // Upper-cases ASCII letters only, by subtracting 32 from 'a' to 'z'.
      for (char16_t& c : upper)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
      EXPECT_EQ(table.find(upper), id) << objects[i].name << "." << table.at(id).name;
    }
  }
}

TEST(ObjectRegistry, LocalStateLastsOneInstance) {
  const vbs::MemberTable& table = zezo::memberTable(indexOf("BGPicture"));
  const int32_t id = table.find(u"ZzTestCount");
  // destroyed is static and shared by every Counter, so it is reset before this count.
  Counter::destroyed = 0;
  {
    vbs::Value first = vbs::Value::object(new zezo::ScriptObject(table));
    EXPECT_EQ(first.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 1);
    EXPECT_EQ(first.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 2);
    vbs::Value second = vbs::Value::object(new zezo::ScriptObject(table));
    // A second object from the same table starts its own count at 1 while the first is at 2.
    // Leaving the block releases both Values, and both Counters are destroyed.
    EXPECT_EQ(second.obj()->invoke(id, vbs::CallKind::Get, {}).asLong(), 1);
  }
  EXPECT_EQ(Counter::destroyed, 2);
}

}  // namespace

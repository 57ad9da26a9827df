// The binder: declared argument kinds converted before a member runs,
// optional parameters, property writes, argument counts, and calls with
// more arguments than the binder keeps inline.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "components_call.h"
#include "vbscript/binder.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace {

using namespace components_test;
using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

// Each member reports what it received, so the tests see the conversions.
class Probe : public HostObject {
 public:
  // Every Probe hands HostObject the same member table, which members() builds once.
  Probe() : HostObject(members()) {}
  // The list and table are function-local constexpr statics, so they are built at compile time and
  // shared by all probes. By the rule the MemberTable tests check, ids follow list order from 1:
  // Kinds 1, Optional 2, Eight 3, Label 4.
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Kinds", {{ArgKind::Text}, {ArgKind::Int16}, {ArgKind::Int32}, {ArgKind::Double}, {ArgKind::Bool}},
         [](HostObject&, Args& a) {
           // Argument 0 is read twice, once as owned text and once as a view, so both accessors
           // must give the same converted text. For example, Long 42 yields "42|42".
           std::u16string r = a.text(0) + u"|" + std::u16string(a.textView(0));
           // A digit is written as u'0' plus the value, so only values 0 to 9 print readably. The
           // tests keep the Int16 and Int32 arguments in that range; text "3", for example,
           // becomes 3 and prints "3".
           r += u"|" + std::u16string(1, static_cast<char16_t>(u'0' + a.i16(1)));
           r += u"|" + std::u16string(1, static_cast<char16_t>(u'0' + a.i32(2)));
           // The comparison is exact, so the Double argument must arrive as precisely 2.5; any
           // other value prints "?".
           r += a.dbl(3) == 2.5 ? u"|2.5" : u"|?";
           r += a.boolean(4) ? u"|T" : u"|F";
           return Value::string(r);
         }},
        {"Optional", {{ArgKind::Text}, vbs::optional(ArgKind::Int32, 7)},
         [](HostObject&, Args& a) {
           // Optional: given(1) tells a passed argument from a filled-in default, and i32(1) reads
           // 7 when the caller left the argument out.
           std::u16string r = a.text(0);
           r += a.given(1) ? u" given " : u" default ";
           r += static_cast<char16_t>(u'0' + a.i32(1));
           // size() counts declared parameters, not passed ones: a one-argument call still reports
           // 2, otherwise " wrong size" is appended.
           r += a.size() == 2 ? u"" : u" wrong size";
           return Value::string(r);
         }},
        {"Eight", {{ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text},
                   {ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}, {ArgKind::Text}},
         [](HostObject&, Args& a) {
           std::u16string r;
           // Concatenates the converted texts in order, so Longs 1 to 8 come back as "12345678"
           // and any reordering would show.
           for (size_t i = 0; i < a.size(); ++i) r += a.text(i);
           return Value::string(r);
         }},
        {"Label", {},
         [](HostObject& self, Args&) { return Value::string(static_cast<Probe&>(self).label); },
         [](HostObject& self, Args& a) {
           // Setter for Label: the assigned value arrives as argument 0, already converted to Text
           // by the ArgKind::Text given after the two lambdas.
           static_cast<Probe&>(self).label = a.text(0);
           return Value();
         },
         ArgKind::Text},
    });
    static constexpr vbs::MemberTable table("Probe", list);
    return table;
  }
  // Backing store shared by Label's getter and setter; it stays empty until first written.
  std::u16string label;
};

// The expected fields are separated by "|". The first two come from argument 0, then the Int16
// digit, the Int32 digit, the Double check and the Boolean letter. Here Double 4.4 becomes Int32 4
// and text "True" becomes T.
TEST(Binder, ConvertsEachArgumentToItsDeclaredKind) {
  Value p = hold(new Probe);
  // A number where text is declared, text where numbers are, a Double that
  // rounds to an Integer, text "True" where a Boolean is.
  EXPECT_EQ(text(get(p, u"Kinds", {Value::long_(42), str(u"3"), Value::dbl(4.4), str(u"2.5"), str(u"True")})),
            u"42|42|3|4|2.5|T");
  // A string argument reaches the member unchanged.
  EXPECT_EQ(text(get(p, u"Kinds", {str(u"ab"), Value::integer(1), Value::integer(2), Value::dbl(2.5),
                                   Value::boolean(false)})),
            u"ab|ab|1|2|2.5|F");
}

TEST(Binder, ArgumentsPassedByReferenceAreRead) {
  Value p = hold(new Probe);
  Value variable = str(u"held");
  // The binder reads through the reference, so the member sees "held" as text. The second
  // parameter is omitted and takes its default 7. The referenced variable must outlive the call.
  EXPECT_EQ(text(get(p, u"Optional", {Value::ref(&variable)})), u"held default 7");
}

TEST(Binder, OptionalParametersTakeTheirDefaults) {
  Value p = hold(new Probe);
  EXPECT_EQ(text(get(p, u"Optional", {str(u"x")})), u"x default 7");
  // Text "5" passed for the Int32 parameter is converted to 5, and given(1) becomes true.
  EXPECT_EQ(text(get(p, u"Optional", {str(u"x"), str(u"5")})), u"x given 5");
}

TEST(Binder, MoreArgumentsThanKeptInline) {
  Value p = hold(new Probe);
  std::vector<Value> args;
  // Eight arguments, one for each Text parameter of Eight; each Long is converted to its decimal
  // text.
  for (int i = 1; i <= 8; ++i) args.push_back(Value::long_(i));
  EXPECT_EQ(text(get(p, u"Eight", args)), u"12345678");
}

TEST(Binder, ParameterListsKeepKindsDefaultsAndTheirBound) {
  constexpr vbs::Param text{ArgKind::Text};
  constexpr vbs::Param optional = vbs::optional(ArgKind::Int16, 3);
  // Built by the compiler, like the member lists.
  constexpr vbs::ParamList list{text, optional, text, vbs::optional(ArgKind::Text, u"none"),
                                vbs::optional(ArgKind::Any)};
  // Checked at compile time. required() counts the non-optional parameters wherever they stand,
  // not only a leading run: positions 0 and 2 give 2.
  static_assert(list.size() == 5 && list.required() == 2 && list.optional(1) && !list.optional(2));
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.required(), 2u);
  EXPECT_EQ(list.kind(1), ArgKind::Int16);
  EXPECT_EQ(list.kind(3), ArgKind::Text);
  for (size_t i : {0, 2}) EXPECT_FALSE(list.optional(i)) << i;
  for (size_t i : {1, 3, 4}) EXPECT_TRUE(list.optional(i)) << i;
  // Each default keeps its own value and type.
  EXPECT_EQ(list.defaultValue(1).type(), vbs::vtLong);
  EXPECT_EQ(list.defaultValue(1).asLong(), 3);
  EXPECT_EQ(list.defaultValue(3).type(), vbs::vtString);
  EXPECT_EQ(list.defaultValue(3).str(), u"none");
  EXPECT_EQ(list.defaultValue(4).type(), vbs::vtEmpty);
  // A copy must carry the required count and every default value, including the text "none".
  const vbs::ParamList copy = list;
  EXPECT_EQ(copy.required(), 2u);
  EXPECT_EQ(copy.defaultValue(1).asLong(), 3);
  EXPECT_EQ(copy.defaultValue(3).str(), u"none");
  // Fourteen parameters are accepted and fifteen throw std::length_error, so the bound lies
  // between them.
  EXPECT_NO_THROW((vbs::ParamList{text, text, text, text, text, text, text, text, text, text, text, text, text, text}));
  EXPECT_THROW((vbs::ParamList{text, text, text, text, text, text, text, text, text, text, text, text, text, text, text}),
               std::length_error);
  // Four optional parameters after a required one are accepted, but five optional parameters throw
  // std::length_error.
  EXPECT_NO_THROW((vbs::ParamList{text, optional, optional, optional, optional}));
  EXPECT_THROW((vbs::ParamList{optional, optional, optional, optional, optional}), std::length_error);
}

TEST(Binder, PropertyWriteConvertsTheAssignedValue) {
  Value p = hold(new Probe);
  // let writes the property. Double 1.5 is converted to Text "1.5" before the setter stores it,
  // and the getter then returns that text.
  let(p, u"Label", {Value::dbl(1.5)});
  EXPECT_EQ(text(get(p, u"Label")), u"1.5");
}

TEST(Binder, ErrorsBeforeTheMemberRuns) {
  Value p = hold(new Probe);
  struct Case {
    const char* what;
    std::vector<Value> args;
    int32_t error;
  };
  std::vector<Case> cases;
  // Optional has one required and one optional parameter, so both zero and three arguments fail
  // the count check with errWrongArgs.
  cases.push_back({"too few", {}, vbs::errWrongArgs});
  cases.push_back({"too many", {str(u"a"), Value::long_(1), Value::long_(2)}, vbs::errWrongArgs});
  // Text "seven" cannot become an Int32 (errTypeMismatch), and 3e10 is beyond the Int32 range
  // (errOverflow).
  cases.push_back({"not a number", {str(u"a"), str(u"seven")}, vbs::errTypeMismatch});
  cases.push_back({"out of range", {str(u"a"), Value::dbl(3e10)}, vbs::errOverflow});
  // Each case expects the error number raised before Optional's body runs; on failure the case's
  // description is printed.
  for (auto& c : cases) EXPECT_EQ(errorOf([&] { get(p, u"Optional", c.args); }), c.error) << c.what;
  // A failure in the eighth argument, after seven were converted.
  std::vector<Value> eight;
  for (int i = 1; i <= 7; ++i) eight.push_back(str(u"converted text"));
  // Null given for a Text parameter raises errInvalidNull; reaching this argument requires the
  // first seven conversions to have succeeded.
  eight.push_back(Value::null());
  EXPECT_EQ(errorOf([&] { get(p, u"Eight", eight); }), vbs::errInvalidNull);
}

// Member bodies for the table tests: nothing returns Empty and something returns Long 1.
Value nothing(HostObject&, Args&) { return Value(); }
Value something(HostObject&, Args&) { return Value::long_(1); }

TEST(MemberTable, NamesAreFoundWithoutRegardToCase) {
  // Enough members that several share a slot of the look-up table; names
  // that are prefixes of others; a repeated name (the first one wins).
  static constexpr vbs::MemberArray names({
      {"Echo", {}, nothing},  {"EchoLine", {}, nothing}, {"Ech", {}, nothing},   {"Send", {}, nothing},
      {"SendLine", {}, nothing}, {"A", {}, nothing},     {"B", {}, nothing},     {"AB", {}, nothing},
      {"BA", {}, nothing},    {"fOpen", {}, nothing},    {"fRead", {}, nothing}, {"fWrite", {}, nothing},
      {"fEof", {}, nothing},  {"fClose", {}, nothing},   {"Rows", {}, nothing},  {"Cols", {}, nothing},
      {"Cell", {}, nothing},  {"Clear", {}, nothing},    {"Count", {}, nothing}, {"Item", {}, nothing},
      {"Key", {}, nothing},   {"Keys", {}, nothing},     {"Items", {}, nothing}, {"Exists", {}, nothing},
      {"Remove", {}, nothing}, {"RemoveAll", {}, nothing}, {"Add", {}, nothing}, {"Value", {}, nothing},
      {"Name", {}, nothing},  {"Path", {}, nothing},     {"x_1", {}, nothing},   {"X_2", {}, nothing},
      {"echo", {}, nothing},
  });
  // The third argument names the default member. fRead is the eleventh entry, so defaultId() is
  // 11.
  static constexpr vbs::MemberTable table("Names", names, "fRead");
  // The look-up works while compiling too.
  static_assert(table.find(u"ECHO") == 1 && table.find(u"removeall") == 26 && table.find(u"Echol") == vbs::kNoMember);
  // 33 entries, counting the repeated echo.
  ASSERT_EQ(table.size(), 33u);
  struct Case {
    std::u16string name;
    int32_t id;
  };
  // Case folding covers ASCII letters only. The accented É and the Cyrillic letter in the
  // look-alike name do not match, and neither does a trailing space or the empty name.
  const Case cases[] = {
      {u"Echo", 1},      {u"ECHO", 1},       {u"echo", 1},   {u"echoline", 2}, {u"ECH", 3},  {u"Echol", vbs::kNoMember},
      {u"SendLine", 5},  {u"a", 6},          {u"Ab", 8},     {u"bA", 9},       {u"FOPEN", 10}, {u"removeall", 26},
      {u"REMOVE", 25},   {u"x_1", 31},       {u"x_2", 32},   {u"", vbs::kNoMember}, {u"Echo ", vbs::kNoMember},
      {u"\u00c9cho", vbs::kNoMember}, {u"E\u0441ho", vbs::kNoMember}, {u"Path", 30},
  };
  for (const Case& c : cases) EXPECT_EQ(table.find(c.name), c.id) << vbs::toUtf8(c.name);
  // Every member but the repeated name is found under its own id.
  for (int32_t id = 1; id < 33; ++id)
    EXPECT_EQ(table.find(vbs::widen(table.at(id).name)), id) << table.at(id).name;
  // The repeated name still occupies id 33 and can be reached through at().
  EXPECT_STREQ(table.at(33).name, "echo");
  EXPECT_TRUE(table.hasDefault());
  EXPECT_EQ(table.defaultId(), 11);
  EXPECT_EQ(table.typeName(), u"Names");
}

TEST(MemberTable, PartsAreSearchedInOrderAndNumberedOneAfterAnother) {
  // The parts modules contribute to one object: ids continue from part to
  // part (an empty part adds none), and a name in two parts is found in
  // the first.
  static constexpr vbs::MemberArray first({{"Echo", {}, nothing}, {"Count", {}, nothing}});
  // Item takes one Int16. COUNT repeats Count in different case, so the first part shadows it.
  static constexpr vbs::MemberArray second({{"Item", {{ArgKind::Int16}}, something}, {"COUNT", {}, something}});
  // A default-constructed MemberSet is an empty part that adds no ids, so second's members get ids
  // 3 and 4.
  const vbs::MemberSet parts[] = {first, vbs::MemberSet(), second};
  // Built at runtime from a span of parts. The default name "item" matches Item regardless of
  // case, which gives id 3.
  const vbs::MemberTable table("Parts", std::span<const vbs::MemberSet>(parts), "item");
  ASSERT_EQ(table.size(), 4u);
  struct Case {
    std::u16string name;
    int32_t id;
    const char* member;  // at(id).name
  };
  const Case cases[] = {
      {u"echo", 1, "Echo"}, {u"count", 2, "Count"}, {u"ITEM", 3, "Item"}, {u"unused", vbs::kNoMember, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.find(c.name), c.id) << vbs::toUtf8(c.name);
    // kNoMember has no entry to read through at(), so the name check is skipped for it.
    if (c.id != vbs::kNoMember) {
      EXPECT_STREQ(table.at(c.id).name, c.member);
    }
  }
  EXPECT_STREQ(table.at(4).name, "COUNT");  // shadowed, but still numbered
  EXPECT_EQ(table.at(3).params.size(), 1u);
  EXPECT_EQ(table.defaultId(), 3);
  // More parts than a table holds.
  const vbs::MemberSet many[vbs::MemberTable::kMaxParts + 1] = {};
  EXPECT_NO_THROW(vbs::MemberTable("Many", std::span<const vbs::MemberSet>(many, vbs::MemberTable::kMaxParts)));
  EXPECT_THROW(vbs::MemberTable("Many", std::span<const vbs::MemberSet>(many)), std::length_error);
}

TEST(MemberTable, AnEmptyTableFindsNothing) {
  // An empty list with no default name: every look-up, the empty name included, gives kNoMember,
  // and hasDefault() is false.
  const vbs::MemberTable table("Empty", {});
  EXPECT_EQ(table.find(u"Anything"), vbs::kNoMember);
  EXPECT_EQ(table.find(u""), vbs::kNoMember);
  EXPECT_FALSE(table.hasDefault());
}

}  // namespace

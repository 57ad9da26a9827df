// Type tests, TypeName/VarType (with objects and their default members),
// CreateObject and the name tables.
#include "builtins_test_util.h"

#include <cstring>

#include "vbscript/text.h"

using namespace builtins_test;

namespace {

// An object whose default member returns a fixed value, or that has none.
class Holder : public vbs::Object {
 public:
  // Holds the value its default member returns and whether it has a default member at all.
  Holder(Value v, bool hasDefault) : value_(std::move(v)), hasDefault_(hasDefault) {}
  std::u16string typeName() const override { return u"Holder"; }
  // No name resolves to a member, so only the default member id can reach invoke.
  int32_t memberId(std::u16string_view) override { return vbs::kNoMember; }
  Value invoke(int32_t id, vbs::CallKind, std::span<Value>) override {
    // Without a default member every call raises errNoMember. That is how the builtins below see
    // "no default": IsNumeric gives False and VarType gives 9.
    if (id != vbs::kDefaultMember || !hasDefault_) vbs::raise(vbs::errNoMember);
    return value_;
  }

 private:
  Value value_;
  bool hasDefault_;
};

// Wraps a new Holder as an object value; by default it has a default member.
Value holder(Value v, bool hasDefault = true) {
  return Value::object(new Holder(std::move(v), hasDefault));
}

}  // namespace

// IsNumeric accepts surrounding spaces and &H hex, but rejects an incomplete exponent and the
// empty string. Empty and Booleans count as numeric, and Dates and Null do not. An object is
// judged by its default member's value, so a Holder of "5" is numeric. IsDate rejects both "4" and
// Integer 4.
TEST(BuiltinsInfo, TypeTests) {
  runCases({
      {"IsNumeric", {S(" 12 ")}, "Boolean:True"},
      {"IsNumeric", {S("&H10")}, "Boolean:True"},
      {"IsNumeric", {S("1e")}, "Boolean:False"},
      {"IsNumeric", {S("")}, "Boolean:False"},
      {"IsNumeric", {E()}, "Boolean:True"},
      {"IsNumeric", {B(false)}, "Boolean:True"},
      {"IsNumeric", {N()}, "Boolean:False"},
      {"IsNumeric", {Dt(2003, 1, 2)}, "Boolean:False"},
      {"IsNumeric", {holder(S("5"))}, "Boolean:True"},
      {"IsNumeric", {holder(E(), false)}, "Boolean:False"},
      {"IsNumeric", {Arr({})}, "Boolean:False"},
      {"IsDate", {S("1/2/2003")}, "Boolean:True"},
      {"IsDate", {S("4")}, "Boolean:False"},
      {"IsDate", {I(4)}, "Boolean:False"},
      {"IsDate", {Dt(2003, 1, 2)}, "Boolean:True"},
      {"IsDate", {N()}, "Boolean:False"},
      {"IsEmpty", {E()}, "Boolean:True"},
      {"IsEmpty", {S("")}, "Boolean:False"},
      {"IsNull", {N()}, "Boolean:True"},
      {"IsObject", {Value::nothing()}, "Boolean:True"},
      {"IsObject", {I(1)}, "Boolean:False"},
      {"IsArray", {Arr({})}, "Boolean:True"},
  });
}

// TypeName of an object is its own typeName(). VarType of an object reports its default member's
// subtype, here 3 for Long, or 9 when it has none. 8204 is 8192 (vbArray) plus 12 for Variant
// elements.
TEST(BuiltinsInfo, TypeNameAndVarType) {
  runCases({
      {"TypeName", {E()}, "String:Empty"},
      {"TypeName", {N()}, "String:Null"},
      {"TypeName", {I(1)}, "String:Integer"},
      {"TypeName", {C(1)}, "String:Currency"},
      {"TypeName", {Y(1)}, "String:Byte"},
      {"TypeName", {Arr({})}, "String:Variant()"},
      {"TypeName", {Value::nothing()}, "String:Nothing"},
      {"TypeName", {holder(I(1))}, "String:Holder"},
      {"VarType", {S("")}, "Integer:8"},
      {"VarType", {Arr({})}, "Integer:8204"},
      {"VarType", {Value::nothing()}, "Integer:9"},
      {"VarType", {holder(L(3))}, "Integer:3"},      // the default member's subtype
      {"VarType", {holder(E(), false)}, "Integer:9"},
      {"VarType", {Y(1)}, "Integer:17"},
  });
}

// ProgIDs match regardless of case. FileSystemObject is not available (429), a server name raises
// 462, and MsgBox and InputBox raise 70. RGB clamps components above 255: RGB(1, 2, 300) = 255 *
// 65536 + 2 * 256 + 1 = 16712193. Negative components raise error 5.
TEST(BuiltinsInfo, ObjectsEngineAndLocale) {
  runCases({
      {"CreateObject", {S("Scripting.Dictionary")}, "Object:Dictionary"},
      {"CreateObject", {S("SCRIPTING.DICTIONARY")}, "Object:Dictionary"},
      {"CreateObject", {S("vbscript.regexp")}, "Object:IRegExp2"},
      {"CreateObject", {S("Scripting.FileSystemObject")}, "error 429"},
      {"CreateObject", {S("Scripting.Dictionary"), S("otherhost")}, "error 462"},
      {"GetObject", {S("x")}, "error 429"},
      {"MsgBox", {S("hi")}, "error 70"},
      {"InputBox", {S("hi")}, "error 70"},
      {"RGB", {I(255), I(0), I(0)}, "Long:255"},
      {"RGB", {I(1), I(2), I(300)}, "Long:16712193"},
      {"RGB", {I(-1), I(0), I(0)}, "error 5"},
      {"ScriptEngine", {}, "String:VBScript"},
      {"ScriptEngineMajorVersion", {}, "Long:5"},
      {"ScriptEngineMinorVersion", {}, "Long:8"},
  });
}

// SetLocale steps through the locales: each call gives the one before it; a
// locale outside the table (447) leaves the current one as it was.
TEST(BuiltinsInfo, SetLocaleSequence) {
  struct Step {
    const char* name;
    std::vector<Value> args;
    const char* result;
  };
  // The steps depend on order. Locales can be given as tags in any case, as numbers, as numeric
  // text with spaces, or as a whole Double. Failed calls leave the locale unchanged, so GetLocale
  // still gives 2057 after them. 0, "" and a missing argument return to the default 1033.
  const Step steps[] = {
      {"GetLocale", {}, "Long:1033"},
      {"SetLocale", {S("en-us")}, "Long:1033"},
      {"SetLocale", {L(1038)}, "Long:1033"},
      {"SetLocale", {S("DE-de")}, "Long:1038"},
      {"GetLocale", {}, "Long:1031"},
      {"SetLocale", {S(" 1036 ")}, "Long:1031"},
      {"SetLocale", {I(1041)}, "Long:1036"},
      {"SetLocale", {D(2057.0)}, "Long:1041"},
      {"SetLocale", {L(99999)}, "error 447"},
      {"SetLocale", {L(1043)}, "error 447"},  // a real locale, but not one of ours
      {"SetLocale", {L(-1)}, "error 447"},
      {"SetLocale", {S("xx-yy")}, "error 447"},
      {"SetLocale", {S("1031.5")}, "error 447"},
      {"SetLocale", {S("de")}, "error 447"},
      {"SetLocale", {N()}, "error 94"},
      {"GetLocale", {}, "Long:2057"},
      {"SetLocale", {S("3082")}, "Long:2057"},
      {"SetLocale", {L(0)}, "Long:3082"},
      {"GetLocale", {}, "Long:1033"},
      {"SetLocale", {S("cs-cz")}, "Long:1033"},
      {"SetLocale", {S(" 0 ")}, "Long:1029"},
      {"SetLocale", {S("1038")}, "Long:1033"},
      {"SetLocale", {S("")}, "Long:1038"},
      {"SetLocale", {S("pl-PL")}, "Long:1033"},
      {"SetLocale", {}, "Long:1045"},
      {"GetLocale", {}, "Long:1033"},
  };
  // One context serves every step, so each result depends on the steps before it.
  vbs::BuiltinContext ctx;
  for (const Step& step : steps) EXPECT_EQ(call(ctx, step.name, step.args), step.result) << step.name;

  // The configured default is where 0 and "" return to.
  vbs::setDefaultLocale(*vbs::findLocale(1040));
  EXPECT_EQ(call(ctx, "SetLocale", {L(1036)}), "Long:1040");
  EXPECT_EQ(call(ctx, "SetLocale", {L(0)}), "Long:1036");
  // After SetLocale(0) the current locale follows the default. Once the default is set back to
  // English (US), GetLocale reports 1033 without another SetLocale.
  EXPECT_EQ(call(ctx, "GetLocale", {}), "Long:1040");
  vbs::setDefaultLocale(vbs::englishUS());
  EXPECT_EQ(call(ctx, "GetLocale", {}), "Long:1033");
}

// Look-up ignores case but matches exactly: no prefixes, no longer names, and Eval, Execute,
// GetRef, Val and IIf are not in the table.
TEST(BuiltinsTable, FunctionLookUp) {
  for (const char* name : {"len", "LEN", "lEn", "FormatDateTime", "scriptenginebuildversion"})
    EXPECT_NE(vbs::findBuiltin(vbs::widen(name)), nullptr) << name;
  for (const char* name : {"", "le", "lenx", "Eval", "Execute", "GetRef", "Val", "IIf",
                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
    EXPECT_EQ(vbs::findBuiltin(vbs::widen(name)), nullptr) << name;
  // Mid takes 2 or 3 arguments. Array has no upper limit and Now takes none.
  const vbs::BuiltinDef* mid = vbs::findBuiltin(u"Mid");
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->minArgs, 2);
  EXPECT_EQ(mid->maxArgs, 3);
  EXPECT_EQ(vbs::findBuiltin(u"Array")->maxArgs, vbs::kUnlimitedArgs);
  EXPECT_EQ(vbs::findBuiltin(u"Now")->maxArgs, 0);
}

// Each constant keeps its own subtype: colours and flags are Long, while compare modes, days and
// VarType codes are Integer.
TEST(BuiltinsTable, ConstantsKeepTheirSubtypes) {
  struct { const char* name; const char* expected; } cases[] = {
      {"vbCrLf", "String:\r\n"},       {"VBCR", "String:\r"},      {"vbNullChar", "String:\0"},
      {"vbNullString", "String:"},     {"vbTab", "String:\t"},     {"vbNewLine", "String:\r\n"},
      {"vbGreen", "Long:65280"},       {"vbYellow", "Long:65535"}, {"vbWhite", "Long:16777215"},
      {"vbBlack", "Long:0"},           {"vbObjectError", "Long:-2147221504"},
      {"vbMsgBoxHelpButton", "Long:16384"}, {"vbMsgBoxRtlReading", "Long:1048576"},
      {"vbTextCompare", "Integer:1"},  {"vbDatabaseCompare", "Integer:2"},
      {"vbUseDefault", "Integer:-2"},  {"vbSaturday", "Integer:7"}, {"vbFirstFullWeek", "Integer:3"},
      {"vbArray", "Integer:8192"},     {"vbByte", "Integer:17"},   {"vbSystemModal", "Integer:4096"},
      {"vbNo", "Integer:7"},           {"vbTrue", "Integer:-1"},   {"vbLongTime", "Integer:3"},
  };
  for (const auto& c : cases) {
    const Value* v = vbs::findConstant(vbs::widen(c.name));
    ASSERT_NE(v, nullptr) << c.name;
    // strlen stops at vbNullChar's NUL, so one is added to the length to include that character in
    // the expected text.
    EXPECT_EQ(describe(*v), std::string(c.expected, std::strlen(c.expected) + (c.name == std::string("vbNullChar"))))
        << c.name;
  }
  // Names that are not in the constant table give nullptr.
  EXPECT_EQ(vbs::findConstant(u"vbBack"), nullptr);
  EXPECT_EQ(vbs::findConstant(u"ForReading"), nullptr);
  // A constant is one shared value: two look-ups give the same object.
  EXPECT_EQ(vbs::findConstant(u"vbcrlf"), vbs::findConstant(u"VbCrLf"));
}

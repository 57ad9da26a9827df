// The name tables: built-in functions and named constants, looked up when a
// page is compiled. Both are sorted constant arrays searched by binary search
// on the lower-cased name, so nothing runs at start-up; constant values are
// built on the first look-up.
#include <algorithm>
#include <array>
#include <string_view>

#include "vbscript/builtins_support.h"

namespace vbs {

using namespace std::literals;

namespace {

// Each row's name is the lower-case spelling that findBuiltin matches after folding the caller's
// name. Rows must stay in strictly ascending char16_t order, which namesSorted enforces at compile
// time. A new entry goes in its sorted place, where a prefix sorts first ("scriptengine" before
// "scriptenginebuildversion"), and a duplicate name breaks the build.
constexpr BuiltinDef kFunctions[] = {
    {u"abs", 1, 1, builtin::Abs},
    {u"array", 0, kUnlimitedArgs, builtin::Array},
    {u"asc", 1, 1, builtin::Asc},
    {u"ascb", 1, 1, builtin::AscB},
    {u"ascw", 1, 1, builtin::AscW},
    {u"atn", 1, 1, builtin::Atn},
    {u"cbool", 1, 1, builtin::CBool},
    {u"cbyte", 1, 1, builtin::CByte},
    {u"ccur", 1, 1, builtin::CCur},
    {u"cdate", 1, 1, builtin::CDate},
    {u"cdbl", 1, 1, builtin::CDbl},
    {u"chr", 1, 1, builtin::Chr},
    {u"chrb", 1, 1, builtin::ChrB},
    {u"chrw", 1, 1, builtin::ChrW},
    {u"cint", 1, 1, builtin::CInt},
    {u"clng", 1, 1, builtin::CLng},
    {u"cos", 1, 1, builtin::Cos},
    {u"createobject", 1, 2, builtin::CreateObject},
    {u"csng", 1, 1, builtin::CSng},
    {u"cstr", 1, 1, builtin::CStr},
    {u"date", 0, 0, builtin::Date},
    {u"dateadd", 3, 3, builtin::DateAdd},
    {u"datediff", 3, 5, builtin::DateDiff},
    {u"datepart", 2, 4, builtin::DatePart},
    {u"dateserial", 3, 3, builtin::DateSerial},
    {u"datevalue", 1, 1, builtin::DateValue},
    {u"day", 1, 1, builtin::Day},
    {u"escape", 1, 1, builtin::Escape},
    {u"exp", 1, 1, builtin::Exp},
    {u"filter", 2, 4, builtin::Filter},
    {u"fix", 1, 1, builtin::Fix},
    {u"formatcurrency", 1, 5, builtin::FormatCurrency},
    {u"formatdatetime", 1, 2, builtin::FormatDateTime},
    {u"formatnumber", 1, 5, builtin::FormatNumber},
    {u"formatpercent", 1, 5, builtin::FormatPercent},
    {u"getlocale", 0, 0, builtin::GetLocale},
    {u"getobject", 0, 2, builtin::GetObject},
    {u"hex", 1, 1, builtin::Hex},
    {u"hour", 1, 1, builtin::Hour},
    {u"inputbox", 1, 7, builtin::InputBox},
    {u"instr", 2, 4, builtin::InStr},
    {u"instrb", 2, 4, builtin::InStrB},
    {u"instrrev", 2, 4, builtin::InStrRev},
    {u"int", 1, 1, builtin::Int},
    {u"isarray", 1, 1, builtin::IsArray},
    {u"isdate", 1, 1, builtin::IsDate},
    {u"isempty", 1, 1, builtin::IsEmpty},
    {u"isnull", 1, 1, builtin::IsNull},
    {u"isnumeric", 1, 1, builtin::IsNumeric},
    {u"isobject", 1, 1, builtin::IsObject},
    {u"join", 1, 2, builtin::Join},
    {u"lbound", 1, 2, builtin::LBound},
    {u"lcase", 1, 1, builtin::LCase},
    {u"left", 2, 2, builtin::Left},
    {u"leftb", 2, 2, builtin::LeftB},
    {u"len", 1, 1, builtin::Len},
    {u"lenb", 1, 1, builtin::LenB},
    {u"loadpicture", 1, 1, builtin::LoadPicture},
    {u"log", 1, 1, builtin::Log},
    {u"ltrim", 1, 1, builtin::LTrim},
    {u"mid", 2, 3, builtin::Mid},
    {u"midb", 2, 3, builtin::MidB},
    {u"minute", 1, 1, builtin::Minute},
    {u"month", 1, 1, builtin::Month},
    {u"monthname", 1, 2, builtin::MonthName},
    {u"msgbox", 1, 5, builtin::MsgBox},
    {u"now", 0, 0, builtin::Now},
    {u"oct", 1, 1, builtin::Oct},
    {u"replace", 3, 6, builtin::Replace},
    {u"rgb", 3, 3, builtin::RGB},
    {u"right", 2, 2, builtin::Right},
    {u"rightb", 2, 2, builtin::RightB},
    {u"rnd", 0, 1, builtin::Rnd},
    {u"round", 1, 2, builtin::Round},
    {u"rtrim", 1, 1, builtin::RTrim},
    {u"scriptengine", 0, 0, builtin::ScriptEngine},
    {u"scriptenginebuildversion", 0, 0, builtin::ScriptEngineBuildVersion},
    {u"scriptenginemajorversion", 0, 0, builtin::ScriptEngineMajorVersion},
    {u"scriptengineminorversion", 0, 0, builtin::ScriptEngineMinorVersion},
    {u"second", 1, 1, builtin::Second},
    {u"setlocale", 0, 1, builtin::SetLocale},
    {u"sgn", 1, 1, builtin::Sgn},
    {u"sin", 1, 1, builtin::Sin},
    {u"space", 1, 1, builtin::Space},
    {u"split", 1, 4, builtin::Split},
    {u"sqr", 1, 1, builtin::Sqr},
    {u"strcomp", 2, 3, builtin::StrComp},
    {u"string", 2, 2, builtin::String},
    {u"strreverse", 1, 1, builtin::StrReverse},
    {u"tan", 1, 1, builtin::Tan},
    {u"time", 0, 0, builtin::Time},
    {u"timer", 0, 0, builtin::Timer},
    {u"timeserial", 3, 3, builtin::TimeSerial},
    {u"timevalue", 1, 1, builtin::TimeValue},
    {u"trim", 1, 1, builtin::Trim},
    {u"typename", 1, 1, builtin::TypeName},
    {u"ubound", 1, 2, builtin::UBound},
    {u"ucase", 1, 1, builtin::UCase},
    {u"unescape", 1, 1, builtin::Unescape},
    {u"vartype", 1, 1, builtin::VarType},
    {u"weekday", 1, 2, builtin::Weekday},
    {u"weekdayname", 1, 3, builtin::WeekdayName},
    {u"year", 1, 1, builtin::Year},
};

// Small numbers are Integer; colours, vbObjectError and the vbMsgBox* flags
// are Long, whatever their size.
enum class ConstKind : uint8_t { Integer, Long, Text };

// One named constant: kind picks which of number or text findConstant turns into a Value, and the
// other field is ignored.
struct ConstantDef {
  // Must also keep the table sorted and be no longer than kMaxName, or search can never find it.
  std::u16string_view name;  // lower case
  ConstKind kind;
  // Read only for Integer and Long rows; it is held wide and narrowed on the first look-up, so an
  // Integer must fit 16 bits and a Long 32 bits.
  int64_t number;
  // Read only for Text rows; the sv literal keeps an embedded NUL, so vbnullchar's text has length
  // 1.
  std::u16string_view text;
};

// Row order here also fixes the order of the Values that findConstant builds, which it indexes by
// row position.
constexpr ConstantDef kConstants[] = {
    {u"vbabort", ConstKind::Integer, 3, u""sv},
    {u"vbabortretryignore", ConstKind::Integer, 2, u""sv},
    {u"vbapplicationmodal", ConstKind::Integer, 0, u""sv},
    {u"vbarray", ConstKind::Integer, 8192, u""sv},
    {u"vbbinarycompare", ConstKind::Integer, 0, u""sv},
    {u"vbblack", ConstKind::Long, 0x0, u""sv},
    {u"vbblue", ConstKind::Long, 0xFF0000, u""sv},
    {u"vbboolean", ConstKind::Integer, 11, u""sv},
    {u"vbbyte", ConstKind::Integer, 17, u""sv},
    {u"vbcancel", ConstKind::Integer, 2, u""sv},
    {u"vbcr", ConstKind::Text, 0, u"\r"sv},
    {u"vbcritical", ConstKind::Integer, 16, u""sv},
    {u"vbcrlf", ConstKind::Text, 0, u"\r\n"sv},
    {u"vbcurrency", ConstKind::Integer, 6, u""sv},
    {u"vbcyan", ConstKind::Long, 0xFFFF00, u""sv},
    {u"vbdatabasecompare", ConstKind::Integer, 2, u""sv},
    {u"vbdataobject", ConstKind::Integer, 13, u""sv},
    {u"vbdate", ConstKind::Integer, 7, u""sv},
    {u"vbdecimal", ConstKind::Integer, 14, u""sv},
    {u"vbdefaultbutton1", ConstKind::Integer, 0, u""sv},
    {u"vbdefaultbutton2", ConstKind::Integer, 256, u""sv},
    {u"vbdefaultbutton3", ConstKind::Integer, 512, u""sv},
    {u"vbdefaultbutton4", ConstKind::Integer, 768, u""sv},
    {u"vbdouble", ConstKind::Integer, 5, u""sv},
    {u"vbempty", ConstKind::Integer, 0, u""sv},
    {u"vberror", ConstKind::Integer, 10, u""sv},
    {u"vbexclamation", ConstKind::Integer, 48, u""sv},
    {u"vbfalse", ConstKind::Integer, 0, u""sv},
    {u"vbfirstfourdays", ConstKind::Integer, 2, u""sv},
    {u"vbfirstfullweek", ConstKind::Integer, 3, u""sv},
    {u"vbfirstjan1", ConstKind::Integer, 1, u""sv},
    {u"vbformfeed", ConstKind::Text, 0, u"\f"sv},
    {u"vbfriday", ConstKind::Integer, 6, u""sv},
    {u"vbgeneraldate", ConstKind::Integer, 0, u""sv},
    {u"vbgreen", ConstKind::Long, 0xFF00, u""sv},
    {u"vbignore", ConstKind::Integer, 5, u""sv},
    {u"vbinformation", ConstKind::Integer, 64, u""sv},
    {u"vbinteger", ConstKind::Integer, 2, u""sv},
    {u"vblf", ConstKind::Text, 0, u"\n"sv},
    {u"vblong", ConstKind::Integer, 3, u""sv},
    {u"vblongdate", ConstKind::Integer, 1, u""sv},
    {u"vblongtime", ConstKind::Integer, 3, u""sv},
    {u"vbmagenta", ConstKind::Long, 0xFF00FF, u""sv},
    {u"vbmonday", ConstKind::Integer, 2, u""sv},
    {u"vbmsgboxhelpbutton", ConstKind::Long, 16384, u""sv},
    {u"vbmsgboxright", ConstKind::Long, 524288, u""sv},
    {u"vbmsgboxrtlreading", ConstKind::Long, 1048576, u""sv},
    {u"vbmsgboxsetforeground", ConstKind::Long, 65536, u""sv},
    {u"vbnewline", ConstKind::Text, 0, u"\r\n"sv},
    {u"vbno", ConstKind::Integer, 7, u""sv},
    {u"vbnull", ConstKind::Integer, 1, u""sv},
    {u"vbnullchar", ConstKind::Text, 0, u"\0"sv},
    {u"vbnullstring", ConstKind::Text, 0, u""sv},
    {u"vbobject", ConstKind::Integer, 9, u""sv},
    {u"vbobjecterror", ConstKind::Long, -2147221504, u""sv},
    {u"vbok", ConstKind::Integer, 1, u""sv},
    {u"vbokcancel", ConstKind::Integer, 1, u""sv},
    {u"vbokonly", ConstKind::Integer, 0, u""sv},
    {u"vbquestion", ConstKind::Integer, 32, u""sv},
    {u"vbred", ConstKind::Long, 0xFF, u""sv},
    {u"vbretry", ConstKind::Integer, 4, u""sv},
    {u"vbretrycancel", ConstKind::Integer, 5, u""sv},
    {u"vbsaturday", ConstKind::Integer, 7, u""sv},
    {u"vbshortdate", ConstKind::Integer, 2, u""sv},
    {u"vbshorttime", ConstKind::Integer, 4, u""sv},
    {u"vbsingle", ConstKind::Integer, 4, u""sv},
    {u"vbstring", ConstKind::Integer, 8, u""sv},
    {u"vbsunday", ConstKind::Integer, 1, u""sv},
    {u"vbsystemmodal", ConstKind::Integer, 4096, u""sv},
    {u"vbtab", ConstKind::Text, 0, u"\t"sv},
    {u"vbtextcompare", ConstKind::Integer, 1, u""sv},
    {u"vbthursday", ConstKind::Integer, 5, u""sv},
    {u"vbtrue", ConstKind::Integer, -1, u""sv},
    {u"vbtuesday", ConstKind::Integer, 3, u""sv},
    {u"vbusedefault", ConstKind::Integer, -2, u""sv},
    {u"vbusesystem", ConstKind::Integer, 0, u""sv},
    {u"vbusesystemdayofweek", ConstKind::Integer, 0, u""sv},
    {u"vbvariant", ConstKind::Integer, 12, u""sv},
    {u"vbverticaltab", ConstKind::Text, 0, u"\v"sv},
    {u"vbwednesday", ConstKind::Integer, 4, u""sv},
    {u"vbwhite", ConstKind::Long, 0xFFFFFF, u""sv},
    {u"vbyellow", ConstKind::Long, 0xFFFF, u""sv},
    {u"vbyes", ConstKind::Integer, 6, u""sv},
    {u"vbyesno", ConstKind::Integer, 4, u""sv},
    {u"vbyesnocancel", ConstKind::Integer, 3, u""sv},
};

// Uses strict <, so two rows with the same name are rejected as well as rows out of order; the
// static_assert evaluates it during compilation, so it costs nothing at run time.
constexpr bool namesSorted() {
  for (size_t i = 1; i < std::size(kFunctions); ++i)
    if (!(kFunctions[i - 1].name < kFunctions[i].name)) return false;
  for (size_t i = 1; i < std::size(kConstants); ++i)
    if (!(kConstants[i - 1].name < kConstants[i].name)) return false;
  return true;
}
static_assert(namesSorted(), "name tables must stay sorted for binary search");

// Longer than any name in the tables.
constexpr size_t kMaxName = 32;

// Lower-cases name into buf; false when it is too long to be in a table.
bool foldInto(std::u16string_view name, char16_t (&buf)[kMaxName], std::u16string_view& out) {
  // A name longer than the buffer cannot be any table entry, so it fails here; a name of exactly
  // 32 characters fills buf completely.
  if (name.size() > kMaxName) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char16_t c = name[i];
    // Only ASCII A-Z are folded, by adding 32 (u'C' 0x43 becomes u'c' 0x63); other characters pass
    // through unchanged, which suffices because every table name is plain ASCII lower case.
    buf[i] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  }
  // out points into the caller's buffer, so it is valid only while buf is.
  out = std::u16string_view(buf, name.size());
  return true;
}

// Serves both tables: any Row with a name member works. It folds the name, binary-searches with
// lower_bound, then checks the row found really matches, since lower_bound returns the first row
// not less than the name. For example, "CINT" folds to "cint", lower_bound stops on the cint row
// and the equality test confirms it; "cin" stops on the same row but fails the test and yields
// nullptr.
template <typename Row, size_t N>
const Row* search(const Row (&rows)[N], std::u16string_view name) {
  // A stack buffer, so a look-up never allocates.
  char16_t buf[kMaxName];
  std::u16string_view folded;
  if (!foldInto(name, buf, folded)) return nullptr;
  const Row* it = std::lower_bound(std::begin(rows), std::end(rows), folded,
                                   [](const Row& r, std::u16string_view n) { return r.name < n; });
  // Reaching the end of the table means the name sorts after every row.
  return (it != std::end(rows) && it->name == folded) ? it : nullptr;
}

}  // namespace

// The pointer refers into the constant table and stays valid for the program's lifetime; nullptr
// when the name is not a built-in function.
const BuiltinDef* findBuiltin(std::u16string_view name) { return search(kFunctions, name); }

// True only when the definition's function pointer is one of the seven listed; CBool and CStr are
// not in the list, so they yield false. The test compares fn, not the name.
bool resultMustBeUsed(const BuiltinDef& def) {
  static constexpr BuiltinFn kConversions[] = {builtin::CByte, builtin::CCur, builtin::CDate, builtin::CDbl,
                                               builtin::CInt, builtin::CLng, builtin::CSng};
  // A linear scan over seven pointers.
  return std::find(std::begin(kConversions), std::end(kConversions), def.fn) != std::end(kConversions);
}

// Looks the name up first, so an unknown name never triggers building the values.
const Value* findConstant(std::u16string_view name) {
  const ConstantDef* def = search(kConstants, name);
  if (!def) return nullptr;
  // A function-local static: the lambda runs once, on the first successful look-up, and C++
  // guarantees that even concurrent first calls initialise it only once. The array then lives
  // until program exit, so the returned pointers stay valid.
  static const auto values = [] {
    std::array<Value, std::size(kConstants)> v;
    for (size_t i = 0; i < v.size(); ++i) {
      const ConstantDef& c = kConstants[i];
      switch (c.kind) {
        // Narrows to int16_t; every Integer row fits, the largest being 8192 and the smallest -2.
        case ConstKind::Integer: v[i] = Value::integer(static_cast<int16_t>(c.number)); break;
        // Narrows to int32_t; vbobjecterror's -2147221504 still fits.
        case ConstKind::Long: v[i] = Value::long_(static_cast<int32_t>(c.number)); break;
        // Built from the view, so vbnullchar's single NUL character is kept.
        case ConstKind::Text: v[i] = Value::string(c.text); break;
      }
    }
    return v;
  }();
  // def - kConstants is the row's index, which is valid for values because both arrays share order
  // and size; "vbabort", row 0, maps to values[0].
  return &values[static_cast<size_t>(def - kConstants)];
}

}  // namespace vbs

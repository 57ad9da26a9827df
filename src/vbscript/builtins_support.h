// Shared helpers of the built-in function families: argument access with the
// common coercion rules, and the declarations of every built-in so that the
// name table (builtins_table.cpp) can list them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "vbscript/builtins.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace vbs::builtin {

using Args = std::span<Value>;

// True when argument i was passed (and is not the omitted-argument marker).
inline bool given(Args a, size_t i) {
  return i < a.size() &&
         !(a[i].type() == vtError && a[i].asError() == kMissingArgument);
}

// v itself, or for an object its default member's value (kept in holder).
inline const Value& plain(const Value& v, Value& holder) {
  if (!v.isObject()) return v;
  holder = defaultValue(v);
  return holder;
}

// A whole number with CLng rules (banker's rounding, Null 94, 13, 6), fast
// for the integer subtypes.
inline int32_t longArg(const Value& v) {
  switch (v.type()) {
    case vtInteger: return v.asInteger();
    case vtLong: return v.asLong();
    case vtByte: return v.asByte();
    default: return toLong(v);
  }
}

// A count or length: a whole number >= 0, else 5.
inline int32_t countArg(const Value& v) {
  int32_t n = longArg(v);
  if (n < 0) raise(errInvalidCall);
  return n;
}

// A position: a whole number >= 1, else 5.
inline int32_t positionArg(const Value& v) {
  int32_t n = longArg(v);
  if (n < 1) raise(errInvalidCall);
  return n;
}

// The text of a value with CStr rules (Null 94). Strings are not copied:
// the view points into v, or into holder for converted values.
inline ustring_view textArg(const Value& v, ustring& holder) {
  if (v.isString()) return v.str();
  holder = toString(v);
  return holder;
}

// A compare-mode argument: 0 binary (default), 1 text; anything else 5.
bool textCompareArg(Args a, size_t i);

// The arguments of InStr and InStrB, ([start, ]s1, s2[, compare]), read once
// for both. hay and needle point at the plain texts' values (or at hold1/2).
struct InStrArgs {
  size_t start = 1;
  bool textCompare = false;
  Value hold1, hold2;
  const Value* hay = nullptr;
  const Value* needle = nullptr;

  explicit InStrArgs(Args args) {
    size_t first = 0;  // index of the first text argument
    if (args.size() >= 3) {
      first = 1;
      if (given(args, 0)) start = static_cast<size_t>(positionArg(args[0]));
    }
    textCompare = textCompareArg(args, first + 2);
    hay = &plain(args[first], hold1);
    needle = &plain(args[first + 1], hold2);
  }
  InStrArgs(const InStrArgs&) = delete;
  InStrArgs& operator=(const InStrArgs&) = delete;
};

// ---- text helpers shared by the families (case mapping: text.h) ----
// Finds needle in hay from index from (0-based); npos when absent.
size_t findText(ustring_view hay, ustring_view needle, size_t from, bool textCompare);
// A string value, or error 7 when the text cannot be allocated.
Value makeString(ustring&& text);
// A new one-dimensional, 0-based array of the given items.
Value makeArray(std::vector<Value>&& items);

// The array an argument holds, or an object's default member returns (kept
// in holder); Null raises 94, anything else 13.
ArrayBody& arrayArg(const Value& v, Value& holder);

// The Format* functions need a value to format: Null there is a type
// mismatch (13), while Null in their other arguments stays 94.
inline void rejectNullFormatValue(const Value& v) {
  if (v.isNull()) raise(errTypeMismatch);
}

// Raises 94 when an argument from index `from` on is Null: a Null count or
// option is rejected before the other arguments are checked. (The first
// numeric argument needs no such check: converting it raises 94 first.)
inline void rejectNullArgs(Args a, size_t from) {
  for (size_t i = from; i < a.size(); ++i)
    if (a[i].isNull()) raise(errInvalidNull);
}

// ---- the built-in functions, one per script name ----
#define VBS_BUILTIN(name) Value name(BuiltinContext& ctx, Args args)

// conversions (builtins_convert.cpp)
VBS_BUILTIN(CBool); VBS_BUILTIN(CByte); VBS_BUILTIN(CCur); VBS_BUILTIN(CDate);
VBS_BUILTIN(CDbl); VBS_BUILTIN(CInt); VBS_BUILTIN(CLng); VBS_BUILTIN(CSng);
VBS_BUILTIN(CStr); VBS_BUILTIN(Fix); VBS_BUILTIN(Int); VBS_BUILTIN(Round);
VBS_BUILTIN(Hex); VBS_BUILTIN(Oct);

// type information (builtins_info.cpp)
VBS_BUILTIN(IsArray); VBS_BUILTIN(IsDate); VBS_BUILTIN(IsEmpty); VBS_BUILTIN(IsNull);
VBS_BUILTIN(IsNumeric); VBS_BUILTIN(IsObject); VBS_BUILTIN(TypeName); VBS_BUILTIN(VarType);

// strings (builtins_string.cpp)
VBS_BUILTIN(Len); VBS_BUILTIN(Left); VBS_BUILTIN(Right); VBS_BUILTIN(Mid);
VBS_BUILTIN(InStr); VBS_BUILTIN(InStrRev); VBS_BUILTIN(LCase); VBS_BUILTIN(UCase);
VBS_BUILTIN(LTrim); VBS_BUILTIN(RTrim); VBS_BUILTIN(Trim); VBS_BUILTIN(Space);
VBS_BUILTIN(String); VBS_BUILTIN(StrComp); VBS_BUILTIN(StrReverse); VBS_BUILTIN(Replace);
VBS_BUILTIN(Escape); VBS_BUILTIN(Unescape);

// characters and bytes (builtins_bytes.cpp)
VBS_BUILTIN(Asc); VBS_BUILTIN(AscB); VBS_BUILTIN(AscW); VBS_BUILTIN(Chr);
VBS_BUILTIN(ChrB); VBS_BUILTIN(ChrW); VBS_BUILTIN(LenB); VBS_BUILTIN(LeftB);
VBS_BUILTIN(RightB); VBS_BUILTIN(MidB); VBS_BUILTIN(InStrB);

// arrays (builtins_array.cpp)
VBS_BUILTIN(Array); VBS_BUILTIN(LBound); VBS_BUILTIN(UBound); VBS_BUILTIN(Split);
VBS_BUILTIN(Join); VBS_BUILTIN(Filter);

// math (builtins_math.cpp)
VBS_BUILTIN(Abs); VBS_BUILTIN(Atn); VBS_BUILTIN(Cos); VBS_BUILTIN(Exp);
VBS_BUILTIN(Log); VBS_BUILTIN(Rnd); VBS_BUILTIN(Sgn); VBS_BUILTIN(Sin);
VBS_BUILTIN(Sqr); VBS_BUILTIN(Tan);

// dates (builtins_date.cpp)
VBS_BUILTIN(Date); VBS_BUILTIN(Time); VBS_BUILTIN(Now); VBS_BUILTIN(Timer);
VBS_BUILTIN(DateAdd); VBS_BUILTIN(DateDiff); VBS_BUILTIN(DatePart);
VBS_BUILTIN(DateSerial); VBS_BUILTIN(TimeSerial); VBS_BUILTIN(DateValue);
VBS_BUILTIN(TimeValue); VBS_BUILTIN(Day); VBS_BUILTIN(Month); VBS_BUILTIN(Year);
VBS_BUILTIN(Hour); VBS_BUILTIN(Minute); VBS_BUILTIN(Second); VBS_BUILTIN(Weekday);
VBS_BUILTIN(WeekdayName); VBS_BUILTIN(MonthName); VBS_BUILTIN(FormatDateTime);

// number formatting (builtins_format.cpp)
VBS_BUILTIN(FormatNumber); VBS_BUILTIN(FormatCurrency); VBS_BUILTIN(FormatPercent);

// objects, engine and locale (builtins_misc.cpp)
VBS_BUILTIN(CreateObject); VBS_BUILTIN(GetObject); VBS_BUILTIN(RGB);
VBS_BUILTIN(ScriptEngine); VBS_BUILTIN(ScriptEngineMajorVersion);
VBS_BUILTIN(ScriptEngineMinorVersion); VBS_BUILTIN(ScriptEngineBuildVersion);
VBS_BUILTIN(GetLocale); VBS_BUILTIN(SetLocale); VBS_BUILTIN(MsgBox);
VBS_BUILTIN(InputBox); VBS_BUILTIN(LoadPicture);

#undef VBS_BUILTIN

}  // namespace vbs::builtin

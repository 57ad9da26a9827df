// Helpers for the built-in function tests: calling a function through the
// name table, and describing a result as "Subtype:text" so that a case states
// both what a function returns and how it prints.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbscript/builtins.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"
#include "vbscript/value.h"

namespace builtins_test {

using vbs::Value;

// Each helper builds one Value of the named subtype, so a case lists its arguments tersely.
inline Value I(int16_t v) { return Value::integer(v); }
inline Value L(int32_t v) { return Value::long_(v); }
inline Value D(double v) { return Value::dbl(v); }
inline Value F(float v) { return Value::single(v); }
inline Value B(bool v) { return Value::boolean(v); }
inline Value Y(uint8_t v) { return Value::byte(v); }
// The argument is the Currency already scaled by 10000, so C(15000) is 1.5.
inline Value C(int64_t scaled) { return Value::currency(scaled); }
inline Value S(const char* utf8) { return Value::string(vbs::fromUtf8(utf8)); }
inline Value S16(std::u16string s) { return Value::string(std::move(s)); }
inline Value E() { return Value(); }
inline Value N() { return Value::null(); }
// An error value carrying kMissingArgument marks an omitted optional argument, as for InStrRev's
// start in the string tests.
inline Value Missing() { return Value::error(vbs::kMissingArgument); }
inline Value Dt(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  // Only valid dates may be passed, since makeDate's result is dereferenced directly.
  return Value::date(*vbs::makeDate(y, m, d, h, n, s));
}
// Builds a one-dimensional array with lower bound 0 and one slot per item. The body is allocated
// here and handed to adoptArray.
inline Value Arr(std::vector<Value> items) {
  auto* body = new vbs::ArrayBody;
  body->lower = {0};
  body->count = {static_cast<int32_t>(items.size())};
  body->items = std::move(items);
  return Value::adoptArray(body);
}

// Arrays are checked before type(), so an array always reports "Array".
inline const char* subtypeName(const Value& v) {
  if (v.isArray()) return "Array";
  switch (v.type()) {
    case vbs::vtEmpty: return "Empty";
    case vbs::vtNull: return "Null";
    case vbs::vtInteger: return "Integer";
    case vbs::vtLong: return "Long";
    case vbs::vtSingle: return "Single";
    case vbs::vtDouble: return "Double";
    case vbs::vtCurrency: return "Currency";
    case vbs::vtDate: return "Date";
    case vbs::vtString: return "String";
    case vbs::vtObject: return "Object";
    case vbs::vtBoolean: return "Boolean";
    case vbs::vtByte: return "Byte";
    default: return "Other";
  }
}

// "Long:3", "String:abc", "Null", "Array:[a|b]", "Object:Dictionary".
inline std::string describe(const Value& v) {
  // Empty and Null print only their name, since they have no text.
  std::string out = subtypeName(v);
  if (v.isEmpty() || v.isNull()) return out;
  out += ':';
  if (v.isArray()) {
    out += '[';
    const auto& items = v.arr()->items;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) out += '|';
      // Elements use the concatenation conversion and are joined with '|'.
      out += vbs::toUtf8(vbs::toConcatString(items[i]));
    }
    return out + ']';
  }
  // An object shows either Nothing or its type name.
  if (v.isObject()) return out + (v.isNothing() ? "Nothing" : vbs::toUtf8(v.obj()->typeName()));
  return out + vbs::toUtf8(vbs::toString(v));
}

// Calls a built-in by its script name; "error N" when it raises N.
inline std::string call(vbs::BuiltinContext& ctx, const char* name, std::vector<Value> args) {
  // The argument count is checked against the definition's bounds before fn runs, with
  // kUnlimitedArgs meaning no upper bound. A bad count comes back as text instead of reaching the
  // function.
  const vbs::BuiltinDef* def = vbs::findBuiltin(vbs::widen(name));
  if (!def) return "no such function";
  if (args.size() < def->minArgs || (def->maxArgs != vbs::kUnlimitedArgs && args.size() > def->maxArgs))
    return "wrong argument count";
  try {
    return describe(def->fn(ctx, args));
  } catch (const vbs::ScriptError& e) {
    return "error " + std::to_string(e.number);
  }
}

inline std::string call(const char* name, std::vector<Value> args) {
  // Each call gets a fresh context, so state such as the Rnd generator never carries from one case
  // to the next.
  vbs::BuiltinContext ctx;
  return call(ctx, name, std::move(args));
}

struct Case {
  const char* name;
  std::vector<Value> args;
  const char* expected;
};

inline void runCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // The case's index is its offset within the vector, shown in the failure message.
    EXPECT_EQ(call(c.name, c.args), c.expected) << "case " << c.name << " #" << (&c - cases.data());
  }
}

}  // namespace builtins_test

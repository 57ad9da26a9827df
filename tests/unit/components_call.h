// Calls members of script objects the way compiled script code does: by
// member id, with a CallKind and the arguments in a span.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace components_test {

using vbs::CallKind;
using vbs::Value;

inline Value str(const char16_t* s) { return Value::string(s); }

// Holds one reference to a new object for the length of a test.
inline Value hold(vbs::Object* o) { return Value::object(o); }

inline Value call(const Value& target, std::u16string_view member, CallKind kind,
                  std::vector<Value> args = {}) {
  vbs::Object* o = target.obj();
  int32_t id = member.empty() ? vbs::kDefaultMember : o->memberId(member);
  if (id == vbs::kNoMember) vbs::raise(vbs::errNoMember);
  return o->invoke(id, kind, args);
}
inline Value get(const Value& t, std::u16string_view m, std::vector<Value> args = {}) {
  return call(t, m, CallKind::Get, std::move(args));
}
inline void let(const Value& t, std::u16string_view m, std::vector<Value> argsAndValue) {
  call(t, m, CallKind::Let, std::move(argsAndValue));
}

// The error number a call raises, or 0 when it succeeds.
template <typename F>
int32_t errorOf(F&& f) {
  try {
    f();
  } catch (const vbs::ScriptError& e) {
    return e.number;
  }
  return 0;
}

inline std::u16string text(const Value& v) { return v.isString() ? std::u16string(v.str()) : u"<not a string>"; }
inline std::string utf8(std::u16string_view s) {
  std::string r;
  for (char16_t c : s) {
    if (c < 0x80) r += static_cast<char>(c);
    else r += "\\u" + std::to_string(c);
  }
  return r;
}

// The elements of a one-dimensional script array.
inline std::vector<Value> elements(const Value& array) {
  EXPECT_TRUE(array.isArray());
  if (!array.isArray()) return {};
  EXPECT_EQ(array.arr()->count.size(), 1u);
  EXPECT_EQ(array.arr()->lower[0], 0);
  return array.arr()->items;
}

}  // namespace components_test

// Shared helpers for the value tests.
#pragma once

#include <functional>
#include <string>

#include "vbscript/errors.h"
#include "vbscript/text.h"
#include "vbscript/value.h"

namespace values_test {

// Short builders for each subtype, so test tables stay one line per case.
inline vbs::Value I(int16_t v) { return vbs::Value::integer(v); }
inline vbs::Value L(int32_t v) { return vbs::Value::long_(v); }
inline vbs::Value D(double v) { return vbs::Value::dbl(v); }
inline vbs::Value F(float v) { return vbs::Value::single(v); }
inline vbs::Value B(bool v) { return vbs::Value::boolean(v); }
inline vbs::Value Y(uint8_t v) { return vbs::Value::byte(v); }
// Currency stores a count of ten-thousandths, so the value is scaled by 10000: C(1.5) stores
// 15000. static_cast truncates toward zero rather than rounding.
inline vbs::Value C(double v) { return vbs::Value::currency(static_cast<int64_t>(v * 10000)); }
inline vbs::Value S(const char* utf8) { return vbs::Value::string(vbs::fromUtf8(utf8)); }
// A default-constructed Value is Empty.
inline vbs::Value E() { return vbs::Value(); }
inline vbs::Value N() { return vbs::Value::null(); }

// The error number a call raises, or 0.
inline int errorOf(const std::function<void()>& f) {
  // Only ScriptError is caught; any other exception still propagates out of the test.
  try {
    f();
  } catch (const vbs::ScriptError& e) {
    return e.number;
  }
  return 0;
}

inline std::string u8(std::u16string_view s) { return vbs::toUtf8(s); }

// An object whose default member returns a fixed value (or has none).
class DefaultHolder : public vbs::Object {
 public:
  // Passing hasDefault as false makes even the default member raise.
  explicit DefaultHolder(vbs::Value v, bool hasDefault = true) : value_(std::move(v)), has_(hasDefault) {}
  std::u16string typeName() const override { return u"Holder"; }
  // No named members exist, so only the default member id can succeed in invoke.
  int32_t memberId(std::u16string_view) override { return vbs::kNoMember; }
  vbs::Value invoke(int32_t id, vbs::CallKind, std::span<vbs::Value>) override {
    // Every id but the default member, and the default member too when has_ is false, raises
    // errNoMember.
    if (id != vbs::kDefaultMember || !has_) vbs::raise(vbs::errNoMember);
    return value_;
  }

 private:
  vbs::Value value_;
  bool has_;
};

inline vbs::Value holder(vbs::Value v, bool hasDefault = true) {
  return vbs::Value::object(new DefaultHolder(std::move(v), hasDefault));
}

}  // namespace values_test

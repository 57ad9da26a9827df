// The built-in functions and named constants, looked up by name when code is
// compiled. Eval, Execute, ExecuteGlobal and GetRef need the caller's scope and
// are handled by the compiler, not here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "vbscript/value.h"

namespace vbs {

class Engine;

// Per-engine state the built-ins keep.
struct BuiltinContext {
  Engine* engine = nullptr;
  uint32_t rndSeed = 327680;  // 24-bit generator state
  float lastRnd = 0;
};

// Arguments are evaluated and dereferenced; objects are passed as they are.
using BuiltinFn = Value (*)(BuiltinContext& ctx, std::span<Value> args);

struct BuiltinDef {
  std::u16string_view name;  // folded to lower case
  uint8_t minArgs;
  uint8_t maxArgs;           // kUnlimitedArgs: any number (Array)
  BuiltinFn fn;
};

// maxArgs of a function taking any number of arguments.
inline constexpr uint8_t kUnlimitedArgs = 255;
// An argument left out between commas (`InStrRev(s, x, , 1)`) is passed as
// Value::error(kMissingArgument); the function then uses its default.
inline constexpr int32_t kMissingArgument = static_cast<int32_t>(0x80020004);

// Case-insensitive; nullptr when name is no built-in function.
const BuiltinDef* findBuiltin(std::u16string_view name);
// True for the numeric conversions (CInt, CDbl, ...), whose result cannot be
// discarded: called as a statement they raise 458 once the argument converts.
bool resultMustBeUsed(const BuiltinDef& def);
// Case-insensitive; nullptr when name is no built-in constant (vbCrLf, ...).
const Value* findConstant(std::u16string_view name);

// The Randomize statement: with no seed (nullptr) the timer seeds the generator.
void randomize(BuiltinContext& ctx, const Value* seed);

// CreateObject's registry: a new instance for a known ProgID
// ("Scripting.Dictionary", "VBScript.RegExp"), else error 429.
Value createComponent(std::u16string_view progId);

}  // namespace vbs

// Script errors: the exception that carries a runtime error through the
// engine, and the standard English messages for runtime and syntax errors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vbs {

// Error numbers used throughout the engine and the host objects.
enum ErrorNumber : int32_t {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errArrayLocked = 10,
  errDivByZero = 11,
  errTypeMismatch = 13,
  errOutOfStack = 28,
  errSubNotDefined = 35,
  errObjectVarNotSet = 91,
  errForNotInitialized = 92,
  errInvalidNull = 94,
  errObjectRequired = 424,
  errCantCreate = 429,
  errNoMember = 438,
  errLocaleNotSupported = 447,
  errWrongArgs = 450,
  errNotCollection = 451,
  errKeyExists = 457,
  errUnsupportedType = 458,
  errUndefined = 500,
  errIllegalAssign = 501,
  errInvalidRef = 505,
  errClassNotDefined = 506,
  errElementNotFound = 32811,
};

// A runtime error in flight. Thrown only on the error path; On Error Resume
// Next catches it at statement boundaries.
struct ScriptError {
  int32_t number = 0;
  std::u16string description;  // empty: the standard message for number
  std::u16string source;       // empty: the engine's runtime-error source
  // The name the error is about (the variable of "Variable is undefined"):
  // error reports show it after the description; Err.Description leaves it out.
  std::u16string name;
  std::u16string helpFile;  // as Err.Raise gave or kept them
  int32_t helpContext = 0;

  ScriptError() = default;
  ScriptError(int32_t n, std::u16string d, std::u16string s = {}, std::u16string nm = {})
      : number(n), description(std::move(d)), source(std::move(s)), name(std::move(nm)) {}
};

// Throws number with its standard message.
[[noreturn]] void raise(int32_t number);
// Throws number with a given description.
[[noreturn]] void raise(int32_t number, std::u16string description);
// Throws number with its standard message, about the script name `name`.
[[noreturn]] void raiseNamed(int32_t number, std::u16string name);

// The standard English message for a runtime or syntax error number, or ""
// when the number has none ("Unknown runtime error" is the caller's choice).
std::u16string_view standardMessage(int32_t number);

// The Source texts the engine reports.
inline constexpr std::u16string_view kRuntimeErrorSource = u"VBScript runtime error";
inline constexpr std::u16string_view kCompileErrorSource = u"VBScript compilation error";

}  // namespace vbs

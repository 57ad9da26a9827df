// The engine as its host sees it: reset, a time limit, named objects, code to
// compile and run, the last error, and two callbacks raised synchronously
// inside the failing run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vbscript/value.h"

namespace vbs {

struct ErrorInfo {
  int32_t number = 0;
  std::u16string description;
  std::u16string source;      // "VBScript runtime error" / "VBScript compilation error" / a Raise source
  std::u16string sourceText;  // the text of the failing line
  int32_t line = 0;           // 1 = first line of the text handed over
  int32_t column = 0;         // 0-based character offset in that line
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Discards all code, script variables and named objects. The time limit
  // and the callbacks stay.
  void reset();

  // Milliseconds one run (addCode / executeStatement from the host) may take;
  // 0 means no limit.
  void setTimeLimit(int64_t milliseconds);

  // For members that wait on the outside world: when a run of this engine
  // is in progress and has passed its time limit, raises the timeout as the
  // run itself would (the callback, then the run is abandoned).
  void checkTimeLimit();

  // Whether procedure bodies compiled from now on also run as compact code
  // (on by default). Both ways give the same results; turning it off is for
  // tests that compare them.
  void setCompactCode(bool on);

  // Registers a named object; with globalMembers its members can be called
  // without the name. The engine holds a reference until reset().
  void addObject(std::u16string_view name, Object* object, bool globalMembers = false);
  // Room for count named objects, so that adding them one by one does not
  // move the list (a host that adds several before every region).
  void reserveObjects(size_t count);

  // Compiles text and runs its top-level statements in the global scope. A
  // syntax error anywhere in the text stops it before any statement runs.
  // Returns false after a failure (the error callback has already run).
  bool addCode(std::u16string_view text);

  // Runs statements in the same global scope. May be called from inside a
  // member while a run of this engine is in progress; what the text defines
  // stays visible to the running code. "" does nothing.
  bool executeStatement(std::u16string_view text);

  // Evaluates an expression in the global scope (for hosts and tests).
  // Throws ScriptError on failure.
  Value evaluate(std::u16string_view expression);

  const ErrorInfo& lastError() const;
  void clearError();

  // Called synchronously when a run fails, before addCode/executeStatement
  // returns false.
  std::function<void(Engine&)> onError;
  // Called when a run passes its time limit. A host that ends the process
  // never returns; if the callback returns, the run is abandoned with an error.
  std::function<void(Engine&)> onTimeout;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vbs

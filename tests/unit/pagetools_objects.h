// Fresh instances of the registered objects, and the response bytes a member
// call writes (standard output redirected to a file for the length of a call).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components_call.h"
#include "interpreter/output.h"
#include "pagetools/members.h"

namespace pagetools_test {

using components_test::get;
using components_test::str;
using vbs::Value;

// An instance of an object holding this module's members for it (the
// registry adds the other modules' members; page tests cover the whole).
inline Value newObject(const char* className, std::initializer_list<vbs::MemberSet> parts) {
  static std::map<std::string, std::unique_ptr<vbs::MemberTable>> tables;
  auto& table = tables[className];
  if (!table) table = std::make_unique<vbs::MemberTable>(className, parts);
  return Value::object(new zezo::ScriptObject(*table));
}
inline Value newMe() {
  return newObject("Class1", {zezo::htmlEmitterMembers, zezo::textUtilityMembers, zezo::htmlTextMembers,
                              zezo::scriptInfoMembers});
}
inline Value newApp() { return newObject("AppData", {zezo::appMembers, zezo::appMetaMembers}); }
inline Value newUser() { return newObject("User", {zezo::userMembers}); }

template <typename F>
std::string responseOf(F&& call) {
  char path[] = "/tmp/zezo_pagetools_XXXXXX";
  const int file = mkstemp(path);
  EXPECT_GE(file, 0);
  unlink(path);
  const int saved = dup(STDOUT_FILENO);
  dup2(file, STDOUT_FILENO);
  auto restore = [&] {
    zezo::FlushOutput();
    dup2(saved, STDOUT_FILENO);
    close(saved);
  };
  try {
    call();
  } catch (...) {
    restore();
    close(file);
    throw;
  }
  restore();
  std::string bytes;
  char buffer[4096];
  lseek(file, 0, SEEK_SET);
  for (ssize_t n; (n = read(file, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  close(file);
  return bytes;
}

// Sets or clears CGI variables for one test and puts the old values back.
class Environment {
 public:
  void set(const char* name, const char* value) {
    remember(name);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      it->had ? setenv(it->name.c_str(), it->value.c_str(), 1) : unsetenv(it->name.c_str());
  }

 private:
  struct Saved {
    std::string name, value;
    bool had;
  };
  void remember(const char* name) {
    const char* old = getenv(name);
    saved_.push_back({name, old ? old : "", old != nullptr});
  }
  std::vector<Saved> saved_;
};

}  // namespace pagetools_test

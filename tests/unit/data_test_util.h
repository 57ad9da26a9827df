// Shared by the data_* tests: a private temporary folder, file helpers, and
// calls of the "File" object's members through its member table, the way
// compiled script code calls them.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/object_registry.h"
#include "temp_folder_test.h"
#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace data_test {

using vbs::Value;

inline std::u16string u16(std::string_view s) { return std::u16string(s.begin(), s.end()); }
inline std::string narrow(std::u16string_view s) {
  std::string r;
  for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline bool exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The "File" object as scripts get it.
class FileObject {
 public:
  FileObject() {
    const auto& objects = zezo::registeredObjects();
    size_t i = 0;
    while (std::string_view(objects[i].name) != "File") ++i;
    holder_ = Value::object(new zezo::ScriptObject(zezo::memberTable(i)));
  }
  Value call(std::u16string_view member, std::vector<Value> args = {}) {
    vbs::Object* o = holder_.obj();
    int32_t id = o->memberId(member);
    if (id == vbs::kNoMember) vbs::raise(vbs::errNoMember);
    return o->invoke(id, vbs::CallKind::Get, args);
  }
  // The result as text ("<empty>" for Empty).
  std::string text(std::u16string_view member, std::vector<Value> args = {}) {
    Value v = call(member, std::move(args));
    if (v.isEmpty()) return "<empty>";
    if (!v.isString()) return "<not a string>";
    return narrow(v.str());
  }
  // The error number a call raises, 0 when it succeeds.
  int32_t error(std::u16string_view member, std::vector<Value> args = {}) {
    try {
      call(member, std::move(args));
    } catch (const vbs::ScriptError& e) {
      return e.number;
    }
    return 0;
  }

 private:
  Value holder_;
};

inline Value s(std::string_view text) { return Value::string(u16(text)); }
inline Value n(int16_t v) { return Value::integer(v); }

// The private test folder, with a File object to work in it.
class TempFolderTest : public TempFolderFixture {
 protected:
  Value at(std::string_view name) const { return s(path(name)); }

  FileObject file;
};

}  // namespace data_test

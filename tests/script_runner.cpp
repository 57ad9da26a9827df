// script_tests: runs VBScript test files through the engine.
//
//   script_tests FILE.vbs          run FILE and compare with its expectations
//   script_tests --run FILE.vbs    just run it and print the output (timing)
//   script_tests --tree FILE.vbs   as the first form, with procedures run through
//                                  the node tree instead of compact code
//
// Each file runs in a fresh Engine. A host object registered as "Me" with
// global members provides `Echo value`, which writes the value's text (CStr
// rules, with Null shown as "Null" and Empty as "") followed by CR LF.
//
// A line "' include: NAME" runs NAME, a file beside the test, as its own text
// before the test (helpers shared by a folder's files).
//
// Expectations are comments in the file:
//   ' expect: TEXT             the next output line is TEXT (exactly; trailing
//                              spaces count; "' expect:" alone is an empty line)
//   ' expect error: N          the run ends with error N (output before it is
//                              still compared)
//   ' expect error: N line L   ... reported at line L (1 = first line)
// A file without "expect error" must run without error.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "vbscript/binder.h"
#include "vbscript/convert.h"
#include "vbscript/engine.h"
#include "vbscript/text.h"

namespace {

class TestHost : public vbs::HostObject {
 public:
  explicit TestHost(std::string& out) : HostObject(members()), out_(out) {}
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Echo", {{vbs::ArgKind::Any}}, [](vbs::HostObject& self, vbs::Args& a) {
           const vbs::Value& v = a.any(0);
           std::u16string text = v.isNull() ? u"Null" : vbs::toString(v);
           static_cast<TestHost&>(self).out_ += vbs::toUtf8(text) + "\r\n";
           return vbs::Value();
         }},
    });
    static constexpr vbs::MemberTable table("TestHost", list);
    return table;
  }

 private:
  std::string& out_;
};

struct Expectations {
  std::vector<std::string> lines;
  bool expectError = false;
  int32_t errorNumber = 0;
  int32_t errorLine = -1;
};

Expectations readExpectations(const std::string& source) {
  Expectations ex;
  std::istringstream in(source);
  std::string line;
  const std::string expectTag = "' expect:";
  const std::string errorTag = "' expect error:";
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t p = line.find(errorTag);
    if (p != std::string::npos) {
      ex.expectError = true;
      std::istringstream rest(line.substr(p + errorTag.size()));
      rest >> ex.errorNumber;
      std::string word;
      if (rest >> word && word == "line") rest >> ex.errorLine;
      continue;
    }
    p = line.find(expectTag);
    if (p != std::string::npos) {
      std::string text = line.substr(p + expectTag.size());
      if (!text.empty() && text[0] == ' ') text.erase(0, 1);
      ex.lines.push_back(text);
    }
  }
  return ex;
}

std::vector<std::string> splitLines(const std::string& out) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(out.substr(start));
      break;
    }
    lines.push_back(out.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

std::string parentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "' include: NAME" lines: helpers shared by the files of a folder.
std::vector<std::string> includes(const std::string& source) {
  static const std::string kMarker = "' include: ";
  std::vector<std::string> names;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find('\n', pos);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, kMarker.size(), kMarker) == 0) names.push_back(line.substr(kMarker.size()));
    pos = end + 1;
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  bool runOnly = argc == 3 && std::string(argv[1]) == "--run";
  bool tree = argc == 3 && std::string(argv[1]) == "--tree";
  if (argc != 2 && !runOnly && !tree) {
    std::cerr << "usage: script_tests [--run | --tree] FILE.vbs\n";
    return 2;
  }
  const char* path = argv[argc - 1];
  std::string source;
  if (!readFile(path, source)) {
    std::cerr << "cannot read " << path << "\n";
    return 2;
  }

  std::string output;
  bool ok;
  vbs::ErrorInfo error;
  {
    vbs::Engine engine;
    if (tree) engine.setCompactCode(false);
    auto* host = new TestHost(output);
    engine.addObject(u"Me", host, true);
    ok = true;
    for (const std::string& name : includes(source)) {
      std::string shared;
      if (!readFile(parentOf(path) + name, shared)) {
        std::cerr << "cannot read include " << name << "\n";
        return 2;
      }
      if (!(ok = engine.addCode(vbs::fromUtf8(shared)))) break;
    }
    if (ok) ok = engine.addCode(vbs::fromUtf8(source));
    error = engine.lastError();
  }

  if (runOnly) {
    std::fwrite(output.data(), 1, output.size(), stdout);
    if (!ok) {
      std::cerr << "error " << error.number << " line " << error.line << ": "
                << vbs::toUtf8(error.description) << "\n";
      return 1;
    }
    return 0;
  }

  Expectations ex = readExpectations(source);
  std::vector<std::string> actual = splitLines(output);
  bool pass = true;
  size_t n = std::max(actual.size(), ex.lines.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string* want = i < ex.lines.size() ? &ex.lines[i] : nullptr;
    const std::string* got = i < actual.size() ? &actual[i] : nullptr;
    if (want && got && *want == *got) continue;
    pass = false;
    std::cout << "output line " << i + 1 << ": expected "
              << (want ? "\"" + *want + "\"" : std::string("nothing")) << ", got "
              << (got ? "\"" + *got + "\"" : std::string("nothing")) << "\n";
  }
  if (ex.expectError) {
    if (ok) {
      pass = false;
      std::cout << "expected error " << ex.errorNumber << ", but the run succeeded\n";
    } else if (error.number != ex.errorNumber || (ex.errorLine >= 0 && error.line != ex.errorLine)) {
      pass = false;
      std::cout << "expected error " << ex.errorNumber;
      if (ex.errorLine >= 0) std::cout << " at line " << ex.errorLine;
      std::cout << ", got error " << error.number << " at line " << error.line << ": "
                << vbs::toUtf8(error.description) << "\n";
    }
  } else if (!ok) {
    pass = false;
    std::cout << "unexpected error " << error.number << " at line " << error.line << " ("
              << vbs::toUtf8(error.sourceText) << "): " << vbs::toUtf8(error.description) << "\n";
  }
  std::cout << (pass ? "PASS " : "FAIL ") << path << "\n";
  return pass ? 0 : 1;
}

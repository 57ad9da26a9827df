// Differential fuzzing of the two ways code runs, in procedure bodies and
// outside them: every text runs in an engine that lowers it to compact code
// and in one that keeps the node tree, and both must print the same and end
// the same way (error number, line and column). Runs
// that time out or run out of stack are not compared (how far each gets
// differs), nor are texts that read the clock or random numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vbscript/binder.h"
#include "vbscript/engine.h"
#include "vbscript/locale.h"
#include "vbscript/text.h"

namespace {

class Collector : public vbs::HostObject {
 public:
  explicit Collector(std::string& out) : HostObject(members()), out_(out) {}
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Echo", {{vbs::ArgKind::Text}}, [](vbs::HostObject& self, vbs::Args& a) {
           auto& c = static_cast<Collector&>(self);
           if (c.out_.size() < (size_t(1) << 20)) c.out_ += vbs::toUtf8(a.text(0)) + "\n";
           return vbs::Value();
         }},
    });
    static constexpr vbs::MemberTable table("Collector", list);
    return table;
  }

 private:
  std::string& out_;
};

struct Outcome {
  std::string out;
  bool ok = false;
  int32_t number = 0;
  int32_t line = 0;
  int32_t column = 0;
  bool comparable = true;
};

Outcome run(const std::u16string& text, bool compact) {
  Outcome o;
  vbs::setCurrentLocale(vbs::defaultLocale());  // SetLocale in the text lasts beyond its run
  {
    vbs::Engine engine;
    engine.setCompactCode(compact);
    engine.setTimeLimit(200);
    engine.onTimeout = [&o](vbs::Engine&) { o.comparable = false; };
    engine.addObject(u"Me", new Collector(o.out), true);
    o.ok = engine.addCode(text);
    o.number = engine.lastError().number;
    o.line = engine.lastError().line;
    o.column = engine.lastError().column;
  }  // Class_Terminate of what is left runs here, into o.out
  if (o.number == 28) o.comparable = false;
  return o;
}

bool readsClockOrChance(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"now", "timer", "rnd", "randomize", "date", "time"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (readsClockOrChance(bytes)) return 0;
  std::u16string text = vbs::fromUtf8(bytes);
  Outcome lowered = run(text, true);
  Outcome tree = run(text, false);
  if (!lowered.comparable || !tree.comparable) return 0;
  if (lowered.out != tree.out || lowered.ok != tree.ok || lowered.number != tree.number ||
      lowered.line != tree.line || lowered.column != tree.column) {
    std::fprintf(stderr,
                 "compact code and tree disagree\n--- compact (error %d line %d column %d)\n%s"
                 "--- tree (error %d line %d column %d)\n%s",
                 lowered.number, lowered.line, lowered.column, lowered.out.c_str(), tree.number, tree.line,
                 tree.column, tree.out.c_str());
    std::abort();
  }
  return 0;
}

// Engine fuzzing: compile and run any text under a short time limit; every
// outcome is a result or a reported error, never a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vbscript/binder.h"
#include "vbscript/engine.h"
#include "vbscript/text.h"

namespace {

class Sink : public vbs::HostObject {
 public:
  Sink() : HostObject(members()) {}
  static const vbs::MemberTable& members() {
    static constexpr vbs::MemberArray list({
        {"Echo", {{vbs::ArgKind::Text}}, [](vbs::HostObject&, vbs::Args&) { return vbs::Value(); }},
    });
    static constexpr vbs::MemberTable table("Sink", list);
    return table;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = vbs::fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  vbs::Engine engine;
  engine.setTimeLimit(100);
  engine.onTimeout = [](vbs::Engine&) {};
  engine.addObject(u"Me", new Sink(), true);
  engine.addCode(text);
  return 0;
}

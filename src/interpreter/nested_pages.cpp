// Include, RunScript and Forward of the page object "Me": script code or a
// whole page run at the point of the call.
#include "interpreter/nested_pages.h"

#include <cstdlib>
#include <exception>
#include <functional>

#include "interpreter/object_registry.h"
#include "interpreter/page_processor.h"
#include "interpreter/process.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

constexpr std::u16string_view kIncludeTags[] = {u"<qjscript>", u"</qjscript>", u"<?qjs", u"<?qj", u"qj?>", u"?>"};

constexpr int32_t kFileNotFound = 53;

// Code that includes itself would otherwise recurse until the native stack
// runs out: each level is a whole engine run.
constexpr int kMaxNesting = 100;
int nesting = 0;
// Set while the failure of a nested run, already reported, travels outwards.
bool propagating = false;

// Set while a forwarded page is walked; the forward engine is then running.
bool forwarding = false;

// The requested page's folder, as vb_appPath gives it.
std::u16string pageFolder() {
  const char* path = std::getenv("PATH_TRANSLATED");
  if (!path || !*path) return {};
  std::u16string text = platform::toSlashes(platform::CodePage::active().decode(path));
  size_t slash = text.rfind(u'/');
  return slash == std::u16string::npos ? text : text.substr(0, slash);
}

bool readTextFile(std::u16string_view path, std::u16string& text) {
  const auto& codePage = platform::CodePage::active();
  std::string bytes;
  if (!ReadFileBytes(codePage.encode(path), bytes)) return false;
  text = codePage.decode(bytes);
  return true;
}

void include(std::u16string_view file) {
  std::u16string text;
  if (!readTextFile(ResolveNestedPath(file), text)) vbs::raise(kFileNotFound);
  ExecuteNested(scriptHost().active(), CodeFromIncludedText(text));
}

void runScript(std::u16string_view code) {
  std::u16string text;
  if (!code.empty()) {
    text = u"\r\n";
    text += code;
  }
  ExecuteNested(scriptHost().first(), text);
}

void forward(std::u16string_view page) {
  // The forward engine would be reset under its own running region.
  if (forwarding) vbs::raise(vbs::errInvalidCall, u"Forward cannot be used inside a forwarded page");
  ScriptHost& host = scriptHost();
  struct Restore {
    EngineSlot active;
    ~Restore() {
      scriptHost().activeEngine = active;
      forwarding = false;
    }
  } restore{host.activeEngine};
  host.activeEngine = EngineSlot::Second;
  forwarding = true;
  // Every failure ends the forwarded walk quietly; the caller goes on.
  try {
    std::u16string text;
    if (!readTextFile(ResolveNestedPath(page), text)) return;
    WalkPageText(text, host.second(), false);
  } catch (const vbs::ScriptError&) {
  } catch (const std::exception&) {
  }
}

}  // namespace

std::u16string CodeFromIncludedText(std::u16string_view text) {
  std::u16string code;
  std::u16string line;
  for (std::u16string_view raw : SplitPageLines(text)) {
    line.assign(raw);
    for (std::u16string_view tag : kIncludeTags)
      for (size_t at = line.find(tag); at != std::u16string::npos; at = line.find(tag, at)) line.erase(at, tag.size());
    if (line.empty()) continue;
    code += u"\r\n";
    code += line;
  }
  return code;
}

std::u16string ResolveNestedPath(std::u16string_view path) {
  std::u16string resolved = platform::toSlashes(path);
  if (!resolved.empty() && resolved.front() == u'/') return resolved;
  std::u16string folder = pageFolder();
  if (folder.empty()) return resolved;  // no page (zezo --run): the working folder
  return folder + u"/" + resolved;
}

void ExecuteNested(vbs::Engine& engine, std::u16string_view code) {
  if (nesting >= kMaxNesting) vbs::raise(vbs::errOutOfStack);
  // An error in nested code is reported where it happens (the engine's error
  // event), then fails the calling statement. When that statement is nested
  // code as well, its failure is not reported again: only the innermost run
  // and the page's own region report.
  propagating = false;
  struct Restore {
    vbs::Engine& engine;
    std::function<void(vbs::Engine&)> onError;
    ~Restore() {
      engine.onError = std::move(onError);
      --nesting;
    }
  } restore{engine, engine.onError};
  ++nesting;
  if (restore.onError) {
    engine.onError = [report = restore.onError](vbs::Engine& e) {
      if (propagating) {
        propagating = false;
        return;
      }
      report(e);
    };
  }
  if (engine.executeStatement(code)) return;
  propagating = true;
  const vbs::ErrorInfo& error = engine.lastError();
  vbs::raise(error.number, error.description);
}

// Linked in through the registry, like the core members.
constexpr vbs::MemberArray kNestedPageMembers({
    {"Include", {{ArgKind::Text}}, [](HostObject&, Args& a) { include(a.text(0)); return Value(); }},
    {"RunScript", {{ArgKind::Text}}, [](HostObject&, Args& a) { runScript(a.text(0)); return Value(); }},
    {"Forward", {{ArgKind::Text}}, [](HostObject&, Args& a) { forward(a.text(0)); return Value(); }},
});
constinit const vbs::MemberSet nestedPageMembers = kNestedPageMembers;

}  // namespace zezo

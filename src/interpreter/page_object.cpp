// The core members of the page object "Me" (class Class1): writing to the
// page, form fields, the shared text slots, yielding and waiting, ending the
// request, the timeout switches and a few facts about the page.
#include <cstdlib>
#include <limits>

#include "interpreter/object_registry.h"
#include "interpreter/process.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/command_lookup.h"
#include "platform/paths.h"
#include "platform/process_start.h"
#include "vbscript/errors.h"

namespace zezo {

namespace {

using vbs::ArgKind;
using vbs::Args;
using vbs::HostObject;
using vbs::Value;

void repeat(int16_t times, std::u16string_view text, bool lineEnd) {
  for (int16_t i = 0; i < times; ++i) lineEnd ? SendLine(text) : (void)SendText(text);
}

Value slotMember(Args& a) {
  ScriptSlots& slots = process().slots;
  const int32_t index = a.i16(0);
  if (!a.text(1).empty()) slots.set(index, a.text(1));
  return Value::string(slots.get(index));
}

std::u16string pageFolder() {
  const char* path = std::getenv("PATH_TRANSLATED");
  if (!path || !*path) return {};
  std::u16string text = platform::toSlashes(platform::CodePage::active().decode(path));
  size_t slash = text.rfind(u'/');
  return slash == std::u16string::npos ? text : text.substr(0, slash);
}

}  // namespace

void WaitMillis(int32_t timeToWait) {
  const int64_t start = platform::tickMillis();
  if (start + timeToWait > std::numeric_limits<int32_t>::max()) vbs::raise(vbs::errOverflow);
  const int64_t end = start + timeToWait;
  FlushOutput();
  for (;;) {
    int64_t now = platform::tickMillis();
    if (end < now) return;
    PumpEvents();
    // Nothing but the timer can happen meanwhile: sleep until it or the end is due.
    int64_t pause = end + 1 - platform::tickMillis();
    int64_t toTick = scriptHost().millisToNextTick();
    if (toTick >= 0 && toTick < pause) pause = toTick;
    platform::sleepMillis(pause);
  }
}

// Linked in through the registry (a static registration in this library
// would not be pulled into the executable).
constexpr vbs::MemberArray kPageObjectCoreMembers({
    {"Echo", {{ArgKind::Text}}, [](HostObject&, Args& a) { SendLine(a.text(0)); return Value(); }},
    {"gPrint", {{ArgKind::Text}}, [](HostObject&, Args& a) { SendText(a.text(0)); return Value(); }},
    {"Ent", {{ArgKind::Int16}}, [](HostObject&, Args& a) { repeat(a.i16(0), u"<br>", true); return Value(); }},
    {"Spe", {{ArgKind::Int16}}, [](HostObject&, Args& a) { repeat(a.i16(0), u"&nbsp;", false); return Value(); }},
    {"Request", {{ArgKind::Text}},
     [](HostObject&, Args& a) { return Value::string(request().FieldValue(a.text(0))); }},
    {"var", {{ArgKind::Int16}, {ArgKind::Text}}, [](HostObject&, Args& a) { return slotMember(a); }},
    {"gbVAR", {{ArgKind::Int16}, {ArgKind::Text}}, [](HostObject&, Args& a) { return slotMember(a); }},
    {"Wait", {{ArgKind::Int32}}, [](HostObject&, Args& a) { WaitMillis(a.i32(0)); return Value(); }},
    {"DoEvent", {}, [](HostObject&, Args&) { PumpEvents(); return Value(); }},
    {"ExitScript", {}, [](HostObject&, Args&) -> Value { EndRequest(); }},
    {"timeOut", {{ArgKind::Int16}}, [](HostObject&, Args&) { return Value(); }},
    {"TimeOutOn", {}, [](HostObject&, Args&) { scriptHost().setTimerEnabled(true); return Value(); }},
    {"TimeOutOFF", {}, [](HostObject&, Args&) { scriptHost().setTimerEnabled(false); return Value(); }},
    {"ProgrammActualLine", {},
     [](HostObject&, Args&) {
       int32_t line = process().currentPageLine;
       return Value::integer(line > 32767 ? 0 : static_cast<int16_t>(line));
     }},
    {"vb_appPath", {}, [](HostObject&, Args&) { return Value::string(pageFolder()); }},
    {"ExeFile", {{ArgKind::Text}},
     [](HostObject&, Args& a) {
       std::string command = platform::CodePage::active().encode(a.text(0));
       // A program that is not there is refused before the shell starts,
       // which would otherwise run and fail where nobody sees it.
       if (!platform::commandFound(command) || platform::startDetached(command) < 0) vbs::raise(53);
       PumpEvents();
       PumpEvents();
       return Value();
     }},
});
constinit const vbs::MemberSet pageObjectCoreMembers = kPageObjectCoreMembers;

}  // namespace zezo

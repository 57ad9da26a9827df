// Process-wide state of one request, owned by the program entry. One process
// serves one request; nothing here is ever torn down (the process ends through
// EndRequest).
//
// What member functions of the registered objects use:
//   zezo::request()          the request context: fields, RawBody, CGI variables
//   zezo::SendLine/SendText  output (output.h), buffered until a wait or the end
//   zezo::EndRequest()       end the process (output.h)
//   zezo::scriptHost()       the engines: scriptHost().active() is the engine
//                            that Include/RunScript run code on (executeStatement),
//                            scriptHost().PrepareEngine(e) resets one and registers
//                            the objects, scriptHost().activeEngine selects it
//   zezo::PumpEvents()       let the timer tick (inside every waiting loop)
//   zezo::WaitingPass()      the same, and end a run past its time limit
//                            (every loop that waits on a device)
//   zezo::process()          the line counter, the text slots, the session name
//   zezo::moduleState<T>()   a process-wide T of a module's own, created on
//                            first use (database connection, channel table, ...)
//   zezo::atEndRequest(fn)   work to do before the process ends (output.h)
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "interpreter/cgi_request.h"
#include "interpreter/output.h"
#include "interpreter/script_host.h"

namespace zezo {

// The texts shared by var and gbVAR, indexed 0 to 32000, "" until set.
class ScriptSlots {
 public:
  static constexpr int32_t kLast = 32000;
  // Throws the subscript error (9) for an index outside 0..kLast.
  const std::u16string& get(int32_t index) const;
  void set(int32_t index, std::u16string value);

 private:
  std::unordered_map<int32_t, std::u16string> slots_;  // only what was set
};

struct Process {
  CgiRequest request;
  ScriptHost host;
  ScriptSlots slots;
  // Page lines read so far by the page walk (1 while the first line is handled).
  int32_t currentPageLine = 0;
  // The session name of the Session object.
  std::u16string sessionName;
  // Set while the page walk holds the page file, which takes channel 1 of
  // the file channel table.
  bool pageFileOpen = false;
};

Process& process();
inline CgiRequest& request() { return process().request; }
inline ScriptHost& scriptHost() { return process().host; }
inline void PumpEvents() { process().host.PumpEvents(); }
// Lets the timer tick until timeToWait milliseconds have passed (the Wait
// member); 6 (overflow) when the end would pass the tick count's range.
void WaitMillis(int32_t timeToWait);
// One pass of a loop that waits on the outside world (a modem, a device):
// lets the timer tick and ends the run once it has passed its time limit, so
// the loop is bounded by both of the request's timeouts.
inline void WaitingPass() {
  FlushOutput();  // what the page said so far reaches the server while it waits
  process().host.PumpEvents();
  process().host.checkTimeLimits();
}

// A process-wide object of a module's own, created on first use.
template <class T>
T& moduleState() {
  static T* state = new T();  // never destroyed: the process ends by _exit
  return *state;
}

}  // namespace zezo

// The script host: the two engines, the set-up done once per process (time
// limit, one-second timer), PrepareEngine before every region, PumpEvents,
// the error report and the two timeouts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "vbscript/engine.h"

namespace zezo {

enum class EngineSlot { First, Second };

class ScriptHost {
 public:
  ScriptHost();
  ~ScriptHost();

  // Once per process, before the first region: reads the configured timeout
  // into CTimeOut and the first engine's time limit, hooks the first engine's
  // error and timeout handlers, and starts the timer.
  void Load();
  bool loaded() const { return loaded_; }

  // The page engine (regions, Include, RunScript, Session.GetData).
  vbs::Engine& first();
  // The forward engine, created on first use; it has no handlers and the
  // same time limit as the first.
  vbs::Engine& second();
  vbs::Engine& engine(EngineSlot slot) { return slot == EngineSlot::First ? first() : second(); }

  // Which engine Include, RunScript and Forward run code on.
  EngineSlot activeEngine = EngineSlot::First;
  vbs::Engine& active() { return engine(activeEngine); }

  // Resets the engine and registers the thirteen objects as new instances.
  void PrepareEngine(vbs::Engine& engine);

  // Delivers at most one due timer tick (ticks never queue up).
  void PumpEvents();
  // Ends a run of either engine that has passed its time limit (a member
  // that waits calls this; the engines look at the clock only between
  // statements, and the timer may be stopped by TimeOutOFF).
  void checkTimeLimits();

  // The one-second timer. Enabling a stopped timer starts a new interval;
  // the tick count stays as it is.
  void setTimerEnabled(bool enabled);
  bool timerEnabled() const { return timerEnabled_; }
  // Milliseconds until the next tick is due (for waits); -1 when stopped.
  int64_t millisToNextTick() const;

  int16_t CTimeOut = 0;
  int16_t ElapsedTicks = 0;

  // How script errors of the first engine are reported: the HTML report in
  // the response (pages), or a plain message on standard error (--run, --check).
  enum class ErrorStyle { Html, Plain };
  ErrorStyle errorStyle = ErrorStyle::Html;
  // File name used by the plain style.
  std::string scriptName;
  // Set by the error handler; the caller of a failed run reads it.
  bool errorReported = false;

 private:
  void onTimerTick();
  void reportError(vbs::Engine& engine);

  bool loaded_ = false;
  std::unique_ptr<vbs::Engine> first_;
  std::unique_ptr<vbs::Engine> second_;
  bool timerEnabled_ = false;
  int64_t nextTick_ = 0;
};

// The four-line HTML error report (each line without its CR LF). The
// description and source text are HTML-escaped, and every "vb" in the source
// text is shown as "QJ".
std::array<std::u16string, 4> ErrorReportLines(const vbs::ErrorInfo& error);

}  // namespace zezo

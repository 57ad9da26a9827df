/*
 * Implements the script host: the two engines are created on first use, Load does the
 * once-per-process set-up, PrepareEngine resets an engine and fills it with the registered
 * objects, and a one-second timer is polled rather than driven. Load must run before the first
 * region, since it gives the first engine its time limit and handlers and starts the timer.
 * PumpEvents hands at most one due tick to onTimerTick, which ends the request once ElapsedTicks
 * has reached CTimeOut.
 */
#include "interpreter/script_host.h"

#include <cstdio>

#include "interpreter/configuration.h"
#include "interpreter/object_registry.h"
#include "interpreter/output.h"
#include "platform/clock.h"
#include "vbscript/text.h"

namespace zezo {

namespace {

constexpr int64_t kTimerInterval = 1000;

constexpr std::u16string_view kTimeOutLine = u"<br><font size='3' color='#000000' face='Times New Roman'>Time Out!</font>";
constexpr std::u16string_view kTickTimeOutLine = u"Time out...";

}  // namespace

ScriptHost::ScriptHost() = default;
ScriptHost::~ScriptHost() = default;

vbs::Engine& ScriptHost::first() {
  // Created bare here; Load adds the limit and handlers, so a first() before Load gets an engine
  // without them.
  if (!first_) first_ = std::make_unique<vbs::Engine>();
  return *first_;
}

vbs::Engine& ScriptHost::second() {
  if (!second_) {
    second_ = std::make_unique<vbs::Engine>();
    // No handlers: a failure or a runaway forwarded region just ends that
    // run. The limit keeps a runaway from hanging the request when the
    // script does not let the timer tick.
    second_->setTimeLimit(configuration().timeLimitMillis);
  }
  return *second_;
}

void ScriptHost::Load() {
  if (loaded_) return;
  loaded_ = true;
  const Configuration& config = configuration();
  CTimeOut = config.timeoutSeconds;
  ElapsedTicks = 0;
  vbs::Engine& engine = first();
  engine.setTimeLimit(config.timeLimitMillis);
  // The handler captures this; the host owns the engine, so it outlives it.
  engine.onError = [this](vbs::Engine& e) { reportError(e); };
  engine.onTimeout = [](vbs::Engine&) {
    SendLine(kTimeOutLine);
    EndRequest();
  };
  setTimerEnabled(true);
}

void ScriptHost::reportError(vbs::Engine& engine) {
  errorReported = true;
  const vbs::ErrorInfo& error = engine.lastError();
  if (errorStyle == ErrorStyle::Html) {
    for (const std::u16string& line : ErrorReportLines(error)) SendLine(line);
    return;
  }
  std::string text = vbs::toUtf8(error.sourceText);
  FlushOutput();  // the report follows what the script printed before it
  std::fprintf(stderr, "%s:%d:%d: %s %d: %s\n    %s\n", scriptName.c_str(), error.line, error.column + 1,
               vbs::toUtf8(error.source.empty() ? std::u16string(u"error") : error.source).c_str(), error.number,
               vbs::toUtf8(error.description).c_str(), text.c_str());
}

void ScriptHost::PrepareEngine(vbs::Engine& engine) {
  engine.reset();
  const auto& objects = registeredObjects();
  engine.reserveObjects(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    // The index ties each new object to its entry in the registered list.
    auto* object = new ScriptObject(i);
    engine.addObject(vbs::widen(objects[i].name), object, objects[i].globalMembers);
  }
}

void ScriptHost::setTimerEnabled(bool enabled) {
  // Only a stopped-to-running change starts a new interval; enabling a running timer keeps
  // nextTick_.
  if (enabled && !timerEnabled_) nextTick_ = platform::tickMillis() + kTimerInterval;
  timerEnabled_ = enabled;
}

int64_t ScriptHost::millisToNextTick() const {
  if (!timerEnabled_) return -1;
  int64_t left = nextTick_ - platform::tickMillis();
  return left < 0 ? 0 : left;
}

void ScriptHost::PumpEvents() {
  if (!timerEnabled_) return;
  int64_t now = platform::tickMillis();
  if (now < nextTick_) return;
  // One tick however many intervals have passed; the next stays on the
  // timer's one-second grid.
  nextTick_ += ((now - nextTick_) / kTimerInterval + 1) * kTimerInterval;
  onTimerTick();
}

void ScriptHost::checkTimeLimits() {
  if (first_) first_->checkTimeLimit();
  if (second_) second_->checkTimeLimit();
}

void ScriptHost::onTimerTick() {
  // The compare comes before the increment. With CTimeOut 3, the fourth tick finds ElapsedTicks at
  // 3 and ends the request.
  if (ElapsedTicks == CTimeOut) {
    SendLine(kTickTimeOutLine);
    EndRequest();
  }
  // The unsigned step wraps 32767 to -32768 without signed overflow, so even a negative CTimeOut
  // is reached in the end.
  ElapsedTicks = static_cast<int16_t>(static_cast<uint16_t>(ElapsedTicks) + 1);
}

}  // namespace zezo

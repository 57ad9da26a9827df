// The host's view of the engine (engine.h) over the interpreter.
#include "vbscript/engine.h"

#include "vbscript/parser.h"
#include "vbscript/runtime.h"
#include "vbscript/text.h"

namespace vbs {

// The engine's private state is the interpreter itself, constructed with a pointer back to its
// owning Engine.
struct Engine::Impl : Interp {
  explicit Impl(Engine* owner) : Interp(owner) {}
};

Engine::Engine() : impl_(std::make_unique<Impl>(this)) {}
Engine::~Engine() = default;

void Engine::reset() {
  // From inside a member of a running script: done when the run returns.
  if (impl_->runDepth > 0) {
    impl_->resetPending = true;
    return;
  }
  impl_->reset();
}

void Engine::setTimeLimit(int64_t milliseconds) { impl_->timeLimitMs = milliseconds; }

void Engine::checkTimeLimit() {
  // Outside a run there is no deadline, so the call does nothing.
  if (impl_->runDepth > 0) impl_->checkDeadline();
}

void Engine::setCompactCode(bool on) { impl_->compactCode = on; }

void Engine::addObject(std::u16string_view name, Object* object, bool globalMembers) {
  std::u16string folded = foldName(name);
  // Names match after folding, so adding "Shell" and then "shell" replaces the first entry's
  // object and flag in place rather than adding a second.
  for (auto& n : impl_->named) {
    if (n.folded == folded) {
      n.object = Value::object(object);
      n.globalMembers = globalMembers;
      return;
    }
  }
  impl_->named.push_back(NamedObject{folded, Value::object(object), globalMembers});
}

void Engine::reserveObjects(size_t count) { impl_->named.reserve(count); }

bool Engine::addCode(std::u16string_view text) { return impl_->runHost(text); }

bool Engine::executeStatement(std::u16string_view text) {
  // Text of only spaces, tabs, CR and LF counts as blank and succeeds without compiling.
  bool blank = true;
  for (char16_t c : text)
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') blank = false;
  if (blank) return true;
  return impl_->runHost(text);
}

Value Engine::evaluate(std::u16string_view expression) {
  Frame* saved = impl_->frame;
  // Restores the caller's frame on return or when evalDynamic throws.
  struct Restore {
    Interp& in;
    Frame* saved;
    ~Restore() { in.setFrame(saved); }
  } restore{*impl_, saved};
  // Inside a run, the expression sees the running frame; otherwise, it sees the global one.
  if (impl_->runDepth == 0) impl_->setFrame(&impl_->topFrame);
  return impl_->evalDynamic(expression);
}

const ErrorInfo& Engine::lastError() const { return impl_->lastError; }
void Engine::clearError() { impl_->lastError = ErrorInfo(); }

}  // namespace vbs

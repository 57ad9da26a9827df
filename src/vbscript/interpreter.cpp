// The run-time core: procedure calls and frames, the recursion and time
// guards, host runs (addCode / executeStatement) and dynamic code (Execute,
// ExecuteGlobal, Eval).
#include <algorithm>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

#include "vbscript/call_frame.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/parser.h"
#include "vbscript/runtime.h"
#include "vbscript/stack_guard.h"
#include "vbscript/stmts.h"
#include "vbscript/text.h"

namespace vbs {

namespace {
// Runs script text for the host and for Execute, ExecuteGlobal and Eval over one interpreter
// state: a value stack mapped once for every frame's locals, the global table, the loaded units
// and the current frame pointer. runHost parses and compiles each host text, lowers it to compact
// code when enabled, runs it, and records any failure in lastError before calling the engine's
// error callback. runDynamic and evalDynamic compile text at run time and raise its failures at
// the statement that ran it. Units that define no procedures or classes are dropped after running.
// checkDeadline throws RunAborted, which only the outermost runHost turns into a timeout error.
constexpr size_t kStackValues = size_t(1) << 18;  // procedure locals, all frames
}

// Records the offset where each line begins. CR LF counts as one break, and a lone CR or LF as one
// each: "a\r\nb\nc" gives starts 0, 3 and 5.
SourceUnit::SourceUnit(std::u16string_view t) : text(t) {
  lineStarts.push_back(0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lineStarts.push_back(static_cast<uint32_t>(i + 1));
    } else if (text[i] == u'\n') {
      lineStarts.push_back(static_cast<uint32_t>(i + 1));
    }
  }
}

// Takes a zero-based line and returns its text without the break; a line past the end gives an
// empty string.
std::u16string SourceUnit::lineText(uint32_t line) const {
  if (line >= lineStarts.size()) return {};
  size_t start = lineStarts[line];
  size_t end = start;
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  return text.substr(start, end - start);
}

void raiseUndefined(const std::u16string& name) {
  raiseNamed(errUndefined, name);
}

Interp::Interp(Engine* owner) : engine(owner) {
  builtins.engine = owner;
  // The region is reserved without backing, so its size costs nothing until slots are touched. A
  // failed map leaves stack and stackEnd null, so runTopLevel finds no room and falls back to the
  // tree.
  void* mem = mmap(nullptr, kStackValues * sizeof(Value), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  // Zero bytes are a valid Empty value; pages are touched only when used.
  stack = mem == MAP_FAILED ? nullptr : static_cast<Value*>(mem);
  stackTop = stack;
  stackEnd = stack ? stack + kStackValues : nullptr;
  stackFloor = nativeStackFloor();
  // The Err object is held by its own reference for the interpreter's whole life and released in
  // the destructor.
  errObject = newErrObject(*this);
  errObject->addRef();
  // frame starts at topFrame, so it is never null.
  setFrame(&topFrame);
}

Interp::~Interp() {
  // reset runs first so Class_Terminate code still finds the Err object and the value stack.
  reset();
  errObject->release();
  if (stack) munmap(stack, kStackValues * sizeof(Value));
  std::free(compactFrames);
}

// Looks up a folded name. With create, it appends an entry whose display name falls back to the
// folded one when display is empty. globalByName keeps pointers into globals, so those entries
// must not move.
GlobalEntry* Interp::global(const std::u16string& folded, bool create, std::u16string_view display) {
  auto it = globalByName.find(folded);
  if (it != globalByName.end()) return it->second;
  if (!create) return nullptr;
  globals.emplace_back();
  GlobalEntry* e = &globals.back();
  e->name = display.empty() ? folded : std::u16string(display);
  globalByName.emplace(folded, e);
  return e;
}

void Interp::reset() {
  // The generation count goes up on each reset.
  ++generation;
  shuttingDown = true;
  // Class_Terminate for every instance still alive (cycles, globals), then
  // drop their fields so that cycles come apart.
  std::vector<ClassInstance*> alive;
  for (ClassInstance* c = liveInstances; c; c = c->nextLive) {
    // Each live instance is held by its own reference, so it survives the global clearing below
    // and its fields can still be dropped afterwards.
    c->addRef();
    alive.push_back(c);
  }
  std::reverse(alive.begin(), alive.end());  // oldest first
  for (ClassInstance* c : alive) c->shutdown();
  // Globals are cleared after every shutdown and before the extra references go, so an instance
  // that only a global kept can be freed here.
  for (auto& g : globals) g.value = Value();
  for (ClassInstance* c : alive) c->release();
  // Instances still linked after release are held by cycles; detach breaks them.
  for (ClassInstance* c = liveInstances; c; c = c->nextLive) c->detach();
  liveInstances = nullptr;
  shuttingDown = false;
  globals.clear();
  globalByName.clear();
  units.clear();
  named.clear();
  err.clear();
  lastError = ErrorInfo();
  // The frame pointer is reset before topFrame is overwritten, so it never points at a finished
  // frame.
  setFrame(&topFrame);
  topFrame = Frame();
}


void Interp::checkDeadline() {
  // About a thousand back-edges or calls between looks at the clock (a few
  // nanoseconds each), so that slow loop bodies do not overshoot by much.
  tickBudget = 1024;
  if (!deadlineActive) return;
  if (std::chrono::steady_clock::now() < deadline) return;
  // Cleared before the callback and the throw, so a timed-out run reports only once.
  deadlineActive = false;
  if (engine->onTimeout) engine->onTimeout(*engine);
  throw RunAborted{};
}

void Interp::setErrFrom(const ScriptError& e) {
  // An empty description becomes the standard message for the number, or "Unknown runtime error"
  // when the number has none.
  err.number = e.number;
  if (!e.description.empty()) {
    err.description = e.description;
  } else {
    std::u16string_view m = standardMessage(e.number);
    err.description = m.empty() ? u"Unknown runtime error" : std::u16string(m);
  }
  err.source = e.source.empty() ? std::u16string(kRuntimeErrorSource) : e.source;
  err.helpFile = e.helpFile;
  err.helpContext = e.helpContext;
}

Value Interp::callProc(Proc* p, ClassInstance* me, std::span<Value> args) {
  // The argument count must match exactly.
  if (args.size() != p->nParams) raise(errWrongArgs);
  enterCall();
  Value* base = claimSlots(*this, p);
  ProcFrame frame(*this, p, me, base);
  for (size_t i = 0; i < args.size(); ++i) {
    // ByVal parameters and arguments passed as plain values get a copy. A ByRef parameter given a
    // reference keeps it, so writes reach the caller's variable.
    if (p->byVal[i] || !args[i].isByRef()) base[i] = args[i].deref();
    else base[i] = args[i];
  }
  // Holds a counted reference to the instance for as long as its method body runs.
  Value keepMe = me ? Value::object(me) : Value();
  return frame.run(p);
}

Value Interp::callProcNodes(Proc* p, ClassInstance* me, const std::vector<NodePtr>& args) {
  // Picks the instantiation by whether an instance is present.
  if (me) return callWithNodes<true>(*this, p, me, args);
  return callWithNodes<false>(*this, p, nullptr, args);
}

void raiseWrongArgs(Proc* p) {
  raiseNamed(errWrongArgs, p->name);
}

void setUpFrame(Proc* p, Value* base) {
  // Fixed-size arrays are built first, then constants are written into their slots.
  for (auto& [slot, bounds] : p->fixedArrays) makeFixedArray(base[slot], bounds);
  for (auto& [slot, value] : p->consts) base[slot] = value;
}

void Interp::recordError(const ScriptError& e, const Stmt* site) {
  lastError = ErrorInfo();
  lastError.number = e.number;
  if (!e.description.empty()) {
    lastError.description = e.description;
  } else {
    std::u16string_view m = standardMessage(e.number);
    lastError.description = m.empty() ? u"Unknown runtime error" : std::u16string(m);
  }
  if (!e.name.empty()) lastError.description += u": '" + e.name + u"'";
  lastError.source = e.source.empty() ? std::u16string(kRuntimeErrorSource) : e.source;
  if (site && site->unit) {
    lastError.line = static_cast<int32_t>(site->line) + 1;
    lastError.column = static_cast<int32_t>(site->column);
    lastError.sourceText = site->unit->lineText(site->line);
  }
}

void Interp::recordSyntaxError(const SyntaxError& e, const SourceUnit& unit) {
  lastError = ErrorInfo();
  lastError.number = e.number;
  std::u16string_view m = standardMessage(e.number);
  lastError.description = m.empty() ? u"Syntax error" : std::u16string(m);
  lastError.source = std::u16string(kCompileErrorSource);
  lastError.line = static_cast<int32_t>(e.line) + 1;
  lastError.column = static_cast<int32_t>(e.column);
  lastError.sourceText = unit.lineText(e.line);
}

namespace {

// Units that define procedures or classes stay loaded, because those definitions can still be
// called later.
bool keepsDefinitions(const CompiledUnit& u) { return !u.procs.empty() || !u.classes.empty(); }

// Runs a text's code outside procedures: as compact code in frame f, its
// first slots referring to the globals it names, when it was lowered and the
// value stack has room; else through the tree.
void runTopLevel(Interp& in, CompiledUnit& u, Frame& f) {
  Proc* p = u.topCode.get();
  Value* base = in.stackTop;
  // The tree runs when the text was not lowered or too few stack slots are free.
  if (!p || static_cast<size_t>(in.stackEnd - base) < p->nLocals) {
    runBlock(in, u.top);
    return;
  }
  struct Slots {
    Interp& in;
    Value* base;
    uint32_t n;
    // Clears the claimed slots and gives them back, on a throw as well as on return.
    ~Slots() {
      for (uint32_t k = 0; k < n; ++k) base[k].clear();
      in.stackTop = base;
    }
  } slots{in, base, p->nLocals};
  in.stackTop = base + p->nLocals;
  // The first topCells.size() slots are references to the global cells the text names.
  for (size_t k = 0; k < u.topCells.size(); ++k) base[k] = Value::ref(u.topCells[k]);
  f.locals = base;
  in.setFrame(&f);
  runCompact(in, p, f);
}

// A compile error in text run by Execute or Eval fails the statement that
// ran it. Text that ends where an expression is due is cut off: a syntax
// error (1002) rather than a missing expression.
[[noreturn]] void raiseCompileError(const SyntaxError& e, std::u16string_view text) {
  int32_t number = e.number;
  // A missing expression (1023) with only spaces or tabs after the error position means the text
  // stopped early, so 1002 is raised. A line past the end counts as the end of the text.
  if (number == 1023) {
    SourceUnit unit(text);
    size_t at = e.line < unit.lineStarts.size() ? unit.lineStarts[e.line] + e.column : text.size();
    if (text.find_first_not_of(u" \t", std::min(at, text.size())) == std::u16string_view::npos) number = 1002;
  }
  throw ScriptError{number, std::u16string(standardMessage(number)), std::u16string(kCompileErrorSource)};
}

}  // namespace

bool Interp::runHost(std::u16string_view text) {
  bool outer = runDepth == 0;
  // Only the outermost run resets the native stack floor, the deadline, the tick budget and the
  // call depth; nested runs share them.
  if (outer) {
    stackFloor = nativeStackFloor();
    deadlineActive = timeLimitMs > 0;
    if (deadlineActive) deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    tickBudget = 1024;
    errorSiteSet = false;
    depth = 0;
  }
  ++runDepth;
  struct DepthRestore {
    int& d;
    ~DepthRestore() { --d; }
  } restore{runDepth};

  std::unique_ptr<CompiledUnit> unit;
  try {
    ast::Program prog = parseProgram(text);
    unit = compileProgram(*this, prog, std::make_unique<SourceUnit>(text), false);
  } catch (const SyntaxError& e) {
    // A syntax error keeps no unit and runs nothing.
    recordSyntaxError(e, SourceUnit(text));
    if (engine->onError) engine->onError(*engine);
    return false;
  }

  if (compactCode) lowerTopLevel(*unit);
  CompiledUnit* u = unit.get();
  units.push_back(std::move(unit));
  Frame f;
  f.caller = frame;
  Frame* saved = frame;
  setFrame(&f);
  bool savedSiteSet = errorSiteSet;
  errorSiteSet = false;
  bool ok = true;
  try {
    for (auto& [entry, bounds] : u->fixedArrays) makeFixedArray(entry->value, bounds);
    runTopLevel(*this, *u, f);
  } catch (const ScriptError& e) {
    recordError(e, errorSiteSet ? errorSite : f.current);
    errorSiteSet = false;
    setFrame(saved);
    ok = false;
    if (engine->onError) engine->onError(*engine);
  } catch (const RunAborted&) {
    setFrame(saved);
    errorSiteSet = savedSiteSet;
    // A nested run rethrows, so only the outermost run turns a timeout into an error.
    if (!outer) throw;
    ScriptError timeout{-2147023436, u"Script execution timed out", {}};
    recordError(timeout, f.current);
    ok = false;
  }
  setFrame(saved);
  errorSiteSet = savedSiteSet;
  if (outer && resetPending) {
    resetPending = false;
    // reset is called with runDepth at 0. Setting runDepth to 1 afterwards lets DepthRestore bring
    // it back to 0.
    runDepth = 0;
    reset();
    runDepth = 1;  // restored to 0 by DepthRestore
    return ok;
  }
  if (!keepsDefinitions(*u)) {
    for (auto it = units.begin(); it != units.end(); ++it)
      if (it->get() == u) {
        units.erase(it);
        break;
      }
  }
  return ok;
}

void Interp::runDynamic(std::u16string_view text, DynamicScope scope) {
  auto source = std::make_unique<SourceUnit>(text);
  std::unique_ptr<CompiledUnit> unit;
  // The extras map is created before compiling whenever the text runs in a procedure's own frame.
  if (scope == DynamicScope::Current && frame->proc && !frame->extras) {
    // Only a procedure's own frame can lack them: dynamic frames copy them.
    frame->extras = new std::map<std::u16string, std::unique_ptr<Value>>();
  }
  try {
    ast::Program prog = parseProgram(text);
    unit = compileProgram(*this, prog, std::move(source), scope == DynamicScope::Current);
  } catch (const SyntaxError& e) {
    raiseCompileError(e, text);
  }
  CompiledUnit* u = unit.get();
  units.push_back(std::move(unit));
  Frame f;
  f.caller = frame;
  if (scope == DynamicScope::Current && frame->proc) {
    // In Current scope the dynamic frame shares the procedure's locals, instance and extras.
    // Otherwise it has none, and its names reach the globals.
    f.locals = frame->locals;
    f.proc = frame->proc;
    f.me = frame->me;
    f.extras = frame->extras;
  }
  Frame* saved = frame;
  setFrame(&f);
  struct Restore {
    Interp& in;
    Frame* saved;
    CompiledUnit* u;
    // Restores the frame and drops a unit that defines nothing, on a throw as well.
    ~Restore() {
      in.setFrame(saved);
      if (!keepsDefinitions(*u)) {
        for (auto it = in.units.begin(); it != in.units.end(); ++it)
          if (it->get() == u) {
            in.units.erase(it);
            break;
          }
      }
    }
  } restore{*this, saved, u};
  try {
    // Text that redeclares an array raises a type mismatch before anything runs.
    if (u->redeclaresArray) raise(errTypeMismatch);
    for (auto& [entry, bounds] : u->fixedArrays) makeFixedArray(entry->value, bounds);
    runBlock(*this, u->top);
  } catch (const ScriptError&) {
    // Reported at the statement that ran the text: the text goes away.
    errorSiteSet = false;
    throw;
  }
}

Value Interp::evalDynamic(std::u16string_view text) {
  ast::ExprPtr e;
  try {
    e = parseExpression(text);
  } catch (const SyntaxError& err) {
    raiseCompileError(err, text);
  }
  // Eval compiles into a scratch unit. Text that needs hidden cells or procedures is rejected as
  // an invalid call, since nothing of the scratch unit outlives this call.
  CompiledUnit scratch;
  NodePtr n = compileExpression(*this, *e, scratch);
  if (!scratch.hiddenCells.empty() || !scratch.procs.empty()) raise(errInvalidCall);
  try {
    return n->eval(*this);
  } catch (const ScriptError&) {
    // Clearing the site makes the error report point at the statement that called Eval.
    errorSiteSet = false;
    throw;
  }
}

}  // namespace vbs

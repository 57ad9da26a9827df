// The engine's run-time state: globals, procedures, classes, frames, the Err
// state, and the engine implementation object every node runs against.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vbscript/ast.h"
#include "vbscript/builtins.h"
#include "vbscript/compact_code.h"
#include "vbscript/engine.h"
#include "vbscript/errors.h"
#include "vbscript/nodes.h"

namespace vbs {

struct ClassDef;
class ClassInstance;

// The text of one addCode / executeStatement / Execute, for error reports.
struct SourceUnit {
  std::u16string text;
  std::vector<uint32_t> lineStarts;
  bool optionExplicit = false;
  explicit SourceUnit(std::u16string_view t);
  std::u16string lineText(uint32_t line) const;
};

struct Proc {
  std::u16string name;
  ast::ProcKind kind = ast::ProcKind::Sub;
  uint32_t nParams = 0;
  std::vector<uint8_t> byVal;  // per parameter
  uint32_t nLocals = 0;        // parameters, result, declared and hidden slots, and the
                               // temporaries of its compact code
  int32_t resultSlot = -1;     // Function / Property Get result
  Block body;
  ClassDef* owner = nullptr;
  bool isPublic = true;
  const SourceUnit* unit = nullptr;
  std::vector<std::pair<uint32_t, std::vector<int32_t>>> fixedArrays;  // Dim a(3)
  std::vector<std::pair<uint32_t, Value>> consts;                     // Const in the body
  std::unordered_map<std::u16string, uint32_t> localNames;  // for Execute / Eval
  std::vector<uint32_t> constSlots;
  bool hasSetUp = false;  // fixedArrays or consts to put in place on entry
  bool resumesOnError = false;  // the body has On Error Resume Next
  std::unique_ptr<CompactCode> code;  // the body as compact code, when lowered
  const Instr* codeStart = nullptr;   // its first instruction
  uint32_t nVars = 0;  // slots other than the code's temporaries
};

struct GlobalEntry {
  std::u16string name;
  Value value;
  Proc* proc = nullptr;
  ClassDef* cls = nullptr;
  bool declared = false;  // Dim, Const, procedure, class, or assigned
  bool isConst = false;
};

struct ClassMember {
  enum Kind : uint8_t { Field, Method, Property } kind = Field;
  std::u16string name;
  bool isPublic = true;
  uint32_t field = 0;
  Proc* method = nullptr;
  Proc* get = nullptr;
  Proc* let = nullptr;
  Proc* set = nullptr;
};

struct ClassDef {
  std::u16string name;
  std::vector<ClassMember> members;  // member id = index + 1
  std::unordered_map<std::u16string, int32_t> byName;
  int32_t defaultId = kNoMember;
  uint32_t nFields = 0;
  // Array fields: upper bounds (Dim a(3)), or dynamicArrayBounds() (Dim a()).
  std::vector<std::pair<uint32_t, std::vector<int32_t>>> fixedArrays;
  std::unordered_map<std::u16string, Value> consts;
  Proc* init = nullptr;
  Proc* term = nullptr;
};

class ClassInstance : public Object {
 public:
  ClassInstance(Interp* engine, ClassDef* cls);
  ~ClassInstance() override;
  std::u16string typeName() const override { return cls_->name; }
  int32_t memberId(std::u16string_view name) override;
  Value invoke(int32_t id, CallKind kind, std::span<Value> args) override;
  bool isVariableMember(int32_t id) const override;
  const void* classKey() const override { return cls_; }

  // Invokes a member from inside the class (private members allowed).
  Value invokeMember(int32_t id, CallKind kind, std::span<Value> args);
  ClassDef* cls() const { return cls_; }
  std::vector<Value>& fields() { return fields_; }
  // Runs Class_Terminate now (engine shutdown) and drops the fields.
  void shutdown();
  void detach() { engine_ = nullptr; }

  ClassInstance* prevLive = nullptr;
  ClassInstance* nextLive = nullptr;

 protected:
  void lastReleased() noexcept override;

 private:
  void runTerminate() noexcept;
  Value callThenIndex(Proc* p, std::span<Value> args);
  Interp* engine_;
  ClassDef* cls_;
  std::vector<Value> fields_;
  bool terminated_ = false;
};

struct Frame {
  Value* locals = nullptr;
  Proc* proc = nullptr;
  ClassInstance* me = nullptr;
  const Stmt* current = nullptr;
  Frame* caller = nullptr;
  bool resumeNext = false;
  // Variables that Execute declared inside a procedure; owned by the
  // procedure's own frame, shared by the frames of Execute code run in it.
  std::map<std::u16string, std::unique_ptr<Value>>* extras = nullptr;
};

// A frame of compact code called from compact code, kept on the run loop's
// own stack.
struct CompactFrame {
  Frame f;
  const Instr* call = nullptr;  // the caller's Call instruction
  Value* callerTop = nullptr;   // the stack top to restore on return
};

// The error state script code sees through Err.
struct ErrState {
  int32_t number = 0;
  std::u16string description;
  std::u16string source;
  std::u16string helpFile;
  int32_t helpContext = 0;
  void clear() { *this = ErrState(); }
};

// Ends a run without giving On Error Resume Next a chance (time limit).
struct RunAborted {};

struct NamedObject {
  std::u16string folded;
  Value object;
  bool globalMembers = false;
};

// A compiled text; kept while its procedures or classes may still be called.
struct CompiledUnit {
  std::unique_ptr<SourceUnit> source;
  Block top;
  std::vector<bool> topOnError;   // per statement of top: an On Error statement lies inside it
  std::vector<std::unique_ptr<Proc>> procs;
  std::vector<std::unique_ptr<ClassDef>> classes;
  std::deque<Value> hiddenCells;  // With objects of code outside procedures
  std::vector<std::pair<GlobalEntry*, std::vector<int32_t>>> fixedArrays;  // Dim a(): made as the text runs
  bool redeclaresArray = false;   // Dim of a name that holds a global array
  bool topHasFor = false;         // a For statement outside procedures (worth lowering)
  // `top` as compact code, when lowered; its first slots refer to topCells.
  std::unique_ptr<Proc> topCode;
  std::vector<Value*> topCells;
};

struct Interp {
  explicit Interp(Engine* owner);
  ~Interp();

  Engine* engine;
  BuiltinContext builtins;

  // ---- globals ----
  std::deque<GlobalEntry> globals;
  std::unordered_map<std::u16string, GlobalEntry*> globalByName;
  GlobalEntry* global(const std::u16string& folded, bool create, std::u16string_view display = {});
  std::vector<NamedObject> named;
  std::vector<std::unique_ptr<CompiledUnit>> units;
  Object* errObject = nullptr;

  // ---- the running state ----
  // Set only through setFrame, which keeps `locals` beside it: local
  // variables are then one load away.
  Frame* frame = nullptr;
  Value* locals = nullptr;
  void setFrame(Frame* f) {
    frame = f;
    locals = f->locals;
  }
  Frame topFrame;
  // Value stack for procedure locals (lazily touched pages).
  Value* stack = nullptr;
  Value* stackTop = nullptr;
  Value* stackEnd = nullptr;
  uint32_t depth = 0;
  // Frames of compact code calling compact code (kMaxCallDepth + 1 of them,
  // allocated on first use; pages are touched only when used).
  CompactFrame* compactFrames = nullptr;
  uint32_t compactDepth = 0;
  bool compactCode = true;  // lower procedure bodies as texts compile
  void allocCompactFrames();
  uintptr_t stackFloor = 0;  // native stack guard of the running thread
  int runDepth = 0;  // nested host runs (addCode inside a member, ...)
  bool resetPending = false;  // reset() asked for while code was running

  ErrState err;
  // Where the error in flight happened (innermost statement).
  const Stmt* errorSite = nullptr;
  bool errorSiteSet = false;
  ErrorInfo lastError;

  // ---- time limit ----
  int64_t timeLimitMs = 0;
  std::chrono::steady_clock::time_point deadline;
  bool deadlineActive = false;
  int32_t tickBudget = 4096;
  void tick() {
    if (--tickBudget <= 0) checkDeadline();
  }
  void checkDeadline();

  // ---- live class instances, for Class_Terminate at shutdown ----
  ClassInstance* liveInstances = nullptr;
  bool shuttingDown = false;
  uint64_t generation = 0;  // bumped by reset(): GetRef objects check it

  // ---- services used by nodes ----
  Value callProc(Proc* p, ClassInstance* me, std::span<Value> args);
  Value callProcNodes(Proc* p, ClassInstance* me, const std::vector<NodePtr>& args);
  void enterCall() {  // depth and native stack guard
    if (depth >= kMaxCallDepth ||
        reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < stackFloor)
      raise(errOutOfStack);
    tick();
  }
  static constexpr uint32_t kMaxCallDepth = 4000;
  void setErrFrom(const ScriptError& e);
  [[noreturn]] void rethrowAtSite();

  // Compiles and runs text; scope decides where names go.
  enum class DynamicScope { Global, Current };
  void runDynamic(std::u16string_view text, DynamicScope scope);
  Value evalDynamic(std::u16string_view text);

  void reset();
  bool runHost(std::u16string_view text);
  void recordError(const ScriptError& e, const Stmt* site);
  void recordSyntaxError(const struct SyntaxError& e, const SourceUnit& unit);
};

inline Flow runBlock(Interp& in, const Block& block) {
  for (const StmtPtr& s : block) {
    Frame* f = in.frame;
    f->current = s.get();
    Flow flow = f->resumeNext ? runGuarded(in, *s) : s->exec(in);
    if (flow != Flow::Normal) return flow;
  }
  return Flow::Normal;
}

// The node that raises a runtime error when reached (names resolved to errors).
[[noreturn]] void raiseUndefined(const std::u16string& name);

Object* newErrObject(Interp& in);
Object* newProcRef(Interp& in, GlobalEntry* entry);

// Compiler entry points (compiler.cpp).
std::unique_ptr<CompiledUnit> compileProgram(Interp& in, ast::Program& prog,
                                             std::unique_ptr<SourceUnit> source, bool inCurrentScope);
NodePtr compileExpression(Interp& in, ast::Expr& expr, CompiledUnit& unit);

}  // namespace vbs

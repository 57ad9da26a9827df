// Executable statements.
#include "vbscript/stmts.h"

#include <iterator>
#include <new>
#include <span>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/exprs.h"
#include "vbscript/operators.h"
#include "vbscript/runtime.h"

namespace vbs {

namespace {
// ReDim beyond this many elements is refused with "Out of memory".
constexpr int64_t kMaxArrayElements = int64_t(1) << 25;
}

// A compound statement begun under On Error Resume Next may turn handling
// off in its body (On Error GoTo 0 inside an If): an error raised after that
// leaves the procedure instead of resuming after the statement.
Flow runGuarded(Interp& in, Stmt& s) {
  try {
    return s.exec(in);
  } catch (const ScriptError& e) {
    if (!in.frame->resumeNext) throw;
    in.setErrFrom(e);
    in.errorSiteSet = false;
    return Flow::Normal;
  }
}

void makeFixedArray(Value& cell, const std::vector<int32_t>& upperBounds) {
  auto* body = new ArrayBody();
  Value holder = Value::adoptArray(body);
  if (isDynamicArrayBounds(upperBounds)) {
    cell = std::move(holder);
    return;
  }
  int64_t total = 1;
  for (int32_t ub : upperBounds) {
    if (ub < -1) raise(errSubscript);
    body->lower.push_back(0);
    body->count.push_back(ub + 1);
    total *= (ub + 1);
    if (total > kMaxArrayElements) raise(errOutOfMemory);
  }
  body->items.resize(static_cast<size_t>(total));
  body->fixed = true;
  body->owner = &cell;
  cell = std::move(holder);
}

namespace {

struct AssignStmt final : Stmt {
  NodePtr target, value;
  bool isSet;
  AssignStmt(NodePtr t, NodePtr v, bool s) : target(std::move(t)), value(std::move(v)), isSet(s) {}
  Flow exec(Interp& in) override {
    target->assign(in, value->eval(in), isSet);
    return Flow::Normal;
  }
};

// A global (checked when undeclared) or class field target: storage found
// through the node, no default-member check unless the value is an object.
struct AssignStorageStmt final : Stmt {
  NodePtr target, value;
  AssignStorageStmt(NodePtr t, NodePtr v) : target(std::move(t)), value(std::move(v)) {}
  Flow exec(Interp& in) override {
    Value v = value->eval(in);
    if (v.isObject()) v = defaultValue(v);
    CallHold none;
    Value* slot = target->address(in, none);
    if (!slot) {
      target->assign(in, std::move(v), false);
      return Flow::Normal;
    }
    *slot = std::move(v);
    return Flow::Normal;
  }
};

// A local variable, or a declared global reached directly.
template <bool TargetIsLocal>
struct AssignVariableStmt final : Stmt {
  NodePtr target, value;
  AssignVariableStmt(NodePtr t, NodePtr v) : target(std::move(t)), value(std::move(v)) {}
  Flow exec(Interp& in) override {
    Value v = value->eval(in);
    if (v.isObject()) [[unlikely]] v = defaultValue(v);
    if constexpr (TargetIsLocal) in.locals[target->slot].deref() = std::move(v);
    else *target->direct = std::move(v);
    return Flow::Normal;
  }
  void lower(CodeBuilder& b) override {
    uint16_t slot;
    if (b.variableSlot(target.get(), slot)) b.assignLocal(slot, value.get());
    else b.execStmt(this);
  }
};

// x = x + e, adding in place (e cannot run script code). A number is
// overwritten where it lies.
// OperandComputed: e is no variable or constant (its node computes it).
template <bool TargetIsLocal, bool OperandComputed>
struct AddAssignStmt final : Stmt {
  NodePtr target, operand;
  AddAssignStmt(NodePtr t, NodePtr o) : target(std::move(t)), operand(std::move(o)) {}
  Value& storage(Interp& in) {
    if constexpr (TargetIsLocal) return in.locals[target->slot].deref();
    else return *target->direct;
  }
  // The operand's node is never the base class: a guess at the call's
  // target only costs a compare.
  __attribute__((optimize("no-devirtualize-speculatively"))) Flow exec(Interp& in) override {
    Value t;
    const Value& b = OperandComputed ? operand->read(in, t) : fetch(in, operand.get(), t);
    Value& x = storage(in);
    VarType p = x.type(), q = b.type();
    if ((p == vtInteger || p == vtLong) && (q == vtInteger || q == vtLong)) {
      int32_t r;
      if (__builtin_add_overflow(x.asWholeNumber(), b.asWholeNumber(), &r)) [[unlikely]] {
        x.replacePlain(Value::dbl(static_cast<double>(int64_t{x.asWholeNumber()} + b.asWholeNumber())));
      } else if (p == vtLong) [[likely]] {
        x.setLongPayload(r);  // a Long stays a Long
      } else if (q == vtInteger && r >= -32768 && r <= 32767) {
        x.replacePlain(Value::integer(static_cast<int16_t>(r)));
      } else {
        x.replacePlain(Value::long_(r));
      }
      return Flow::Normal;
    }
    if (p == vtDouble && q == vtDouble) {
      x.replacePlain(Value::dbl(x.asDouble() + b.asDouble()));
      return Flow::Normal;
    }
    Value r = opAdd(x, b);
    storage(in) = std::move(r);
    return Flow::Normal;
  }
  void lower(CodeBuilder& b) override {
    uint16_t slot;
    if (!b.variableSlot(target.get(), slot)) {
      b.execStmt(this);
      return;
    }
    // The operand runs no script code, so reading the variable at the add is the same.
    uint16_t mark = b.tempMark();
    CodeOperand y = b.operand(operand.get());
    b.binary(CodeOp::Add, slot, {CodeOperand::Slot, slot, nullptr}, y);
    b.releaseTemps(mark);
  }
};

struct AppendStmt final : Stmt {
  NodePtr target;
  std::vector<NodePtr> pieces;
  AppendStmt(NodePtr t, std::vector<NodePtr> p) : target(std::move(t)), pieces(std::move(p)) {}
  Flow exec(Interp& in) override {
    Value small[4];
    std::vector<Value> large;
    Value* vals = small;
    if (pieces.size() > 4) {
      large.resize(pieces.size());
      vals = large.data();
    }
    for (size_t i = 0; i < pieces.size(); ++i) vals[i] = pieces[i]->eval(in);
    CallHold none;
    Value* slot = target->address(in, none);
    if (!slot) raise(errIllegalAssign);
    if (slot->isObject()) *slot = defaultValue(*slot);
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (vals[i].isObject()) vals[i] = defaultValue(vals[i]);
      concatInPlace(*slot, vals[i]);
    }
    return Flow::Normal;
  }
};

struct CallStmtNode final : Stmt {
  NodePtr call;
  explicit CallStmtNode(NodePtr c) : call(std::move(c)) {}
  Flow exec(Interp& in) override {
    call->run(in);
    return Flow::Normal;
  }
  void lower(CodeBuilder& b) override {
    uint16_t mark = b.tempMark();
    uint16_t t = b.newTemp();
    if (call->lowerCall(b, t)) b.clearTemp(t);
    else b.execStmt(this);
    b.releaseTemps(mark);
  }
};

}  // namespace

namespace {
// Under On Error Resume Next: the error goes to Err, and the caller goes on
// with the statement that follows the failed part in the text.
void resumeAfter(Interp& in, const ScriptError& e) {
  in.setErrFrom(e);
  in.errorSiteSet = false;
}
}  // namespace

bool evalConditionGuarded(Interp& in, Node& cond) {
  // Under On Error Resume Next a failing condition continues into the Then part.
  try {
    return cond.test(in);
  } catch (const ScriptError& e) {
    resumeAfter(in, e);
    return true;
  }
}

namespace {

inline bool evalCondition(Interp& in, Node& cond) {
  if (!in.frame->resumeNext) return cond.test(in);
  return evalConditionGuarded(in, cond);
}

// Runs part() (an expression of a compound statement) with an error it
// raises reported at `site`, the line where that part is written. Costs
// nothing until an error is thrown.
template <class Part>
[[gnu::always_inline]] inline auto atSite(Interp& in, const Stmt* site, Part&& part) {
  try {
    return part();
  } catch (const ScriptError&) {
    in.frame->current = site;
    throw;
  }
}

// If c Then ... [Else ...] End If: one condition.
struct IfElseStmt final : Stmt {
  NodePtr condition;
  Block then, otherwise;
  Flow exec(Interp& in) override { return runBlock(in, evalCondition(in, *condition) ? then : otherwise); }
  void lower(CodeBuilder& b) override { b.ifChain({condition.get()}, {&then}, otherwise); }
};

struct IfStmt final : Stmt {
  std::vector<NodePtr> conditions;
  std::vector<Block> blocks;
  Block elseBlock;
  std::vector<StmtPtr> elseIfSites;  // where the conditions after the first are written
  Flow exec(Interp& in) override {
    if (evalCondition(in, *conditions[0])) return runBlock(in, blocks[0]);
    for (size_t i = 1; i < conditions.size(); ++i)
      if (atSite(in, elseIfSites[i - 1].get(), [&] { return evalCondition(in, *conditions[i]); }))
        return runBlock(in, blocks[i]);
    return runBlock(in, elseBlock);
  }
  void lower(CodeBuilder& b) override {
    std::vector<Node*> tests;
    std::vector<const Block*> bodies;
    std::vector<const Stmt*> at;
    for (size_t i = 0; i < conditions.size(); ++i) {
      tests.push_back(conditions[i].get());
      bodies.push_back(&blocks[i]);
      at.push_back(i == 0 ? this : elseIfSites[i - 1].get());
    }
    b.ifChain(tests, bodies, elseBlock, at);
  }
};

// Case values are compared with the subject as the values they evaluate to:
// a literal on either side converts nothing.
struct SelectStmt final : Stmt {
  NodePtr subject;
  std::vector<CaseClause> cases;
  static bool matches(Interp& in, const Value& subj, Node& v) {
    Value t;
    const Value& cv = v.read(in, t);
    Value r = opCompare(CompareOp::Eq, subj, cv, false, false);
    return r.type() == vtBoolean && r.asBoolean();
  }
  Flow exec(Interp& in) override {
    if (in.frame->resumeNext) [[unlikely]] return resuming(in);
    Value subj = letValue(subject->eval(in));
    CaseClause* hit = chooseCase(in, subj);
    return hit ? runBlock(in, hit->body) : Flow::Normal;
  }
  // The clause whose values (or Else) match; an error in a value is
  // reported at the line of its Case.
  CaseClause* chooseCase(Interp& in, const Value& subj) {
    CaseClause* at = nullptr;
    try {
      for (CaseClause& c : cases) {
        at = &c;
        if (c.values.empty()) return &c;
        for (NodePtr& v : c.values)
          if (matches(in, subj, *v)) return &c;
      }
    } catch (const ScriptError&) {
      in.frame->current = at->site.get();
      throw;
    }
    return nullptr;
  }
  // Under On Error Resume Next a failing subject goes on with the first
  // clause's statements, a failing Case value with that clause's.
  Flow resuming(Interp& in) {
    Value subj;
    try {
      subj = letValue(subject->eval(in));
    } catch (const ScriptError& e) {
      resumeAfter(in, e);
      return cases.empty() ? Flow::Normal : runBlock(in, cases.front().body);
    }
    for (CaseClause& c : cases) {
      if (c.values.empty()) return runBlock(in, c.body);
      for (NodePtr& v : c.values) {
        try {
          if (matches(in, subj, *v)) return runBlock(in, c.body);
        } catch (const ScriptError& e) {
          resumeAfter(in, e);
          return runBlock(in, c.body);
        }
      }
    }
    return Flow::Normal;
  }
};

inline bool isSmallInt(const Value& v) { return v.type() == vtInteger || v.type() == vtLong; }
inline int64_t smallInt(const Value& v) { return v.asWholeNumber(); }

struct ForStmt final : Stmt, ForControl {
  NodePtr var, from, to, step;
  Block body;
  StmtPtr nextSite;             // the Next line
  const Stmt* stepSite = this;  // where stepping the counter is reported: its Next
  // Whole-number bounds and step: the counter is compared and stepped in
  // place while it stays an Integer or Long.
  // A body of one statement (the common loop) is run without the block's own loop.
  template <bool Down, bool OneStatement>
  Flow countWholeNumbers(Interp& in, Value* v, const Value& end, const Value& inc) {
    int32_t last = smallInt(end);
    int32_t stepBy = smallInt(inc);
    bool intStep = inc.type() == vtInteger;
    Stmt* only = OneStatement ? body.front().get() : nullptr;
    // The body may have given the counter another subtype.
    auto pastEnd = [&](const Value& c) {
      if (isSmallInt(c)) return Down ? smallInt(c) < last : smallInt(c) > last;
      return Down ? compareValues(c, end) < 0 : compareValues(c, end) > 0;
    };
    if (pastEnd(*v)) return Flow::Normal;
    while (true) {
      Flow f;
      if constexpr (OneStatement) {
        Frame* fr = in.frame;
        fr->current = only;
        f = fr->resumeNext ? runGuarded(in, *only) : only->exec(in);
      } else {
        f = runBlock(in, body);
      }
      if (f != Flow::Normal) [[unlikely]] {
        if (f == Flow::ExitFor) break;
        return f;
      }
      in.tick();
      in.frame->current = this;
      // The body may have given the counter another subtype: a Long is
      // stepped in place (its subtype stays), anything else as the loop's
      // general step does, then compared.
      Value& cur = *v;
      int32_t n;
      if (cur.type() == vtLong && !__builtin_add_overflow(cur.asLong(), stepBy, &n)) [[likely]] {
        cur.setLongPayload(n);
        if (Down ? n < last : n > last) break;
        continue;
      }
      stepWhole(cur, inc, stepBy, intStep);
      if (pastEnd(cur)) break;
    }
    return Flow::Normal;
  }
  // counter += inc for a whole-number step (stepBy, intStep: inc as Integer),
  // in place while the counter stays an Integer or Long.
  [[gnu::always_inline]] static void stepWhole(Value& counter, const Value& inc, int64_t stepBy, bool intStep) {
    if (isSmallInt(counter)) {
      int64_t n = smallInt(counter) + stepBy;
      if (intStep && counter.type() == vtInteger && n >= -32768 && n <= 32767)
        counter.replacePlain(Value::integer(static_cast<int16_t>(n)));
      else if (n >= INT32_MIN && n <= INT32_MAX) counter.replacePlain(Value::long_(static_cast<int32_t>(n)));
      else counter.replacePlain(Value::dbl(static_cast<double>(n)));
    } else {
      counter = opAdd(counter, inc);
    }
  }
  // The start, end and step, evaluated in that order: arithmetic types only
  // (strings convert to numbers), Null refused.
  void bounds(Interp& in, Value& start, Value& end, Value& inc) {
    start = letValue(from->eval(in));
    end = letValue(to->eval(in));
    inc = step ? letValue(step->eval(in)) : Value::integer(1);
    if (start.isNull() || end.isNull() || inc.isNull()) raise(errInvalidNull);
    if (!start.isNumeric() && start.type() != vtBoolean && !start.isEmpty()) start = toNumeric(start);
    if (!end.isNumeric() && end.type() != vtBoolean && !end.isEmpty()) end = toNumeric(end);
    if (!inc.isNumeric() && inc.type() != vtBoolean && !inc.isEmpty()) inc = toNumeric(inc);
  }
  // Whether the counter has gone past the end, in the step's direction.
  static bool pastEnd(const Value& counter, const Value& end, const Value& inc) {
    bool down = isSmallInt(inc) ? smallInt(inc) < 0 : compareValues(inc, Value::integer(0)) < 0;
    int c = isSmallInt(counter) && isSmallInt(end)
                ? (smallInt(counter) < smallInt(end) ? -1 : smallInt(counter) > smallInt(end) ? 1 : 0)
                : compareValues(counter, end);
    return down ? c < 0 : c > 0;
  }
  static void advance(Value& counter, const Value& inc) {
    if (isSmallInt(inc)) stepWhole(counter, inc, smallInt(inc), inc.type() == vtInteger);
    else counter = opAdd(counter, inc);
  }
  // The loop as compact code (a local or bound global counter); ForControl for it.
  void lower(CodeBuilder& b) override {
    uint16_t slot;
    if (!b.variableSlot(var.get(), slot) || !b.forLoop(this, slot, body)) b.execStmt(this);
  }
  bool begin(Interp& in, Value& counter, Value& end, Value& inc) override {
    Value start;
    bounds(in, start, end, inc);
    Value* v = &counter;
    if (var->shape != NodeShape::Local) {
      // A global is checked as the tree's loop checks it (a name that has
      // become a procedure is refused); it is the counter's own cell.
      CallHold hold;
      v = var->address(in, hold);
      if (!v) raise(errIllegalAssign);
    }
    *v = start;
    return !pastEnd(*v, end, inc);
  }
  const Stmt* stepAt() const override { return stepSite; }
  bool next(Interp& in, Value& counter, const Value& end, const Value& inc) override {
    in.frame->current = stepSite;
    advance(counter, inc);
    return !pastEnd(counter, end, inc);
  }
  // Under On Error Resume Next, failing bounds leave the counter alone and go
  // on into the body; its Next then fails with 92 (the loop never started).
  bool boundsResuming(Interp& in, Value& start, Value& end, Value& inc) {
    try {
      bounds(in, start, end, inc);
      return true;
    } catch (const ScriptError& e) {
      resumeAfter(in, e);
      return false;
    }
  }
  Flow exec(Interp& in) override {
    Value start, end, inc;
    if (!in.frame->resumeNext) [[likely]] {
      bounds(in, start, end, inc);
    } else if (!boundsResuming(in, start, end, inc)) {
      Flow f = runBlock(in, body);
      if (f == Flow::ExitFor) return Flow::Normal;
      if (f != Flow::Normal) return f;
      in.frame->current = this;
      raise(errForNotInitialized);
    }
    CallHold hold;
    Value* v = var->address(in, hold);
    if (!v) raise(errIllegalAssign);
    *v = start;
    try {
      return loop(in, v, end, inc);
    } catch (const ScriptError&) {
      // The body's statements make themselves current: an error with the
      // loop still current came from stepping the counter, at the Next.
      if (in.frame->current == this) in.frame->current = stepSite;
      throw;
    }
  }
  [[gnu::noinline]] Flow loop(Interp& in, Value* v, const Value& end, const Value& inc) {
    bool down = compareValues(inc, Value::integer(0)) < 0;
    if (isSmallInt(end) && isSmallInt(inc)) {
      if (body.size() == 1)
        return down ? countWholeNumbers<true, true>(in, v, end, inc) : countWholeNumbers<false, true>(in, v, end, inc);
      return down ? countWholeNumbers<true, false>(in, v, end, inc) : countWholeNumbers<false, false>(in, v, end, inc);
    }
    while (true) {
      int c = compareValues(*v, end);
      if (down ? c < 0 : c > 0) break;
      Flow f = runBlock(in, body);
      if (f == Flow::ExitFor) break;
      if (f != Flow::Normal) return f;
      in.tick();
      in.frame->current = this;
      *v = opAdd(*v, inc);
    }
    return Flow::Normal;
  }
};

struct ForEachStmt final : Stmt {
  NodePtr var, group;
  Block body;
  // Under On Error Resume Next a group that fails or is no collection goes
  // on into the body, once, with the loop variable untouched.
  Flow resumeIntoBody(Interp& in, const ScriptError& e) {
    resumeAfter(in, e);
    Flow f = runBlock(in, body);
    return f == Flow::ExitFor ? Flow::Normal : f;
  }
  Flow exec(Interp& in) override {
    Value g;
    if (!in.frame->resumeNext) [[likely]] {
      g = group->eval(in);
    } else {
      try {
        g = group->eval(in);
        if (!g.isArray() && (!g.isObject() || g.isNothing())) raise(errNotCollection);
      } catch (const ScriptError& e) {
        return resumeIntoBody(in, e);
      }
    }
    CallHold hold;
    if (g.isArray()) {
      Value snapshot = g;  // iterate the elements as they were
      ArrayBody* b = snapshot.arr();
      ++b->locks;
      struct Unlock {
        ArrayBody* b;
        ~Unlock() { --b->locks; }
      } unlock{b};
      for (size_t i = 0; i < b->items.size(); ++i) {
        Value* v = var->address(in, hold);
        if (!v) raise(errIllegalAssign);
        *v = b->items[i];
        Flow f = runBlock(in, body);
        if (f == Flow::ExitFor) break;
        if (f != Flow::Normal) return f;
        in.tick();
      }
      return Flow::Normal;
    }
    if (!g.isObject() || g.isNothing()) raise(errNotCollection);
    std::unique_ptr<Enumerator> it = g.obj()->enumerate();
    Value item;
    while (it->next(item)) {
      Value* v = var->address(in, hold);
      if (!v) raise(errIllegalAssign);
      *v = std::move(item);
      item = Value();
      Flow f = runBlock(in, body);
      if (f == Flow::ExitFor) break;
      if (f != Flow::Normal) return f;
      in.tick();
    }
    return Flow::Normal;
  }
};

struct DoStmt final : Stmt {
  NodePtr condition;
  bool until = false, testAtEnd = false, isWhile = false;
  Block body;
  StmtPtr loopSite;  // the Loop line, for a condition tested there
  const Stmt* tailSite = this;  // where the test after the body is written
  bool keepGoing(Interp& in) {
    if (!condition) return true;
    if (in.frame->resumeNext) [[unlikely]] {
      // A failing condition goes on with the statement after it: the body
      // for a test at the top, what follows the loop for one at the end.
      try {
        bool c = condition->test(in);
        return until ? !c : c;
      } catch (const ScriptError& e) {
        resumeAfter(in, e);
        return !testAtEnd;
      }
    }
    bool c = condition->test(in);
    return until ? !c : c;
  }
  Flow exec(Interp& in) override {
    if (!testAtEnd && !keepGoing(in)) return Flow::Normal;
    while (true) {
      Flow f = runBlock(in, body);
      if (f == Flow::ExitDo && !isWhile) break;
      if (f != Flow::Normal) return f;
      in.tick();
      in.frame->current = tailSite;
      if (!keepGoing(in)) break;
    }
    return Flow::Normal;
  }
};

struct ExitStmt final : Stmt {
  Flow flow;
  explicit ExitStmt(Flow f) : flow(f) {}
  Flow exec(Interp&) override { return flow; }
  void lower(CodeBuilder& b) override {
    if (flow == Flow::ExitProc) b.emitReturn();
    else if (flow == Flow::ExitFor && b.insideFor()) b.exitFor();
    else b.execStmt(this);
  }
};

struct OnErrorStmt final : Stmt {
  bool resumeNext;
  explicit OnErrorStmt(bool r) : resumeNext(r) {}
  Flow exec(Interp& in) override {
    in.frame->resumeNext = resumeNext;
    in.err.clear();
    return Flow::Normal;
  }
};

struct WithStmt final : Stmt {
  NodePtr slot, object;
  Block body;
  Flow exec(Interp& in) override {
    Value o;
    if (!in.frame->resumeNext) [[likely]] {
      o = object->eval(in);
      if (!o.isObject()) raise(errObjectRequired);
    } else {
      // The body still runs; its .members then find no object (424).
      try {
        o = object->eval(in);
        if (!o.isObject()) raise(errObjectRequired);
      } catch (const ScriptError& e) {
        resumeAfter(in, e);
        o = Value();
      }
    }
    CallHold none;
    Value* s = slot->address(in, none);
    Value saved = std::move(*s);
    *s = std::move(o);
    struct Restore {
      Value* s;
      Value& saved;
      ~Restore() { *s = std::move(saved); }
    } restore{s, saved};
    return runBlock(in, body);
  }
};

struct RandomizeStmt final : Stmt {
  NodePtr seed;
  Flow exec(Interp& in) override {
    if (seed) {
      Value s = seed->eval(in);
      randomize(in.builtins, &s);
    } else {
      randomize(in.builtins, nullptr);
    }
    return Flow::Normal;
  }
};

struct DimGlobalArraysStmt final : Stmt {
  std::vector<std::pair<Value*, std::vector<int32_t>>> arrays;  // global cell, upper bounds
  explicit DimGlobalArraysStmt(std::vector<std::pair<Value*, std::vector<int32_t>>> a) : arrays(std::move(a)) {}
  Flow exec(Interp&) override {
    for (auto& [cell, bounds] : arrays) makeFixedArray(*cell, bounds);
    return Flow::Normal;
  }
};

// Whether v, the variable t names (a parameter's reference followed), holds
// the fixed-size array it was declared with.
bool isFixedArray(const Value& v, const ArrayTarget& t) {
  return t.mayBeFixed && v.isArray() && v.arr()->fixed && v.arr()->owner == &v;
}
bool isLockedArray(const Value& v, const ArrayTarget& t) {
  return v.isArray() && (v.arr()->locks || isFixedArray(v, t));
}

struct ReDimStmt final : Stmt {
  std::vector<ArrayTarget> items;
  bool preserve = false;
  // ReDim Preserve of an array no one else holds: its elements keep their
  // places (only the last dimension may change), so the element vector is
  // resized where it is, and growing one element at a time in a loop costs
  // amortised constant time instead of a copy of the whole array each time.
  // Elements cut off are destroyed after the array is whole again (their
  // Class_Terminate may look at it). False when the array must be copied.
  static bool resizeInPlace(ArrayBody& old, std::span<const int32_t> bounds, int64_t total) {
    if (old.refs != 1 || old.pins) return false;
    const size_t want = static_cast<size_t>(total);
    const size_t had = old.items.size();
    std::vector<Value> dropped;
    try {
      if (want < had) {
        dropped.assign(std::make_move_iterator(old.items.begin() + static_cast<std::ptrdiff_t>(want)),
                       std::make_move_iterator(old.items.end()));
      }
      old.items.resize(want);
    } catch (const std::bad_alloc&) {
      raise(errOutOfMemory);
    }
    fillNewStrings(old, had);
    old.count.back() = bounds.back() + 1;
    // A copy of a fixed-size array that its variable no longer shares (a
    // function's result): from now on a dynamic array.
    old.fixed = false;
    old.owner = nullptr;
    return true;
  }
  // Preserve may change only the last dimension.
  static void checkPreservedShape(const ArrayBody& old, std::span<const int32_t> bounds) {
    if (old.count.size() != bounds.size()) raise(errSubscript);
    for (size_t d = 0; d + 1 < bounds.size(); ++d)
      if (old.count[d] != bounds[d] + 1) raise(errSubscript);
  }
  // A String array stays one; its new elements (from index from) are empty Strings.
  static void fillNewStrings(ArrayBody& b, size_t from) {
    if (!b.strings) return;
    for (size_t i = from; i < b.items.size(); ++i) b.items[i] = Value::string(u"");
  }
  Flow exec(Interp& in) override {
    for (ArrayTarget& item : items) {
      {
        // A fixed or locked array fails before its new bounds are looked at.
        CallHold none;
        const Value* current = item.storage->address(in, none);
        if (current && isLockedArray(*current, item)) raise(errArrayLocked);
      }
      // The new upper bounds: up to four dimensions without an allocation.
      int32_t few[4];
      std::vector<int32_t> many;
      if (item.bounds.size() > 4) many.resize(item.bounds.size());
      int32_t* at = many.empty() ? few : many.data();
      for (size_t d = 0; d < item.bounds.size(); ++d) at[d] = toLong(item.bounds[d]->eval(in));
      const std::span<const int32_t> bounds(at, item.bounds.size());
      CallHold none;
      Value* storage = item.storage->address(in, none);
      if (!storage) raise(errIllegalAssign);
      Value& v = *storage;
      if (isLockedArray(v, item)) raise(errArrayLocked);
      int64_t total = 1;
      for (int32_t ub : bounds) {
        if (ub < -1) raise(errSubscript);
        total *= static_cast<int64_t>(ub) + 1;
        if (total > kMaxArrayElements) raise(errOutOfMemory);
      }
      const bool keep = preserve && v.isArray() && !v.arr()->count.empty();
      if (keep) {
        checkPreservedShape(*v.arr(), bounds);
        if (resizeInPlace(*v.arr(), bounds, total)) continue;
      }
      auto* body = new ArrayBody();
      Value fresh = Value::adoptArray(body);
      for (int32_t ub : bounds) {
        body->lower.push_back(0);
        body->count.push_back(ub + 1);
      }
      try {
        body->items.resize(static_cast<size_t>(total));
      } catch (const std::bad_alloc&) {
        raise(errOutOfMemory);
      }
      if (keep) {
        ArrayBody* old = v.arr();
        // Same leading dimensions: the element order is unchanged up to the
        // shorter last dimension.
        size_t kept = std::min(old->items.size(), body->items.size());
        bool shared = old->refs != 1;
        for (size_t i = 0; i < kept; ++i)
          body->items[i] = shared ? old->items[i] : std::move(old->items[i]);
        body->strings = old->strings;
        fillNewStrings(*body, kept);
      }
      v = std::move(fresh);
    }
    return Flow::Normal;
  }
};

struct EraseStmt final : Stmt {
  std::vector<ArrayTarget> targets;
  Flow exec(Interp& in) override {
    for (ArrayTarget& t : targets) {
      CallHold none;
      Value* storage = t.storage->address(in, none);
      if (!storage || !storage->isArray()) raise(errTypeMismatch);
      if (storage->arr()->locks) raise(errArrayLocked);
      if (isFixedArray(*storage, t)) {
        ArrayBody& b = storage->mutableArr();
        for (Value& e : b.items) e = Value();
      } else {
        *storage = Value::adoptArray(new ArrayBody());
      }
    }
    return Flow::Normal;
  }
};

}  // namespace

StmtPtr makeAssign(NodePtr target, NodePtr value, bool isSet) {
  if (!isSet && target->shape == NodeShape::Local)
    return std::make_unique<AssignVariableStmt<true>>(std::move(target), std::move(value));
  if (!isSet && target->shape == NodeShape::Direct)
    return std::make_unique<AssignVariableStmt<false>>(std::move(target), std::move(value));
  if (!isSet && (target->shape == NodeShape::Global || target->shape == NodeShape::Field))
    return std::make_unique<AssignStorageStmt>(std::move(target), std::move(value));
  return std::make_unique<AssignStmt>(std::move(target), std::move(value), isSet);
}
StmtPtr makeAddAssign(NodePtr target, NodePtr operand) {
  bool local = target->shape == NodeShape::Local;
  bool computed = operand->shape != NodeShape::Local && operand->shape != NodeShape::Const &&
                  operand->shape != NodeShape::Direct;
  if (local && computed) return std::make_unique<AddAssignStmt<true, true>>(std::move(target), std::move(operand));
  if (local) return std::make_unique<AddAssignStmt<true, false>>(std::move(target), std::move(operand));
  if (computed) return std::make_unique<AddAssignStmt<false, true>>(std::move(target), std::move(operand));
  return std::make_unique<AddAssignStmt<false, false>>(std::move(target), std::move(operand));
}
StmtPtr makeDimGlobalArrays(std::vector<std::pair<Value*, std::vector<int32_t>>> arrays) {
  return std::make_unique<DimGlobalArraysStmt>(std::move(arrays));
}
StmtPtr makeCall(NodePtr call) { return std::make_unique<CallStmtNode>(std::move(call)); }
StmtPtr makeAppend(NodePtr target, std::vector<NodePtr> pieces) {
  return std::make_unique<AppendStmt>(std::move(target), std::move(pieces));
}
StmtPtr makeIf(std::vector<NodePtr> conditions, std::vector<Block> blocks, Block elseBlock,
               std::vector<StmtPtr> elseIfSites) {
  if (conditions.size() == 1) {
    if (StmtPtr fused = conditions[0]->fuseIf(conditions[0], blocks[0], elseBlock)) return fused;
    auto s = std::make_unique<IfElseStmt>();
    s->condition = std::move(conditions[0]);
    s->then = std::move(blocks[0]);
    s->otherwise = std::move(elseBlock);
    return s;
  }
  auto s = std::make_unique<IfStmt>();
  s->conditions = std::move(conditions);
  s->blocks = std::move(blocks);
  s->elseBlock = std::move(elseBlock);
  s->elseIfSites = std::move(elseIfSites);
  return s;
}
StmtPtr makeSelect(NodePtr subject, std::vector<CaseClause> cases) {
  auto s = std::make_unique<SelectStmt>();
  s->subject = std::move(subject);
  s->cases = std::move(cases);
  return s;
}
StmtPtr makeFor(NodePtr var, NodePtr from, NodePtr to, NodePtr step, Block body, StmtPtr nextSite) {
  auto s = std::make_unique<ForStmt>();
  s->var = std::move(var);
  s->from = std::move(from);
  s->to = std::move(to);
  s->step = std::move(step);
  s->body = std::move(body);
  s->nextSite = std::move(nextSite);
  if (s->nextSite) s->stepSite = s->nextSite.get();
  return s;
}
StmtPtr makeForEach(NodePtr var, NodePtr group, Block body) {
  auto s = std::make_unique<ForEachStmt>();
  s->var = std::move(var);
  s->group = std::move(group);
  s->body = std::move(body);
  return s;
}
StmtPtr makeDo(NodePtr condition, bool until, bool testAtEnd, Block body, StmtPtr loopSite) {
  auto s = std::make_unique<DoStmt>();
  s->condition = std::move(condition);
  s->until = until;
  s->testAtEnd = testAtEnd;
  s->body = std::move(body);
  s->loopSite = std::move(loopSite);
  if (testAtEnd && s->loopSite) s->tailSite = s->loopSite.get();
  return s;
}
StmtPtr makeWhile(NodePtr condition, Block body) {
  auto s = std::make_unique<DoStmt>();
  s->condition = std::move(condition);
  s->isWhile = true;
  s->body = std::move(body);
  return s;
}
StmtPtr makeExit(Flow flow) { return std::make_unique<ExitStmt>(flow); }
StmtPtr makeOnError(bool resumeNext) { return std::make_unique<OnErrorStmt>(resumeNext); }
StmtPtr makeWith(NodePtr slot, NodePtr object, Block body) {
  auto s = std::make_unique<WithStmt>();
  s->slot = std::move(slot);
  s->object = std::move(object);
  s->body = std::move(body);
  return s;
}
StmtPtr makeRandomize(NodePtr seed) {
  auto s = std::make_unique<RandomizeStmt>();
  s->seed = std::move(seed);
  return s;
}
StmtPtr makeReDim(std::vector<ArrayTarget> items, bool preserve) {
  auto s = std::make_unique<ReDimStmt>();
  s->items = std::move(items);
  s->preserve = preserve;
  return s;
}
StmtPtr makeErase(std::vector<ArrayTarget> targets) {
  auto s = std::make_unique<EraseStmt>();
  s->targets = std::move(targets);
  return s;
}

}  // namespace vbs

// Lowering procedure bodies to compact code, and the loop that runs it.
#include "vbscript/compact_code.h"

#include <cstdlib>
#include <new>

#include "vbscript/call_frame.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/fast_ops.h"
#include "vbscript/runtime.h"

namespace vbs {

// ---- default lowerings: through the tree ----
void Node::lower(CodeBuilder& b, uint16_t dst) { b.evalNode(this, dst); }

size_t Node::lowerBranch(CodeBuilder& b) {
  size_t j = b.emitJump(CodeOp::JumpUnless);
  b.at(j).x.node = this;
  return j;
}

void Stmt::lower(CodeBuilder& b) { b.execStmt(this); }

// ---- building ----
namespace {
// Slots are 16-bit in instructions; a frame that would need more keeps the tree.
constexpr uint32_t kMaxCodeSlots = 60000;

// The run loop's handler addresses, one per CodeOp, published by the loop
// itself (labels are local to it) the first time code is completed.
const void* const* handlerTable = nullptr;
void runLoop(Interp* in, Proc* p, Frame* entry);
const void* handlerOf(CodeOp op) {
  if (!handlerTable) runLoop(nullptr, nullptr, nullptr);
  return handlerTable[static_cast<size_t>(op)];
}
}  // namespace

CodeBuilder::CodeBuilder(Proc& p, GlobalSlots* globals)
    : proc_(p),
      globals_(globals),
      firstTemp_(static_cast<uint16_t>(p.nLocals)),
      nextTemp_(static_cast<uint16_t>(p.nLocals)),
      maxTemp_(static_cast<uint16_t>(p.nLocals)) {}

uint16_t CodeBuilder::newTemp() {
  if (nextTemp_ >= kMaxCodeSlots) {
    tooLarge_ = true;
    return nextTemp_;
  }
  uint16_t t = nextTemp_++;
  if (nextTemp_ > maxTemp_) maxTemp_ = nextTemp_;
  return t;
}

Instr& CodeBuilder::emit(CodeOp op) {
  Instr& i = code_.emplace_back();
  i.op = op;
  i.site = site_;
  return i;
}

size_t CodeBuilder::emitJump(CodeOp op) {
  emit(op);
  return code_.size() - 1;
}

void CodeBuilder::loadFixed(uint16_t dst, const Value* k) {
  Instr& i = emit(CodeOp::LoadFixed);
  i.a = dst;
  i.x.k = k;
}

void CodeBuilder::copySlot(uint16_t dst, uint16_t slot) {
  Instr& i = emit(CodeOp::Copy);
  i.a = dst;
  i.b = slot;
}

void CodeBuilder::refSlot(uint16_t dst, uint16_t slot) {
  Instr& i = emit(CodeOp::Ref);
  i.a = dst;
  i.b = slot;
}

// Return's operands: the result slot + 1 (0: none) and the slots to empty:
// the variables and the temporaries live here (a For's end and step).
void CodeBuilder::setReturnOperands(Instr& i) {
  i.a = static_cast<uint16_t>(proc_.resultSlot + 1);
  i.b = nextTemp_;
}

void CodeBuilder::emitReturn() { setReturnOperands(emit(CodeOp::Return)); }

void CodeBuilder::evalNode(Node* n, uint16_t dst) {
  Instr& i = emit(CodeOp::Eval);
  i.a = dst;
  i.x.node = n;
}

void CodeBuilder::execStmt(Stmt* s) {
  // A statement whose flow leaves the procedure (Exit Function inside a
  // loop) returns from this instruction: it carries a Return's operands.
  Instr& i = emit(CodeOp::Exec);
  i.x.stmt = s;
  setReturnOperands(i);
  if (insideFor()) forExits_.back().push_back(code_.size() - 1);
}

namespace {
// Bound globals per text beyond this many are read in place instead.
constexpr size_t kMaxGlobalSlots = 4096;
}  // namespace

bool CodeBuilder::emitted(CodeOp op) const {
  for (const Instr& i : code_)
    if (i.op == op) return true;
  return false;
}

bool CodeBuilder::globalSlot(const Node* n, uint16_t& slot) {
  if (!globals_ || n->shape != NodeShape::Direct) return false;
  if (auto it = globals_->slotOf.find(n->direct); it != globals_->slotOf.end()) {
    slot = it->second;
    return true;
  }
  if (!globals_->collecting || globals_->cells.size() >= kMaxGlobalSlots) return false;
  slot = static_cast<uint16_t>(globals_->cells.size());
  globals_->cells.push_back(n->direct);
  globals_->slotOf.emplace(n->direct, slot);
  return true;
}

bool CodeBuilder::variableSlot(const Node* n, uint16_t& slot) {
  if (n->shape == NodeShape::Local) {
    slot = static_cast<uint16_t>(n->slot);
    return true;
  }
  return globalSlot(n, slot);
}

void CodeBuilder::topStatement(Stmt* s, bool holdsOnError) {
  site_ = s;
  size_t guard = emitJump(CodeOp::Statement);
  code_[guard].x.stmt = s;
  // Whether the later parts of a statement holding On Error resume depends
  // on how far it got: the tree decides.
  if (holdsOnError) execStmt(s);
  else s->lower(*this);
  bind(guard);
  site_ = nullptr;
}

CodeOperand CodeBuilder::operand(Node* n) {
  uint16_t bound;
  if (globalSlot(n, bound)) return {CodeOperand::Slot, bound, nullptr};
  switch (n->shape) {
    case NodeShape::Local: return {CodeOperand::Slot, static_cast<uint16_t>(n->slot), nullptr};
    case NodeShape::Const: return {CodeOperand::Fixed, 0, n->direct, true};
    case NodeShape::Direct: return {CodeOperand::Fixed, 0, n->direct};
    default: {
      uint16_t t = newTemp();
      n->lower(*this, t);
      return {CodeOperand::Temp, t, nullptr};
    }
  }
}

static bool runsCode(const Node* n) {
  return n->shape != NodeShape::Local && n->shape != NodeShape::Const && n->shape != NodeShape::Direct;
}

CodeOperand CodeBuilder::leftOperand(Node* left, Node* right) {
  CodeOperand x = operand(left);
  if (x.kind == CodeOperand::Fixed) {
    uint16_t t = newTemp();
    loadFixed(t, x.fixed);
    return {CodeOperand::Temp, t, nullptr};
  }
  if (x.kind == CodeOperand::Slot && runsCode(right)) {
    // The right side may change the variable: read it first.
    uint16_t t = newTemp();
    copySlot(t, x.slot);
    return {CodeOperand::Temp, t, nullptr};
  }
  return x;
}

void CodeBuilder::binary(CodeOp op, uint16_t dst, CodeOperand x, CodeOperand y, uint8_t literals) {
  bool fixed = y.kind == CodeOperand::Fixed;
  Instr& i = emit(static_cast<CodeOp>(static_cast<int>(op) + (fixed ? 1 : 0)));
  i.a = dst;
  i.b = x.slot;
  i.flags = literals;
  if (x.kind == CodeOperand::Temp) i.flags |= kDropB;
  if (fixed) {
    i.x.k = y.fixed;
    // A whole-number constant on the right: the W form, when there is one.
    VarType t = y.fixed->type();
    if (y.constant && (t == vtInteger || t == vtLong)) {
      CodeOp w = CodeOp::Count;
      if (op == CodeOp::Add && dst >= firstTemp_) w = CodeOp::AddW;
      else if (op == CodeOp::Sub && dst >= firstTemp_) w = CodeOp::SubW;
      else if (op >= CodeOp::JumpUnlessEq && op <= CodeOp::JumpUnlessGeK)
        w = static_cast<CodeOp>(static_cast<int>(CodeOp::JumpUnlessEqW) +
                                (static_cast<int>(op) - static_cast<int>(CodeOp::JumpUnlessEq)) / 2);
      if (w != CodeOp::Count) {
        i.op = w;
        i.y.whole = y.fixed->asWholeNumber();
        if (t == vtInteger) i.flags |= kIntegerW;
      }
    }
  } else {
    i.c = y.slot;
    if (y.kind == CodeOperand::Temp) i.flags |= kDropC;
  }
}

void CodeBuilder::assignLocal(uint16_t slot, Node* v) {
  if (v->shape == NodeShape::Local) {
    Instr& i = emit(CodeOp::StoreSlot);
    i.a = slot;
    i.b = static_cast<uint16_t>(v->slot);
  } else if (v->shape == NodeShape::Const || v->shape == NodeShape::Direct) {
    Instr& i = emit(CodeOp::StoreFixed);
    i.a = slot;
    i.x.k = v->direct;
  } else if (v->writesPlainValue()) {
    v->lower(*this, slot);
  } else {
    uint16_t mark = tempMark();
    uint16_t t = newTemp();
    v->lower(*this, t);
    Instr& i = emit(CodeOp::Store);
    i.a = slot;
    i.b = t;
    releaseTemps(mark);
  }
}

void CodeBuilder::ifChain(const std::vector<Node*>& conditions, const std::vector<const Block*>& blocks,
                          const Block& otherwise, const std::vector<const Stmt*>& sites) {
  std::vector<size_t> toEnd;
  const Stmt* outer = site_;
  for (size_t k = 0; k < conditions.size(); ++k) {
    if (k < sites.size()) site_ = sites[k];
    size_t skip = branchUnless(conditions[k]);
    site_ = outer;
    block(*blocks[k]);
    if (k + 1 < conditions.size() || !otherwise.empty()) toEnd.push_back(emitJump(CodeOp::Jump));
    bind(skip);
  }
  block(otherwise);
  for (size_t j : toEnd) bind(j);
}

void CodeBuilder::block(const Block& b) {
  const Stmt* outer = site_;
  for (const StmtPtr& s : b) {
    site_ = s.get();
    s->lower(*this);
  }
  site_ = outer;
}

bool CodeBuilder::forLoop(ForControl* loop, uint16_t counter, const Block& body) {
  size_t start = here();
  size_t cold = cold_.size();
  uint16_t mark = tempMark();
  uint16_t end = newTemp(), inc = newTemp();
  auto control = [&](CodeOp op) {
    size_t at = emitJump(op);
    Instr& i = code_[at];
    i.a = counter;
    i.b = end;
    i.c = inc;
    i.x.loop = loop;
    return at;
  };
  size_t begin = control(CodeOp::ForBegin);
  size_t bodyStart = here();
  forExits_.emplace_back();
  block(body);
  // The tree's own loop steps faster than ForNext and reads its variables in
  // place: the loop is worth lowering only for the calls in its body, which
  // then stay on the run loop's frame stack.
  bool calls = false;
  for (size_t k = bodyStart; k < here() && !calls; ++k) calls = code_[k].op == CodeOp::Call;
  if (!calls) {
    code_.resize(start);
    cold_.resize(cold);
    forExits_.pop_back();
    releaseTemps(mark);
    return false;
  }
  const Stmt* outer = site_;
  site_ = loop->stepAt();
  bindTo(control(CodeOp::ForNext), bodyStart);
  site_ = outer;
  bind(begin);
  for (size_t j : forExits_.back()) bind(j);
  forExits_.pop_back();
  clearTemp(end);
  clearTemp(inc);
  releaseTemps(mark);
  return true;
}

void CodeBuilder::coldCall(size_t callAt, Node* call, uint16_t dst) {
  cold_.push_back({callAt, call, dst, site_});
}

std::unique_ptr<CompactCode> CodeBuilder::finish() {
  emitReturn();
  for (const Cold& c : cold_) {
    bind(c.callAt);
    site_ = c.site;
    evalNode(c.call, c.dst);
    bindTo(emitJump(CodeOp::Jump), c.callAt + 1);
  }
  if (tooLarge_ || maxTemp_ >= kMaxCodeSlots) return nullptr;
  // A jump to a Return returns.
  for (Instr& i : code_)
    if (i.op == CodeOp::Jump && code_[static_cast<size_t>(i.target)].op == CodeOp::Return) {
      const Instr& ret = code_[static_cast<size_t>(i.target)];
      i.op = CodeOp::Return;
      i.a = ret.a;
      i.b = ret.b;
      i.target = -1;
    }
  // A function's result stored just before a Return goes to the caller directly.
  for (size_t k = 0; k + 1 < code_.size(); ++k) {
    Instr& i = code_[k];
    if (proc_.resultSlot < 0 || i.a != static_cast<uint16_t>(proc_.resultSlot) || code_[k + 1].op != CodeOp::Return)
      continue;
    if (i.op == CodeOp::StoreSlot) i.op = CodeOp::ReturnSlot;
    else if (i.op == CodeOp::Add) i.op = CodeOp::AddReturn;
  }
  auto code = std::make_unique<CompactCode>();
  code->code = std::move(code_);
  for (Instr& i : code->code) {
    if (i.target >= 0) i.jump = &code->code[static_cast<size_t>(i.target)];
    i.handler = handlerOf(i.op);
  }
  proc_.nLocals = maxTemp_;
  return code;
}

void lowerProc(Proc& p) {
  if (p.resumesOnError || p.nLocals >= kMaxCodeSlots || p.resultSlot + 1 >= static_cast<int32_t>(kMaxCodeSlots))
    return;
  CodeBuilder b(p);
  b.block(p.body);
  p.code = b.finish();
  if (p.code) p.codeStart = p.code->code.data();
}

void lowerTopLevel(CompiledUnit& unit) {
  if (!unit.topHasFor) return;
  auto p = std::make_unique<Proc>();
  p->unit = unit.source.get();
  GlobalSlots globals;
  globals.collecting = true;
  {
    // The globals must be known before the temporaries are numbered after them.
    CodeBuilder gather(*p, &globals);
    for (size_t k = 0; k < unit.top.size(); ++k) gather.topStatement(unit.top[k].get(), unit.topOnError[k]);
    // Only a loop that calls procedures runs faster as compact code; code
    // without one keeps the tree, which then costs no lowering either.
    if (!gather.emitted(CodeOp::ForBegin)) return;
  }
  globals.collecting = false;
  p->nLocals = static_cast<uint32_t>(globals.cells.size());
  p->nVars = p->nLocals;
  CodeBuilder b(*p, &globals);
  for (size_t k = 0; k < unit.top.size(); ++k) b.topStatement(unit.top[k].get(), unit.topOnError[k]);
  p->code = b.finish();
  if (!p->code) return;
  p->codeStart = p->code->code.data();
  unit.topCells = std::move(globals.cells);
  unit.topCode = std::move(p);
}

void redirectLoweredCalls(Interp& in, GlobalEntry* entry) {
  auto redirectIn = [entry](Proc* p) {
    if (!p || !p->code) return;
    std::vector<Instr>& code = p->code->code;
    for (size_t k = 0; k < code.size(); ++k) {
      const Instr& call = code[k];
      if (call.op != CodeOp::Call || call.x.entry != entry) continue;
      Instr& first = code[call.sequence];
      // A call around this one that starts at the same place and already
      // goes through the tree covers it.
      if (first.op == CodeOp::Redirect && static_cast<size_t>(first.target) > k) continue;
      first.op = CodeOp::Redirect;
      first.handler = handlerOf(CodeOp::Redirect);
      first.jump = call.jump;
      first.target = static_cast<int32_t>(k);
    }
  };
  for (auto& unit : in.units) {
    redirectIn(unit->topCode.get());
    for (auto& p : unit->procs) redirectIn(p.get());
  }
}

// ---- running ----
namespace {

// Empties the slots from `from` to `to` (one of them holds a counted body).
[[gnu::noinline]] void clearSlots(Value* from, Value* to) {
  for (; from != to; ++from) from->clear();
}

// Ends a frame the loop pushed: the caller's frame comes back, the first
// `used` slots are emptied (objects held only there are released now, as the
// tree does). On a normal return the temporaries are already Empty.
[[gnu::always_inline]] inline void dropFrame(Interp& in, CompactFrame& cf, uint32_t used) {
  in.setFrame(cf.f.caller);
  if (cf.f.extras) [[unlikely]] delete cf.f.extras;
  // Numbers, the usual contents, are emptied here; the first string, array
  // or object hands the rest to clearSlots.
  Value* slot = cf.f.locals;
  Value* end = slot + used;
  for (; slot != end; ++slot) {
    if (slot->isCounted()) [[unlikely]] {
      clearSlots(slot, end);
      break;
    }
    slot->clearPlain();
  }
  --in.depth;
  --in.compactDepth;
}

// Returns a number from a call the loop made: `store` writes it into the
// caller's temporary (emptied first), then the frame ends with its first
// `used` slots emptied. Gives the caller's frame in base and the call
// instruction, whose next one runs next.
template <class Store>
[[gnu::always_inline]] inline const Instr* returnNumber(Interp& in, Value*& base, uint32_t used, Store store) {
  CompactFrame& cf = in.compactFrames[in.compactDepth - 1];
  const Instr* call = cf.call;
  Value* callerTop = cf.callerTop;
  Value* callerBase = cf.f.caller->locals;
  Value& out = callerBase[call->a];
  if (out.isCounted()) [[unlikely]] out.clear();
  store(out);
  dropFrame(in, cf, used);
  in.stackTop = callerTop;
  base = callerBase;
  return call;
}

// After an error or a time-out: the frames above the entry frame are
// dropped; the innermost one names the statement that failed.
[[gnu::noinline]] void unwind(Interp& in, uint32_t floor, const Instr* pc, bool scriptError) {
  // A statement run through the tree (Exec, or a Statement guard under On
  // Error Resume Next) has set the current statement itself, down to the
  // nested statement that failed.
  if (pc->op != CodeOp::Exec && pc->op != CodeOp::Statement) in.frame->current = pc->site;
  while (in.compactDepth > floor) {
    CompactFrame& cf = in.compactFrames[in.compactDepth - 1];
    if (scriptError && !in.errorSiteSet) {
      in.errorSite = cf.f.current;
      in.errorSiteSet = true;
    }
    // The caller was at its call (a time-out is reported there).
    cf.f.caller->current = cf.call->site;
    dropFrame(in, cf, cf.f.proc->nLocals);
  }
  // The entry frame's own guard (ProcFrame) restores the stack top.
}

// A call whose procedure keeps the tree: its arguments are already in place.
[[gnu::noinline]] void callThroughTree(Interp& in, const Instr* pc, Value* base) {
  Proc* q = pc->y.proc;
  Value* args = base + pc->b;
  Value r = in.callProc(q, nullptr, std::span<Value>(args, q->nParams));
  for (uint32_t k = 0; k < q->nParams; ++k) args[k].clear();
  base[pc->a] = std::move(r);
}

// What a slot stands for: a ByRef slot (a ByRef parameter, a bound global)
// refers to storage that is never a reference itself.
[[gnu::always_inline]] inline Value& slotValue(Value* base, uint16_t k) {
  Value* v = base + k;
  return v->isByRef() ? *v->target() : *v;
}

// FixedC: the K form, whose right operand is no slot.
template <bool FixedC>
[[gnu::always_inline]] inline void dropOperands(Value* base, const Instr* pc) {
  if (pc->flags & kDropB) base[pc->b].clear();
  if (!FixedC && (pc->flags & kDropC)) base[pc->c].clear();
}
// The same for operands known to hold numbers (nothing to release).
template <bool FixedC>
[[gnu::always_inline]] inline void dropNumbers(Value* base, const Instr* pc) {
  if (pc->flags & kDropB) base[pc->b].clearPlain();
  if (!FixedC && (pc->flags & kDropC)) base[pc->c].clearPlain();
}

template <class Ops, bool FixedC>
[[gnu::always_inline]] inline void arith(Value* base, const Instr* pc, const Value& y) {
  const Value& x = slotValue(base, pc->b);
  Value& out = slotValue(base, pc->a);
  if (!fast::applyInPlace<Ops>(out, x, y)) [[unlikely]] {
    Value r = Ops::general(x, y);
    dropOperands<FixedC>(base, pc);
    out = std::move(r);
    return;
  }
  dropNumbers<FixedC>(base, pc);
}

// x Mod y: whole numbers inline (by a constant divisor through its
// reciprocal), the rest through the general operator.
template <bool FixedC>
[[gnu::always_inline]] inline void modulo(Value* base, const Instr* pc, const Value& y) {
  const Value& x = slotValue(base, pc->b);
  Value& out = slotValue(base, pc->a);
  VarType p = x.type(), q = y.type();
  if (fast::bothSmallInts(p, q)) [[likely]] {
    int32_t n = fast::smallInt(x), d = fast::smallInt(y);
    if (pc->flags & kByReciprocal) {
      fast::storeInt64(out, fast::remainderBy(n, pc->y.reciprocal, d), fast::bothIntegers(p, q));
      dropNumbers<FixedC>(base, pc);
      return;
    }
    if (d != 0 && d != -1) {
      fast::storeInt64(out, n % d, fast::bothIntegers(p, q));
      dropNumbers<FixedC>(base, pc);
      return;
    }
  }
  Value r = opMod(x, y);
  dropOperands<FixedC>(base, pc);
  out = std::move(r);
}

// The comparison as a condition (Null is False), its temporaries emptied.
template <CompareOp Op, bool FixedC>
[[gnu::always_inline]] inline bool compareTruth(Value* base, const Instr* pc, const Value& y) {
  const Value& x = slotValue(base, pc->b);
  int q = fast::quickCompare<Op>(x, y);
  if (q >= 0) [[likely]] {
    dropNumbers<FixedC>(base, pc);
    return q != 0;
  }
  Value v = opCompare(Op, x, y, pc->flags & kLiteralB, pc->flags & kLiteralC);
  bool holds = v.type() == vtBoolean && v.asBoolean();
  dropOperands<FixedC>(base, pc);
  return holds;
}

template <CompareOp Op, bool FixedC>
[[gnu::always_inline]] inline void compareValue(Value* base, const Instr* pc, const Value& y) {
  const Value& x = slotValue(base, pc->b);
  int q = fast::quickCompare<Op>(x, y);
  if (q < 0) [[unlikely]] {
    Value r = opCompare(Op, x, y, pc->flags & kLiteralB, pc->flags & kLiteralC);
    dropOperands<FixedC>(base, pc);
    slotValue(base, pc->a) = std::move(r);
    return;
  }
  dropNumbers<FixedC>(base, pc);
  slotValue(base, pc->a).setBoolean(q != 0);
}

// x = v for a variable (already dereferenced): an object stands for its default member.
[[gnu::always_inline]] inline void storeLet(Value& slot, Value v) {
  if (v.isObject()) [[unlikely]] v = defaultValue(v);
  slot = std::move(v);
}

}  // namespace

void Interp::allocCompactFrames() {
  compactFrames = static_cast<CompactFrame*>(std::malloc(sizeof(CompactFrame) * (kMaxCallDepth + 1)));
  if (!compactFrames) raise(errOutOfMemory);
}

void runCompact(Interp& in, Proc* p, Frame& entry) { runLoop(&in, p, &entry); }

namespace {
// The loop; called with no interpreter, it only publishes its handler table.
void runLoop(Interp* interp, Proc* p, Frame* entryFrame) {
#define VBS_OP(name) &&op_##name
  static void* const labels[] = {
      VBS_OP(Eval), VBS_OP(Exec), VBS_OP(JumpUnless), VBS_OP(Jump), VBS_OP(Return),
      VBS_OP(LoadFixed), VBS_OP(Copy), VBS_OP(Ref), VBS_OP(Store), VBS_OP(StoreSlot),
      VBS_OP(StoreFixed), VBS_OP(Clear), VBS_OP(Redirect), VBS_OP(ForBegin), VBS_OP(ForNext), VBS_OP(Call),
      VBS_OP(Statement),
      VBS_OP(Add), VBS_OP(AddK), VBS_OP(Sub), VBS_OP(SubK), VBS_OP(Mul), VBS_OP(MulK), VBS_OP(Mod), VBS_OP(ModK),
      VBS_OP(Eq), VBS_OP(EqK), VBS_OP(Ne), VBS_OP(NeK), VBS_OP(Lt), VBS_OP(LtK),
      VBS_OP(Le), VBS_OP(LeK), VBS_OP(Gt), VBS_OP(GtK), VBS_OP(Ge), VBS_OP(GeK),
      VBS_OP(JumpUnlessEq), VBS_OP(JumpUnlessEqK), VBS_OP(JumpUnlessNe), VBS_OP(JumpUnlessNeK),
      VBS_OP(JumpUnlessLt), VBS_OP(JumpUnlessLtK), VBS_OP(JumpUnlessLe), VBS_OP(JumpUnlessLeK),
      VBS_OP(JumpUnlessGt), VBS_OP(JumpUnlessGtK), VBS_OP(JumpUnlessGe), VBS_OP(JumpUnlessGeK),
      VBS_OP(AddW), VBS_OP(SubW),
      VBS_OP(JumpUnlessEqW), VBS_OP(JumpUnlessNeW), VBS_OP(JumpUnlessLtW), VBS_OP(JumpUnlessLeW),
      VBS_OP(JumpUnlessGtW), VBS_OP(JumpUnlessGeW),
      VBS_OP(ReturnSlot), VBS_OP(AddReturn),
  };
#undef VBS_OP
  static_assert(sizeof(labels) / sizeof(labels[0]) == static_cast<size_t>(CodeOp::Count));
  if (!interp) [[unlikely]] {
    handlerTable = labels;
    return;
  }
  Interp& in = *interp;
  Frame& entry = *entryFrame;
  if (!in.compactFrames) [[unlikely]] in.allocCompactFrames();
  const uint32_t floor = in.compactDepth;
  const Instr* pc = p->codeStart;
  Value* base = entry.locals;

#define DISPATCH() goto* const_cast<void*>(pc->handler)
#define NEXT() \
  do {         \
    ++pc;      \
    DISPATCH(); \
  } while (0)
#define JUMP_TO(t) \
  do {             \
    pc = (t);      \
    DISPATCH();    \
  } while (0)

  try {
    DISPATCH();

  op_Eval:
    base[pc->a] = pc->x.node->eval(in);
    NEXT();
  op_Exec: {
    in.frame->current = pc->x.stmt;
    Flow flow = pc->x.stmt->exec(in);
    if (flow != Flow::Normal) [[unlikely]] {
      if (flow == Flow::ExitFor && pc->jump) JUMP_TO(pc->jump);
      goto op_Return;
    }
    NEXT();
  }
  op_JumpUnless:
    if (!pc->x.node->test(in)) JUMP_TO(pc->jump);
    NEXT();
  op_Jump:
    JUMP_TO(pc->jump);
  op_Return: {
    if (in.compactDepth == floor) return;  // the entry frame: its caller ends it
    CompactFrame& cf = in.compactFrames[in.compactDepth - 1];
    const Instr* call = cf.call;
    Value* callee = base;
    Value* callerTop = cf.callerTop;
    base = cf.f.caller->locals;
    if (pc->a) base[call->a].takeFrom(callee[pc->a - 1]);
    else base[call->a].clear();
    // Class_Terminate may run while the slots are emptied: the stack top
    // stays above them until they are.
    dropFrame(in, cf, pc->b);
    in.stackTop = callerTop;
    JUMP_TO(call + 1);
  }
  op_ReturnSlot: {
    // Numbers go straight to the caller's temporary; anything else, or the
    // entry frame, stores and then takes the Return that follows.
    Value& to = base[pc->a];
    const Value& from = slotValue(base, pc->b);
    if (to.isCounted() || from.isCounted() || in.compactDepth == floor) [[unlikely]] {
      if (!to.isCounted() && !from.isCounted()) to.replacePlain(from);
      else storeLet(to, from);
      NEXT();
    }
    const Instr* call = returnNumber(in, base, pc[1].b, [&](Value& out) { out.replacePlain(from); });
    JUMP_TO(call + 1);
  }
  op_AddReturn: {
    // Whole numbers go straight to the caller's temporary; anything else, or
    // the entry frame, adds into the result and takes the Return that follows.
    const Value& x = slotValue(base, pc->b);
    const Value& y = slotValue(base, pc->c);
    if (!fast::bothSmallInts(x.type(), y.type()) || base[pc->a].isCounted() || in.compactDepth == floor)
        [[unlikely]] {
      arith<fast::AddOp, false>(base, pc, y);
      NEXT();
    }
    int64_t r = int64_t{fast::smallInt(x)} + fast::smallInt(y);
    bool integers = fast::bothIntegers(x.type(), y.type());
    dropNumbers<false>(base, pc);
    const Instr* call =
        returnNumber(in, base, pc[1].b, [&](Value& out) { fast::storeInt64Fresh(out, r, integers); });
    JUMP_TO(call + 1);
  }
  op_LoadFixed:
    base[pc->a] = *pc->x.k;
    NEXT();
  op_Copy:
    base[pc->a] = slotValue(base, pc->b);
    NEXT();
  op_Ref:
    base[pc->a] = Value::ref(&slotValue(base, pc->b));
    NEXT();
  op_Store:
    if (base[pc->b].isObject()) [[unlikely]] storeLet(slotValue(base, pc->a), std::move(base[pc->b]));
    else slotValue(base, pc->a).takeFrom(base[pc->b]);
    NEXT();
  op_StoreSlot: {
    // A number over a number (no object, no counts to touch) is copied as it lies.
    Value& to = slotValue(base, pc->a);
    const Value& from = slotValue(base, pc->b);
    if (!to.isCounted() && !from.isCounted()) [[likely]] to.replacePlain(from);
    else storeLet(to, from);
    NEXT();
  }
  op_StoreFixed: {
    Value& to = slotValue(base, pc->a);
    if (!to.isCounted() && !pc->x.k->isCounted()) [[likely]] to.replacePlain(*pc->x.k);
    else storeLet(to, *pc->x.k);
    NEXT();
  }
  op_Clear:
    base[pc->a].clear();
    NEXT();
  op_Redirect:
    JUMP_TO(pc->jump);
  op_ForBegin: {
    if (!pc->x.loop->begin(in, slotValue(base, pc->a), base[pc->b], base[pc->c])) JUMP_TO(pc->jump);
    // The end is only compared with: as a Long it takes the shortest step below.
    Value& end = base[pc->b];
    if (end.type() == vtInteger) end.replacePlain(Value::long_(end.asInteger()));
    NEXT();
  }
  op_ForNext: {
    in.tick();
    // Whole numbers that stay in the Long range step here, as the loop's
    // own stepping would; anything else goes to it.
    Value& counter = slotValue(base, pc->a);
    const Value& end = base[pc->b];
    const Value& inc = base[pc->c];
    if (counter.type() == vtLong && end.type() == vtLong && fast::isSmallInt(inc.type())) [[likely]] {
      // A Long counter stays a Long whatever the step's subtype.
      int32_t by = inc.asWholeNumber(), n;
      if (!__builtin_add_overflow(counter.asLong(), by, &n)) [[likely]] {
        counter.replacePlain(Value::long_(n));
        if (by < 0 ? n >= end.asLong() : n <= end.asLong()) JUMP_TO(pc->jump);
        NEXT();
      }
    }
    if (fast::isSmallInt(counter.type()) && fast::isSmallInt(inc.type()) && fast::isSmallInt(end.type())) [[likely]] {
      int32_t by = fast::smallInt(inc);
      int64_t n = static_cast<int64_t>(fast::smallInt(counter)) + by;
      if (n >= INT32_MIN && n <= INT32_MAX) [[likely]] {
        fast::storeInt64(counter, n, inc.type() == vtInteger && counter.type() == vtInteger);
        int32_t last = fast::smallInt(end);
        if (by < 0 ? n >= last : n <= last) JUMP_TO(pc->jump);
        NEXT();
      }
    }
    if (pc->x.loop->next(in, counter, end, inc)) JUMP_TO(pc->jump);
    NEXT();
  }
  op_Statement:
    if (in.frame->resumeNext) [[unlikely]] {
      in.frame->current = pc->x.stmt;
      if (runGuarded(in, *pc->x.stmt) != Flow::Normal) goto op_Return;
      JUMP_TO(pc->jump);
    }
    NEXT();
  op_Call: {
    Proc* q = pc->y.proc;
    if (!q->codeStart) [[unlikely]] {
      callThroughTree(in, pc, base);
      NEXT();
    }
    if (in.depth >= Interp::kMaxCallDepth) [[unlikely]] raise(errOutOfStack);
    in.tick();
    Value* callee = base + pc->b;
    Value* calleeTop = callee + q->nLocals;
    if (calleeTop > in.stackEnd) [[unlikely]] raise(errOutOfStack);
    // The frames' storage holds plain aggregates: written field by field.
    CompactFrame* cf = &in.compactFrames[in.compactDepth++];
    cf->f.locals = callee;
    cf->f.proc = q;
    cf->f.me = nullptr;
    cf->f.current = nullptr;
    cf->f.caller = in.frame;
    cf->f.resumeNext = false;
    cf->f.extras = nullptr;
    cf->call = pc;
    cf->callerTop = in.stackTop;
    ++in.depth;
    in.stackTop = calleeTop;
    in.setFrame(&cf->f);
    base = callee;
    if (q->hasSetUp) [[unlikely]] setUpFrame(q, callee);
    JUMP_TO(q->codeStart);
  }

#define VBS_ARITH(name, Ops)                  \
  op_##name:                                  \
    arith<Ops, false>(base, pc, slotValue(base, pc->c)); \
    NEXT();                                   \
  op_##name##K:                               \
    arith<Ops, true>(base, pc, *pc->x.k);     \
    NEXT();
    VBS_ARITH(Add, fast::AddOp)
    VBS_ARITH(Sub, fast::SubOp)
    VBS_ARITH(Mul, fast::MulOp)
#undef VBS_ARITH
#define VBS_ARITH_W(name, Ops)                                     \
  op_##name##W: {                                                   \
    const Value& x = slotValue(base, pc->b);                        \
    if (fast::isSmallInt(x.type())) [[likely]] {                    \
      bool integer = x.type() == vtInteger && (pc->flags & kIntegerW); \
      int64_t r = Ops::ints(fast::smallInt(x), pc->y.whole);         \
      if (pc->flags & kDropB) base[pc->b].clearPlain();    \
      fast::storeInt64Fresh(base[pc->a], r, integer);               \
      NEXT();                                                       \
    }                                                               \
    arith<Ops, true>(base, pc, *pc->x.k);                           \
    NEXT();                                                         \
  }
    VBS_ARITH_W(Add, fast::AddOp)
    VBS_ARITH_W(Sub, fast::SubOp)
#undef VBS_ARITH_W
  op_Mod:
    modulo<false>(base, pc, slotValue(base, pc->c));
    NEXT();
  op_ModK:
    modulo<true>(base, pc, *pc->x.k);
    NEXT();

#define VBS_COMPARE(name, op)                                                \
  op_##name:                                                                 \
    compareValue<op, false>(base, pc, slotValue(base, pc->c));                      \
    NEXT();                                                                  \
  op_##name##K:                                                              \
    compareValue<op, true>(base, pc, *pc->x.k);                                 \
    NEXT();                                                                  \
  op_JumpUnless##name:                                                       \
    if (!compareTruth<op, false>(base, pc, slotValue(base, pc->c))) JUMP_TO(pc->jump); \
    NEXT();                                                                  \
  op_JumpUnless##name##K:                                                    \
    if (!compareTruth<op, true>(base, pc, *pc->x.k)) JUMP_TO(pc->jump);            \
    NEXT();
    VBS_COMPARE(Eq, CompareOp::Eq)
    VBS_COMPARE(Ne, CompareOp::Ne)
    VBS_COMPARE(Lt, CompareOp::Lt)
    VBS_COMPARE(Le, CompareOp::Le)
    VBS_COMPARE(Gt, CompareOp::Gt)
    VBS_COMPARE(Ge, CompareOp::Ge)
#undef VBS_COMPARE

#define VBS_COMPARE_W(name, op)                                                        \
  op_JumpUnless##name##W: {                                                            \
    const Value& x = slotValue(base, pc->b);                                           \
    if (fast::isSmallInt(x.type())) [[likely]] {                                       \
      bool holds = fast::holds<op>(fast::smallInt(x) < pc->y.whole ? -1 : fast::smallInt(x) > pc->y.whole ? 1 : 0); \
      if (pc->flags & kDropB) base[pc->b].clearPlain();                       \
      if (!holds) JUMP_TO(pc->jump);                                                   \
      NEXT();                                                                          \
    }                                                                                  \
    if (!compareTruth<op, true>(base, pc, *pc->x.k)) JUMP_TO(pc->jump);                \
    NEXT();                                                                            \
  }
    VBS_COMPARE_W(Eq, CompareOp::Eq)
    VBS_COMPARE_W(Ne, CompareOp::Ne)
    VBS_COMPARE_W(Lt, CompareOp::Lt)
    VBS_COMPARE_W(Le, CompareOp::Le)
    VBS_COMPARE_W(Gt, CompareOp::Gt)
    VBS_COMPARE_W(Ge, CompareOp::Ge)
#undef VBS_COMPARE_W
  } catch (const ScriptError&) {
    unwind(in, floor, pc, true);
    throw;
  } catch (...) {
    unwind(in, floor, pc, false);
    throw;
  }
#undef NEXT
#undef JUMP_TO
#undef DISPATCH
}
}  // namespace

}  // namespace vbs

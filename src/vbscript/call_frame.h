// A procedure call's frame and the inline call sequence used by the call
// nodes: arguments evaluated into the callee's slots, the body run, the
// frame undone whatever way the call ends.
#pragma once

#include <new>

#include "vbscript/errors.h"
#include "vbscript/runtime.h"
#include "vbscript/stmts.h"

namespace vbs {

[[noreturn, gnu::noinline]] void raiseWrongArgs(Proc* p);
// Fixed-size arrays and constants declared in the body.
void setUpFrame(Proc* p, Value* base);

// A procedure's frame on the value stack, undone whatever way the call ends:
// the slots are emptied (the stack's memory is reused, and zero is Empty),
// the caller's frame and stack top come back.
struct ProcFrame {
  Interp& in;
  Frame f;
  Value* base;
  uint32_t n;
  [[gnu::always_inline]] ProcFrame(Interp& i, Proc* p, ClassInstance* me, Value* b)
      : in(i), base(b), n(p->nLocals) {
    f.locals = b;
    f.proc = p;
    f.me = me;
    f.caller = i.frame;
    in.stackTop = b + n;
    ++in.depth;
  }
  [[gnu::always_inline]] ~ProcFrame() {
    in.setFrame(f.caller);
    if (f.extras) [[unlikely]] delete f.extras;
    for (uint32_t k = 0; k < n; ++k) base[k].clear();
    in.stackTop = base;
    --in.depth;
  }
  // Runs the body with this frame current; the arguments are already in place.
  [[gnu::always_inline]] Value run(Proc* p) {
    if (p->hasSetUp) [[unlikely]] setUpFrame(p, base);
    in.setFrame(&f);
    try {
      if (p->codeStart) runCompact(in, p, f);
      else runBlock(in, p->body);
    } catch (const ScriptError&) {
      if (!in.errorSiteSet) {
        in.errorSite = f.current;
        in.errorSiteSet = true;
      }
      throw;
    }
    if (p->resultSlot >= 0) return std::move(base[p->resultSlot]);
    return Value();
  }
};

// Room for the procedure's locals on the value stack.
[[gnu::always_inline]] inline Value* claimSlots(Interp& in, Proc* p) {
  Value* base = in.stackTop;
  if (static_cast<size_t>(in.stackEnd - base) < p->nLocals) [[unlikely]] raise(errOutOfStack);
  return base;
}

// p(args) with the argument nodes evaluated in the caller's frame: ByRef
// where the parameter is ByRef and the argument names storage.
template <bool HasMe>
[[gnu::always_inline]] inline Value callWithNodes(Interp& in, Proc* p, ClassInstance* me,
                                                  const std::vector<NodePtr>& args) {
  size_t n = args.size();
  if (n != p->nParams) [[unlikely]] raiseWrongArgs(p);
  in.enterCall();
  Value* base = claimSlots(in, p);
  ProcFrame frame(in, p, me, base);
  const uint8_t* byVal = p->byVal.data();
  CallHold hold;
  for (size_t i = 0; i < n; ++i) {
    Node* a = args[i].get();
    if (!byVal[i] && !a->paren && a->addressable) {
      if (Value* ptr = a->address(in, hold)) {
        base[i] = Value::ref(ptr);
        continue;
      }
    }
    // Empty slot: the value is built in place.
    new (&base[i]) Value(a->eval(in));
  }
  if constexpr (HasMe) {
    Value keepMe = Value::object(me);
    return frame.run(p);
  } else {
    return frame.run(p);
  }
}

}  // namespace vbs

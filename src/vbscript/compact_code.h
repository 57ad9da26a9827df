// Compact code: a procedure body, or the code of a text outside its
// procedures, lowered to a flat list of instructions over the frame's slots,
// run by one loop that keeps calls between such procedures on its own frame
// stack instead of the native one. Every node and statement can be lowered:
// those without an instruction form are run through the node tree from an
// instruction, so the two ways of running a body always agree.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "vbscript/nodes.h"

namespace vbs {

struct Proc;
struct GlobalEntry;
struct Frame;
struct CompiledUnit;

// What the For instructions ask of the statement they were lowered from.
struct ForControl {
  // Evaluates the bounds and the step into end and inc and sets the counter;
  // false when the body does not run at all.
  virtual bool begin(Interp& in, Value& counter, Value& end, Value& inc) = 0;
  // Steps the counter; false once it has passed the end.
  virtual bool next(Interp& in, Value& counter, const Value& end, const Value& inc) = 0;
  // Where stepping is written (the Next), for errors it raises.
  virtual const Stmt* stepAt() const = 0;

 protected:
  ~ForControl() = default;
};

enum class CodeOp : uint8_t {
  Eval,        // a = node->eval()
  Exec,        // run the statement through the tree; Exit For jumps (when inside a
               // lowered For), any other flow than Normal returns, a and b as in Return
  JumpUnless,  // if not node->test(): jump
  Jump,
  Return,      // a: the result slot + 1 (0: none), b: the slots to empty
  LoadFixed,   // a = *k
  Copy,        // a = slot b (dereferenced)
  Ref,         // a = reference to slot b
  Store,       // slot a = temporary b, an object read through its default member
  StoreSlot,   // slot a = slot b, likewise
  StoreFixed,  // slot a = *k, likewise
  Clear,       // temporary a back to Empty
  Redirect,    // jump: a call sequence whose procedure was replaced runs through the tree
  ForBegin,    // For: counter slot a, end and step into b and c; jump when the body never runs
  ForNext,     // Next: step the counter; jump back to the body while the loop goes on
  Call,        // a = proc(arguments in the temporaries from b on); `jump` is its tree path
  Statement,   // a statement outside procedures begins: under On Error Resume Next it runs
               // through the tree, resuming, and its code (up to `jump`) is skipped
  // a = b op c, where c is a slot or (the K forms) a fixed value
  Add, AddK, Sub, SubK, Mul, MulK, Mod, ModK,
  Eq, EqK, Ne, NeK, Lt, LtK, Le, LeK, Gt, GtK, Ge, GeK,
  // jump unless b op c
  JumpUnlessEq, JumpUnlessEqK, JumpUnlessNe, JumpUnlessNeK, JumpUnlessLt, JumpUnlessLtK,
  JumpUnlessLe, JumpUnlessLeK, JumpUnlessGt, JumpUnlessGtK, JumpUnlessGe, JumpUnlessGeK,
  // The W forms: the right operand is a whole-number constant (y.whole), and
  // for AddW/SubW a is a temporary (Empty until written, never a reference).
  AddW, SubW,
  JumpUnlessEqW, JumpUnlessNeW, JumpUnlessLtW, JumpUnlessLeW, JumpUnlessGtW, JumpUnlessGeW,
  ReturnSlot,  // slot a (the result) = slot b, then the Return that follows
  AddReturn,   // Add into the result slot, then the Return that follows
  Count
};

// Operand flags: the temporary in b or c is emptied once read.
// kByReciprocal: ModK by a constant of 2 or more, through `reciprocal`.
// kIntegerW: the W form's constant is an Integer (else a Long).
enum : uint8_t { kDropB = 1, kDropC = 2, kLiteralB = 4, kLiteralC = 8, kByReciprocal = 16, kIntegerW = 32 };

struct Instr {
  CodeOp op = CodeOp::Return;
  uint8_t flags = 0;
  uint16_t a = 0, b = 0, c = 0;
  int32_t target = -1;          // jump target while building
  const struct Instr* jump = nullptr;
  union {
    const Value* k;
    Node* node;
    Stmt* stmt;
    GlobalEntry* entry;
    ForControl* loop;
  } x{};
  union {
    Proc* proc;           // Call
    uint64_t reciprocal;  // ModK with kByReciprocal
    int64_t whole;        // the W forms: the constant
  } y{};
  const Stmt* site = nullptr;   // the statement this instruction belongs to
  uint32_t sequence = 0;        // Call: where its argument code starts
  // Where the run loop handles op (set once the code is complete, and
  // whenever op changes): dispatch jumps there without a table look-up.
  const void* handler = nullptr;
};

struct CompactCode {
  std::vector<Instr> code;
};

// Where an operand lives once lowered: a slot of the frame (a local, or a
// temporary the instruction empties after reading) or a fixed value.
struct CodeOperand {
  enum Kind : uint8_t { Slot, Temp, Fixed } kind = Slot;
  uint16_t slot = 0;
  const Value* fixed = nullptr;
  bool constant = false;  // fixed is a constant's value (not a global read in place)
};

// The declared globals that code outside procedures reaches through its
// first slots: slot k holds a reference to cells[k], set when the code starts.
struct GlobalSlots {
  std::vector<Value*> cells;
  std::unordered_map<const Value*, uint16_t> slotOf;
  bool collecting = false;  // a first pass that only gathers the cells
};

class CodeBuilder {
 public:
  explicit CodeBuilder(Proc& p, GlobalSlots* globals = nullptr);

  // Temporaries are handed out and given back in stack order.
  uint16_t newTemp();
  uint16_t tempMark() const { return nextTemp_; }
  void releaseTemps(uint16_t mark) { nextTemp_ = mark; }

  Instr& emit(CodeOp op);
  Instr& at(size_t index) { return code_[index]; }
  size_t here() const { return code_.size(); }
  bool emitted(CodeOp op) const;
  // A jump emitted now, its target bound later.
  size_t emitJump(CodeOp op);
  void bind(size_t jumpAt) { code_[jumpAt].target = static_cast<int32_t>(code_.size()); }
  void bindTo(size_t jumpAt, size_t target) { code_[jumpAt].target = static_cast<int32_t>(target); }

  void loadFixed(uint16_t dst, const Value* k);
  void copySlot(uint16_t dst, uint16_t slot);
  void refSlot(uint16_t dst, uint16_t slot);
  void clearTemp(uint16_t t) { emit(CodeOp::Clear).a = t; }
  void emitReturn();
  // Fallbacks through the tree.
  void evalNode(Node* n, uint16_t dst);
  void execStmt(Stmt* s);
  // The value of n into dst (a temporary, or a local when n->writesPlainValue()).
  void value(Node* n, uint16_t dst) { n->lower(*this, dst); }
  // The slot that stands for n when n is a declared global read in place
  // (code outside procedures only).
  bool globalSlot(const Node* n, uint16_t& slot);
  // The slot of a variable n that the code reaches directly: a local or a
  // bound global.
  bool variableSlot(const Node* n, uint16_t& slot);
  // A statement of code outside procedures, guarded for On Error Resume Next;
  // a statement holding an On Error statement (at any depth) runs through
  // the tree whole.
  void topStatement(Stmt* s, bool holdsOnError);
  // n as an operand: locals and fixed values in place, the rest computed into
  // a new temporary.
  CodeOperand operand(Node* n);
  // The left operand of a binary operator: a variable is copied when the right
  // side runs code, and a fixed value is loaded (instructions take those only
  // on the right).
  CodeOperand leftOperand(Node* left, Node* right);
  // dst = x op y for an operator with a K form at op + 1.
  void binary(CodeOp op, uint16_t dst, CodeOperand x, CodeOperand y, uint8_t literals = 0);
  // Jumps unless cond holds; returns the jump to bind.
  size_t branchUnless(Node* cond) { return cond->lowerBranch(*this); }
  // slot = v for a local variable (no Set).
  void assignLocal(uint16_t slot, Node* v);
  // If conditions[0] Then blocks[0] ElseIf ... Else otherwise End If;
  // sites[k], when given, is where conditions[k] is written.
  void ifChain(const std::vector<Node*>& conditions, const std::vector<const Block*>& blocks,
               const Block& otherwise, const std::vector<const Stmt*>& sites = {});
  void block(const Block& b);
  // For counter = ... Next over a local or bound global counter; false (and
  // nothing emitted) when the loop runs better through the tree.
  bool forLoop(ForControl* loop, uint16_t counter, const Block& body);
  bool insideFor() const { return !forExits_.empty(); }
  // Exit For out of the innermost lowered For.
  void exitFor() { forExits_.back().push_back(emitJump(CodeOp::Jump)); }
  // A call's path through the tree, taken once its name is given another
  // procedure (see redirectLoweredCalls); it goes on after the Call
  // instruction. Emitted after the body, out of the way.
  void coldCall(size_t callAt, Node* call, uint16_t dst);

  std::unique_ptr<CompactCode> finish();
  Proc& proc() { return proc_; }

 private:
  struct Cold {
    size_t callAt;
    Node* call;
    uint16_t dst;
    const Stmt* site;
  };
  void setReturnOperands(Instr& i);

  Proc& proc_;
  GlobalSlots* globals_;
  std::vector<Instr> code_;
  std::vector<Cold> cold_;
  std::vector<std::vector<size_t>> forExits_;  // per lowered For: jumps to its end
  const Stmt* site_ = nullptr;
  uint16_t firstTemp_;
  uint16_t nextTemp_;
  uint16_t maxTemp_;
  bool tooLarge_ = false;
};

// Lowers a procedure body (widening its frame by the temporaries the code
// uses). Procedures that turn on On Error Resume Next keep the tree: their
// statements resume one by one.
void lowerProc(Proc& p);

// Lowers the code of a text outside its procedures (unit.topCode), with
// the declared globals it names bound to its first slots (unit.topCells),
// when it holds a loop worth lowering (one that calls procedures).
void lowerTopLevel(CompiledUnit& unit);

// The name's procedure is about to be replaced: lowered calls to it were
// built for the old one's parameters (ByRef or ByVal), so from now on they
// run through the tree. A call already evaluating its arguments completes
// with the procedure it started with, as the tree's calls do.
void redirectLoweredCalls(Interp& in, GlobalEntry* entry);

// Runs p's compact code in the frame f already set up by the caller.
void runCompact(Interp& in, Proc* p, Frame& f);

}  // namespace vbs

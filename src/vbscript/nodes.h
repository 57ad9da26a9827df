// Executable nodes: the compiled form of expressions and statements. Every
// name is already resolved to a local slot, a global cell, a class member, a
// named object, a built-in or a constant.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vbscript/value.h"

namespace vbs {

struct Interp;
struct SourceUnit;
class CodeBuilder;

// Arrays whose elements are passed ByRef stay alive, locked and pinned for
// the call.
// Most calls pass no element: the list is allocated only when one is.
struct CallHold {
  std::vector<ArrayBody*>* arrays = nullptr;
  CallHold() = default;
  CallHold(const CallHold&) = delete;
  CallHold& operator=(const CallHold&) = delete;
  void keep(ArrayBody* a) {
    if (!arrays) arrays = new std::vector<ArrayBody*>();
    arrays->push_back(a);
  }
  ~CallHold() {
    if (arrays) [[unlikely]] release();
  }

 private:
  void release() {
    for (ArrayBody* a : *arrays) {
      --a->locks;
      // The array's last value may have gone during the call.
      if (--a->pins == 0 && a->refs == 0) delete a;
    }
    delete arrays;
  }
};

// How a node's value can be reached without a virtual call: Const and Direct
// through `direct`, Local through `slot` in the current frame.
enum class NodeShape : uint8_t { Other, Const, Direct, Local, Global, Field };

struct Node;
struct Stmt;
using NodePtr = std::unique_ptr<Node>;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct Node {
  virtual ~Node() = default;
  // The value; objects stay objects (default members are read by the user).
  virtual Value eval(Interp& in) = 0;
  // The value without a copy where the node names storage; tmp holds computed
  // values. Callers pass tmp Empty, so a node may build its result in place.
  virtual const Value& read(Interp& in, Value& tmp) {
    tmp = eval(in);
    return tmp;
  }
  // x = v / Set x = v with this node as the target.
  virtual void assign(Interp& in, Value v, bool isSet);
  // Storage for a ByRef argument, or nullptr when the node is no variable.
  virtual Value* address(Interp& in, CallHold& hold) { return nullptr; }
  // As a statement: a call whose result is discarded.
  virtual void run(Interp& in) { eval(in); }
  // As a condition (If, Do, While): Null and Empty are False.
  virtual bool test(Interp& in);
  // `If <this> Then then Else otherwise` as one statement that tests this
  // node without a virtual call, taking `self` (the owner of this node) over;
  // nullptr when the node has no such form.
  virtual StmtPtr fuseIf(NodePtr& self, Block& then, Block& otherwise) { return nullptr; }

  // ---- compact code (compact_code.h) ----
  // Emits code that leaves the value in slot dst; by default the node is
  // evaluated through the tree.
  virtual void lower(CodeBuilder& b, uint16_t dst);
  // Emits a test of this node as a condition that jumps when it is false;
  // returns that jump, for the builder to bind.
  virtual size_t lowerBranch(CodeBuilder& b);
  // A procedure call with its arguments lowered, result into dst; false
  // (and nothing emitted) when the node is no such call.
  virtual bool lowerCall(CodeBuilder& b, uint16_t dst) { return false; }
  // lower() writes dst once, after everything else, and never an object: an
  // assignment may then target the variable itself.
  virtual bool writesPlainValue() const { return false; }

  NodeShape shape = NodeShape::Other;
  bool literal = false;      // a literal in the source (comparison rules)
  bool paren = false;        // written in parentheses
  bool addressable = false;  // may name storage (address() worth asking)
  uint32_t slot = 0;
  Value* direct = nullptr;
};

enum class Flow : uint8_t { Normal, ExitDo, ExitFor, ExitProc };

struct Stmt {
  virtual ~Stmt() = default;
  virtual Flow exec(Interp& in) = 0;
  // Emits this statement as compact code; by default it runs through the tree.
  virtual void lower(CodeBuilder& b);
  const SourceUnit* unit = nullptr;
  uint32_t line = 0;
  uint32_t column = 0;
};

// A part of a compound statement on a line of its own (an ElseIf, a Case, the
// Loop of a Do): made current while that part runs, so that an error there
// is reported at its line. Never run itself.
struct StmtSite final : Stmt {
  Flow exec(Interp&) override { return Flow::Normal; }
};

inline Flow runBlock(Interp& in, const Block& block);
Flow runGuarded(Interp& in, Stmt& s);  // under On Error Resume Next

}  // namespace vbs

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

// Arrays whose elements are passed ByRef stay alive and locked for the call.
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
      Value::adoptArray(a);  // drops the reference taken when locking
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
  const SourceUnit* unit = nullptr;
  uint32_t line = 0;
  uint32_t column = 0;
};

inline Flow runBlock(Interp& in, const Block& block);
Flow runGuarded(Interp& in, Stmt& s);  // under On Error Resume Next

}  // namespace vbs

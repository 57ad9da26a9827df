// Factories for the executable expression nodes (exprs.cpp), used by the
// compiler, plus the array and argument helpers the statements share.
#pragma once

#include <string>
#include <vector>

#include "vbscript/builtins.h"
#include "vbscript/lexer.h"
#include "vbscript/nodes.h"

namespace vbs {

struct GlobalEntry;
struct ClassDef;

NodePtr makeConst(Value v, bool literal);
NodePtr makeLocal(uint32_t slot);
NodePtr makeGlobal(GlobalEntry* entry, bool checkDeclared);
NodePtr makeField(uint32_t index);
NodePtr makePointer(Value* storage);
// variable(args): array element or default member of the object held;
// name: the variable as written, for error reports ("" for none)
NodePtr makeIndex(NodePtr variable, std::vector<NodePtr> args, std::u16string name = {});
// name(args) for a global name: its procedure if it has one, else its value indexed
NodePtr makeGlobalCall(GlobalEntry* entry, std::vector<NodePtr> args, bool checkDeclared);
// A member of the current instance, reached from inside its class.
NodePtr makeMeMember(int32_t id, std::vector<NodePtr> args, bool hasArgs);
NodePtr makeBuiltin(const BuiltinDef* def, std::u16string spelling, std::vector<NodePtr> args);
// object.name; variable: the object as written when it is a plain name (error reports name it)
NodePtr makeMember(NodePtr object, std::u16string name, std::u16string variable, std::vector<NodePtr> args,
                   bool hasArgs);
NodePtr makeNamedObject(Object* object);
NodePtr makeGlobalMember(Object* object, std::u16string name, std::vector<NodePtr> args, bool hasArgs);
NodePtr makeMe(Object* hostMe);
// New name; checkDeclared: under Option Explicit a name that is neither a
// class nor a declared variable is undefined (500), not an unknown class.
NodePtr makeNew(GlobalEntry* classEntry, std::u16string name, bool checkDeclared);
// A variable alone as a statement: calls the default member of the object
// it holds (13 for any other value).
NodePtr makeCallValue(NodePtr variable, std::u16string name);
// A name a procedure's code does not declare: a variable that Execute
// declared in the running frame (reached through viaExtra, built over
// makeFrameExtra) when there is one, else the global (viaGlobal).
NodePtr makeFrameName(std::u16string folded, NodePtr viaExtra, NodePtr viaGlobal);
NodePtr makeFrameExtra(std::u16string folded, std::u16string name);
NodePtr makeErr();
NodePtr makeUnary(Tok op, NodePtr operand);
NodePtr makeBinary(Tok op, NodePtr left, NodePtr right);
NodePtr makeEval(NodePtr text);
NodePtr makeExecute(NodePtr text, bool global);
NodePtr makeGetRef(NodePtr name, std::u16string spelling);
// A node that raises number (its standard message) about the script name `name` (may be empty).
NodePtr makeRaise(int32_t number, std::u16string name);
// expr(args) on any other expression: array element or default member call
NodePtr makeApplyValue(NodePtr base, std::vector<NodePtr> args);

// Element storage of an array for the given index values (9 when out of range).
Value& arrayElement(ArrayBody& body, std::span<const Value> indexes);
// The value a Let assignment stores: objects are read through their default member.
Value letValue(Value v);
// The truth of a condition (Null is False).
inline bool conditionTrue(const Value& v);
// A node's value, reading variables and constants without a virtual call.
inline const Value& fetch(Interp& in, Node* n, Value& tmp);

}  // namespace vbs

#include "vbscript/operators.h"
#include "vbscript/runtime.h"

namespace vbs {
[[gnu::always_inline]] inline const Value& fetch(Interp& in, Node* n, Value& tmp) {
  switch (n->shape) {
    case NodeShape::Const:
    case NodeShape::Direct: return *n->direct;
    case NodeShape::Local: return in.locals[n->slot].deref();
    default: return n->read(in, tmp);
  }
}
inline bool conditionTrue(const Value& v) {
  if (v.type() == vtBoolean) return v.asBoolean();
  if (v.isNull()) return false;
  return isTrue(v);
}
}  // namespace vbs

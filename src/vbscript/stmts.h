// Factories for the executable statements (stmts.cpp), used by the compiler.
#pragma once

#include <vector>

#include "vbscript/ast.h"
#include "vbscript/nodes.h"

namespace vbs {

StmtPtr makeAssign(NodePtr target, NodePtr value, bool isSet);
StmtPtr makeCall(NodePtr call);
// x = x + e for a variable x held in place (Direct or Local shape).
StmtPtr makeAddAssign(NodePtr target, NodePtr operand);
// s = s & a & b ...: appends in place (the operands are evaluated first).
StmtPtr makeAppend(NodePtr target, std::vector<NodePtr> pieces);
// elseIfSites: one per condition after the first (its ElseIf line).
StmtPtr makeIf(std::vector<NodePtr> conditions, std::vector<Block> blocks, Block elseBlock,
               std::vector<StmtPtr> elseIfSites);
// A condition under On Error Resume Next: an error in it is recorded in Err
// and counts as True (the Then part runs).
[[gnu::noinline]] bool evalConditionGuarded(Interp& in, Node& cond);
struct CaseClause {
  std::vector<NodePtr> values;  // empty: Case Else
  Block body;
  StmtPtr site;  // the Case line
};
StmtPtr makeSelect(NodePtr subject, std::vector<CaseClause> cases);
// nextSite: the Next line, where stepping the counter is reported.
StmtPtr makeFor(NodePtr var, NodePtr from, NodePtr to, NodePtr step, Block body, StmtPtr nextSite);
StmtPtr makeForEach(NodePtr var, NodePtr group, Block body);
// loopSite: the Loop line, where a condition tested at the end is reported.
StmtPtr makeDo(NodePtr condition, bool until, bool testAtEnd, Block body, StmtPtr loopSite);
// While ... Wend: like Do While, but Exit Do belongs to an enclosing Do.
StmtPtr makeWhile(NodePtr condition, Block body);
StmtPtr makeExit(Flow flow);
StmtPtr makeOnError(bool resumeNext);
StmtPtr makeWith(NodePtr slot, NodePtr object, Block body);
StmtPtr makeRandomize(NodePtr seed);
// A variable that ReDim or Erase works on. A fixed-size array is fixed only
// in the variable its Dim declared with bounds (its owner), reached directly
// or through ByRef parameters; anywhere else it is a copy, which ReDim and
// Erase treat as the dynamic array it is. mayBeFixed is false for targets
// that cannot be such a variable (a plain local, a ByVal parameter, a
// variable declared without bounds).
struct ArrayTarget {
  NodePtr storage;  // a variable node
  std::vector<NodePtr> bounds;  // ReDim's new upper bounds
  bool mayBeFixed = true;
};
StmtPtr makeReDim(std::vector<ArrayTarget> items, bool preserve);
StmtPtr makeErase(std::vector<ArrayTarget> targets);
// The upper bounds of `Dim a()`: a dynamic array with no elements yet. Made
// when asked for (a constant vector would be built before main in every
// request).
inline std::vector<int32_t> dynamicArrayBounds() { return {INT32_MIN}; }
inline bool isDynamicArrayBounds(const std::vector<int32_t>& bounds) {
  return bounds.size() == 1 && bounds[0] == INT32_MIN;
}
// Dim a(3) outside procedures: the global array is made when the Dim runs.
StmtPtr makeDimGlobalArrays(std::vector<std::pair<Value*, std::vector<int32_t>>> arrays);
// Puts in cell the array a Dim declares: fixed-size (Dim a(3, 4)), owned
// by cell, or dynamic and empty for dynamicArrayBounds().
void makeFixedArray(Value& cell, const std::vector<int32_t>& upperBounds);

}  // namespace vbs

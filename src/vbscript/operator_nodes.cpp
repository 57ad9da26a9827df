// Executable operator nodes. Arithmetic and comparisons are templates over
// where their operands live (a local slot, a fixed value such as a constant
// or a declared global, or any other node), so that `n - 1` or `i < 2` read
// their operands without virtual calls or temporaries. Integer/Long/Double
// cases are handled inline; everything else goes to the general operators.
#include <cmath>
#include <new>
#include <type_traits>

#include "vbscript/compact_code.h"
#include "vbscript/errors.h"
#include "vbscript/exprs.h"
#include "vbscript/fast_ops.h"
#include "vbscript/operators.h"
#include "vbscript/runtime.h"
#include "vbscript/stmts.h"

namespace vbs {
namespace {

using fast::fromInt32;
using fast::isSmallInt;
using fast::smallInt;
using fast::AddOp;
using fast::SubOp;
using fast::MulOp;

// ---- operand access ----
enum class Kind { Local, Fixed, Any };

// Only the three specializations below exist. Each get(in, tmp) returns a reference to the
// operand's current value, and the kinds differ only in where that value is found.
template <Kind K>
struct Operand;

template <>
struct Operand<Kind::Local> {
  // Copied from the node when the operand is built. get() goes through deref(), so a slot that
  // holds a ByRef alias yields the caller's value and not the alias itself.
  uint32_t slot;
  explicit Operand(Node* n) : slot(n->slot) {}
  [[gnu::always_inline]] const Value& get(Interp& in, Value&) const { return in.locals[slot].deref(); }
};

template <>
struct Operand<Kind::Fixed> {
  // Captured from node->direct at construction. get() ignores both the interpreter and tmp, so the
  // pointed-to value must outlive this operand.
  const Value* value;
  explicit Operand(Node* n) : value(n->direct) {}
  [[gnu::always_inline]] const Value& get(Interp&, Value&) const { return *value; }
};

template <>
struct Operand<Kind::Any> {
  // The one kind that can run code: read() may build its result in tmp or return a reference to
  // storage it names.
  Node* node;
  explicit Operand(Node* n) : node(n) {}
  [[gnu::always_inline]] const Value& get(Interp& in, Value& tmp) const { return node->read(in, tmp); }
};

// Only Local, Const and Direct shapes get a specialized access. Global and Field shapes, like
// Other, fall to Any and are read through read(). For example, `n - 1` with n a local and 1 a
// constant gives Local on the left and Fixed on the right.
Kind kindOf(const Node& n) {
  switch (n.shape) {
    case NodeShape::Local: return Kind::Local;
    case NodeShape::Const:
    case NodeShape::Direct: return Kind::Fixed;
    default: return Kind::Any;
  }
}

// Reads both operands, left first. A variable on the left is copied before
// the right side runs code, which could change it. Temporaries exist only for
// operands that need them.
template <Kind L, Kind R>
struct OperandPair {
  // a and b are built from the raw node pointers. The owning node must therefore keep those nodes
  // alive, and construct them before this pair.
  Operand<L> a;
  Operand<R> b;
  OperandPair(Node* l, Node* r) : a(l), b(r) {}
  template <class F>
  [[gnu::always_inline]] auto apply(Interp& in, F&& f) const {
    // Neither side runs code, so the right read cannot change the left value and both references
    // can be used directly. One scratch Value serves both calls, because neither kind writes it.
    if constexpr (L != Kind::Any && R != Kind::Any) {
      Value unused;
      return f(a.get(in, unused), b.get(in, unused));
    } else if constexpr (R != Kind::Any) {
      // Only the left side can run code. The right is a plain read that runs nothing, so the left
      // reference, whether it points into ta or into storage, stays valid until f is called.
      Value ta;
      const Value& x = a.get(in, ta);
      Value unused;
      return f(x, b.get(in, unused));
    } else if constexpr (L != Kind::Any) {
      // The left is copied into ta before the right side runs. In `i + f()`, if f assigns i, the
      // sum still uses i as it was before the call.
      Value unused;
      Value ta = a.get(in, unused);
      Value tb;
      const Value& y = b.get(in, tb);
      return f(ta, y);
    } else {
      // Both sides run code. The left value is copied only when read() returned storage rather
      // than ta, because a computed result in ta cannot be changed by the right side.
      Value ta, tb;
      const Value* x = &a.get(in, ta);
      if (x != &ta) [[unlikely]] {  // storage (a field, a checked global): copy it
        ta = *x;
        x = &ta;
      }
      const Value& y = b.get(in, tb);
      return f(*x, y);
    }
  }
};

// Maps the fast operator type to its compact opcode. Only AddOp, SubOp and MulOp are handled.
template <class Op>
constexpr CodeOp codeFor() {
  if constexpr (std::is_same_v<Op, AddOp>) return CodeOp::Add;
  if constexpr (std::is_same_v<Op, SubOp>) return CodeOp::Sub;
  if constexpr (std::is_same_v<Op, MulOp>) return CodeOp::Mul;
}
// Comparison opcodes are placed two apart in CompareOp order. The opcode for op is found 2 * op
// steps after first, so Eq and JumpUnlessEq each begin a run of such opcodes.
constexpr CodeOp codeFor(CodeOp first, CompareOp op) {
  return static_cast<CodeOp>(static_cast<int>(first) + 2 * static_cast<int>(op));
}

template <class Op, Kind L, Kind R>
struct ArithNode final : Node {
  // left and right are declared before operands, so they are already moved in when the constructor
  // hands operands their raw pointers.
  NodePtr left, right;
  OperandPair<L, R> operands;
  ArithNode(NodePtr l, NodePtr r) : left(std::move(l)), right(std::move(r)), operands(left.get(), right.get()) {}
  [[gnu::always_inline]] Value compute(Interp& in) {
    return operands.apply(in, [](const Value& a, const Value& b) __attribute__((always_inline)) { return fast::apply<Op>(a, b); });
  }
  Value eval(Interp& in) override { return compute(in); }
  const Value& read(Interp& in, Value& tmp) override {
    // Placement-new is sound because callers pass tmp Empty, so nothing is released before it is
    // overwritten.
    new (&tmp) Value(compute(in));  // tmp arrives Empty
    return tmp;
  }
  // Temporaries taken for the operands are released only after the binary instruction that reads
  // them has been emitted.
  void lower(CodeBuilder& b, uint16_t dst) override {
    uint16_t mark = b.tempMark();
    CodeOperand x = b.leftOperand(left.get(), right.get());
    CodeOperand y = b.operand(right.get());
    b.binary(codeFor<Op>(), dst, x, y);
    b.releaseTemps(mark);
  }
  bool writesPlainValue() const override { return true; }
};

// If a < b Then ... Else ... with the comparison tested in place.
template <class Condition>
struct IfTestStmt final : Stmt {
  // owner keeps the comparison node alive. condition is the same node typed as the concrete
  // CompareNode, so exec calls truth() with no virtual dispatch.
  NodePtr owner;
  Condition* condition;
  Block then, otherwise;
  Flow exec(Interp& in) override {
    // Under On Error Resume Next, the test goes through evalConditionGuarded so an error there can
    // be resumed. Otherwise the comparison is tested directly.
    bool c = in.frame->resumeNext ? evalConditionGuarded(in, *condition) : condition->truth(in);
    return runBlock(in, c ? then : otherwise);
  }
  void lower(CodeBuilder& b) override { b.ifChain({condition}, {&then}, otherwise); }
};

template <CompareOp Op, Kind L, Kind R>
struct CompareNode final : Node {
  NodePtr left, right;
  OperandPair<L, R> operands;
  CompareNode(NodePtr l, NodePtr r) : left(std::move(l)), right(std::move(r)), operands(left.get(), right.get()) {}
  // A negative result means the fast comparison could not decide. 0 or 1 is the final False or
  // True.
  [[gnu::always_inline]] static int quick(const Value& a, const Value& b) { return fast::quickCompare<Op>(a, b); }
  Value compute(Interp& in) {
    return operands.apply(in, [this](const Value& a, const Value& b) {
      int r = quick(a, b);
      if (r >= 0) return Value::boolean(r != 0);
      // The literal flags go along because the general comparison rules depend on whether an
      // operand was written as a literal.
      return opCompare(Op, a, b, left->literal, right->literal);
    });
  }
  Value eval(Interp& in) override { return compute(in); }
  const Value& read(Interp& in, Value& tmp) override {
    new (&tmp) Value(compute(in));
    return tmp;
  }
  // After this call self is null and the new statement owns this node through owner, so condition
  // stays valid for as long as the statement lives.
  StmtPtr fuseIf(NodePtr& self, Block& then, Block& otherwise) override {
    auto s = std::make_unique<IfTestStmt<CompareNode>>();
    s->condition = this;
    s->owner = std::move(self);
    s->then = std::move(then);
    s->otherwise = std::move(otherwise);
    return s;
  }
  bool test(Interp& in) override { return truth(in); }
  // Packs the two literal markers into the instruction flags: kLiteralB for the left operand and
  // kLiteralC for the right.
  uint8_t literalFlags() const { return (left->literal ? kLiteralB : 0) | (right->literal ? kLiteralC : 0); }
  void lower(CodeBuilder& b, uint16_t dst) override {
    uint16_t mark = b.tempMark();
    CodeOperand x = b.leftOperand(left.get(), right.get());
    CodeOperand y = b.operand(right.get());
    b.binary(codeFor(CodeOp::Eq, Op), dst, x, y, literalFlags());
    b.releaseTemps(mark);
  }
  bool writesPlainValue() const override { return true; }
  // The jump's index is taken before the instruction is emitted, so it names the conditional jump
  // itself, which the builder binds later. dst is 0 because a jump stores no result.
  size_t lowerBranch(CodeBuilder& b) override {
    uint16_t mark = b.tempMark();
    CodeOperand x = b.leftOperand(left.get(), right.get());
    CodeOperand y = b.operand(right.get());
    size_t jump = b.here();
    b.binary(codeFor(CodeOp::JumpUnlessEq, Op), 0, x, y, literalFlags());
    b.releaseTemps(mark);
    return jump;
  }
  // Gives the same answer as eval() but returns a bool directly. A general result that is not
  // Boolean, such as Null from a Null operand, counts as False.
  [[gnu::always_inline]] bool truth(Interp& in) {
    return operands.apply(in, [this](const Value& a, const Value& b) {
      int r = quick(a, b);
      if (r >= 0) return r != 0;
      Value v = opCompare(Op, a, b, left->literal, right->literal);
      return v.type() == vtBoolean && v.asBoolean();
    });
  }
};

// Picks the instantiation for the operands' kinds.
template <template <Kind, Kind> class Make>
NodePtr byKinds(NodePtr l, NodePtr r) {
  // The kinds are read before either pointer is moved into a maker. `i < 2` with i a local becomes
  // CompareNode<Lt, Local, Fixed>, which is one of nine instantiations per operator.
  Kind kl = kindOf(*l), kr = kindOf(*r);
  // The left kind arrives as a template argument, so each of the three outer cases chooses among
  // three instantiations for the right kind.
  auto pick = [&]<Kind L>() -> NodePtr {
    switch (kr) {
      case Kind::Local: return Make<L, Kind::Local>::make(std::move(l), std::move(r));
      case Kind::Fixed: return Make<L, Kind::Fixed>::make(std::move(l), std::move(r));
      default: return Make<L, Kind::Any>::make(std::move(l), std::move(r));
    }
  };
  switch (kl) {
    case Kind::Local: return pick.template operator()<Kind::Local>();
    case Kind::Fixed: return pick.template operator()<Kind::Fixed>();
    default: return pick.template operator()<Kind::Any>();
  }
}

// Adapts ArithNode to the two-Kind template with a static make() that byKinds expects.
// CompareMaker does the same for CompareNode.
template <class Op>
struct ArithMaker {
  template <Kind L, Kind R>
  struct M {
    static NodePtr make(NodePtr l, NodePtr r) { return std::make_unique<ArithNode<Op, L, R>>(std::move(l), std::move(r)); }
  };
};

template <CompareOp Op>
struct CompareMaker {
  template <Kind L, Kind R>
  struct M {
    static NodePtr make(NodePtr l, NodePtr r) { return std::make_unique<CompareNode<Op, L, R>>(std::move(l), std::move(r)); }
  };
};

// ---- the other operators: operands through fetch ----
struct BinaryNode : Node {
  NodePtr left, right;
  BinaryNode(NodePtr l, NodePtr r) : left(std::move(l)), right(std::move(r)) {}
};

// Operands are read through fetch. The left is copied only when it is storage rather than ta, the
// right has shape Other (so it may run code) and the left is not a constant. `s & i` and `s & "x"`
// therefore read s without a copy.
#define VBS_BINARY_NODE(NAME, ...)                                    \
  struct NAME final : BinaryNode {                                    \
    using BinaryNode::BinaryNode;                                     \
    [[gnu::always_inline]] inline Value compute(Interp& in) {        \
      Value ta, tb;                                                   \
      const Value* left_ = &fetch(in, left.get(), ta);                \
      if (left_ != &ta && right->shape == NodeShape::Other &&         \
          left->shape != NodeShape::Const) {                          \
        ta = *left_; /* the right side may change the variable */     \
        left_ = &ta;                                                  \
      }                                                               \
      const Value& a = *left_;                                        \
      const Value& b = fetch(in, right.get(), tb);                    \
      __VA_ARGS__                                                     \
    }                                                                 \
    Value eval(Interp& in) override { return compute(in); }           \
    const Value& read(Interp& in, Value& tmp) override {              \
      new (&tmp) Value(compute(in));                                  \
      return tmp;                                                     \
    }                                                                 \
  };

// Fast path for two Doubles with a nonzero divisor. A non-finite quotient, as in 1e308 / 1e-10,
// falls through to opDiv, which raises overflow.
VBS_BINARY_NODE(DivNode, {
  if (a.type() == vtDouble && b.type() == vtDouble && b.asDouble() != 0) {
    const double r = a.asDouble() / b.asDouble();
    if (std::isfinite(r)) [[likely]] return Value::dbl(r);
  }
  return opDiv(a, b);
})
VBS_BINARY_NODE(IntDivNode, {
  VarType x = a.type(), y = b.type();
  if (isSmallInt(x) && isSmallInt(y)) {
    int32_t d = smallInt(b), n = smallInt(a);
    if (d != 0 && !(d == -1 && n == INT32_MIN)) return fromInt32(n / d, x == vtInteger && y == vtInteger);
  }
  return opIntDiv(a, b);
})
VBS_BINARY_NODE(PowNode, { return opPow(a, b); })
VBS_BINARY_NODE(ConcatNode, { return opConcat(a, b); })
VBS_BINARY_NODE(AndNode, {
  if (a.type() == vtBoolean && b.type() == vtBoolean) return Value::boolean(a.asBoolean() && b.asBoolean());
  return opAnd(a, b);
})
VBS_BINARY_NODE(OrNode, {
  if (a.type() == vtBoolean && b.type() == vtBoolean) return Value::boolean(a.asBoolean() || b.asBoolean());
  return opOr(a, b);
})
VBS_BINARY_NODE(XorNode, { return opXor(a, b); })
VBS_BINARY_NODE(EqvNode, { return opEqv(a, b); })
VBS_BINARY_NODE(ImpNode, { return opImp(a, b); })
VBS_BINARY_NODE(IsNode, { return Value::boolean(opIs(a, b)); })

// x Mod 7: a constant divisor of 2 or more takes a multiply in place of a
// division (remainder by a precomputed reciprocal; same result and sign as %).
template <Kind L>
struct ModNode final : BinaryNode {
  // Only the dividend uses a specialized Operand. The divisor is read through fetch, or not read
  // at all when it is a qualifying constant.
  Operand<L> dividend;
  int32_t constDivisor = 0;  // 0: none
  bool constIsInteger = false;
  uint64_t reciprocal = 0;
  // The reciprocal path is set up only for a constant Integer or Long of 2 or more: `x Mod 7` gets
  // constDivisor 7. A divisor of 0, 1, a negative number or a variable leaves constDivisor 0, and
  // every evaluation takes general().
  ModNode(NodePtr l, NodePtr r) : BinaryNode(std::move(l), std::move(r)), dividend(left.get()) {
    if (right->shape != NodeShape::Const) return;
    const Value& d = *right->direct;
    if (!isSmallInt(d.type()) || smallInt(d) < 2) return;
    constDivisor = smallInt(d);
    constIsInteger = d.type() == vtInteger;
    reciprocal = fast::reciprocalOf(constDivisor);
  }
  [[gnu::always_inline]] inline Value compute(Interp& in) {
    Value ta;
    const Value& a = dividend.get(in, ta);
    if (constDivisor && isSmallInt(a.type()))
      return fromInt32(fast::remainderBy(smallInt(a), reciprocal, constDivisor), a.type() == vtInteger && constIsInteger);
    return general(in, a);
  }
  // The remainder through the general path into tmp (which may hold the dividend).
  [[gnu::noinline]] const Value& generalInto(Interp& in, const Value& dividendValue, Value& tmp) {
    // The result is built in v before tmp is assigned, because dividendValue may be tmp itself.
    Value v = general(in, dividendValue);
    tmp = std::move(v);
    return tmp;
  }
  [[gnu::noinline]] Value general(Interp& in, const Value& dividendValue) {
    // The divisor is fetched only after this copy. Code run by the divisor may change the variable
    // the dividend came from, and the dividend may live in the caller's tmp.
    Value a = dividendValue;  // the divisor may run code
    Value tb;
    const Value& b = fetch(in, right.get(), tb);
    VarType x = a.type(), y = b.type();
    if (isSmallInt(x) && isSmallInt(y)) {
      int32_t d = smallInt(b), n = smallInt(a);
      // -1 is left out because INT32_MIN % -1 is undefined in C++, and 0 is left out so that opMod
      // raises division by zero. The remainder takes the dividend's sign: -7 Mod 3 gives -1.
      if (d != 0 && d != -1) return fromInt32(n % d, x == vtInteger && y == vtInteger);
    }
    return opMod(a, b);
  }
  Value eval(Interp& in) override { return compute(in); }
  const Value& read(Interp& in, Value& tmp) override {
    // Only the Any kind can compute its dividend into tmp. The other kinds read storage, so they
    // use compute() and placement-new.
    if constexpr (L == Kind::Any) {
      // The dividend is computed into tmp (it arrives Empty), which then
      // takes the remainder: no temporary of its own.
      const Value& a = dividend.get(in, tmp);
      if (constDivisor && isSmallInt(a.type())) [[likely]] {
        int32_t r = fast::remainderBy(smallInt(a), reciprocal, constDivisor);
        bool integer = a.type() == vtInteger && constIsInteger;
        if (&a == &tmp) tmp.replacePlain(fromInt32(r, integer));  // held a number: nothing to release
        else new (&tmp) Value(fromInt32(r, integer));            // still Empty
        return tmp;
      }
      return generalInto(in, a, tmp);
    } else {
      new (&tmp) Value(compute(in));
      return tmp;
    }
  }
  // The reciprocal is attached only when the builder kept the divisor as this node's own constant.
  // The instruction's index is saved first so that its flags and y can be patched afterwards.
  void lower(CodeBuilder& b, uint16_t dst) override {
    uint16_t mark = b.tempMark();
    CodeOperand x = b.leftOperand(left.get(), right.get());
    CodeOperand y = b.operand(right.get());
    size_t at = b.here();
    b.binary(CodeOp::Mod, dst, x, y);
    if (constDivisor && y.kind == CodeOperand::Fixed && y.fixed == right->direct) {
      b.at(at).flags |= kByReciprocal;
      b.at(at).y.reciprocal = reciprocal;
    }
    b.releaseTemps(mark);
  }
  bool writesPlainValue() const override { return true; }
};

// -32768 is excluded because its negation does not fit an Integer. opNeg turns it into the Long
// 32768.
struct NegNode final : Node {
  NodePtr operand;
  explicit NegNode(NodePtr o) : operand(std::move(o)) {}
  Value eval(Interp& in) override {
    Value t;
    const Value& a = fetch(in, operand.get(), t);
    if (a.type() == vtInteger && a.asInteger() != -32768) return Value::integer(static_cast<int16_t>(-a.asInteger()));
    if (a.type() == vtDouble) return Value::dbl(-a.asDouble());
    return opNeg(a);
  }
};

struct NotNode final : Node {
  NodePtr operand;
  explicit NotNode(NodePtr o) : operand(std::move(o)) {}
  Value eval(Interp& in) override {
    Value t;
    const Value& a = fetch(in, operand.get(), t);
    if (a.type() == vtBoolean) return Value::boolean(!a.asBoolean());
    return opNot(a);
  }
};

template <CompareOp Op>
NodePtr makeCompare(NodePtr l, NodePtr r) {
  return byKinds<CompareMaker<Op>::template M>(std::move(l), std::move(r));
}

}  // namespace

// Any operator token other than Not builds a negation.
NodePtr makeUnary(Tok op, NodePtr operand) {
  if (op == Tok::Not) return std::make_unique<NotNode>(std::move(operand));
  return std::make_unique<NegNode>(std::move(operand));
}

NodePtr makeBinary(Tok op, NodePtr l, NodePtr r) {
  switch (op) {
    case Tok::Plus: return byKinds<ArithMaker<AddOp>::M>(std::move(l), std::move(r));
    case Tok::Minus: return byKinds<ArithMaker<SubOp>::M>(std::move(l), std::move(r));
    case Tok::Star: return byKinds<ArithMaker<MulOp>::M>(std::move(l), std::move(r));
    case Tok::Slash: return std::make_unique<DivNode>(std::move(l), std::move(r));
    case Tok::Backslash: return std::make_unique<IntDivNode>(std::move(l), std::move(r));
    case Tok::Mod:
      // The specialization follows only the dividend's kind. The divisor is always fetched, unless
      // it is a constant handled by the reciprocal path.
      switch (kindOf(*l)) {
        case Kind::Local: return std::make_unique<ModNode<Kind::Local>>(std::move(l), std::move(r));
        case Kind::Fixed: return std::make_unique<ModNode<Kind::Fixed>>(std::move(l), std::move(r));
        default: return std::make_unique<ModNode<Kind::Any>>(std::move(l), std::move(r));
      }
    case Tok::Caret: return std::make_unique<PowNode>(std::move(l), std::move(r));
    case Tok::Amp: return std::make_unique<ConcatNode>(std::move(l), std::move(r));
    case Tok::And: return std::make_unique<AndNode>(std::move(l), std::move(r));
    case Tok::Or: return std::make_unique<OrNode>(std::move(l), std::move(r));
    case Tok::Xor: return std::make_unique<XorNode>(std::move(l), std::move(r));
    case Tok::Eqv: return std::make_unique<EqvNode>(std::move(l), std::move(r));
    case Tok::Imp: return std::make_unique<ImpNode>(std::move(l), std::move(r));
    case Tok::Is: return std::make_unique<IsNode>(std::move(l), std::move(r));
    case Tok::Eq: return makeCompare<CompareOp::Eq>(std::move(l), std::move(r));
    case Tok::Ne: return makeCompare<CompareOp::Ne>(std::move(l), std::move(r));
    case Tok::Lt: return makeCompare<CompareOp::Lt>(std::move(l), std::move(r));
    case Tok::Le: return makeCompare<CompareOp::Le>(std::move(l), std::move(r));
    case Tok::Gt: return makeCompare<CompareOp::Gt>(std::move(l), std::move(r));
    case Tok::Ge: return makeCompare<CompareOp::Ge>(std::move(l), std::move(r));
    // A token that is no binary operator becomes a node built by makeRaise with error 51.
    default: return makeRaise(51, u"");
  }
}

}  // namespace vbs

// Executable expression nodes. Hot paths (variables, Integer/Long/Double
// arithmetic and comparisons) are handled inline; everything else goes to the
// general operators.
#include "vbscript/exprs.h"

#include <cmath>
#include <memory>
#include <new>
#include <utility>

#include "vbscript/call_frame.h"
#include "vbscript/compact_code.h"
#include "vbscript/components.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/fast_ops.h"
#include "vbscript/runtime.h"
#include "vbscript/text.h"

namespace vbs {

void Node::assign(Interp&, Value, bool) { raise(errIllegalAssign); }

bool Node::test(Interp& in) {
  Value t;
  return conditionTrue(fetch(in, this, t));
}

Value letValue(Value v) {
  if (v.isObject()) return defaultValue(v);
  return v;
}

// A variable alone as a statement calls the default member of its object.
static void callValue(const Value& held, const std::u16string& name) {
  const Value& v = held.deref();
  if (!v.isObject()) raiseNamed(errTypeMismatch, name);
  if (v.isNothing()) raise(errObjectVarNotSet);
  const Value keep = v;  // the call may replace the variable
  keep.obj()->invoke(kDefaultMember, CallKind::Method, {});
}

static void storeTo(Value& slot, Value&& v, bool isSet) {
  if (isSet) {
    if (!v.isObject()) raise(errObjectRequired);
    slot.deref() = std::move(v);
  } else {
    slot.deref() = letValue(std::move(v));
  }
}

void Value::takePinnedCopy() noexcept { u_.a = u_.a->copy(); }

// A value to store in an element of a String array: its text (an object
// or Null cannot be kept there).
[[gnu::noinline, gnu::cold]] Value elementText(Value v, bool isSet) {
  if (isSet || v.isNull()) raise(errTypeMismatch);
  return Value::string(toString(v));
}

Value& arrayElement(ArrayBody& body, std::span<const Value> indexes) {
  if (indexes.size() != body.count.size()) raise(errSubscript);
  size_t offset = 0;
  size_t stride = 1;
  for (size_t d = 0; d < indexes.size(); ++d) {
    const Value& iv = indexes[d];
    int32_t i = fast::isSmallInt(iv.type()) ? iv.asWholeNumber() : toLong(iv);
    int64_t rel = static_cast<int64_t>(i) - body.lower[d];
    if (rel < 0 || rel >= body.count[d]) raise(errSubscript);
    offset += static_cast<size_t>(rel) * stride;
    stride *= static_cast<size_t>(body.count[d]);
  }
  return body.items[offset];
}

namespace {

// Evaluates call arguments for an object member: ByRef where the argument is
// a variable or element (not parenthesised), a value otherwise. Only the
// values given (and `extra` Empty slots after them, for an assigned value)
// are constructed; a call with no ByRef candidates needs no CallHold.
class ArgValues {
 public:
  ArgValues(Interp& in, const std::vector<NodePtr>& args, CallHold& hold, size_t extra = 0)
      : ArgValues(args.size() + extra) {
    fill(in, args, &hold, extra);
  }
  ArgValues(Interp& in, const std::vector<NodePtr>& args, CallHold* hold, size_t extra = 0)
      : ArgValues(args.size() + extra) {
    fill(in, args, hold, extra);
  }
  [[gnu::always_inline]] ~ArgValues() {
    for (size_t i = 0; i < built_; ++i) data[i].~Value();
    if (data != inlineValues()) std::allocator<Value>().deallocate(data, capacity_);
  }
  ArgValues(const ArgValues&) = delete;
  ArgValues& operator=(const ArgValues&) = delete;

  std::span<Value> span(size_t extra = 0) { return {data, n + extra}; }

  Value* data;
  size_t n = 0;

 private:
  static constexpr size_t kInline = 6;
  // Storage only. Once this constructor has finished, the destructor runs
  // even when the delegating constructor throws part-way through the
  // arguments, and it destroys exactly the values built so far.
  explicit ArgValues(size_t total) : capacity_(total) {
    data = total <= kInline ? inlineValues() : std::allocator<Value>().allocate(total);
  }
  Value* inlineValues() { return reinterpret_cast<Value*>(storage_); }
  void fill(Interp& in, const std::vector<NodePtr>& args, CallHold* hold, size_t extra) {
    const size_t count = args.size();
    for (size_t i = 0; i < count; ++i) {
      Node* a = args[i].get();
      Value* p = hold && !a->paren && a->addressable ? a->address(in, *hold) : nullptr;
      if (p) ::new (data + i) Value(Value::ref(p));
      else ::new (data + i) Value(a->eval(in));
      built_ = i + 1;
    }
    n = count;
    for (size_t i = 0; i < extra; ++i) ::new (data + count + i) Value();
    built_ = count + extra;
  }

  alignas(Value) unsigned char storage_[kInline * sizeof(Value)];
  size_t built_ = 0;
  size_t capacity_;
};

// True when some argument may be passed ByRef (a variable or element not in
// parentheses): only then does the call need a CallHold.
inline bool mayPassByRef(const std::vector<NodePtr>& args) {
  for (const NodePtr& a : args)
    if (!a->paren && a->addressable) return true;
  return false;
}

// Plain argument values (built-ins, array indexes): dereferenced, objects as
// they are. Only the values given are constructed, each evaluated in place.
struct PlainArgs {
  static constexpr size_t kInline = 6;
  // Owns the constructed values, also when an argument's evaluation throws.
  struct Slots {
    alignas(Value) unsigned char raw[kInline * sizeof(Value)];
    Value* data = reinterpret_cast<Value*>(raw);
    size_t n = 0;
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots() {
      for (size_t i = 0; i < n; ++i) data[i].~Value();
      if (data != reinterpret_cast<Value*>(raw)) ::operator delete(data);
    }
  } slots;
  PlainArgs(Interp& in, const std::vector<NodePtr>& args) {
    const size_t count = args.size();
    if (count > kInline) slots.data = static_cast<Value*>(::operator new(count * sizeof(Value)));
    for (const NodePtr& a : args) {
      new (slots.data + slots.n) Value(a->eval(in));
      ++slots.n;
    }
  }
  std::span<Value> span() { return {slots.data, slots.n}; }
};

// v() or v(i) on a value that is no array or object: 13, naming the
// variable that held it when there was one.
[[gnu::noinline, gnu::cold, noreturn]] void raiseNotIndexable(const std::u16string* variable) {
  if (variable) raiseNamed(errTypeMismatch, *variable);
  raise(errTypeMismatch);
}

Value indexValue(Interp& in, const Value& v, const std::vector<NodePtr>& args,
                 const std::u16string* variable = nullptr) {
  const Value& base = v.deref();
  if (base.isArray()) {
    PlainArgs idx(in, args);
    return arrayElement(*base.arr(), idx.span());
  }
  if (base.isObject()) {
    if (base.isNothing()) raise(errObjectVarNotSet);
    // The arguments may run code that replaces the variable: keep the object.
    Object* o = base.obj();
    const Value keep = Value::object(o);
    if (!mayPassByRef(args)) {
      ArgValues av(in, args, nullptr);
      return o->invoke(kDefaultMember, CallKind::Get, av.span());
    }
    CallHold hold;
    ArgValues av(in, args, hold);
    return o->invoke(kDefaultMember, CallKind::Get, av.span());
  }
  raiseNotIndexable(variable);
}

void assignIndexed(Interp& in, Value& storage, const std::vector<NodePtr>& args, Value v, bool isSet,
                   const std::u16string* variable = nullptr) {
  Value& base = storage.deref();
  if (base.isArray()) {
    PlainArgs idx(in, args);
    Value stored = isSet ? std::move(v) : letValue(std::move(v));
    if (isSet && !stored.isObject()) raise(errObjectRequired);
    ArrayBody& body = base.mutableArr();
    if (body.strings) [[unlikely]]
      stored = elementText(std::move(stored), isSet);
    arrayElement(body, idx.span()) = std::move(stored);
    return;
  }
  if (base.isObject()) {
    if (base.isNothing()) raise(errObjectVarNotSet);
    Value holder = base;
    CallHold hold;
    ArgValues av(in, args, hold, 1);
    av.data[av.n] = std::move(v);
    holder.obj()->invoke(kDefaultMember, isSet ? CallKind::Set : CallKind::Let, av.span(1));
    return;
  }
  raiseNotIndexable(variable);
}

Value* elementAddress(Interp& in, Value& storage, const std::vector<NodePtr>& args, CallHold& hold) {
  Value& base = storage.deref();
  if (!base.isArray()) return nullptr;
  PlainArgs idx(in, args);
  ArrayBody& body = base.mutableArr();
  Value* p = &arrayElement(body, idx.span());
  ++body.locks;
  ++body.pins;
  hold.keep(&body);
  return p;
}

// One-dimensional arrays indexed by one argument: no argument vectors.
inline bool isSimpleVector(const Value& v, size_t nargs) {
  return nargs == 1 && v.isArray() && v.arr()->count.size() == 1;
}
// The element at a whole-number index held in a variable or constant, found
// without running code (so the array cannot be replaced meanwhile); nullptr
// when the index needs conversion or lies outside the bounds (the caller's
// general path then converts or raises).
inline const Value* plainVectorSlot(Interp& in, const ArrayBody& b, Node* index) {
  const Value* iv;
  switch (index->shape) {
    case NodeShape::Const:
    case NodeShape::Direct: iv = index->direct; break;
    case NodeShape::Local: iv = &in.locals[index->slot].deref(); break;
    default: return nullptr;
  }
  int32_t i;
  if (iv->type() == vtInteger) i = iv->asInteger();
  else if (iv->type() == vtLong) i = iv->asLong();
  else return nullptr;
  int64_t rel = static_cast<int64_t>(i) - b.lower[0];
  if (rel < 0 || rel >= b.count[0]) return nullptr;
  return &b.items[static_cast<size_t>(rel)];
}
inline Value& vectorSlot(Interp& in, ArrayBody& b, Node* index) {
  Value itmp;
  const Value& iv = fetch(in, index, itmp);
  int32_t i = fast::isSmallInt(iv.type()) ? iv.asWholeNumber() : toLong(iv);
  int64_t rel = static_cast<int64_t>(i) - b.lower[0];
  if (rel < 0 || rel >= b.count[0]) raise(errSubscript);
  return b.items[static_cast<size_t>(rel)];
}

// ---- constants and variables ----
struct ConstNode final : Node {
  Value value;
  explicit ConstNode(Value v) : value(std::move(v)) {
    shape = NodeShape::Const;
    direct = &value;
  }
  Value eval(Interp&) override { return value; }
  const Value& read(Interp&, Value&) override { return value; }
  void lower(CodeBuilder& b, uint16_t dst) override { b.loadFixed(dst, &value); }
};

struct LocalNode final : Node {
  explicit LocalNode(uint32_t s) {
    slot = s;
    shape = NodeShape::Local;
    addressable = true;
  }
  Value eval(Interp& in) override { return in.locals[slot].deref(); }
  const Value& read(Interp& in, Value&) override { return in.locals[slot].deref(); }
  void assign(Interp& in, Value v, bool isSet) override { storeTo(in.locals[slot], std::move(v), isSet); }
  Value* address(Interp& in, CallHold&) override { return &in.locals[slot].deref(); }
  void lower(CodeBuilder& b, uint16_t dst) override { b.copySlot(dst, static_cast<uint16_t>(slot)); }
};

struct GlobalNode final : Node {
  GlobalEntry* entry;
  bool checkDeclared;
  GlobalNode(GlobalEntry* e, bool check) : entry(e), checkDeclared(check) {
    addressable = true;
    shape = NodeShape::Global;
    // A declared variable needs no checks: read it in place.
    if (!check && e->declared && !e->proc && !e->cls && !e->isConst) {
      shape = NodeShape::Direct;
      direct = &e->value;
    }
  }
  void check() {
    if (checkDeclared && !entry->declared) raiseUndefined(entry->name);
  }
  Value eval(Interp& in) override {
    if (entry->proc) return in.callProc(entry->proc, nullptr, {});
    check();
    return entry->value;
  }
  const Value& read(Interp& in, Value& tmp) override {
    if (entry->proc) {
      tmp = in.callProc(entry->proc, nullptr, {});
      return tmp;
    }
    check();
    return entry->value;
  }
  void assign(Interp& in, Value v, bool isSet) override {
    declare();
    storeTo(entry->value, std::move(v), isSet);
  }
  void declare() {
    if (entry->isConst || entry->proc || entry->cls) raise(errIllegalAssign);
    if (!entry->declared) {
      check();
      entry->declared = true;
    }
  }
  Value* address(Interp& in, CallHold&) override {
    if (entry->proc || entry->cls) return nullptr;
    if (entry->isConst) return nullptr;
    declare();
    return &entry->value;
  }
  void lower(CodeBuilder& b, uint16_t dst) override {
    if (shape == NodeShape::Direct) b.loadFixed(dst, direct);
    else b.evalNode(this, dst);
  }
  void run(Interp& in) override {
    if (entry->proc) {
      in.callProc(entry->proc, nullptr, {});
      return;
    }
    check();
    if (!entry->declared || entry->cls) raiseNamed(errSubNotDefined, entry->name);
    callValue(entry->value, entry->name);
  }
};

struct FieldNode final : Node {
  uint32_t index;
  explicit FieldNode(uint32_t i) : index(i) {
    shape = NodeShape::Field;
    addressable = true;
  }
  Value& cell(Interp& in) { return in.frame->me->fields()[index]; }
  Value eval(Interp& in) override { return cell(in).deref(); }
  const Value& read(Interp& in, Value&) override { return cell(in).deref(); }
  void assign(Interp& in, Value v, bool isSet) override { storeTo(cell(in), std::move(v), isSet); }
  Value* address(Interp& in, CallHold&) override { return &cell(in).deref(); }
};

struct PointerNode final : Node {
  Value* storage;
  explicit PointerNode(Value* p) : storage(p) { addressable = true; }
  Value eval(Interp&) override { return storage->deref(); }
  const Value& read(Interp&, Value&) override { return storage->deref(); }
  void assign(Interp&, Value v, bool isSet) override { storeTo(*storage, std::move(v), isSet); }
  Value* address(Interp&, CallHold&) override { return &storage->deref(); }
};

// variable(args)
struct IndexNode final : Node {
  NodePtr variable;
  std::vector<NodePtr> args;
  std::u16string name;  // the variable as written ("" when it has no name of its own)
  IndexNode(NodePtr v, std::vector<NodePtr> a, std::u16string n)
      : variable(std::move(v)), args(std::move(a)), name(std::move(n)) {
    addressable = true;
  }
  const Value& read(Interp& in, Value& tmp) override {
    tmp = IndexNode::eval(in);
    return tmp;
  }
  Value eval(Interp& in) override {
    Value tmp;
    const Value& v = fetch(in, variable.get(), tmp);
    if (isSimpleVector(v, args.size())) {
      if (const Value* e = plainVectorSlot(in, *v.arr(), args[0].get())) return *e;
      Value keep = v;  // the index may run code that replaces the array
      return vectorSlot(in, *keep.arr(), args[0].get());
    }
    return indexValue(in, v, args, name.empty() ? nullptr : &name);
  }
  void assign(Interp& in, Value v, bool isSet) override {
    CallHold none;
    Value* storage = variable->address(in, none);
    if (!storage) raise(errIllegalAssign);
    Value& base = storage->deref();
    if (!isSet && !v.isObject() && base.isArray() && args.size() == 1 && base.arr()->count.size() == 1) {
      // One-dimensional element: no argument vector.
      Value itmp;
      const Value& iv = fetch(in, args[0].get(), itmp);
      int32_t i = fast::isSmallInt(iv.type()) ? iv.asWholeNumber() : toLong(iv);
      ArrayBody& b = base.mutableArr();
      int64_t rel = static_cast<int64_t>(i) - b.lower[0];
      if (rel < 0 || rel >= b.count[0]) raise(errSubscript);
      if (b.strings) [[unlikely]]
        v = elementText(std::move(v), false);
      b.items[static_cast<size_t>(rel)] = std::move(v);
      return;
    }
    assignIndexed(in, *storage, args, std::move(v), isSet, name.empty() ? nullptr : &name);
  }
  Value* address(Interp& in, CallHold& hold) override {
    Value* storage = variable->address(in, hold);
    if (!storage) return nullptr;
    return elementAddress(in, *storage, args, hold);
  }
  void run(Interp& in) override { eval(in); }
};

struct GlobalCallNode final : Node {
  GlobalEntry* entry;
  std::vector<NodePtr> args;
  bool checkDeclared;
  GlobalCallNode(GlobalEntry* e, std::vector<NodePtr> a, bool check)
      : entry(e), args(std::move(a)), checkDeclared(check) {
    addressable = true;
  }
  // A name nothing defines: called as a statement it is an unknown
  // procedure; in an expression, or assigned through, it is an implicit
  // variable holding Empty, which cannot be indexed.
  void undefined() {
    if (checkDeclared) raiseUndefined(entry->name);
    raiseNamed(errSubNotDefined, entry->name);
  }
  void undefinedValue() {
    if (checkDeclared) raiseUndefined(entry->name);
    raiseNamed(errTypeMismatch, entry->name);
  }
  void run(Interp& in) override {
    if (!entry->proc && !entry->declared) undefined();
    GlobalCallNode::eval(in);
  }
  const Value& read(Interp& in, Value& tmp) override {
    // tmp arrives Empty: the result is built in place.
    if (entry->value.isArray() && !entry->proc && entry->declared && isSimpleVector(entry->value, args.size())) {
      // An element at an index that runs no code: copied without eval's call.
      if (const Value* e = plainVectorSlot(in, *entry->value.arr(), args[0].get())) {
        new (&tmp) Value(*e);
        return tmp;
      }
    }
    if (entry->proc) new (&tmp) Value(callWithNodes<false>(in, entry->proc, nullptr, args));
    else new (&tmp) Value(GlobalCallNode::eval(in));
    return tmp;
  }
  Value eval(Interp& in) override {
    if (entry->proc) return callWithNodes<false>(in, entry->proc, nullptr, args);
    if (!entry->declared) undefinedValue();
    if (isSimpleVector(entry->value, args.size())) {
      if (const Value* e = plainVectorSlot(in, *entry->value.arr(), args[0].get())) return *e;
      Value keep = entry->value;  // the index may run code that replaces the array
      return vectorSlot(in, *keep.arr(), args[0].get());
    }
    return indexValue(in, entry->value, args, &entry->name);
  }
  void assign(Interp& in, Value v, bool isSet) override {
    if (entry->proc || entry->isConst) raise(errIllegalAssign);
    if (!entry->declared) undefinedValue();
    if (!isSet && !v.isObject() && isSimpleVector(entry->value, args.size())) {
      Value itmp;
      const Value& iv = fetch(in, args[0].get(), itmp);
      if (fast::isSmallInt(iv.type()) && isSimpleVector(entry->value, 1) && !entry->value.arr()->strings) {
        // A whole-number index: no conversion can run code (an array of
        // Strings converts the value: the way below).
        ArrayBody& b = entry->value.mutableArr();
        int64_t rel = static_cast<int64_t>(iv.asWholeNumber()) - b.lower[0];
        if (rel < 0 || rel >= b.count[0]) raise(errSubscript);
        b.items[static_cast<size_t>(rel)] = std::move(v);
        return;
      }
      Value index = iv;
      if (isSimpleVector(entry->value, 1)) {
        ArrayBody& b = entry->value.mutableArr();
        int32_t i = fast::isSmallInt(index.type()) ? index.asWholeNumber() : toLong(index);
        int64_t rel = static_cast<int64_t>(i) - b.lower[0];
        if (rel < 0 || rel >= b.count[0]) raise(errSubscript);
        if (b.strings) [[unlikely]]
          v = elementText(std::move(v), false);
        b.items[static_cast<size_t>(rel)] = std::move(v);
        return;
      }
    }
    assignIndexed(in, entry->value, args, std::move(v), isSet, &entry->name);
  }
  Value* address(Interp& in, CallHold& hold) override {
    if (entry->proc || !entry->declared) return nullptr;
    return elementAddress(in, entry->value, args, hold);
  }
  void lower(CodeBuilder& b, uint16_t dst) override {
    if (!lowerCall(b, dst)) b.evalNode(this, dst);
  }
  // The arguments go to consecutive temporaries, which become the callee's
  // first slots.
  bool lowerCall(CodeBuilder& b, uint16_t dst) override {
    Proc* p = entry->proc;
    if (!p || args.size() != p->nParams) return false;
    for (size_t i = 0; i < args.size(); ++i) {
      Node* a = args[i].get();
      // ByRef storage other than a local (a global, a field, an element) is the tree's.
      if (!p->byVal[i] && !a->paren && a->addressable && a->shape != NodeShape::Local) return false;
    }
    size_t sequence = b.here();
    uint16_t mark = b.tempMark();
    for (size_t i = 0; i < args.size(); ++i) {
      Node* a = args[i].get();
      uint16_t t = b.newTemp();
      if (!p->byVal[i] && !a->paren && a->shape == NodeShape::Local) b.refSlot(t, static_cast<uint16_t>(a->slot));
      else b.value(a, t);
    }
    size_t callAt = b.here();
    Instr& call = b.emit(CodeOp::Call);
    call.a = dst;
    call.b = mark;
    call.y.proc = p;
    call.x.entry = entry;
    call.sequence = static_cast<uint32_t>(sequence);
    b.releaseTemps(mark);
    b.coldCall(callAt, this, dst);
    return true;
  }
};

struct MeMemberNode final : Node {
  int32_t id;
  std::vector<NodePtr> args;
  bool hasArgs;
  MeMemberNode(int32_t i, std::vector<NodePtr> a, bool h) : id(i), args(std::move(a)), hasArgs(h) {}
  Value call(Interp& in, CallKind kind) {
    ClassInstance* me = in.frame->me;
    const ClassMember& m = me->cls()->members[static_cast<size_t>(id) - 1];
    if (m.kind == ClassMember::Method && kind != CallKind::Let && kind != CallKind::Set)
      return in.callProcNodes(m.method, me, args);
    if (m.kind == ClassMember::Property && kind == CallKind::Get && m.get)
      return in.callProcNodes(m.get, me, args);
    CallHold hold;
    ArgValues av(in, args, hold);
    Value keep = Value::object(me);
    return me->invokeMember(id, kind, av.span());
  }
  const Value& read(Interp& in, Value& tmp) override {
    new (&tmp) Value(MeMemberNode::eval(in));
    return tmp;
  }
  Value eval(Interp& in) override { return call(in, CallKind::Get); }
  void run(Interp& in) override { call(in, CallKind::Method); }
  void assign(Interp& in, Value v, bool isSet) override {
    ClassInstance* me = in.frame->me;
    Value keep = Value::object(me);
    CallHold hold;
    ArgValues av(in, args, hold, 1);
    av.data[av.n] = std::move(v);
    me->invokeMember(id, isSet ? CallKind::Set : CallKind::Let, av.span(1));
  }
};

// Calls a built-in on evaluated arguments. An error the function raises
// names it in the error report, as written at the call; an error that comes
// out of script code the function ran (an object's default member) already
// has its own site and keeps its own text.
[[gnu::noinline, gnu::cold]] void nameBuiltinError(Interp& in, ScriptError& e, const std::u16string& spelling) {
  if (!in.errorSiteSet && e.name.empty()) e.name = spelling;
}
[[gnu::always_inline]] inline Value callBuiltin(Interp& in, const BuiltinDef* def, const std::u16string& spelling,
                                                std::span<Value> args) {
  try {
    return def->fn(in.builtins, args);
  } catch (ScriptError& e) {
    nameBuiltinError(in, e, spelling);
    throw;
  }
}

struct BuiltinNode final : Node {
  const BuiltinDef* def;
  std::u16string spelling;
  std::vector<NodePtr> args;
  BuiltinNode(const BuiltinDef* d, std::u16string sp, std::vector<NodePtr> a)
      : def(d), spelling(std::move(sp)), args(std::move(a)) {}
  const Value& read(Interp& in, Value& tmp) override {
    tmp = BuiltinNode::eval(in);
    return tmp;
  }
  Value eval(Interp& in) override {
    PlainArgs av(in, args);
    return callBuiltin(in, def, spelling, av.span());
  }
  void run(Interp& in) override {
    BuiltinNode::eval(in);
    if (resultMustBeUsed(*def)) raise(errUnsupportedType);
  }
};

// A built-in call with a fixed number of arguments (the common one to
// three): the values are evaluated, in order, straight into a local array.
template <size_t N>
struct FixedBuiltinNode final : Node {
  const BuiltinDef* def;
  NodePtr args[N];
  std::u16string spelling;
  FixedBuiltinNode(const BuiltinDef* d, std::u16string sp, std::vector<NodePtr>& a) : def(d), spelling(std::move(sp)) {
    for (size_t i = 0; i < N; ++i) args[i] = std::move(a[i]);
  }
  const Value& read(Interp& in, Value& tmp) override {
    tmp = FixedBuiltinNode::eval(in);
    return tmp;
  }
  Value eval(Interp& in) override { return call(in, std::make_index_sequence<N>()); }
  void run(Interp& in) override {
    FixedBuiltinNode::eval(in);
    if (resultMustBeUsed(*def)) raise(errUnsupportedType);
  }
  template <size_t... I>
  [[gnu::always_inline]] Value call(Interp& in, std::index_sequence<I...>) {
    Value values[N] = {args[I]->eval(in)...};  // braced lists evaluate left to right
    return callBuiltin(in, def, spelling, std::span<Value>(values, N));
  }
};

// A member of a value that is no object: error 424, naming the variable
// the member was asked of (o in o.Name), when it was one.
[[gnu::noinline, gnu::cold]] void raiseNotObject(const std::u16string& variable) {
  raiseNamed(errObjectRequired, variable);
}

struct MemberNode final : Node {
  NodePtr object;
  std::u16string name;
  std::u16string variable;  // the object as written when it is a plain name, else ""
  std::vector<NodePtr> args;
  bool hasArgs;
  const void* cacheKey = nullptr;
  int32_t cacheId = kNoMember;
  // How the arguments are passed: as values, with ByRef storage, or none
  // at all between parentheses (o.m()).
  enum class ArgPath : uint8_t { Plain, ByRef, EmptyParens } path;
  MemberNode(NodePtr o, std::u16string n, std::u16string var, std::vector<NodePtr> a, bool h)
      : object(std::move(o)), name(std::move(n)), variable(std::move(var)), args(std::move(a)), hasArgs(h),
        path(h && args.empty() ? ArgPath::EmptyParens : mayPassByRef(args) ? ArgPath::ByRef : ArgPath::Plain) {}
  Object* target(const Value& v) {
    const Value& d = v.deref();
    if (!d.isObject() || d.isNothing()) [[unlikely]]
      raiseNotObject(variable);
    return d.obj();
  }
  int32_t idFor(Object* o) {
    const void* key = o->classKey();
    if (key == cacheKey) return cacheId;
    int32_t id = o->memberId(name);
    if (id == kNoMember)
      raiseNamed(errNoMember, name);
    cacheKey = key;
    cacheId = id;
    return id;
  }
  Value call(Interp& in, CallKind kind) {
    Value tmp;
    Object* o = target(fetch(in, object.get(), tmp));
    // Held for the call: the arguments may run code that replaces the variable.
    const Value keep = Value::object(o);
    const int32_t id = idFor(o);
    if (path == ArgPath::Plain) {
      ArgValues av(in, args, nullptr);
      return o->invoke(id, kind, av.span());
    }
    return callOtherPath(in, kind, o, id);
  }
  [[gnu::noinline]] Value callOtherPath(Interp& in, CallKind kind, Object* o, int32_t id) {
    if (path == ArgPath::EmptyParens) {
      // x = o.field(): a variable member read with empty parentheses.
      if (kind == CallKind::Get && o->isVariableMember(id)) raise(errInvalidCall);
      return o->invoke(id, kind, {});
    }
    CallHold hold;
    ArgValues av(in, args, hold);
    return o->invoke(id, kind, av.span());
  }
  bool test(Interp& in) override { return conditionTrue(call(in, CallKind::Get)); }
  const Value& read(Interp& in, Value& tmp) override {
    tmp = MemberNode::eval(in);
    return tmp;
  }
  Value eval(Interp& in) override { return call(in, CallKind::Get); }
  void run(Interp& in) override { call(in, CallKind::Method); }
  void assign(Interp& in, Value v, bool isSet) override {
    Value holder = object->eval(in);
    Object* o = target(holder);
    int32_t id = idFor(o);
    CallHold hold;
    ArgValues av(in, args, hold, 1);
    av.data[av.n] = std::move(v);
    o->invoke(id, isSet ? CallKind::Set : CallKind::Let, av.span(1));
  }
};

struct NamedObjectNode final : Node {
  Object* object;
  Value keep;  // the host may replace the named object while code holds this node
  explicit NamedObjectNode(Object* o) : object(o), keep(Value::object(o)) {}
  Value eval(Interp&) override { return Value::object(object); }
  void run(Interp&) override {}
};

struct GlobalMemberNode final : Node {
  Object* object;
  std::u16string name;
  std::vector<NodePtr> args;
  bool hasArgs;
  int32_t id;
  bool byRefArgs;
  Value keep;
  GlobalMemberNode(Object* o, std::u16string n, std::vector<NodePtr> a, bool h)
      : object(o), name(std::move(n)), args(std::move(a)), hasArgs(h), byRefArgs(mayPassByRef(args)),
        keep(Value::object(o)) {
    id = o->memberId(name);
  }
  Value call(Interp& in, CallKind kind) {
    const Value keep = Value::object(object);
    if (!byRefArgs) {
      ArgValues av(in, args, nullptr);
      return object->invoke(id, kind, av.span());
    }
    CallHold hold;
    ArgValues av(in, args, hold);
    return object->invoke(id, kind, av.span());
  }
  const Value& read(Interp& in, Value& tmp) override {
    tmp = GlobalMemberNode::eval(in);
    return tmp;
  }
  Value eval(Interp& in) override { return call(in, CallKind::Get); }
  void run(Interp& in) override { call(in, CallKind::Method); }
  void assign(Interp& in, Value v, bool isSet) override {
    Value keep = Value::object(object);
    CallHold hold;
    ArgValues av(in, args, hold, 1);
    av.data[av.n] = std::move(v);
    object->invoke(id, isSet ? CallKind::Set : CallKind::Let, av.span(1));
  }
};

struct MeNode final : Node {
  Object* hostMe;
  Value keep;
  explicit MeNode(Object* h) : hostMe(h), keep(Value::object(h)) {}
  Value eval(Interp& in) override {
    if (in.frame->me) return Value::object(in.frame->me);
    if (hostMe) return Value::object(hostMe);
    raise(errObjectRequired);
  }
};

struct NewNode final : Node {
  GlobalEntry* entry;
  std::u16string name;
  bool checkDeclared;
  // New RegExp is always the built-in object, even where a script declares
  // a class of that name.
  bool regExp;
  NewNode(GlobalEntry* e, std::u16string n, bool check)
      : entry(e), name(std::move(n)), checkDeclared(check), regExp(foldName(name) == u"regexp") {}
  Value eval(Interp& in) override {
    if (regExp) return Value::object(newRegExp());
    if (entry && entry->cls) {
      auto* inst = new ClassInstance(&in, entry->cls);
      Value v = Value::object(inst);
      if (entry->cls->init) in.callProc(entry->cls->init, inst, {});
      return v;
    }
    if (checkDeclared && !entry->declared) raiseUndefined(name);
    raiseNamed(errClassNotDefined, name);
  }
};

struct ErrNode final : Node {
  Value eval(Interp& in) override { return Value::object(in.errObject); }
};

struct RaiseNode final : Node {
  int32_t number;
  std::u16string name;
  RaiseNode(int32_t n, std::u16string nm) : number(n), name(std::move(nm)) {}
  Value eval(Interp&) override { fail(); }
  void assign(Interp&, Value, bool) override { fail(); }
  [[noreturn]] void fail() { raiseNamed(number, name); }
};

struct ApplyValueNode final : Node {
  NodePtr base;
  std::vector<NodePtr> args;
  ApplyValueNode(NodePtr b, std::vector<NodePtr> a) : base(std::move(b)), args(std::move(a)) {}
  Value eval(Interp& in) override {
    Value v = base->eval(in);
    return indexValue(in, v, args);
  }
  // The storage a(i) or a(i)(j) names when base is such a chain of array
  // elements; nullptr when some link is no array.
  Value* baseStorage(Interp& in, CallHold& hold) {
    if (auto* chain = dynamic_cast<ApplyValueNode*>(base.get())) {
      Value* outer = chain->baseStorage(in, hold);
      return outer ? elementAddress(in, *outer, chain->args, hold) : nullptr;
    }
    return base->addressable ? base->address(in, hold) : nullptr;
  }
  void assign(Interp& in, Value v, bool isSet) override {
    {
      // a(i)(j) = v: into the array (or object) that element a(i) holds.
      CallHold hold;
      if (Value* element = baseStorage(in, hold)) {
        assignIndexed(in, *element, args, std::move(v), isSet);
        return;
      }
    }
    Value b = base->eval(in);
    if (!b.isObject()) raise(errIllegalAssign);
    assignIndexed(in, b, args, std::move(v), isSet);
  }
};

struct CallValueNode final : Node {
  NodePtr variable;
  std::u16string name;
  CallValueNode(NodePtr v, std::u16string n) : variable(std::move(v)), name(std::move(n)) {}
  Value eval(Interp& in) override {
    run(in);
    return Value();
  }
  void run(Interp& in) override {
    Value tmp;
    callValue(fetch(in, variable.get(), tmp), name);
  }
};

// ---- variables that Execute declares in a procedure ----
Value* frameExtra(Interp& in, const std::u16string& folded) {
  auto* extras = in.frame->extras;
  if (!extras) [[likely]] return nullptr;
  auto it = extras->find(folded);
  return it == extras->end() ? nullptr : it->second.get();
}

// The variable itself; used only once it exists.
struct FrameExtraNode final : Node {
  std::u16string folded, name;
  FrameExtraNode(std::u16string f, std::u16string n) : folded(std::move(f)), name(std::move(n)) {
    addressable = true;
  }
  Value& cell(Interp& in) { return *frameExtra(in, folded); }
  Value eval(Interp& in) override { return cell(in).deref(); }
  const Value& read(Interp& in, Value&) override { return cell(in).deref(); }
  void assign(Interp& in, Value v, bool isSet) override { storeTo(cell(in), std::move(v), isSet); }
  Value* address(Interp& in, CallHold&) override { return &cell(in).deref(); }
  void run(Interp& in) override { callValue(cell(in), name); }
};

struct FrameNameNode final : Node {
  std::u16string folded;
  NodePtr viaExtra, viaGlobal;
  FrameNameNode(std::u16string f, NodePtr e, NodePtr g)
      : folded(std::move(f)), viaExtra(std::move(e)), viaGlobal(std::move(g)) {
    addressable = true;
  }
  Node& pick(Interp& in) { return frameExtra(in, folded) ? *viaExtra : *viaGlobal; }
  Value eval(Interp& in) override { return pick(in).eval(in); }
  const Value& read(Interp& in, Value& tmp) override { return pick(in).read(in, tmp); }
  void assign(Interp& in, Value v, bool isSet) override { pick(in).assign(in, std::move(v), isSet); }
  Value* address(Interp& in, CallHold& hold) override { return pick(in).address(in, hold); }
  void run(Interp& in) override { pick(in).run(in); }
  bool test(Interp& in) override { return pick(in).test(in); }
};

// ---- dynamic code ----
struct EvalNode final : Node {
  NodePtr text;
  explicit EvalNode(NodePtr t) : text(std::move(t)) {}
  // Only a string is source text; any other value (Null and Empty too) is
  // the result as it stands.
  Value eval(Interp& in) override {
    Value v = text->eval(in);
    if (!v.deref().isString()) return Value(v.deref());
    return in.evalDynamic(v.deref().str());
  }
};

struct ExecuteNode final : Node {
  NodePtr text;
  bool global;
  ExecuteNode(NodePtr t, bool g) : text(std::move(t)), global(g) {}
  Value eval(Interp& in) override {
    // Only a string is code (an object gives its default value).
    Value code = letValue(text->eval(in));
    if (!code.isString()) raise(errTypeMismatch);
    in.runDynamic(code.str(), global ? Interp::DynamicScope::Global : Interp::DynamicScope::Current);
    return Value();
  }
};

struct GetRefNode final : Node {
  NodePtr name;
  std::u16string spelling;  // GetRef as the call writes it, for error reports
  GetRefNode(NodePtr n, std::u16string sp) : name(std::move(n)), spelling(std::move(sp)) {}
  Value eval(Interp& in) override {
    // A procedure name is a string (an object gives its default member's);
    // a number, Null or Empty is a type mismatch.
    const Value v = defaultValue(name->eval(in));
    if (!v.isString()) raiseNamed(errTypeMismatch, spelling);
    std::u16string folded = foldName(v.str());
    auto it = in.globalByName.find(folded);
    if (it == in.globalByName.end() || !it->second->proc) raiseNamed(errInvalidCall, spelling);
    return Value::object(newProcRef(in, it->second));
  }
};

}  // namespace

NodePtr makeConst(Value v, bool literal) {
  auto n = std::make_unique<ConstNode>(std::move(v));
  n->literal = literal;
  return n;
}
NodePtr makeLocal(uint32_t slot) { return std::make_unique<LocalNode>(slot); }
NodePtr makeGlobal(GlobalEntry* entry, bool checkDeclared) { return std::make_unique<GlobalNode>(entry, checkDeclared); }
NodePtr makeField(uint32_t index) { return std::make_unique<FieldNode>(index); }
NodePtr makePointer(Value* storage) { return std::make_unique<PointerNode>(storage); }
NodePtr makeIndex(NodePtr variable, std::vector<NodePtr> args, std::u16string name) {
  return std::make_unique<IndexNode>(std::move(variable), std::move(args), std::move(name));
}
NodePtr makeGlobalCall(GlobalEntry* entry, std::vector<NodePtr> args, bool checkDeclared) {
  return std::make_unique<GlobalCallNode>(entry, std::move(args), checkDeclared);
}
NodePtr makeMeMember(int32_t id, std::vector<NodePtr> args, bool hasArgs) {
  return std::make_unique<MeMemberNode>(id, std::move(args), hasArgs);
}
NodePtr makeBuiltin(const BuiltinDef* def, std::u16string spelling, std::vector<NodePtr> args) {
  if (args.size() < def->minArgs || (def->maxArgs != 255 && args.size() > def->maxArgs))
    return makeRaise(errWrongArgs, std::move(spelling));
  switch (args.size()) {
    case 1: return std::make_unique<FixedBuiltinNode<1>>(def, std::move(spelling), args);
    case 2: return std::make_unique<FixedBuiltinNode<2>>(def, std::move(spelling), args);
    case 3: return std::make_unique<FixedBuiltinNode<3>>(def, std::move(spelling), args);
    default: return std::make_unique<BuiltinNode>(def, std::move(spelling), std::move(args));
  }
}
NodePtr makeMember(NodePtr object, std::u16string name, std::u16string variable, std::vector<NodePtr> args,
                   bool hasArgs) {
  return std::make_unique<MemberNode>(std::move(object), std::move(name), std::move(variable), std::move(args),
                                      hasArgs);
}
NodePtr makeNamedObject(Object* object) { return std::make_unique<NamedObjectNode>(object); }
NodePtr makeGlobalMember(Object* object, std::u16string name, std::vector<NodePtr> args, bool hasArgs) {
  return std::make_unique<GlobalMemberNode>(object, std::move(name), std::move(args), hasArgs);
}
NodePtr makeMe(Object* hostMe) { return std::make_unique<MeNode>(hostMe); }
NodePtr makeNew(GlobalEntry* classEntry, std::u16string name, bool checkDeclared) {
  return std::make_unique<NewNode>(classEntry, std::move(name), checkDeclared);
}
NodePtr makeCallValue(NodePtr variable, std::u16string name) {
  return std::make_unique<CallValueNode>(std::move(variable), std::move(name));
}
NodePtr makeFrameName(std::u16string folded, NodePtr viaExtra, NodePtr viaGlobal) {
  return std::make_unique<FrameNameNode>(std::move(folded), std::move(viaExtra), std::move(viaGlobal));
}
NodePtr makeFrameExtra(std::u16string folded, std::u16string name) {
  return std::make_unique<FrameExtraNode>(std::move(folded), std::move(name));
}
NodePtr makeErr() { return std::make_unique<ErrNode>(); }
NodePtr makeRaise(int32_t number, std::u16string name) {
  return std::make_unique<RaiseNode>(number, std::move(name));
}
NodePtr makeApplyValue(NodePtr base, std::vector<NodePtr> args) {
  return std::make_unique<ApplyValueNode>(std::move(base), std::move(args));
}
NodePtr makeEval(NodePtr text) { return std::make_unique<EvalNode>(std::move(text)); }
NodePtr makeExecute(NodePtr text, bool global) { return std::make_unique<ExecuteNode>(std::move(text), global); }
NodePtr makeGetRef(NodePtr name, std::u16string spelling) {
  return std::make_unique<GetRefNode>(std::move(name), std::move(spelling));
}

}  // namespace vbs

// Script class instances: member dispatch, Class_Terminate when the last
// reference goes, and the shutdown path for instances still alive at reset.
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/exprs.h"
#include "vbscript/runtime.h"
#include "vbscript/stmts.h"
#include "vbscript/text.h"

namespace vbs {

// Sizes the fields from the class, then pushes the instance at the head of the engine's doubly
// linked live list, so liveInstances names the newest one.
ClassInstance::ClassInstance(Interp* engine, ClassDef* cls)
    : engine_(engine), cls_(cls), fields_(cls->nFields) {
  for (auto& [index, bounds] : cls->fixedArrays) makeFixedArray(fields_[index], bounds);
  nextLive = engine_->liveInstances;
  if (nextLive) nextLive->prevLive = this;
  engine_->liveInstances = this;
}

// With no engine there is no list to unlink from. A head node has no prevLive, so the engine's
// head moves on; the check leaves the head alone when this instance is not it.
ClassInstance::~ClassInstance() {
  if (!engine_) return;
  if (prevLive) prevLive->nextLive = nextLive;
  else if (engine_->liveInstances == this) engine_->liveInstances = nextLive;
  if (nextLive) nextLive->prevLive = prevLive;
}

// Member ids are 1-based (members[id - 1]). A private member reports kNoMember, exactly as if it
// were absent.
int32_t ClassInstance::memberId(std::u16string_view name) {
  auto it = cls_->byName.find(foldName(name));
  if (it == cls_->byName.end()) return kNoMember;
  if (!cls_->members[static_cast<size_t>(it->second) - 1].isPublic) return kNoMember;
  return it->second;
}

// The range check on id comes before any indexing into members.
bool ClassInstance::isVariableMember(int32_t id) const {
  return id >= 1 && static_cast<size_t>(id) <= cls_->members.size() &&
         cls_->members[static_cast<size_t>(id) - 1].kind == ClassMember::Field;
}

// kDefaultMember is redirected to the class's default member, which must then pass the same range
// and public checks.
Value ClassInstance::invoke(int32_t id, CallKind kind, std::span<Value> args) {
  if (id == kDefaultMember) {
    if (cls_->defaultId == kNoMember) raise(errNoMember);
    id = cls_->defaultId;
  }
  if (id < 1 || static_cast<size_t>(id) > cls_->members.size()) raise(errNoMember);
  if (!cls_->members[static_cast<size_t>(id) - 1].isPublic) raise(errNoMember);
  return invokeMember(id, kind, args);
}

namespace {

std::vector<Value> derefAll(std::span<Value> args) {
  std::vector<Value> out;
  out.reserve(args.size());
  for (Value& a : args) out.push_back(a.deref());
  return out;
}

}  // namespace

Value ClassInstance::invokeMember(int32_t id, CallKind kind, std::span<Value> args) {
  if (!engine_) raise(errInvalidCall);
  // Holds a reference so the instance outlives the call even if the member drops the last outside
  // reference.
  Value keep = Value::object(this);
  const ClassMember& m = cls_->members[static_cast<size_t>(id) - 1];
  switch (m.kind) {
    case ClassMember::Field: {
      Value& f = fields_[m.field];
      if (kind == CallKind::Get || kind == CallKind::Method) {
        if (args.empty()) return f;
        std::vector<Value> idx = derefAll(args);
        if (f.isArray()) return arrayElement(*f.arr(), idx);
        if (f.isObject() && !f.isNothing()) {
          Value holder = f;
          return holder.obj()->invoke(kDefaultMember, kind, args);
        }
        raise(errNoMember);  // a scalar variable takes no index
      }
      // The last argument is the value and the rest are indices: for o.F(1, 2) = v, args is {1, 2,
      // v}.
      Value v = args.back().deref();
      if (kind == CallKind::Set && !v.isObject()) raise(errObjectRequired);
      if (args.size() == 1) {
        f = kind == CallKind::Set ? std::move(v) : letValue(std::move(v));
        return Value();
      }
      std::vector<Value> idx = derefAll(args.first(args.size() - 1));
      if (f.isArray()) {
        arrayElement(f.mutableArr(), idx) = kind == CallKind::Set ? std::move(v) : letValue(std::move(v));
        return Value();
      }
      if (f.isObject() && !f.isNothing()) {
        Value holder = f;
        // Passes all arguments, value included, on to the object's default member.
        return holder.obj()->invoke(kDefaultMember, kind, args);
      }
      raise(errNoMember);
    }
    case ClassMember::Method:
      if (kind == CallKind::Let || kind == CallKind::Set) raise(errIllegalAssign);
      return callThenIndex(m.method, args);
    case ClassMember::Property:
      if (kind == CallKind::Get || kind == CallKind::Method) {
        if (!m.get) raise(errNoMember);
        return callThenIndex(m.get, args);
      }
      if (kind == CallKind::Let) {
        if (!m.let) raise(errNoMember);
        return engine_->callProc(m.let, this, args);
      }
      if (!m.set) raise(errNoMember);
      return engine_->callProc(m.set, this, args);
  }
  raise(errNoMember);
}

// o.Items(2) where Items takes no arguments: the result is indexed.
Value ClassInstance::callThenIndex(Proc* p, std::span<Value> args) {
  // Passes the arguments straight through when the procedure takes parameters or none are given;
  // otherwise it calls with none and indexes the result, as in o.Items(2).
  if (p->nParams != 0 || args.empty()) return engine_->callProc(p, this, args);
  Value result = engine_->callProc(p, this, {});
  std::vector<Value> idx = derefAll(args);
  if (result.isArray()) return arrayElement(*result.arr(), idx);
  if (result.isObject() && !result.isNothing()) return result.obj()->invoke(kDefaultMember, CallKind::Get, args);
  raise(errWrongArgs);
}

// Sets terminated_ before running, so the terminate code never runs twice. It saves and restores
// Err and the error site, so a swallowed error inside it leaves the caller's error state
// untouched.
void ClassInstance::runTerminate() noexcept {
  terminated_ = true;
  if (!engine_ || !cls_->term) return;
  Interp& in = *engine_;
  const Stmt* savedSite = in.errorSite;
  bool savedSiteSet = in.errorSiteSet;
  ErrState savedErr = in.err;
  try {
    in.callProc(cls_->term, this, {});
  } catch (...) {
    // Errors in Class_Terminate are swallowed.
  }
  in.err = std::move(savedErr);
  in.errorSite = savedSite;
  in.errorSiteSet = savedSiteSet;
}

void ClassInstance::lastReleased() noexcept {
  if (!terminated_ && engine_ && cls_->term) {
    // Raises the count for the call so the terminate code sees a live object; a count above one
    // afterwards means it stored a reference somewhere, so the instance survives.
    addRef();
    runTerminate();
    if (refCount() > 1) {
      release();  // kept alive by Class_Terminate itself
      return;
    }
  }
  delete this;
}

// Runs the terminate code if it has not run yet, then moves each field into a local that releases
// what it held at the end of each pass.
void ClassInstance::shutdown() {
  if (!terminated_) runTerminate();
  for (Value& f : fields_) {
    Value drop = std::move(f);
  }
}

}  // namespace vbs

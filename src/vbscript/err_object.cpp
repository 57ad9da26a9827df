// The Err object (Number is the default member) and the objects GetRef returns.
#include <unordered_map>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/runtime.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

enum ErrMember : int32_t { mNumber = 1, mDescription, mSource, mHelpFile, mHelpContext, mRaise, mClear };

class ErrObject final : public Object {
 public:
  explicit ErrObject(Interp& in) : in_(in) {}
  std::u16string typeName() const override { return u"ErrObject"; }
  int32_t memberId(std::u16string_view name) override {
    static const std::unordered_map<std::u16string, int32_t> ids = {
        {u"number", mNumber}, {u"description", mDescription}, {u"source", mSource},
        {u"helpfile", mHelpFile}, {u"helpcontext", mHelpContext}, {u"raise", mRaise}, {u"clear", mClear}};
    auto it = ids.find(foldName(name));
    return it == ids.end() ? kNoMember : it->second;
  }
  Value invoke(int32_t id, CallKind kind, std::span<Value> args) override {
    ErrState& e = in_.err;
    if (id == kDefaultMember) id = mNumber;
    bool assigning = kind == CallKind::Let || kind == CallKind::Set;
    auto arg = [&](size_t i) -> const Value& { return args[i].deref(); };
    switch (id) {
      case mNumber:
        if (assigning) { e.number = toLong(arg(args.size() - 1)); return Value(); }
        if (!args.empty()) raise(errWrongArgs);
        return Value::long_(e.number);
      case mDescription:
        if (assigning) { e.description = toString(arg(args.size() - 1)); return Value(); }
        return Value::string(e.description);
      case mSource:
        if (assigning) { e.source = toString(arg(args.size() - 1)); return Value(); }
        return Value::string(e.source);
      case mHelpFile:
        if (assigning) { e.helpFile = toString(arg(args.size() - 1)); return Value(); }
        return Value::string(e.helpFile);
      case mHelpContext:
        if (assigning) { e.helpContext = toLong(arg(args.size() - 1)); return Value(); }
        return Value::long_(e.helpContext);
      case mRaise: {
        if (assigning || args.empty() || args.size() > 5) raise(errWrongArgs);
        int32_t number = toLong(arg(0));
        if (number == 0) raise(errInvalidCall);
        ScriptError err;
        err.number = number;
        if (args.size() > 1 && !arg(1).isEmpty()) err.source = toString(arg(1));
        else if (!e.source.empty()) err.source = e.source;
        if (args.size() > 2 && !arg(2).isEmpty()) {
          err.description = toString(arg(2));
        } else if (!e.description.empty() && e.number == number) {
          err.description = e.description;
        } else {
          std::u16string_view m = standardMessage(number);
          err.description = m.empty() ? u"Unknown runtime error" : std::u16string(m);
        }
        if (args.size() > 3) e.helpFile = toString(arg(3));
        if (args.size() > 4) e.helpContext = toLong(arg(4));
        throw err;
      }
      case mClear:
        if (assigning) raise(errIllegalAssign);
        e.clear();
        return Value();
    }
    raise(errNoMember);
  }

 private:
  Interp& in_;
};

// GetRef("name"): calling it (default member) calls the procedure.
class ProcRef final : public Object {
 public:
  ProcRef(Interp& in, GlobalEntry* entry) : in_(in), entry_(entry), generation_(in.generation) {}
  std::u16string typeName() const override { return u"Object"; }
  int32_t memberId(std::u16string_view) override { return kNoMember; }
  Value invoke(int32_t id, CallKind kind, std::span<Value> args) override {
    if (id != kDefaultMember || kind == CallKind::Let || kind == CallKind::Set) raise(errNoMember);
    if (generation_ != in_.generation || !entry_->proc) raise(errInvalidCall);
    return in_.callProc(entry_->proc, nullptr, args);
  }

 private:
  Interp& in_;
  GlobalEntry* entry_;
  uint64_t generation_;
};

}  // namespace

Object* newErrObject(Interp& in) { return new ErrObject(in); }
Object* newProcRef(Interp& in, GlobalEntry* entry) { return new ProcRef(in, entry); }

}  // namespace vbs

// The Err object (Number is the default member) and the objects GetRef returns.
#include <unordered_map>
#include <utility>

#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/runtime.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

enum ErrMember : int32_t { mNumber = 1, mDescription, mSource, mHelpFile, mHelpContext, mRaise, mClear };

// The number Err.Raise stores: 1..65535, or an HRESULT. HRESULTs of the
// script engine's facility and the common system ones read back as the
// error numbers scripts test for; other HRESULTs stay as they are.
int32_t raisedNumber(int32_t n) {
  if (n == 0 || n > 65535) raise(errInvalidCall);
  if (n > 0) return n;
  auto h = static_cast<uint32_t>(n);
  if ((h >> 16) == 0x800A && (h & 0xFFFF) != 0) return static_cast<int32_t>(h & 0xFFFF);
  static constexpr std::pair<uint32_t, int32_t> kSystem[] = {
      {0x80004001, 445},  // not implemented
      {0x80004002, 430},  // no such interface
      {0x80020003, 438},  // member not found
      {0x80020004, 448},  // named argument not found
      {0x80020005, 13},   // type mismatch
      {0x80020006, 438},  // unknown name
      {0x80020007, 446},  // no named arguments
      {0x80020008, 458},  // bad variant type
      {0x8002000A, 6},    // overflow
      {0x8002000B, 9},    // bad index
      {0x8002000C, 447},  // unknown locale
      {0x8002000D, 10},   // array locked
      {0x8002000E, 450},  // wrong argument count
      {0x8002000F, 449},  // argument not optional
      {0x80020011, 451},  // not a collection
      {0x80020012, 11},   // division by zero
      {0x80040154, 429},  // class not registered
      {0x800401F3, 429},  // invalid class string
      {0x80070002, 53},   // file not found
      {0x80070003, 76},   // path not found
      {0x80070004, 67},   // too many open files
      {0x80070005, 70},   // access denied
      {0x80070008, 7},    // not enough memory
      {0x8007000E, 7},    // out of memory
      {0x8007000F, 68},   // invalid drive
      {0x80070011, 74},   // not the same device
      {0x80070013, 70},   // write protected
      {0x80070015, 71},   // device not ready
      {0x80070020, 70},   // sharing violation
      {0x80070021, 70},   // lock violation
      {0x80070026, 62},   // end of file
      {0x80070050, 58},   // file exists
      {0x80070057, 5},    // invalid argument
      {0x80070070, 61},   // disk full
      {0x800700B7, 58},   // already exists
  };
  for (const auto& [hresult, number] : kSystem)
    if (hresult == h) return number;
  return n;
}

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
        // What is not given keeps Err's current value; only an empty
        // description becomes the standard text of the number.
        // An argument left out between commas (Err.Raise 5, , "text") is not given.
        auto given = [&](size_t i) {
          if (args.size() <= i) return false;
          const Value& v = arg(i);
          return !v.isEmpty() && !(v.type() == vtError && v.asError() == kMissingArgument);
        };
        ScriptError err;
        err.number = raisedNumber(toLong(arg(0)));
        err.source = given(1) ? toString(arg(1)) : e.source;
        err.description = given(2) ? toString(arg(2)) : e.description;
        if (err.description.empty()) {
          std::u16string_view m = standardMessage(err.number);
          err.description = m.empty() ? u"Unknown runtime error" : std::u16string(m);
        }
        err.helpFile = given(3) ? toString(arg(3)) : e.helpFile;
        err.helpContext = given(4) ? toLong(arg(4)) : e.helpContext;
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

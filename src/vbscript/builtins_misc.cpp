// Objects, the engine's identity, the locale and the user-interface
// functions a server cannot offer: CreateObject, GetObject, RGB,
// ScriptEngine*, GetLocale, SetLocale, MsgBox, InputBox, LoadPicture.
#include "vbscript/builtins_support.h"
#include "vbscript/components.h"
#include "vbscript/text.h"

namespace vbs {

Value createComponent(std::u16string_view progId) {
  const ustring name = foldName(progId);
  Object* created = nullptr;
  if (name == u"scripting.dictionary")
    created = newDictionary();
  else if (name == u"vbscript.regexp")
    created = newRegExp();
  if (!created) raise(errCantCreate);
  return Value::object(created);
}

namespace builtin {

namespace {

constexpr int32_t kEnglishUS = 1033;
constexpr int32_t errPermissionDenied = 70;
constexpr int32_t errRemoteServer = 462;

}  // namespace

// CreateObject(progId[, server]): only this machine's components exist.
Value CreateObject(BuiltinContext&, Args args) {
  ustring t0, t1;
  ustring_view progId = textArg(args[0], t0);
  if (given(args, 1) && !textArg(args[1], t1).empty()) raise(errRemoteServer);
  return createComponent(progId);
}

// No persisted objects or running applications to attach to.
Value GetObject(BuiltinContext&, Args) { raise(errCantCreate); }

// r + 256 g + 65536 b; components above 255 count as 255.
Value RGB(BuiltinContext&, Args args) {
  int32_t rgb = 0;
  for (size_t i = 0; i < 3; ++i) {
    const int32_t c = longArg(args[i]);
    if (c < 0) raise(errInvalidCall);
    rgb |= (c > 255 ? 255 : c) << (8 * i);
  }
  return Value::long_(rgb);
}

Value ScriptEngine(BuiltinContext&, Args) { return Value::string(u"VBScript"); }
Value ScriptEngineMajorVersion(BuiltinContext&, Args) { return Value::long_(5); }
Value ScriptEngineMinorVersion(BuiltinContext&, Args) { return Value::long_(8); }
Value ScriptEngineBuildVersion(BuiltinContext&, Args) { return Value::long_(16384); }

Value GetLocale(BuiltinContext& ctx, Args) { return Value::long_(ctx.lcid); }

// SetLocale([lcid]): English-US is the only locale the text forms know, so
// 1033, "en-us", and 0 / "" / nothing (the system default) are accepted;
// any other locale is refused (5) rather than silently formatted as US.
Value SetLocale(BuiltinContext& ctx, Args args) {
  bool known = true;
  if (given(args, 0)) {
    const Value& v = args[0];
    if (v.isString()) {
      const ustring tag = foldName(v.str());
      if (tag.empty() || tag == u"en-us") {
        known = true;
      } else {
        auto number = parseNumber(tag);
        known = number && (*number == kEnglishUS || *number == 0);
      }
    } else {
      const int32_t id = longArg(v);
      known = id == kEnglishUS || id == 0;
    }
  }
  if (!known) raise(errInvalidCall);
  const int32_t previous = ctx.lcid;
  ctx.lcid = kEnglishUS;
  return Value::long_(previous);
}

// There is no one to show a dialog to on a web server.
Value MsgBox(BuiltinContext&, Args) { raise(errPermissionDenied); }
Value InputBox(BuiltinContext&, Args) { raise(errPermissionDenied); }
Value LoadPicture(BuiltinContext&, Args) { raise(errPermissionDenied); }

}  // namespace builtin

}  // namespace vbs

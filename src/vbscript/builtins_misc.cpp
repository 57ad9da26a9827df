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
  if (!created) raiseNamed(errCantCreate, ustring(progId));
  return Value::object(created);
}

namespace builtin {

namespace {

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

Value GetLocale(BuiltinContext&, Args) { return Value::long_(currentLocale().lcid); }

namespace {

// The locale an argument of SetLocale names: an LCID or a tag ("de-de", any
// case), also an LCID as text; 0 and "" the default locale. nullptr when the
// table has no such locale.
const Locale* localeArg(const Value& v) {
  if (!v.isString()) {
    const int32_t id = longArg(v);
    return id == 0 ? &defaultLocale() : findLocale(id);
  }
  const ustring_view text = v.str();
  if (text.empty()) return &defaultLocale();
  if (const Locale* named = findLocale(text)) return named;
  // "0", the LCID as text, is the default locale as well.
  const bool zero = text.find_first_not_of(u" 0") == ustring_view::npos && text.find(u'0') != ustring_view::npos;
  return zero ? &defaultLocale() : nullptr;
}

}  // namespace

// SetLocale([lcid]): switches the locale every later conversion follows and
// returns the one before; 447 for a locale outside the table.
Value SetLocale(BuiltinContext&, Args args) {
  const Locale* next = given(args, 0) ? localeArg(args[0]) : &defaultLocale();
  if (!next) raise(errLocaleNotSupported);
  const int32_t previous = currentLocale().lcid;
  setCurrentLocale(*next);
  return Value::long_(previous);
}

// There is no one to show a dialog to on a web server.
Value MsgBox(BuiltinContext&, Args) { raise(errPermissionDenied); }
Value InputBox(BuiltinContext&, Args) { raise(errPermissionDenied); }
Value LoadPicture(BuiltinContext&, Args) { raise(errPermissionDenied); }

}  // namespace builtin

}  // namespace vbs

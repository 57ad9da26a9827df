// Array functions: Array, LBound, UBound, Split, Join, Filter.
#include "vbscript/builtins_support.h"

namespace vbs::builtin {

Value makeArray(std::vector<Value>&& items) {
  auto* body = new ArrayBody;
  body->lower = {0};
  body->count = {static_cast<int32_t>(items.size())};
  body->items = std::move(items);
  return Value::adoptArray(body);
}

namespace {
// Split and Filter return arrays of Strings.
Value makeStringArray(std::vector<Value>&& items) {
  Value a = makeArray(std::move(items));
  a.arr()->strings = true;
  return a;
}
}  // namespace

ArrayBody& arrayArg(const Value& v, Value& holder) {
  const Value& a = plain(v, holder);
  if (a.isNull()) raise(errInvalidNull);
  if (!a.isArray()) raise(errTypeMismatch);
  return *a.arr();
}

// The elements of a one-dimensional array argument (Join, Filter); more
// dimensions give multiDimError.
static const std::vector<Value>& vectorArg(const Value& v, Value& holder, int32_t multiDimError) {
  ArrayBody& a = arrayArg(v, holder);
  if (a.count.size() != 1) raise(multiDimError);
  return a.items;
}

// An element as text for Join and Filter: Null cannot become text (13).
static ustring elementText(const Value& element) {
  const Value& e = element.deref();
  if (e.isNull()) raise(errTypeMismatch);
  return toString(e);
}

Value Array(BuiltinContext&, Args args) {
  return makeArray(std::vector<Value>(args.begin(), args.end()));
}

// LBound/UBound(a[, dimension]): dimensions count from 1; an array without
// dimensions (Dim a()) or a bad dimension gives 9. Null is no array (13).
static Value bound(Args args, bool upper) {
  if (args[0].isNull()) raise(errTypeMismatch);
  Value holder;
  ArrayBody& a = arrayArg(args[0], holder);
  const int32_t dim = given(args, 1) ? longArg(args[1]) : 1;
  if (dim < 1 || static_cast<size_t>(dim) > a.count.size()) raise(errSubscript);
  const size_t d = static_cast<size_t>(dim - 1);
  return Value::long_(upper ? a.lower[d] + a.count[d] - 1 : a.lower[d]);
}

Value LBound(BuiltinContext&, Args args) { return bound(args, false); }
Value UBound(BuiltinContext&, Args args) { return bound(args, true); }

// Split(expr[, delim[, limit[, compare]]]): "" gives an empty array; with a
// limit the last element keeps the rest of the text.
Value Split(BuiltinContext&, Args args) {
  ustring t0, t1;
  ustring_view expr = textArg(args[0], t0);
  ustring_view delim = given(args, 1) ? textArg(args[1], t1) : ustring_view(u" ");
  const int32_t limit = given(args, 2) ? longArg(args[2]) : -1;
  if (limit < -1) raise(errInvalidCall);
  const bool textCompare = textCompareArg(args, 3);
  std::vector<Value> parts;
  if (expr.empty() || limit == 0) return makeStringArray(std::move(parts));
  if (delim.empty()) {
    parts.push_back(Value::string(expr));
    return makeStringArray(std::move(parts));
  }
  size_t from = 0;
  for (;;) {
    if (limit > 0 && parts.size() + 1 == static_cast<size_t>(limit)) break;
    size_t at = findText(expr, delim, from, textCompare);
    if (at == ustring_view::npos) break;
    parts.push_back(Value::string(expr.substr(from, at - from)));
    from = at + delim.size();
  }
  parts.push_back(Value::string(expr.substr(from)));
  return makeStringArray(std::move(parts));
}

Value Join(BuiltinContext&, Args args) {
  Value holder;
  const std::vector<Value>& items = vectorArg(args[0], holder, errTypeMismatch);
  ustring t1;
  ustring_view delim = given(args, 1) ? textArg(args[1], t1) : ustring_view(u" ");
  ustring out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out.append(delim);
    const Value& e = items[i].deref();
    if (e.isString())
      out.append(e.str());
    else
      out.append(elementText(e));
  }
  return makeString(std::move(out));
}

// Filter(arr, value[, include[, compare]]): the elements containing value
// (or, with include False, those not containing it), as strings.
Value Filter(BuiltinContext&, Args args) {
  Value holder;
  const std::vector<Value>& items = vectorArg(args[0], holder, errInvalidCall);
  ustring t1;
  ustring_view match = textArg(args[1], t1);
  const bool include = given(args, 2) ? toBoolean(args[2]) : true;
  const bool textCompare = textCompareArg(args, 3);
  std::vector<Value> kept;
  for (const Value& item : items) {
    ustring text = elementText(item);
    bool found = findText(text, match, 0, textCompare) != ustring_view::npos;
    if (found == include) kept.push_back(Value::string(std::move(text)));
  }
  return makeStringArray(std::move(kept));
}

}  // namespace vbs::builtin

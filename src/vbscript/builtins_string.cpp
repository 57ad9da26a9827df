// String functions: Len, Left, Right, Mid, InStr, InStrRev, LCase, UCase, the
// trims, Space, String, StrComp, StrReverse, Replace, Escape, Unescape, and the
// text search the other families share.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/codepage.h"
#include "vbscript/builtins_support.h"
#include "vbscript/collation.h"
#include "vbscript/text.h"

namespace vbs::builtin {

namespace {

// Longest text a built-in builds (characters); beyond it: out of memory.
constexpr size_t kMaxTextLength = size_t{1} << 30;

void checkLength(size_t n) {
  if (n > kMaxTextLength) raise(errOutOfMemory);
}

// Eight UTF-16 units at a time in a 16-byte vector (SSE2 on x86-64, NEON
// on ARM); comparisons give lanes of all ones or all zeros.
using Units8 = uint16_t __attribute__((vector_size(16)));

Units8 load8(const char16_t* p) {
  Units8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void store8(char16_t* p, Units8 v) { std::memcpy(p, &v, sizeof v); }

// Every lane set to c. Operands are spelled out as vectors: clang 14 crashes
// on comparisons of these vectors with char16_t scalars.
Units8 splat(unsigned c) {
  const uint16_t u = static_cast<uint16_t>(c);
  return Units8{u, u, u, u, u, u, u, u};
}

Units8 inRange(Units8 v, char16_t lo, char16_t hi) {
  return reinterpret_cast<Units8>(v >= splat(lo)) & reinterpret_cast<Units8>(v <= splat(hi));
}

bool anyLane(Units8 m) {
  uint64_t w[2];
  std::memcpy(w, &m, sizeof w);
  return (w[0] | w[1]) != 0;
}


}  // namespace

// Two bits per lane set in a comparison result, lane k at bits 2k and 2k+1.
uint32_t laneBits(Units8 m) {
#if defined(__SSE2__)
  return static_cast<uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(m)));
#else
  uint64_t w[2];
  std::memcpy(w, &m, sizeof w);
  uint32_t bits = 0;
  for (int lane = 0; lane < 8; ++lane)
    if ((w[lane / 4] >> (16 * (lane % 4))) & 1) bits |= 3u << (2 * lane);
  return bits;
#endif
}

// Binary search: candidate positions where the first two characters match
// (the first one for a one-character needle) are found eight at a time, then
// checked in full.
static size_t findBinary(ustring_view hay, ustring_view needle, size_t from) {
  const size_t last = hay.size() - needle.size();  // last possible start
  const char16_t* h = hay.data();
  const char16_t* n = needle.data();
  const size_t size = needle.size();
  const Units8 first = splat(n[0]);
  const Units8 second = splat(size > 1 ? n[1] : 0);
  size_t i = from;
  // h[i + 8] is read for the second character only when size > 1, and then
  // i + 8 <= last + 1 < hay.size().
  for (; i + 8 <= last + 1; i += 8) {
    Units8 m = reinterpret_cast<Units8>(load8(h + i) == first);
    if (size > 1) m &= reinterpret_cast<Units8>(load8(h + i + 1) == second);
    for (uint32_t bits = laneBits(m); bits; bits &= bits - 1, bits &= bits - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(bits) / 2);
      size_t k = 2;
      while (k < size && h[at + k] == n[k]) ++k;
      if (k >= size) return at;
    }
  }
  for (; i <= last; ++i) {
    size_t k = 0;
    while (k < size && h[i + k] == n[k]) ++k;
    if (k == size) return i;
  }
  return ustring_view::npos;
}

// Every position of the character c in hay, in order, up to limit of them
// (limit 0: all), passed to found.
template <typename Found>
static void findEveryChar(ustring_view hay, char16_t c, size_t limit, Found&& found) {
  const char16_t* h = hay.data();
  const size_t n = hay.size();
  const Units8 wanted = splat(c);
  size_t seen = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (uint32_t bits = laneBits(reinterpret_cast<Units8>(load8(h + i) == wanted)); bits;
         bits &= bits - 1, bits &= bits - 1) {
      found(i + static_cast<size_t>(__builtin_ctz(bits) / 2));
      if (++seen == limit) return;
    }
  }
  for (; i < n; ++i)
    if (h[i] == c) {
      found(i);
      if (++seen == limit) return;
    }
}

size_t findText(ustring_view hay, ustring_view needle, size_t from, bool textCompare) {
  if (needle.size() > hay.size() || from > hay.size() - needle.size()) return ustring_view::npos;
  if (needle.empty()) return from;
  if (!textCompare) return findBinary(hay, needle, from);
  const size_t last = hay.size() - needle.size();
  for (size_t i = from; i <= last; ++i) {
    size_t k = 0;
    while (k < needle.size() && lowerChar(hay[i + k]) == lowerChar(needle[k])) ++k;
    if (k == needle.size()) return i;
  }
  return ustring_view::npos;
}

// Last match of needle lying wholly inside hay[0, end); npos when none.
static size_t findTextBackward(ustring_view hay, ustring_view needle, size_t end,
                               bool textCompare) {
  if (needle.size() > end) return ustring_view::npos;
  for (size_t i = end - needle.size() + 1; i-- > 0;) {
    size_t k = 0;
    if (textCompare)
      while (k < needle.size() && lowerChar(hay[i + k]) == lowerChar(needle[k])) ++k;
    else
      while (k < needle.size() && hay[i + k] == needle[k]) ++k;
    if (k == needle.size()) return i;
  }
  return ustring_view::npos;
}

Value makeString(ustring&& text) {
  try {
    return Value::string(std::move(text));
  } catch (const std::bad_alloc&) {
    raise(errOutOfMemory);
  }
}

bool textCompareArg(Args a, size_t i) {
  if (!given(a, i)) return false;
  int32_t mode = longArg(a[i]);
  if (mode != 0 && mode != 1) raise(errInvalidCall);
  return mode == 1;
}

// ---- length and pieces ----

Value Len(BuiltinContext&, Args args) {
  const Value& a = args[0];
  if (a.isString()) return Value::long_(static_cast<int32_t>(a.str().size()));
  Value holder;
  const Value& v = plain(a, holder);
  if (v.isNull()) return Value::null();
  if (v.isString()) return Value::long_(static_cast<int32_t>(v.str().size()));
  return Value::long_(static_cast<int32_t>(toString(v).size()));
}

// Left and Right: the count is checked before a Null text gives Null.
static Value leftOrRight(Args args, bool fromLeft) {
  Value holder;
  const Value& v = plain(args[0], holder);
  const size_t n = static_cast<size_t>(countArg(args[1]));
  if (v.isNull()) return Value::null();
  ustring tmp;
  ustring_view s = textArg(v, tmp);
  if (n >= s.size()) return v.isString() ? v : Value::string(s);
  return Value::string(fromLeft ? s.substr(0, n) : s.substr(s.size() - n));
}

Value Left(BuiltinContext&, Args args) { return leftOrRight(args, true); }
Value Right(BuiltinContext&, Args args) { return leftOrRight(args, false); }

Value Mid(BuiltinContext&, Args args) {
  const bool hasLength = given(args, 2);
  Value holder;
  const Value& v = plain(args[0], holder);
  const Value& startValue = args[1];
  size_t start;
  if (startValue.type() == vtInteger && startValue.asInteger() >= 1) {
    start = static_cast<size_t>(startValue.asInteger());
  } else {
    if (hasLength && args[2].isNull()) raise(errInvalidNull);  // before a bad start
    start = static_cast<size_t>(positionArg(startValue));
  }
  const size_t length = hasLength ? static_cast<size_t>(countArg(args[2])) : 0;
  if (v.isNull()) return Value::null();
  ustring tmp;
  ustring_view s = textArg(v, tmp);
  if (start > s.size()) return Value::string(ustring());
  const size_t rest = s.size() - (start - 1);
  const size_t n = hasLength ? std::min(length, rest) : rest;
  if (n == s.size() && v.isString()) return v;
  return Value::string(s.substr(start - 1, n));
}

// ---- search ----

Value InStr(BuiltinContext&, Args args) {
  const InStrArgs in(args);
  const size_t start = in.start;
  const bool textCompare = in.textCompare;
  const Value& a = *in.hay;
  const Value& b = *in.needle;
  if (a.isNull() || b.isNull()) return Value::null();
  ustring t1, t2;
  ustring_view hay = textArg(a, t1), needle = textArg(b, t2);
  if (hay.empty() || start > hay.size()) return Value::long_(0);
  if (needle.empty()) return Value::long_(static_cast<int32_t>(start));
  size_t at = findText(hay, needle, start - 1, textCompare);
  return Value::long_(at == ustring_view::npos ? 0 : static_cast<int32_t>(at + 1));
}

Value InStrRev(BuiltinContext&, Args args) {
  ustring t1, t2;
  ustring_view hay = textArg(args[0], t1), needle = textArg(args[1], t2);
  int32_t start = given(args, 2) ? longArg(args[2]) : -1;
  if (start == 0 || start < -1) raise(errInvalidCall);
  const bool textCompare = textCompareArg(args, 3);
  const size_t len = hay.size();
  if (start == -1) start = static_cast<int32_t>(len);
  if (len == 0 || static_cast<size_t>(start) > len) return Value::long_(0);
  if (needle.empty()) return Value::long_(start);
  size_t at = findTextBackward(hay, needle, static_cast<size_t>(start), textCompare);
  return Value::long_(at == ustring_view::npos ? 0 : static_cast<int32_t>(at + 1));
}

// ---- case mapping ----
// ASCII text, the common case, is mapped eight units at a time straight into
// the result; the argument itself is returned when nothing changes.
template <bool toUpper>
static Value mapCase(Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  if (v.isNull()) return Value::null();
  ustring tmp;
  ustring_view s = textArg(v, tmp);
  const char16_t* in = s.data();
  const size_t n = s.size();
  constexpr char16_t first = toUpper ? u'a' : u'A';
  constexpr char16_t last = first + 25;
  char16_t* out;
  Value result = Value::uninitString(n, out);
  Units8 high{}, changes{};
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const Units8 w = load8(in + i);
    const Units8 letters = inRange(w, first, last);
    high |= w & splat(0xFF80);
    changes |= letters;
    const Units8 shift = letters & splat(32);
    store8(out + i, toUpper ? w - shift : w + shift);
  }
  bool nonAscii = anyLane(high), anyChange = anyLane(changes);
  for (; i < n; ++i) {
    const char16_t c = in[i];
    const bool letter = c >= first && c <= last;
    nonAscii |= c >= 0x80;
    anyChange |= letter;
    out[i] = static_cast<char16_t>(toUpper ? c - (letter ? 32 : 0) : c + (letter ? 32 : 0));
  }
  if (nonAscii) {
    anyChange = false;
    for (i = 0; i < n; ++i) {
      out[i] = toUpper ? upperChar(in[i]) : lowerChar(in[i]);
      anyChange |= out[i] != in[i];
    }
  }
  if (!anyChange && v.isString()) return v;
  return result;
}

Value LCase(BuiltinContext&, Args args) { return mapCase<false>(args); }
Value UCase(BuiltinContext&, Args args) { return mapCase<true>(args); }

// ---- trimming ----

// Only U+0020 is trimmed, never tabs or line breaks.
static Value trim(Args args, bool leading, bool trailing) {
  Value holder;
  const Value& v = plain(args[0], holder);
  if (v.isNull()) return Value::null();
  ustring tmp;
  ustring_view s = textArg(v, tmp);
  size_t b = 0, e = s.size();
  if (leading)
    while (b < e && s[b] == u' ') ++b;
  if (trailing)
    while (e > b && s[e - 1] == u' ') --e;
  if (b == 0 && e == s.size() && v.isString()) return v;
  return Value::string(s.substr(b, e - b));
}

Value LTrim(BuiltinContext&, Args args) { return trim(args, true, false); }
Value RTrim(BuiltinContext&, Args args) { return trim(args, false, true); }
Value Trim(BuiltinContext&, Args args) { return trim(args, true, true); }

// ---- building text ----

Value Space(BuiltinContext&, Args args) {
  const size_t n = static_cast<size_t>(countArg(args[0]));
  checkLength(n);
  return makeString(ustring(n, u' '));
}

// String(n, ch): ch is a character code (through the code page, modulo 256)
// or a text whose first character is repeated.
Value String(BuiltinContext&, Args args) {
  const size_t n = static_cast<size_t>(countArg(args[0]));
  Value holder;
  const Value& c = plain(args[1], holder);
  if (c.isNull()) return Value::null();
  char16_t ch;
  if (c.isString()) {
    if (c.str().empty()) raise(errInvalidCall);
    ch = c.str()[0];
  } else {
    int32_t code = longArg(c);
    if (code < 0) raise(errInvalidCall);
    ch = platform::CodePage::active().toChar(static_cast<uint8_t>(code & 0xFF));
  }
  checkLength(n);
  return makeString(ustring(n, ch));
}

Value StrComp(BuiltinContext&, Args args) {
  const bool textCompare = textCompareArg(args, 2);
  Value h1, h2;
  const Value& a = plain(args[0], h1);
  const Value& b = plain(args[1], h2);
  if (a.isNull() || b.isNull()) return Value::null();
  ustring t1, t2;
  ustring_view x = textArg(a, t1), y = textArg(b, t2);
  if (textCompare) return Value::integer(static_cast<int16_t>(collate(x, y)));
  const int c = x.compare(y);
  return Value::integer(c < 0 ? -1 : c > 0 ? 1 : 0);
}

Value StrReverse(BuiltinContext&, Args args) {
  ustring tmp;
  ustring_view s = textArg(args[0], tmp);
  return Value::string(ustring(s.rbegin(), s.rend()));
}

// Every from in text replaced by to, eight characters at a time; replaced
// tells whether there was any.
static Value replaceEveryChar(ustring_view text, char16_t from, char16_t to, bool& replaced) {
  const char16_t* in = text.data();
  const size_t n = text.size();
  char16_t* out;
  Value result = Value::uninitString(n, out);
  const Units8 wanted = splat(from), replacement = splat(to);
  Units8 hits{};
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const Units8 w = load8(in + i);
    const Units8 m = reinterpret_cast<Units8>(w == wanted);
    hits |= m;
    store8(out + i, (w & ~m) | (replacement & m));
  }
  replaced = anyLane(hits);
  for (; i < n; ++i) {
    const bool hit = in[i] == from;
    replaced |= hit;
    out[i] = hit ? to : in[i];
  }
  return result;
}

// Replace(expr, find, repl[, start[, count[, compare]]]): the result begins
// at start; count -1 replaces every occurrence.
Value Replace(BuiltinContext&, Args args) {
  ustring t0, t1, t2;
  ustring_view expr = textArg(args[0], t0);
  ustring_view find = textArg(args[1], t1);
  ustring_view repl = textArg(args[2], t2);
  const size_t start = given(args, 3) ? static_cast<size_t>(positionArg(args[3])) : 1;
  int32_t count = given(args, 4) ? longArg(args[4]) : -1;
  if (count < -1) raise(errInvalidCall);
  const bool textCompare = textCompareArg(args, 5);
  if (start > expr.size()) return Value::string(ustring());
  ustring_view rest = expr.substr(start - 1);
  if (find.size() == 1 && repl.size() == 1 && count == -1 && !textCompare) {
    bool replaced = false;
    Value result = replaceEveryChar(rest, find[0], repl[0], replaced);
    if (!replaced && start == 1 && args[0].isString()) return args[0];
    return result;
  }
  // The matches are found first so that the result is built once, at its size.
  constexpr size_t kInlineMatches = 32;
  size_t firstMatches[kInlineMatches];
  std::vector<size_t> moreMatches;
  size_t matches = 0;
  auto record = [&](size_t match) {
    if (matches < kInlineMatches) firstMatches[matches] = match;
    else moreMatches.push_back(match);
    ++matches;
  };
  if (find.empty() || count == 0) {
    // nothing to replace
  } else if (find.size() == 1 && !textCompare) {
    findEveryChar(rest, find[0], count > 0 ? static_cast<size_t>(count) : 0, record);
  } else {
    for (size_t at = findText(rest, find, 0, textCompare); at != ustring_view::npos;
         at = findText(rest, find, at + find.size(), textCompare)) {
      record(at);
      if (count > 0 && --count == 0) break;
    }
  }
  if (matches == 0) {
    if (start == 1 && args[0].isString()) return args[0];
    return Value::string(rest);
  }
  const size_t length = rest.size() - matches * find.size() + matches * repl.size();
  checkLength(length);
  char16_t* out;
  Value result = Value::uninitString(length, out);
  auto put = [&out](ustring_view piece) {
    copyChars(out, piece.data(), piece.size());
    out += piece.size();
  };
  size_t from = 0;
  for (size_t m = 0; m < matches; ++m) {
    const size_t match = m < kInlineMatches ? firstMatches[m] : moreMatches[m - kInlineMatches];
    put(rest.substr(from, match - from));
    put(repl);
    from = match + find.size();
  }
  put(rest.substr(from));
  return result;
}

// ---- URL-style escapes ----

static bool keptByEscape(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
    return true;
  switch (c) {
    case u'@': case u'*': case u'_': case u'+': case u'-': case u'.': case u'/': return true;
    default: return false;
  }
}

Value Escape(BuiltinContext&, Args args) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  ustring tmp;
  ustring_view s = textArg(args[0], tmp);
  ustring out;
  out.reserve(s.size());
  for (char16_t c : s) {
    if (keptByEscape(c)) {
      out.push_back(c);
    } else if (c < 0x100) {
      out += {u'%', kHex[c >> 4], kHex[c & 15]};
    } else {
      out += {u'%', u'u', kHex[c >> 12], kHex[(c >> 8) & 15], kHex[(c >> 4) & 15], kHex[c & 15]};
    }
  }
  return makeString(std::move(out));
}

static int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads count hex digits at s[i]; -1 when they are not all there.
static int hexAt(ustring_view s, size_t i, size_t count) {
  if (i + count > s.size()) return -1;
  int v = 0;
  for (size_t k = 0; k < count; ++k) {
    int d = hexDigit(s[i + k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// %XX and %uXXXX become the characters they name; a malformed escape stays.
Value Unescape(BuiltinContext&, Args args) {
  ustring tmp;
  ustring_view s = textArg(args[0], tmp);
  ustring out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'%') {
      int v;
      if (i + 1 < s.size() && (s[i + 1] == u'u' || s[i + 1] == u'U') && (v = hexAt(s, i + 2, 4)) >= 0) {
        out.push_back(static_cast<char16_t>(v));
        i += 5;
        continue;
      }
      if ((v = hexAt(s, i + 1, 2)) >= 0) {
        out.push_back(static_cast<char16_t>(v));
        i += 2;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return makeString(std::move(out));
}

}  // namespace vbs::builtin

// Character codes and byte-oriented text: Asc/Chr through the active code
// page, AscW/ChrW on UTF-16 units, and the B functions, which see a string as
// its UTF-16 little-endian bytes (two per character).
#include <algorithm>

#include "platform/codepage.h"
#include "vbscript/builtins_support.h"

namespace vbs::builtin {

namespace {

// The first character of a text argument; "" -> 5, Null -> 94.
char16_t firstChar(const Value& arg) {
  ustring tmp;
  ustring_view s = textArg(arg, tmp);
  if (s.empty()) raise(errInvalidCall);
  return s[0];
}

// The character of a code 0..255 through the active code page.
Value charFromCode(int32_t code) {
  return Value::string(ustring(1, platform::CodePage::active().toChar(static_cast<uint8_t>(code))));
}

// The bytes of s; with odd, one for its last character (the byte it
// stands for), so a string ChrB made keeps its byte.
std::string toBytes(ustring_view s, bool odd = false) {
  std::string bytes(s.size() * 2, '\0');
  for (size_t i = 0; i < s.size(); ++i) {
    bytes[2 * i] = static_cast<char>(s[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(s[i] >> 8);
  }
  if (odd && !s.empty()) {
    bytes.pop_back();
    bytes.back() = static_cast<char>(oddCharByte(s.back()));
  }
  return bytes;
}

// Packs bytes back into characters; an odd last byte becomes a character of
// its own (high byte 0), since a string holds whole characters.
ustring fromBytes(std::string_view bytes) {
  ustring s((bytes.size() + 1) / 2, u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    s[i / 2] = static_cast<char16_t>(s[i / 2] | (i % 2 ? b << 8 : b));
  }
  return s;
}

// The bytes of a text argument: two a character, less a final half
// character of an odd-length byte string.
std::string bytesOf(const Value& text, ustring& holder) {
  return toBytes(textArg(text, holder), text.isString() && text.strOddByte());
}

// A string of the given bytes; an odd count ends in a one-byte character.
Value byteString(std::string_view bytes) {
  Value s = Value::string(fromBytes(bytes));
  if (bytes.size() % 2) s.markOddByte();
  return s;
}

// The byte length of a text argument (LenB).
size_t byteLength(const Value& text) {
  if (text.isString()) return text.strBytes();
  return toString(text).size() * 2;
}

// Bytes [from, from + n) of a string, clipped to its end.
Value byteSlice(const Value& text, size_t from, size_t n) {
  ustring tmp;
  ustring_view s = textArg(text, tmp);
  const size_t total = text.isString() ? text.strBytes() : s.size() * 2;
  if (from >= total) return Value::string(ustring());
  n = std::min(n, total - from);
  if (from % 2 == 0 && n % 2 == 0) return Value::string(s.substr(from / 2, n / 2));
  return byteString(std::string_view(toBytes(s, text.isString() && text.strOddByte())).substr(from, n));
}

}  // namespace

// Asc: the code-page byte of the first character; a character the code page
// lacks gives 63 ('?'), as converting it to bytes would.
Value Asc(BuiltinContext&, Args args) {
  int byte = platform::CodePage::active().toByte(firstChar(args[0]));
  return Value::integer(static_cast<int16_t>(byte < 0 ? '?' : byte));
}

// AscB: the byte ChrB made the character from; for a character outside the
// code page its first (low) byte. The result is a Byte.
Value AscB(BuiltinContext&, Args args) {
  char16_t c = firstChar(args[0]);
  int byte = platform::CodePage::active().toByte(c);
  return Value::byte(static_cast<uint8_t>(byte < 0 ? (c & 0xFF) : byte));
}

Value AscW(BuiltinContext&, Args args) {
  return Value::integer(static_cast<int16_t>(firstChar(args[0])));
}

Value Chr(BuiltinContext&, Args args) {
  const int32_t code = longArg(args[0]);
  if (code < 0 || code > 255) raise(errInvalidCall);
  return charFromCode(code);
}

// ChrB: a one-byte string; a code that is no byte overflows (6).
Value ChrB(BuiltinContext&, Args args) {
  const int32_t code = longArg(args[0]);
  if (code < 0 || code > 255) raise(errOverflow);
  Value s = charFromCode(code);
  s.markOddByte();
  return s;
}

Value ChrW(BuiltinContext&, Args args) {
  int32_t code = longArg(args[0]);
  if (code < -32768 || code > 65535) raise(errInvalidCall);
  return Value::string(ustring(1, static_cast<char16_t>(code & 0xFFFF)));
}

Value LenB(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  if (v.isNull()) return Value::null();
  return Value::long_(static_cast<int32_t>(byteLength(v)));
}

Value LeftB(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  const size_t n = static_cast<size_t>(countArg(args[1]));
  if (v.isNull()) return Value::null();
  return byteSlice(v, 0, n);
}

Value RightB(BuiltinContext&, Args args) {
  Value holder;
  const Value& v = plain(args[0], holder);
  const size_t n = static_cast<size_t>(countArg(args[1]));
  if (v.isNull()) return Value::null();
  const size_t total = byteLength(v);
  return n >= total ? byteSlice(v, 0, total) : byteSlice(v, total - n, n);
}

Value MidB(BuiltinContext&, Args args) {
  rejectNullArgs(args, 2);
  Value holder;
  const Value& v = plain(args[0], holder);
  const size_t start = static_cast<size_t>(positionArg(args[1]));
  const size_t n = given(args, 2) ? static_cast<size_t>(countArg(args[2])) : SIZE_MAX;
  if (v.isNull()) return Value::null();
  return byteSlice(v, start - 1, n);
}

// InStrB([start, ]s1, s2[, compare]): a byte position; text compare ignores
// the case of ASCII letters.
Value InStrB(BuiltinContext&, Args args) {
  const InStrArgs in(args);
  const size_t start = in.start;
  const bool textCompare = in.textCompare;
  const Value& a = *in.hay;
  const Value& b = *in.needle;
  if (a.isNull() || b.isNull()) return Value::null();
  ustring t1, t2;
  std::string hay = bytesOf(a, t1), needle = bytesOf(b, t2);
  if (hay.empty() || start > hay.size()) return Value::long_(0);
  if (needle.empty()) return Value::long_(static_cast<int32_t>(start));
  if (textCompare) {
    auto fold = [](std::string& s) {
      for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    };
    fold(hay);
    fold(needle);
  }
  size_t at = hay.find(needle, start - 1);
  return Value::long_(at == std::string::npos ? 0 : static_cast<int32_t>(at + 1));
}

}  // namespace vbs::builtin

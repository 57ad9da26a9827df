// The script value: a 16-byte variant with a subtype tag and a payload.
// Copying a value never allocates: strings, arrays and objects are
// reference-counted bodies shared between copies.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vbscript/text.h"

namespace vbs {

using ustring = std::u16string;
using ustring_view = std::u16string_view;

// Subtype numbers are those VarType reports.
enum VarType : uint16_t {
  vtEmpty = 0,
  vtNull = 1,
  vtInteger = 2,
  vtLong = 3,
  vtSingle = 4,
  vtDouble = 5,
  vtCurrency = 6,
  vtDate = 7,
  vtString = 8,
  vtObject = 9,
  vtError = 10,
  vtBoolean = 11,
  vtVariant = 12,
  vtDecimal = 14,
  vtByte = 17,
  vtArray = 8192,
  vtVariantArray = vtArray | vtVariant,  // every script array
  // Engine-internal: a reference to another value (ByRef arguments, array
  // elements passed by reference). Never visible to scripts; operations that
  // take a value expect it dereferenced with deref().
  vtByRef = 0x4000,
};

class Object;
class Value;


// A string's one heap block: the header, then the characters. Appending to
// an unshared body fills the spare capacity and regrows it geometrically.
struct StringBody {
  uint32_t refs;
  uint32_t length;    // characters in use
  uint32_t capacity;  // characters the block holds
  // Bit 0 set when the last character holds one byte only: a byte string of
  // odd length (ChrB, LeftB(s, 3)). Such a body records no spare capacity
  // (the real one is kept in the other bits), so appending always takes the
  // growing path, which joins the bytes. The field also keeps the characters
  // 16-byte aligned after the header.
  uint32_t oddByte;

  char16_t* chars() { return reinterpret_cast<char16_t*>(this + 1); }
  const char16_t* chars() const { return reinterpret_cast<const char16_t*>(this + 1); }
  ustring_view view() const { return {chars(), length}; }

  // A body with refs 1 and room for capacity characters (length 0); raises
  // 7 (out of memory) when it cannot be had.
  static StringBody* allocate(size_t capacity);
  static void destroy(StringBody* body) noexcept;
};

// A script array: Variant elements, first index varying fastest.
struct ArrayBody {
  uint32_t refs = 1;
  std::vector<int32_t> lower;   // lower bound per dimension (0 for script arrays)
  std::vector<int32_t> count;   // element count per dimension
  std::vector<Value> items;
  uint16_t locks = 0;           // For Each or a ByRef element argument in progress
  // ByRef element arguments in progress: pointers into items are live. The
  // body then outlives its last value, and is never shared: a copy of the
  // value copies the elements, so writes through the pointers reach only
  // the array that was passed.
  uint16_t pins = 0;
  bool fixed = false;           // declared with bounds: Dim a(5)
  // The variable that Dim made a fixed body for. Copies share the body (and
  // the flag); ReDim and Erase treat it as fixed only in that variable.
  const Value* owner = nullptr;
  // An array of Strings (what Split and Filter return): VarType 8200, and
  // a value stored in it becomes a String.
  bool strings = false;

  // A fresh unlocked body with copies of the elements (refs 1).
  ArrayBody* copy() const;
};

class Value {
 public:
  Value() noexcept : type_(vtEmpty), counted_(0) { u_.i64 = 0; }
  [[gnu::always_inline]] ~Value() { release(); }

  [[gnu::always_inline]] Value(const Value& o) noexcept : type_(o.type_), counted_(o.counted_), u_(o.u_) {
    retain();
  }
  [[gnu::always_inline]] Value(Value&& o) noexcept : type_(o.type_), counted_(o.counted_), u_(o.u_) {
    o.type_ = vtEmpty;
    o.counted_ = 0;
    o.u_.i64 = 0;
  }
  [[gnu::always_inline]] Value& operator=(const Value& o) noexcept {
    if (this != &o) {
      Value tmp(o);
      swap(tmp);
    }
    return *this;
  }
  [[gnu::always_inline]] Value& operator=(Value&& o) noexcept {
    if (this != &o) [[likely]] {
      Value old;
      old.type_ = type_;
      old.counted_ = counted_;
      old.u_ = u_;
      type_ = o.type_;
      counted_ = o.counted_;
      u_ = o.u_;
      o.type_ = vtEmpty;
      o.counted_ = 0;
      o.u_.i64 = 0;
    }  // old releases what this held
    return *this;
  }
  // Overwrites a value that holds no counted body with another such value
  // (numbers, Boolean, Empty, Null): no reference counts to touch.
  [[gnu::always_inline]] void replacePlain(const Value& plain) noexcept {
    type_ = plain.type_;
    counted_ = 0;
    u_ = plain.u_;
  }
  // Back to Empty, releasing what the value held.
  [[gnu::always_inline]] void clear() noexcept {
    release();
    std::memset(static_cast<void*>(this), 0, sizeof(Value));  // all zero bytes: Empty
  }
  // Back to Empty for a value known to hold no counted body.
  [[gnu::always_inline]] void clearPlain() noexcept {
    std::memset(static_cast<void*>(this), 0, sizeof(Value));
  }
  // Takes src's value, leaving src Empty (a move without a temporary).
  [[gnu::always_inline]] void takeFrom(Value& src) noexcept {
    release();
    std::memcpy(static_cast<void*>(this), &src, sizeof(Value));
    std::memset(static_cast<void*>(&src), 0, sizeof(Value));
  }
  // Stores a whole number or a Double over a value (the result of an
  // operator): written in place unless the old value holds a counted body.
  [[gnu::always_inline]] void setInt16(int16_t v) noexcept { setPlain(vtInteger, integerPayload(v)); }
  [[gnu::always_inline]] void setInt32(int32_t v) noexcept { setPlain(vtLong, static_cast<uint32_t>(v)); }
  [[gnu::always_inline]] void setDouble(double v) noexcept {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    setPlain(vtDouble, bits);
  }
  [[gnu::always_inline]] void setBoolean(bool v) noexcept { setPlain(vtBoolean, v ? 0xFFFF : 0); }
  // A new number for a Long (type() is vtLong): only the payload changes.
  [[gnu::always_inline]] void setLongPayload(int32_t v) noexcept { u_.i64 = static_cast<uint32_t>(v); }
  void swap(Value& o) noexcept {
    std::swap(type_, o.type_);
    std::swap(counted_, o.counted_);
    std::swap(u_, o.u_);
  }

  // ---- construction ----
  static Value null() { return Value(vtNull); }
  // Small payloads are written as one 64-bit word (zero-extended): a partial
  // write followed by a full-word copy stalls store forwarding on hot paths.
  // An Integer is widened to 32 bits first, so that asWholeNumber reads
  // Integer and Long alike.
  static Value integer(int16_t v) { Value r(vtInteger); r.u_.i64 = integerPayload(v); return r; }
  static Value long_(int32_t v) { Value r(vtLong); r.u_.i64 = static_cast<uint32_t>(v); return r; }
  static Value single(float v) { Value r(vtSingle); r.u_.f32 = v; return r; }
  static Value dbl(double v) { Value r(vtDouble); r.u_.f64 = v; return r; }
  // Currency is held scaled by 10 000.
  static Value currency(int64_t scaled) { Value r(vtCurrency); r.u_.i64 = scaled; return r; }
  static Value date(double serial) { Value r(vtDate); r.u_.f64 = serial; return r; }
  static Value boolean(bool v) { Value r(vtBoolean); r.u_.i64 = v ? 0xFFFF : 0; return r; }
  static Value byte(uint8_t v) { Value r(vtByte); r.u_.u8 = v; return r; }
  static Value error(int32_t scode) { Value r(vtError); r.u_.i32 = scode; return r; }
  static Value string(ustring_view s) {
    char16_t* out;
    Value r = uninitString(s.size(), out);
    if (!s.empty()) std::memcpy(out, s.data(), s.size() * sizeof(char16_t));
    return r;
  }
  // A string of n characters that the caller writes through out before the
  // value is read.
  static Value uninitString(size_t n, char16_t*& out) {
    // Allocated first: a failing allocation must not leave a String value
    // without a body behind for the unwinding to release.
    StringBody* b = StringBody::allocate(n);
    Value r(vtString);
    b->length = static_cast<uint32_t>(n);
    r.u_.s = b;
    out = b->chars();
    return r;
  }
  // Takes a new reference to obj (nullptr is Nothing).
  static Value object(Object* obj);
  static Value nothing() { return object(nullptr); }
  // Adopts a body whose reference count already accounts for this value.
  static Value adoptArray(ArrayBody* body) { Value r(vtVariantArray); r.u_.a = body; return r; }
  static Value ref(Value* target) { Value r(vtByRef); r.u_.ref = target; return r; }

  // ---- inspection ----
  VarType type() const { return static_cast<VarType>(type_); }
  bool isEmpty() const { return type_ == vtEmpty; }
  bool isNull() const { return type_ == vtNull; }
  bool isString() const { return type_ == vtString; }
  bool isObject() const { return type_ == vtObject; }
  bool isNothing() const { return type_ == vtObject && u_.o == nullptr; }
  bool isArray() const { return (type_ & vtArray) != 0; }
  bool isByRef() const { return type_ == vtByRef; }
  // Holds a string, an array or an object (copies and drops touch a count).
  bool isCounted() const { return counted_ != 0; }
  bool isNumeric() const {  // a number subtype (not Boolean, not Empty)
    switch (type_) {
      case vtInteger: case vtLong: case vtSingle: case vtDouble:
      case vtCurrency: case vtDate: case vtByte: return true;
      default: return false;
    }
  }

  // Follows a ByRef chain to the value it stands for.
  const Value& deref() const { const Value* v = this; while (v->type_ == vtByRef) v = v->u_.ref; return *v; }
  Value& deref() { Value* v = this; while (v->type_ == vtByRef) v = v->u_.ref; return *v; }

  // ---- unchecked payload access: the caller has checked type() ----
  int16_t asInteger() const { return u_.i16; }
  int32_t asLong() const { return u_.i32; }
  // An Integer or a Long as a 32-bit number.
  int32_t asWholeNumber() const { return u_.i32; }
  float asSingle() const { return u_.f32; }
  double asDouble() const { return u_.f64; }
  int64_t asCurrency() const { return u_.i64; }
  double asDate() const { return u_.f64; }
  bool asBoolean() const { return u_.i16 != 0; }
  uint8_t asByte() const { return u_.u8; }
  int32_t asError() const { return u_.i32; }
  ustring_view str() const { return u_.s->view(); }
  Object* obj() const { return u_.o; }
  ArrayBody* arr() const { return u_.a; }
  Value* target() const { return u_.ref; }

  // Appends to a string value: in place when this value holds the only
  // reference and the block has room, else into a block grown
  // geometrically, so that `s = s & x` in a loop stays linear. tail may be
  // this value's own text.
  void appendStr(ustring_view tail) {
    if (tail.empty()) return;
    StringBody* b = u_.s;
    if (b->refs == 1 && tail.size() <= b->capacity - b->length) {
      copyChars(b->chars() + b->length, tail.data(), tail.size());
      b->length += static_cast<uint32_t>(tail.size());
      return;
    }
    appendStrGrowing(tail);
  }
  bool strShared() const { return u_.s->refs != 1; }
  // The byte length of a string (LenB): two a character, one less when the
  // last character holds one byte.
  size_t strBytes() const { return size_t{u_.s->length} * 2 - (u_.s->oddByte & 1); }
  // Marks a string just made (not shared) as ending in a one-byte character.
  // The block may be larger than the capacity recorded (never smaller):
  // release and reuse stay safe.
  void markOddByte() {
    u_.s->oddByte = 1 | (u_.s->capacity << 1);
    u_.s->capacity = u_.s->length;
  }
  // True when the string's last character holds one byte only.
  bool strOddByte() const { return (u_.s->oddByte & 1) != 0; }
  // strOddByte() of this string or of another one.
  bool eitherOddByte(const Value& other) const { return ((u_.s->oddByte | other.u_.s->oddByte) & 1) != 0; }
  // Appends the bytes of tail (tailOdd: its last character holds one byte)
  // right after this string's bytes: after an odd-length byte string the
  // tail moves by one byte, so ChrB(65) & ChrB(66) is one character.
  void appendBytes(ustring_view tail, bool tailOdd);
  size_t strCapacity() const { return u_.s->capacity; }
  // Writable array body; copies the elements first when shared.
  ArrayBody& mutableArr() {
    if (u_.a->refs != 1) {
      ArrayBody* copy = u_.a->copy();
      --u_.a->refs;
      u_.a = copy;
    }
    return *u_.a;
  }

 private:
  explicit Value(uint16_t t) noexcept : type_(t), counted_(isCountedType(t)) { u_.i64 = 0; }
  static uint64_t integerPayload(int16_t v) { return static_cast<uint32_t>(static_cast<int32_t>(v)); }
  static constexpr bool isCountedType(uint16_t t) {
    return t == vtString || t == vtObject || t == vtVariantArray;
  }
  [[gnu::always_inline]] void setPlain(uint16_t t, uint64_t payload) noexcept {
    release();
    type_ = t;
    counted_ = 0;
    u_.i64 = static_cast<int64_t>(payload);
  }
  [[gnu::always_inline]] inline void retain() noexcept;
  [[gnu::always_inline]] inline void release() noexcept;
  void releaseCounted() noexcept;
  // Points this value at a copy of the pinned array it holds (out of line:
  // the copies of every other value stay short).
  [[gnu::noinline, gnu::cold]] void takePinnedCopy() noexcept;
  void appendStrGrowing(ustring_view tail);

  uint16_t type_;
  // Set for strings, arrays and objects: the one test copies and drops make.
  uint8_t counted_;
  union Payload {
    int16_t i16;
    int32_t i32;
    float f32;
    double f64;
    int64_t i64;
    uint8_t u8;
    StringBody* s;
    ArrayBody* a;
    Object* o;
    Value* ref;
  } u_;
};

static_assert(sizeof(Value) == 16, "values stay 16 bytes");

// The byte the last character of a string of odd byte length stands for:
// the character itself up to 255, else (ChrB of a code above 127) the byte
// of that character in the code page.
char16_t oddCharByte(char16_t c);

}  // namespace vbs

#include "vbscript/object.h"

namespace vbs {

inline ArrayBody* ArrayBody::copy() const {
  auto* c = new ArrayBody(*this);
  c->refs = 1;
  c->locks = 0;
  c->pins = 0;
  return c;
}

inline Value Value::object(Object* obj) {
  Value r(vtObject);
  r.u_.o = obj;
  if (obj) obj->addRef();
  return r;
}

inline void Value::retain() noexcept {
  if (!counted_) return;
  switch (type_) {
    case vtString: ++u_.s->refs; break;
    case vtVariantArray:
      if (u_.a->pins) [[unlikely]] takePinnedCopy();
      else ++u_.a->refs;
      break;
    case vtObject: if (u_.o) u_.o->addRef(); break;
    default: break;
  }
}

inline void Value::release() noexcept {
  if (__builtin_expect(!counted_, 1)) return;
  releaseCounted();
}

inline void Value::releaseCounted() noexcept {
  switch (type_) {
    case vtString: if (--u_.s->refs == 0) StringBody::destroy(u_.s); break;
    case vtVariantArray: if (--u_.a->refs == 0 && !u_.a->pins) delete u_.a; break;
    case vtObject: if (u_.o) u_.o->release(); break;
    default: break;
  }
}

}  // namespace vbs

// Scripting.Dictionary: keyed items in insertion order.
//
// Storage is an insertion-ordered entry vector plus buckets of entry chains.
// Removed entries leave holes in the vector that are squeezed out when it
// next grows, so Keys/Items/For Each keep insertion order.
//
// Key identity: strings by text (case-insensitive in text mode), every
// numeric subtype by its value (Integer 1 = Long 1 = Double 1 = Currency 1),
// Boolean, Empty, Null and Error each as their own kind, objects by identity;
// a string never equals a number ("1" <> 1). Arrays cannot be keys (13).

#include <algorithm>
#include <cstring>
#include <vector>

#include "vbscript/components.h"
#include "vbscript/convert.h"
#include "vbscript/errors.h"
#include "vbscript/text.h"

namespace vbs {
namespace {

// Text-mode keys compare their letters in lower case, by the same case
// pairs as LCase and text comparison.
char16_t foldKeyChar(char16_t c) { return lowerChar(c); }

enum class KeyKind : uint8_t { Text, Number, Boolean, Empty, Null, Object, Error };

// A key reduced to what identifies it. Text points into the caller's value.
struct KeyView {
  KeyView(KeyKind k, double n = 0, const Object* o = nullptr, ustring_view t = {})
      : kind(k), number(n), object(o), text(t) {}
  KeyKind kind;
  double number;         // Number, Boolean (-1/0), Error (scode)
  const Object* object;
  ustring_view text;
};

KeyView viewKey(const Value& raw) {
  const Value& v = raw.deref();
  switch (v.type()) {
    case vtString: return {KeyKind::Text, 0, nullptr, v.str()};
    case vtInteger: return {KeyKind::Number, static_cast<double>(v.asInteger())};
    case vtLong: return {KeyKind::Number, static_cast<double>(v.asLong())};
    case vtByte: return {KeyKind::Number, static_cast<double>(v.asByte())};
    case vtSingle: return {KeyKind::Number, static_cast<double>(v.asSingle())};
    case vtDouble: return {KeyKind::Number, v.asDouble()};
    case vtDate: return {KeyKind::Number, v.asDate()};
    case vtCurrency: return {KeyKind::Number, static_cast<double>(v.asCurrency()) / 10000.0};
    case vtBoolean: return {KeyKind::Boolean, v.asBoolean() ? -1.0 : 0.0};
    case vtEmpty: return {KeyKind::Empty};
    case vtNull: return {KeyKind::Null};
    case vtError: return {KeyKind::Error, static_cast<double>(v.asError())};
    case vtObject: return {KeyKind::Object, 0, v.obj()};
    default: raise(errTypeMismatch);  // arrays
  }
}

inline uint32_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return static_cast<uint32_t>(h);
}

// Two hash functions. The quick one keeps neighbouring keys ("k1", "k2", ...,
// or 1, 2, 3) in neighbouring buckets, which makes the usual numbered keys
// cache-friendly; the scattering one is seeded and mixes every character.
// A dictionary starts quick and switches, until it is emptied, when a chain
// grows long, so colliding or hostile keys cannot make it quadratic.
enum class HashKind : uint8_t { Quick, Scattering };

uint64_t hashSeed() {
  static const uint64_t seed = [] {
    uint64_t local = 0;
    return mix(reinterpret_cast<uintptr_t>(&local) ^ 0x9e3779b97f4a7c15ULL) | (uint64_t{1} << 40);
  }();
  return seed;
}

// The quick hash of binary-mode text: h = h * 33 + c from 5381, four
// characters per step (33^2 = 1089, 33^3 = 35937, 33^4 = 1185921), the same
// value with a shorter dependency chain.
inline uint32_t quickTextHash(const char16_t* p, size_t n) {
  uint32_t h = 5381;
  for (; n >= 4; p += 4, n -= 4)
    h = h * 1185921u + p[0] * 35937u + p[1] * 1089u + p[2] * 33u + p[3];
  switch (n) {
    case 3: return h * 35937u + p[0] * 1089u + p[1] * 33u + p[2];
    case 2: return h * 1089u + p[0] * 33u + p[1];
    case 1: return h * 33u + p[0];
    default: return h;
  }
}

uint32_t hashText(ustring_view text, bool textMode, HashKind how) {
  if (how == HashKind::Quick) {
    if (!textMode) return quickTextHash(text.data(), text.size());
    uint32_t h = 5381;
    for (char16_t c : text) h = h * 33 + foldKeyChar(c);
    return h;
  }
  uint64_t h = 0xcbf29ce484222325ULL ^ hashSeed();
  if (textMode)
    for (char16_t c : text) h = (h ^ foldKeyChar(c)) * 0x100000001b3ULL;
  else
    for (char16_t c : text) h = (h ^ c) * 0x100000001b3ULL;
  return mix(h);
}

uint32_t hashKey(const KeyView& k, bool textMode, HashKind how) {
  const bool quick = how == HashKind::Quick;
  switch (k.kind) {
    case KeyKind::Text: return hashText(k.text, textMode, how);
    case KeyKind::Number:
    case KeyKind::Boolean:
    case KeyKind::Error: {
      const double d = k.number == 0 ? 0.0 : k.number;  // -0 and 0 are one key
      if (quick && d >= -2147483648.0 && d <= 2147483647.0 && d == static_cast<int32_t>(d))
        return static_cast<uint32_t>(static_cast<int32_t>(d)) + static_cast<uint32_t>(k.kind);
      uint64_t bits;
      std::memcpy(&bits, &d, sizeof bits);
      return mix(bits ^ (static_cast<uint64_t>(k.kind) << 56) ^ hashSeed());
    }
    case KeyKind::Object:
      return mix(reinterpret_cast<uintptr_t>(k.object) ^ (uint64_t{7} << 56));
    default:
      return mix(static_cast<uint64_t>(k.kind) << 56);
  }
}

// Equal character runs of n characters, compared eight bytes at a time
// (the last word may overlap the one before it).
inline bool sameChars(const char16_t* a, const char16_t* b, size_t n) {
  const size_t bytes = n * sizeof(char16_t);
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  if (bytes < 8) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  uint64_t u, v;
  for (size_t i = 0; i + 8 < bytes; i += 8) {
    std::memcpy(&u, x + i, 8);
    std::memcpy(&v, y + i, 8);
    if (u != v) return false;
  }
  std::memcpy(&u, x + bytes - 8, 8);
  std::memcpy(&v, y + bytes - 8, 8);
  return u == v;
}

bool textEqual(ustring_view a, ustring_view b, bool textMode) {
  if (a.size() != b.size()) return false;
  if (!textMode) return sameChars(a.data(), b.data(), a.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldKeyChar(a[i]) != foldKeyChar(b[i])) return false;
  return true;
}

bool keysEqual(const KeyView& a, const KeyView& b, bool textMode) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case KeyKind::Text: return textEqual(a.text, b.text, textMode);
    case KeyKind::Number:
    case KeyKind::Boolean:
    case KeyKind::Error: return a.number == b.number;
    case KeyKind::Object: return a.object == b.object;
    default: return true;
  }
}

Value makeArray(std::vector<Value> items) {
  auto* body = new ArrayBody;
  body->lower = {0};
  body->count = {static_cast<int32_t>(items.size())};
  body->items = std::move(items);
  return Value::adoptArray(body);
}

class KeySnapshot final : public Enumerator {
 public:
  explicit KeySnapshot(std::vector<Value> keys) : keys_(std::move(keys)) {}
  bool next(Value& out) override {
    if (pos_ >= keys_.size()) return false;
    out = keys_[pos_++];
    return true;
  }

 private:
  std::vector<Value> keys_;
  size_t pos_ = 0;
};

class Dictionary final : public Object {
 public:
  enum Member : int32_t {
    kAdd = 1, kExists, kItem, kItems, kKey, kKeys, kRemove, kRemoveAll, kCount, kCompareMode,
  };

  std::u16string typeName() const override { return u"Dictionary"; }
  const void* classKey() const override { return &kClassKey; }

  int32_t memberId(std::u16string_view name) override {
    static const struct { std::u16string_view name; int32_t id; } kMembers[] = {
        {u"add", kAdd},       {u"exists", kExists}, {u"item", kItem},
        {u"items", kItems},   {u"key", kKey},       {u"keys", kKeys},
        {u"remove", kRemove}, {u"removeall", kRemoveAll}, {u"count", kCount},
        {u"comparemode", kCompareMode},
    };
    const std::u16string folded = foldName(name);
    for (const auto& m : kMembers)
      if (m.name == folded) return m.id;
    return kNoMember;
  }

  Value invoke(int32_t id, CallKind kind, std::span<Value> args) override {
    const bool assigning = kind == CallKind::Let || kind == CallKind::Set;
    if (id == kDefaultMember) id = kItem;
    switch (id) {
      case kAdd:
        expect(!assigning && args.size() == 2);
        add(args[0], args[1].deref());
        return Value();
      case kExists:
        expect(!assigning && args.size() == 1);
        return Value::boolean(find(args[0]).at != kAbsent);
      case kItem:
        if (assigning) {
          expect(args.size() == 2);
          const Value& v = args[1].deref();
          assignItem(args[0], kind == CallKind::Let && v.isObject() ? defaultValue(v) : v);
          return Value();
        }
        expect(args.size() == 1);
        return readItem(args[0]);
      case kItems:
      case kKeys:
        expect(!assigning && args.empty());
        return listAll(id == kKeys);
      case kKey:
        expect(kind == CallKind::Let && args.size() == 2);
        renameKey(args[0], args[1].deref());
        return Value();
      case kRemove:
        expect(!assigning && args.size() == 1);
        remove(args[0]);
        return Value();
      case kRemoveAll:
        expect(!assigning && args.empty());
        clear();
        return Value();
      case kCount:
        expect(!assigning && args.empty());
        return Value::long_(static_cast<int32_t>(live_));
      case kCompareMode:
        if (assigning) {
          expect(args.size() == 1);
          setCompareMode(toLong(args[0].deref()));
          return Value();
        }
        expect(args.empty());
        return Value::long_(textMode_ ? 1 : 0);
      default:
        raise(errNoMember);
    }
  }

  std::unique_ptr<Enumerator> enumerate() override {
    std::vector<Value> keys;
    keys.reserve(live_);
    for (const Entry& e : entries_)
      if (e.live()) keys.push_back(e.key);
    return std::make_unique<KeySnapshot>(std::move(keys));
  }

 private:
  static constexpr int kClassKey = 0;
  static constexpr uint32_t kAbsent = UINT32_MAX;
  // Chain length that makes the quick hash give way: with well-spread
  // hashes at a load of at most one, chains this long do not happen.
  static constexpr size_t kLongChain = 24;

  // The next field of an entry that Remove took out.
  static constexpr uint32_t kRemoved = UINT32_MAX - 1;

  struct Entry {
    Value key;
    Value item;
    uint32_t hash;
    uint32_t next;  // next entry of the same bucket, kAbsent at the end, or kRemoved
    bool live() const { return next != kRemoved; }
  };

  // Result of a look-up: the entry position (kAbsent when missing) and the
  // key's hash, reused when the key is then inserted.
  struct Found {
    uint32_t at;
    uint32_t hash;
  };

  static void expect(bool argumentsFit) {
    if (!argumentsFit) raise(errWrongArgs);
  }

  [[gnu::always_inline]] Found find(const Value& raw) {
    const Value& key = raw.deref();
    if (key.isString()) return findText(key.str());
    if (key.type() == vtLong) return findWhole(key.asLong());
    if (key.type() == vtInteger) return findWhole(key.asInteger());
    return findOther(viewKey(key));
  }

  // Integer and Long keys, the usual numbers, compared without the general
  // key view while the stored key is one of those too.
  Found findWhole(int32_t n) {
    const KeyView key(KeyKind::Number, n);
    const uint32_t h = hashKind_ == HashKind::Quick
                           ? static_cast<uint32_t>(n) + static_cast<uint32_t>(KeyKind::Number)
                           : hashKey(key, textMode_, hashKind_);
    if (live_ == 0) return {kAbsent, h};
    size_t length = 0;
    for (uint32_t at = buckets_[h & mask_]; at != kAbsent; at = entries_[at].next) {
      const Entry& e = entries_[at];
      if (e.hash == h) {
        const VarType t = e.key.type();
        if (t == vtLong ? e.key.asLong() == n
                        : t == vtInteger ? e.key.asInteger() == n : keysEqual(viewKey(e.key), key, textMode_))
          return {at, h};
      }
      if (++length == kLongChain && giveUpQuickHash()) return findWhole(n);
    }
    return {kAbsent, h};
  }

  // Text keys, the usual kind, skip the general key view.
  Found findText(ustring_view text) {
    const bool quickBinary = !textMode_ && hashKind_ == HashKind::Quick;
    const uint32_t h = quickBinary ? quickTextHash(text.data(), text.size()) : hashText(text, textMode_, hashKind_);
    if (live_ == 0) return {kAbsent, h};
    size_t length = 0;
    for (uint32_t at = buckets_[h & mask_]; at != kAbsent; at = entries_[at].next) {
      const Entry& e = entries_[at];
      if (e.hash == h && e.key.isString()) {
        const ustring_view k = e.key.str();
        if (textMode_ ? textEqual(k, text, true) : k.size() == text.size() && sameChars(k.data(), text.data(), k.size()))
          return {at, h};
      }
      if (++length == kLongChain && giveUpQuickHash()) return findText(text);
    }
    return {kAbsent, h};
  }

  Found findOther(const KeyView& key) {
    const uint32_t h = hashKey(key, textMode_, hashKind_);
    if (live_ == 0) return {kAbsent, h};
    size_t length = 0;
    for (uint32_t at = buckets_[h & mask_]; at != kAbsent; at = entries_[at].next) {
      const Entry& e = entries_[at];
      if (e.hash == h && keysEqual(viewKey(e.key), key, textMode_)) return {at, h};
      if (++length == kLongChain && giveUpQuickHash()) return findOther(key);
    }
    return {kAbsent, h};
  }

  // A long chain under the quick hash: rehash everything with the
  // scattering one. False when already scattering.
  bool giveUpQuickHash() {
    if (hashKind_ != HashKind::Quick) return false;
    hashKind_ = HashKind::Scattering;
    rebuild(buckets_.size());
    return true;
  }

  // Adds a key known to be absent.
  void insert(const Value& key, uint32_t hash, Value item) {
    if (entries_.size() >= buckets_.size()) rebuild(std::max<size_t>(16, live_ * 2));
    entries_.push_back(Entry{key.deref(), std::move(item), hash, kAbsent});
    ++live_;
    link(static_cast<uint32_t>(entries_.size() - 1));
  }

  void link(uint32_t at) {
    uint32_t& head = buckets_[entries_[at].hash & mask_];
    entries_[at].next = head;
    head = at;
  }

  void unlink(uint32_t at) {
    uint32_t* p = &buckets_[entries_[at].hash & mask_];
    while (*p != at) p = &entries_[*p].next;
    *p = entries_[at].next;
  }

  // Squeezes out the holes Remove left and rebuilds the buckets (a power
  // of two at least minBuckets), rehashing when the hash kind changed.
  void rebuild(size_t minBuckets) {
    if (live_ != entries_.size()) {
      size_t out = 0;
      for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].live()) {
          if (out != i) entries_[out] = std::move(entries_[i]);
          ++out;
        }
      entries_.resize(out);
    }
    size_t size = 16;
    while (size < minBuckets) size *= 2;
    // Entries fill up to the bucket count before the next rebuild.
    entries_.reserve(size);
    buckets_.assign(size, kAbsent);
    mask_ = size - 1;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      if (hashKind_ == HashKind::Scattering) entries_[i].hash = hashKey(viewKey(entries_[i].key), textMode_, hashKind_);
      link(i);
    }
  }

  void add(const Value& key, const Value& item) {
    const Found f = find(key);
    if (f.at != kAbsent) raise(errKeyExists);
    insert(key, f.hash, item);
  }

  Value readItem(const Value& key) {
    const Found f = find(key);
    if (f.at != kAbsent) return entries_[f.at].item;
    insert(key, f.hash, Value());
    return Value();
  }

  void assignItem(const Value& key, const Value& item) {
    const Found f = find(key);
    if (f.at != kAbsent)
      entries_[f.at].item = item;
    else
      insert(key, f.hash, item);
  }

  Value listAll(bool keys) const {
    std::vector<Value> out;
    out.reserve(live_);
    for (const Entry& e : entries_)
      if (e.live()) out.push_back(keys ? e.key : e.item);
    return makeArray(std::move(out));
  }

  void remove(const Value& key) {
    const uint32_t at = find(key).at;
    if (at == kAbsent) raise(errElementNotFound);
    unlink(at);
    Entry& e = entries_[at];
    e.next = kRemoved;
    --live_;
    // Release the values after the bookkeeping: a released object may run
    // script code (Class_Terminate) that uses this dictionary.
    Value oldKey = std::move(e.key);
    Value oldItem = std::move(e.item);
    e.key = Value();
    e.item = Value();
    if (live_ == 0) clear();
  }

  void clear() {
    std::vector<Entry> old;
    old.swap(entries_);
    buckets_.clear();
    mask_ = 0;
    live_ = 0;
    hashKind_ = HashKind::Quick;
  }

  void renameKey(const Value& oldKey, const Value& newKey) {
    const uint32_t at = find(oldKey).at;
    if (at == kAbsent) raise(errElementNotFound);
    const Found clash = find(newKey);
    if (clash.at == at) {  // same key in another form (case, subtype): keep the new form
      entries_[at].key = newKey;
      return;
    }
    if (clash.at != kAbsent) raise(errKeyExists);
    unlink(at);
    entries_[at].key = newKey;
    entries_[at].hash = clash.hash;
    link(at);
  }

  void setCompareMode(int32_t mode) {
    if (mode < 0 || mode > 1 || live_ != 0) raise(errInvalidCall);
    textMode_ = mode == 1;
  }

  std::vector<Entry> entries_;
  std::vector<uint32_t> buckets_;  // first entry of each bucket
  size_t mask_ = 0;
  size_t live_ = 0;
  bool textMode_ = false;
  HashKind hashKind_ = HashKind::Quick;
};

}  // namespace

Object* newDictionary() { return new Dictionary; }

}  // namespace vbs

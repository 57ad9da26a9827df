// The string block of Value: allocation, release and growth.
//
// Scripts make and drop short strings at a high rate (every Mid, every
// concatenation), so blocks of up to 120 characters are kept on per-thread
// free lists by size class and reused instead of going back to malloc.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/codepage.h"
#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace vbs {

namespace {

// Longest string a value holds (characters); the block size stays well
// inside 32-bit counts.
constexpr size_t kMaxChars = (size_t{1} << 31) - 64;

// Size classes step by 8 characters (16 bytes) up to kPooledChars.
constexpr size_t kClassStep = 8;
constexpr size_t kPooledChars = 120;
constexpr size_t kClasses = kPooledChars / kClassStep + 1;
constexpr uint32_t kMaxPooledPerClass = 64;

struct FreeBlock {
  FreeBlock* next;
};

struct BlockPool {
  FreeBlock* head[kClasses] = {};
  uint32_t count[kClasses] = {};
  // Set once the thread's pool is gone: values destroyed later (static
  // tables at exit) free their blocks directly.
  bool closed = false;
  ~BlockPool() {
    closed = true;
    for (FreeBlock* h : head)
      while (h) {
        FreeBlock* next = h->next;
        std::free(h);
        h = next;
      }
    std::fill(std::begin(head), std::end(head), nullptr);
  }
};

thread_local BlockPool pool;

size_t blockBytes(size_t capacity) { return sizeof(StringBody) + capacity * sizeof(char16_t); }

// Small capacities are rounded up to their class so that a block can be
// reused for any request of the class.
size_t roundedCapacity(size_t capacity) {
  return capacity <= kPooledChars ? (capacity + kClassStep - 1) / kClassStep * kClassStep : capacity;
}

StringBody* initialise(void* block, size_t capacity) {
  StringBody* b = static_cast<StringBody*>(block);
  b->refs = 1;
  b->length = 0;
  b->capacity = static_cast<uint32_t>(capacity);
  b->oddByte = 0;
  return b;
}

}  // namespace

StringBody* StringBody::allocate(size_t capacity) {
  if (capacity <= kPooledChars) {
    const size_t cls = (capacity + kClassStep - 1) / kClassStep;
    capacity = cls * kClassStep;
    if (FreeBlock* f = pool.head[cls]) {
      pool.head[cls] = f->next;
      --pool.count[cls];
      return initialise(f, capacity);
    }
  } else if (capacity > kMaxChars) {
    raise(errOutOfMemory);
  }
  void* block = std::malloc(blockBytes(capacity));
  if (!block) raise(errOutOfMemory);
  return initialise(block, capacity);
}

void StringBody::destroy(StringBody* body) noexcept {
  const size_t capacity = body->capacity;
  if (capacity <= kPooledChars) {
    const size_t cls = capacity / kClassStep;
    if (pool.count[cls] < kMaxPooledPerClass && !pool.closed) {
      FreeBlock* f = reinterpret_cast<FreeBlock*>(body);
      f->next = pool.head[cls];
      pool.head[cls] = f;
      ++pool.count[cls];
      return;
    }
  }
  std::free(body);
}

char16_t oddCharByte(char16_t c) {
  if (c <= 0xFF) return c;
  const int b = platform::CodePage::active().toByte(c);
  return static_cast<char16_t>(b < 0 ? (c & 0xFF) : b);
}

void Value::appendBytes(ustring_view tail, bool tailOdd) {
  if (tail.empty()) return;
  if (!(u_.s->oddByte & 1)) {
    appendStr(tail);  // the body is not shared afterwards
    if (tailOdd) {
      char16_t& last = u_.s->chars()[u_.s->length - 1];
      last = oddCharByte(last);
      markOddByte();
    }
    return;
  }
  // After an odd length the tail's bytes move by one: its first byte
  // completes the last character, the others pair up.
  const size_t tailBytes = tail.size() * 2 - (tailOdd ? 1 : 0);
  auto tailByte = [&](size_t i) -> char16_t {
    const char16_t c = tail[i / 2];
    if (tailOdd && i + 1 == tailBytes) return oddCharByte(c);
    return i % 2 ? static_cast<char16_t>(c >> 8) : static_cast<char16_t>(c & 0xFF);
  };
  const char16_t last =
      static_cast<char16_t>(oddCharByte(u_.s->chars()[u_.s->length - 1]) | (tailByte(0) << 8));
  ustring rest(tailBytes / 2, u'\0');
  for (size_t k = 0; k < rest.size(); ++k) {
    const size_t i = 1 + 2 * k;
    const char16_t high = i + 1 < tailBytes ? tailByte(i + 1) : char16_t{0};
    rest[k] = static_cast<char16_t>(tailByte(i) | (high << 8));
  }
  if (u_.s->refs != 1) {
    *this = Value::string(str());  // not shared from here on
  } else {
    u_.s->capacity = u_.s->oddByte >> 1;  // the room kept while odd
  }
  u_.s->chars()[u_.s->length - 1] = last;
  u_.s->oddByte = 0;
  appendStr(rest);
  if (tailBytes % 2 == 0) markOddByte();  // odd and even: odd again
}

void Value::appendStrGrowing(ustring_view tail) {
  if (u_.s->oddByte & 1) {  // an odd byte length records no room: join bytes
    appendBytes(tail, false);
    return;
  }
  StringBody* old = u_.s;
  const size_t length = old->length;
  const size_t needed = length + tail.size();
  if (needed > kMaxChars) raise(errOutOfMemory);
  // Doubling keeps repeated appends linear; a first append leaves some room.
  size_t capacity = std::max<size_t>({needed, 2 * length, 16});
  capacity = std::min(roundedCapacity(capacity), kMaxChars);
  const bool ownTail = tail.data() >= old->chars() && tail.data() < old->chars() + old->capacity;
  if (old->refs == 1 && !ownTail && capacity > kPooledChars && old->capacity > kPooledChars) {
    // realloc can often extend a large block where it lies.
    void* block = std::realloc(old, blockBytes(capacity));
    if (!block) raise(errOutOfMemory);
    StringBody* b = static_cast<StringBody*>(block);
    b->capacity = static_cast<uint32_t>(capacity);
    std::memcpy(b->chars() + length, tail.data(), tail.size() * sizeof(char16_t));
    b->length = static_cast<uint32_t>(needed);
    b->oddByte = 0;
    u_.s = b;
    return;
  }
  StringBody* b = StringBody::allocate(capacity);
  std::memcpy(b->chars(), old->chars(), length * sizeof(char16_t));
  std::memcpy(b->chars() + length, tail.data(), tail.size() * sizeof(char16_t));
  b->length = static_cast<uint32_t>(needed);
  u_.s = b;
  if (--old->refs == 0) StringBody::destroy(old);
}

}  // namespace vbs

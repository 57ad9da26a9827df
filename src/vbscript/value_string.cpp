// The string block of Value: allocation, release and growth.
#include <algorithm>
#include <cstdlib>

#include "vbscript/errors.h"
#include "vbscript/value.h"

namespace vbs {

namespace {

// Longest string a value holds (characters); the block size stays well
// inside 32-bit counts.
constexpr size_t kMaxChars = (size_t{1} << 31) - 64;

}  // namespace

StringBody* StringBody::allocate(size_t capacity) {
  if (capacity > kMaxChars) raise(errOutOfMemory);
  void* block = std::malloc(sizeof(StringBody) + capacity * sizeof(char16_t));
  if (!block) raise(errOutOfMemory);
  StringBody* b = static_cast<StringBody*>(block);
  b->refs = 1;
  b->length = 0;
  b->capacity = static_cast<uint32_t>(capacity);
  b->reserved = 0;
  return b;
}

void StringBody::destroy(StringBody* body) noexcept { std::free(body); }

void Value::appendStrGrowing(ustring_view tail) {
  StringBody* old = u_.s;
  const size_t length = old->length;
  const size_t needed = length + tail.size();
  if (needed > kMaxChars) raise(errOutOfMemory);
  // Doubling keeps repeated appends linear; a first append leaves some room.
  size_t capacity = std::max<size_t>(needed, 2 * length);
  if (capacity < 16) capacity = 16;
  if (capacity > kMaxChars) capacity = kMaxChars;
  const bool ownTail = tail.data() >= old->chars() && tail.data() < old->chars() + old->capacity;
  if (old->refs == 1 && !ownTail) {
    // realloc can often extend the block where it lies.
    void* block = std::realloc(old, sizeof(StringBody) + capacity * sizeof(char16_t));
    if (!block) raise(errOutOfMemory);
    StringBody* b = static_cast<StringBody*>(block);
    b->capacity = static_cast<uint32_t>(capacity);
    std::memcpy(b->chars() + length, tail.data(), tail.size() * sizeof(char16_t));
    b->length = static_cast<uint32_t>(needed);
    u_.s = b;
    return;
  }
  StringBody* b = StringBody::allocate(capacity);
  std::memcpy(b->chars(), old->chars(), length * sizeof(char16_t));
  if (!tail.empty()) std::memcpy(b->chars() + length, tail.data(), tail.size() * sizeof(char16_t));
  b->length = static_cast<uint32_t>(needed);
  u_.s = b;
  if (--old->refs == 0) StringBody::destroy(old);
}

}  // namespace vbs

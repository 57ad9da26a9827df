#include "vbscript/stack_guard.h"

#include <pthread.h>

#include <algorithm>

namespace vbs {
namespace {

uintptr_t computeFloor() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* addr = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attr, &addr, &size);
  pthread_attr_destroy(&attr);
  size_t reserve = std::min<size_t>(size / 4, size_t(1) << 20);
  return reinterpret_cast<uintptr_t>(addr) + reserve;
}

}  // namespace

uintptr_t nativeStackFloor() {
  thread_local uintptr_t floor = computeFloor();
  return floor;
}

bool nativeStackLow() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < nativeStackFloor();
}

}  // namespace vbs

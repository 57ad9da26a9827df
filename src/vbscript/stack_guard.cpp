#include "vbscript/stack_guard.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace vbs {
namespace {

// The main thread's stack may grow to RLIMIT_STACK below its top. Asking
// pthread for it would read /proc/self/maps, a noticeable part of a CGI
// request's start-up; counting from the first caller's frame instead is a
// little conservative (the frames and environment above it are not counted).
uintptr_t mainThreadFloor() {
  const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  size_t size = size_t(8) << 20;
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    size = static_cast<size_t>(limit.rlim_cur);
  const size_t usable = size - std::min<size_t>(size / 4, size_t(1) << 20) - (size_t(256) << 10);
  return here > usable ? here - usable : 0;
}

uintptr_t computeFloor() {
  if (getpid() == static_cast<pid_t>(syscall(SYS_gettid))) return mainThreadFloor();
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

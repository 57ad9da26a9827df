#include "vbscript/stack_guard.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace vbs {
namespace {

// The main thread's test and its stack limit run once in every request. On
// x86-64 they are made as system calls directly: through the C library they
// would cost the loader three symbol bindings and touch three pages of its
// code, together more than the calls themselves.
#if defined(__x86_64__)
long directCall(long number, long first = 0, long second = 0) {
  long result;
  asm volatile("syscall" : "=a"(result) : "a"(number), "D"(first), "S"(second) : "rcx", "r11", "memory");
  return result;
}
bool onMainThread() { return directCall(SYS_gettid) == directCall(SYS_getpid); }
bool stackLimit(struct rlimit& limit) {
  return directCall(SYS_getrlimit, RLIMIT_STACK, reinterpret_cast<long>(&limit)) == 0;
}
#else
bool onMainThread() { return getpid() == static_cast<pid_t>(syscall(SYS_gettid)); }
bool stackLimit(struct rlimit& limit) { return getrlimit(RLIMIT_STACK, &limit) == 0; }
#endif

// The main thread's stack may grow to RLIMIT_STACK below its top. Asking
// pthread for it would read /proc/self/maps, a noticeable part of a CGI
// request's start-up; counting from the first caller's frame instead is a
// little conservative (the frames and environment above it are not counted).
uintptr_t mainThreadFloor() {
  const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  size_t size = size_t(8) << 20;
  struct rlimit limit;
  if (stackLimit(limit) && limit.rlim_cur != RLIM_INFINITY)
    size = static_cast<size_t>(limit.rlim_cur);
  const size_t usable = size - std::min<size_t>(size / 4, size_t(1) << 20) - (size_t(256) << 10);
  return here > usable ? here - usable : 0;
}

uintptr_t computeFloor() {
  if (onMainThread()) return mainThreadFloor();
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

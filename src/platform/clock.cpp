#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

static int64_t monotonicNanos() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t tickMillis() {
  // One millisecond before the first call: the count of a running clock is
  // never 0, so a start plus the largest 32-bit wait always passes 32 bits.
  static const int64_t origin = monotonicNanos() - 1000000;
  return (monotonicNanos() - origin) / 1000000;
}

void sleepMillis(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

}  // namespace platform

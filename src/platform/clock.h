// The monotonic clock that stands in for the tick count and the window timer.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a monotonic clock, counted from 1 at the first call in
// this process (so the value stays small and never wraps in practice).
int64_t tickMillis();

// Sleeps for the given number of milliseconds (nothing for 0 or less).
void sleepMillis(int64_t milliseconds);

}  // namespace platform

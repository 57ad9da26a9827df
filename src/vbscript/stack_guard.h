// How close the native stack is to its end, so that deep recursion (script
// calls, nested expressions in the parser) stops with "Out of stack space"
// instead of overflowing.
#pragma once

#include <cstdint>

namespace vbs {

// True when less than the reserve (a quarter of the stack, at most 1 MB) is left.
bool nativeStackLow();
// The lowest address the current thread's stack may reach before that reserve.
uintptr_t nativeStackFloor();

}  // namespace vbs

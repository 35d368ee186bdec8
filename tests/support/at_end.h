#pragma once
// Work a test binary leaves for its very end: the folders it keeps for all
// its cases, say. The window layer's binaries end with quick_exit (their
// globals' destructors would race the browser engine's threads), which runs
// neither atexit handlers nor destructors; the others end normally. A handler
// given here runs at either end, once, as only one of them happens.

#include <cstdlib>

namespace testing_support {

inline void AtEnd(void (*handler)()) {
    std::atexit(handler);
    std::at_quick_exit(handler);
}

}  // namespace testing_support

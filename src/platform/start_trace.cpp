/*
 * Prints a named mark with the monotonic clock's milliseconds to stderr, provided
 * TESSALY_START_TRACE was in the environment at the first call, even if empty.
 */
#include "platform/start_trace.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace plat {

void MarkStartPart(const char* part) {
    static const bool on = std::getenv("TESSALY_START_TRACE") != nullptr;
    if (!on) return;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "start-trace %.1f %s\n",
                 static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6,
                 part);
}

}  // namespace plat

// The processor time of the calling thread: what work costs on one core, however busy the
// machine is, where the wall clock would count the time other programs had the core.
#pragma once

#include <ctime>

namespace combrite {

inline double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace combrite

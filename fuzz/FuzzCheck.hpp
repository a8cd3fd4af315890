// Property checks inside fuzz targets: a failed check aborts, so libFuzzer and the replay both
// stop on it. Unlike assert(), it stays on in release builds.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace combrite {

inline void fuzz_check(bool condition, const char* property) {
    if (condition) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", property);
    std::abort();
}

}  // namespace combrite

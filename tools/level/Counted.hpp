// A count with its noun in the right number: "1 file", "2 files".
#pragma once

#include <cstdint>
#include <string>

namespace combrite {

inline std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace combrite

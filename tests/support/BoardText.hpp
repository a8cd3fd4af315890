// Builds level texts from grid rows, so tests can state boards the way level files do.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "math/Vec2i.hpp"

namespace combrite {
// Readable coordinates in test failures.
inline void PrintTo(Vec2i v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace combrite

namespace combrite::test {

inline std::string level_text(const std::vector<std::string_view>& rows, std::string_view title = "T") {
    std::string text = "Combrite level v1\n" + std::string(title) + "\nA\ni1\ni2\n";
    for (std::string_view r : rows) {
        text += r;
        text += '\n';
    }
    return text;
}

}  // namespace combrite::test

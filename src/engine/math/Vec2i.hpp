// An integer pair: board coordinates, sizes in slots.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace combrite {

struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2i operator*(int k) const { return {x * k, y * k}; }
    // Orders by x, then by y, so (1, 9) comes before (2, 0).
    constexpr auto operator<=>(const Vec2i&) const = default;
};

struct Vec2iHash {
    std::size_t operator()(Vec2i v) const noexcept {
        // Packs x into the upper half and y into the lower; the unsigned cast keeps a negative y
        // from flipping the bits of x.
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};

}  // namespace combrite

// A real rectangle: a position (top-left) and a size.
#pragma once

#include <algorithm>

#include "math/Vec2.hpp"

namespace combrite {

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Vec2 end() const { return position + size; }
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    constexpr Rect2 intersection(const Rect2& o) const {
        const double x0 = std::max(position.x, o.position.x), y0 = std::max(position.y, o.position.y);
        const double x1 = std::min(end().x, o.end().x), y1 = std::min(end().y, o.end().y);
        return {{x0, y0}, {std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)}};
    }
    // True when the two share some area (touching edges do not count).
    constexpr bool intersects(const Rect2& o) const {
        return std::max(position.x, o.position.x) < std::min(end().x, o.end().x) &&
               std::max(position.y, o.position.y) < std::min(end().y, o.end().y);
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace combrite

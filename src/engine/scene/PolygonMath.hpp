// Point-in-polygon by the even-odd rule, for hit tests.
#pragma once

#include <span>

#include "math/Vec2.hpp"

namespace combrite {

// Casts a ray from the point towards larger x and flips the answer at each edge it crosses, so an
// odd count means inside.
class PolygonMath {
public:
    static bool contains(std::span<const Vec2> polygon, Vec2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vec2 a = polygon[i], b = polygon[j];
            // The first test also skips level edges, which would divide by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }
};

}  // namespace combrite

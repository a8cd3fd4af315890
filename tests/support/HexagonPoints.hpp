// The corners of a pointy-top hexagon of radius r about the origin, for drawing tests.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "math/Vec2.hpp"

namespace combrite::test {

inline std::vector<Vec2> hexagon(double r) {
    std::vector<Vec2> points;
    for (int k = 0; k < 6; ++k) {
        const double a = (k * 60.0 - 30.0) * std::numbers::pi / 180.0;
        points.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    return points;
}

}  // namespace combrite::test

// The hexagon corner rule shared by cells and flower outlines: corner k (0 to 5, 6 names 0 again)
// lies at k * 60 - 30 degrees clockwise from straight up, so hexagons have flat tops and bottoms.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "math/Vec2.hpp"

namespace combrite {

class HexCorners {
public:
    static Vec2 corner(int k, double radius) {
        const double angle = (k * 60.0 - 30.0) * std::numbers::pi / 180.0;
        return {radius * std::sin(angle), -radius * std::cos(angle)};
    }

    // Upper-left, upper-right, right, lower-right, lower-left, left.
    static std::vector<Vec2> hexagon(double radius) {
        std::vector<Vec2> points;
        for (int k = 0; k < 6; ++k) points.push_back(corner(k, radius));
        return points;
    }
};

}  // namespace combrite

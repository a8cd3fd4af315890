// A line strip's outline made ready for one turn and zoom of its transform: per point the four
// rows of the anti-aliased strip (outer edge, core, core, outer edge) in screen pixels measured
// from the transform's origin, and the coverage a strip thinner than a pixel draws with. A strip
// moved without a turn or zoom (a pan) is drawn again from it at its new origin, unstroked.
#pragma once

#include <span>
#include <vector>

#include "math/Transform2D.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class StrokeMesh {
public:
    StrokeMesh() = default;
    StrokeMesh(std::span<const Vec2> points, double width, bool closed, const Transform2D& transform);

    // True when built for this turn and zoom (the origin may differ).
    bool fits(const Transform2D& transform) const {
        return built_ && x_axis_ == transform.x_axis && y_axis_ == transform.y_axis;
    }

    std::vector<Vec2> rows;  // four a point, from the origin
    bool closed = false;
    double coverage = 1.0;   // multiplies the colour's alpha

private:
    Vec2 x_axis_, y_axis_;
    bool built_ = false;
};

}  // namespace combrite

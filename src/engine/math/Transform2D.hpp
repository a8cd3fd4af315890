// An affine 2D transform: p' = x_axis * p.x + y_axis * p.y + origin.
#pragma once

#include <algorithm>
#include <cmath>

#include "math/Rect2.hpp"
#include "math/Vec2.hpp"

namespace combrite {

struct Transform2D {
    Vec2 x_axis{1.0, 0.0};
    Vec2 y_axis{0.0, 1.0};
    Vec2 origin{0.0, 0.0};

    static Transform2D make(Vec2 position, double rotation, Vec2 scale) {
        if (rotation == 0.0) return {{scale.x, 0.0}, {0.0, scale.y}, position};  // most nodes: no sine, no cosine
        const double c = std::cos(rotation), s = std::sin(rotation);
        // Scale acts before rotation: a quarter turn with scale (2, 3) gives x_axis (0, 2) and
        // y_axis (-3, 0), up to rounding.
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }

    Vec2 apply(Vec2 p) const { return x_axis * p.x + y_axis * p.y + origin; }

    // The axis-aligned box round the transformed rectangle.
    Rect2 bounds_of(const Rect2& r) const {
        // All four corners are needed, since after a rotation any of them may be the extreme one
        // on either axis.
        const Vec2 corners[] = {apply(r.position), apply({r.end().x, r.position.y}), apply(r.end()),
                                apply({r.position.x, r.end().y})};
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return {lo, hi - lo};
    }

    // The right-hand transform acts first, so parent * child takes a point from the child's space
    // through the parent's.
    Transform2D operator*(const Transform2D& inner) const {
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y,
                x_axis * inner.y_axis.x + y_axis * inner.y_axis.y, apply(inner.origin)};
    }

    Transform2D inverse() const {
        const double det = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
        // A zero determinant, as from a scale of 0, has no inverse; both axes then become zero and
        // every finite point maps to (0, 0), with no division by zero.
        const double inv = det == 0.0 ? 0.0 : 1.0 / det;
        Transform2D t{{y_axis.y * inv, -x_axis.y * inv}, {-y_axis.x * inv, x_axis.x * inv}, {}};
        // The shift is undone in the inverted axes: with scale 2 and origin (10, 0) the inverse
        // has scale 0.5 and origin (-5, 0), so (14, 0) goes back to (2, 0).
        t.origin = -(t.x_axis * origin.x + t.y_axis * origin.y);
        return t;
    }
};

}  // namespace combrite

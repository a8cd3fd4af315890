// A filled polygon's outline made ready once: repeated points dropped, triangles over its points,
// and per point the outward offset that moves both adjacent edges by one unit. Filling it under
// a transform that keeps angles (a move, a turn, an even zoom) only maps points and offsets, so a
// shape drawn again at a new place costs no triangulation.
#pragma once

#include <span>
#include <vector>

#include "math/Vec2.hpp"

namespace combrite {

class PolygonMesh {
public:
    PolygonMesh() = default;
    explicit PolygonMesh(std::span<const Vec2> points);

    std::vector<Vec2> points;
    std::vector<int> triangles;  // point numbers, three a triangle
    std::vector<Vec2> normals;   // outward miter offsets of unit edge distance, one a point
    double area = 0.0;           // signed: positive when the points run clockwise on screen

    bool empty() const { return triangles.empty(); }

    // Per point, the outward offset that moves both adjacent edges by one unit; `orientation`
    // is the sign of the area, and an open strip takes its end edges' normals at its ends.
    static std::vector<Vec2> miter_normals(std::span<const Vec2> points, double orientation, bool closed);
};

}  // namespace combrite

// A filled polygon (convex or not) in the node's space, with anti-aliased edges by default.
#pragma once

#include <vector>

#include "core/Node2D.hpp"
#include "draw/PolygonMesh.hpp"
#include "math/Color.hpp"
#include "math/Vec2.hpp"
#include "scene/CanvasItem.hpp"

namespace combrite {

class Polygon2D : public Node2D, public CanvasItem {
public:
    using Node2D::Node2D;

    const std::vector<Vec2>& polygon() const { return polygon_; }
    void set_polygon(std::vector<Vec2> points);
    const Color& color() const { return color_; }
    void set_color(const Color& color);
    bool antialiased() const { return antialiased_; }
    void set_antialiased(bool on);

    // Whether a point in the node's space lies inside the polygon.
    bool contains_local(Vec2 p) const;

    void draw(Painter& painter) override;

private:
    std::vector<Vec2> polygon_;
    PolygonMesh mesh_;  // made from polygon_ at the first draw after it changed
    bool mesh_stale_ = true;
    Color color_;
    bool antialiased_ = true;
};

}  // namespace combrite

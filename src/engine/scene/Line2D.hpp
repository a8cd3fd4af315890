// A strip along a list of points with a width, in the node's space; anti-aliased sides. The
// stroked outline is kept while the points, the width and the turn and zoom on screen stay, so a
// pan draws it again without stroking it.
#pragma once

#include <vector>

#include "core/Node2D.hpp"
#include "draw/StrokeMesh.hpp"
#include "math/Color.hpp"
#include "math/Vec2.hpp"
#include "scene/CanvasItem.hpp"

namespace combrite {

class Line2D : public Node2D, public CanvasItem {
public:
    using Node2D::Node2D;

    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);
    void add_point(Vec2 p);
    void clear_points();
    double width() const { return width_; }
    void set_width(double width);
    const Color& default_color() const { return color_; }
    void set_default_color(const Color& color);
    bool closed() const { return closed_; }
    void set_closed(bool closed);

    void draw(Painter& painter) override;

private:
    void _reshape();

    std::vector<Vec2> points_;
    double width_ = 10.0;
    Color color_;
    bool closed_ = false;
    StrokeMesh stroke_;
};

}  // namespace combrite

// Line strips.
#include "scene/Line2D.hpp"

#include "draw/Painter.hpp"

namespace combrite {

void Line2D::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    _reshape();
}

void Line2D::add_point(Vec2 p) {
    points_.push_back(p);
    _reshape();
}

void Line2D::clear_points() {
    points_.clear();
    _reshape();
}

void Line2D::set_width(double width) {
    width_ = width;
    _reshape();
}

// The stroke holds no colour, which draw_stroke receives separately, so the outline is kept.
void Line2D::set_default_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void Line2D::set_closed(bool closed) {
    closed_ = closed;
    _reshape();
}

// Changes to the points, the width or closed must come through here, since the stroke is built
// from them.
void Line2D::_reshape() {
    stroke_ = {};
    queue_redraw();
}

void Line2D::draw(Painter& painter) {
    // The stroke is built for one painter transform and reused for as long as fits() accepts the
    // current one.
    if (!stroke_.fits(painter.transform())) stroke_ = StrokeMesh(points_, width_, closed_, painter.transform());
    painter.draw_stroke(stroke_, color_);
}

}  // namespace combrite

// Line strips.
#include "scene/Line2D.hpp"

#include "draw/Painter.hpp"

namespace combrite {

void Line2D::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    queue_redraw();
}

void Line2D::add_point(Vec2 p) {
    points_.push_back(p);
    queue_redraw();
}

void Line2D::clear_points() {
    points_.clear();
    queue_redraw();
}

void Line2D::set_width(double width) {
    width_ = width;
    queue_redraw();
}

void Line2D::set_default_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void Line2D::set_closed(bool closed) {
    closed_ = closed;
    queue_redraw();
}

void Line2D::draw(Painter& painter) { painter.stroke_polyline(points_, width_, color_, closed_); }

}  // namespace combrite

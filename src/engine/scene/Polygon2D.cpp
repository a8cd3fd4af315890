// Filled polygons and the point-in-polygon test shared with clickable areas.
#include "scene/Polygon2D.hpp"

#include "draw/Painter.hpp"
#include "scene/PolygonMath.hpp"

namespace combrite {

void Polygon2D::set_polygon(std::vector<Vec2> points) {
    polygon_ = std::move(points);
    // The mesh is rebuilt in draw(), so several changes between two drawings cost one build.
    mesh_stale_ = true;
    queue_redraw();
}

void Polygon2D::set_color(const Color& color) {
    if (color == color_) return;
    color_ = color;
    queue_redraw();
}

void Polygon2D::set_antialiased(bool on) {
    if (on == antialiased_) return;
    // Smoothing is chosen when the mesh is filled, so the mesh itself stays valid.
    antialiased_ = on;
    queue_redraw();
}

// Tests the points, not the mesh, so the answer is current even before the next drawing.
bool Polygon2D::contains_local(Vec2 p) const { return PolygonMath::contains(polygon_, p); }

void Polygon2D::draw(Painter& painter) {
    if (mesh_stale_) {
        mesh_ = PolygonMesh(polygon_);
        mesh_stale_ = false;
    }
    painter.fill_mesh(mesh_, color_, antialiased_);
}

}  // namespace combrite

// Stroking a strip once for a turn and zoom.
#include "draw/StrokeMesh.hpp"

#include <algorithm>
#include <cmath>

#include "draw/PolygonMesh.hpp"

namespace combrite {

namespace {
constexpr double FEATHER = 0.5;  // half the width of the anti-aliasing ring, in screen pixels

double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

StrokeMesh::StrokeMesh(std::span<const Vec2> points, double width, bool is_closed, const Transform2D& transform)
    : closed(is_closed), x_axis_(transform.x_axis), y_axis_(transform.y_axis), built_(true) {
    Transform2D turn = transform;
    turn.origin = {};
    std::vector<Vec2> s;
    s.reserve(points.size());
    for (const Vec2& p : points) {
        const Vec2 q = turn.apply(p);
        if (s.empty() || length(q - s.back()) > 1e-6) s.push_back(q);
    }
    if (closed && s.size() > 2 && length(s.front() - s.back()) <= 1e-6) s.pop_back();
    if (s.size() < 2) return;
    if (s.size() < 3) closed = false;

    // Thinner than a pixel: a one-pixel line with the coverage as alpha.
    const double det = transform.x_axis.x * transform.y_axis.y - transform.y_axis.x * transform.x_axis.y;
    const double screen_width = width * std::sqrt(std::abs(det));
    if (screen_width < 1.0) coverage = std::max(screen_width, 0.0);
    const double core = std::max(screen_width, 1.0) / 2.0 - FEATHER;
    const std::vector<Vec2> normals = PolygonMesh::miter_normals(s, 1.0, closed);
    rows.reserve(4 * s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        rows.push_back(s[i] + normals[i] * (core + 2 * FEATHER));
        rows.push_back(s[i] + normals[i] * core);
        rows.push_back(s[i] - normals[i] * core);
        rows.push_back(s[i] - normals[i] * (core + 2 * FEATHER));
    }
}

}  // namespace combrite

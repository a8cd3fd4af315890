// Triangulation (a fan when convex, else ear clipping) and miter offsets of one outline.
#include "draw/PolygonMesh.hpp"

#include <cmath>

namespace combrite {

namespace {
// Turns one polygon outline into what filling it needs: points without repeats, triangles over
// them and an outward offset per point. The constructor keeps a fixed order, because the sign of
// the area tells triangulate which corners bulge outward and miter_normals which side is outside.
// StrokeMesh calls miter_normals for its strips too, so a change there also alters strokes.
constexpr double MAX_MITER = 4.0;

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vec2 normalized(Vec2 v) {
    const double len = length(v);
    // Two opposite edge normals cancel where an outline doubles back; the zero vector returned
    // then avoids a division by zero and gives that point no offset.
    return len > 1e-12 ? v / len : Vec2{};
}

// Half the sum of cross products around the ring: the square (0,0), (1,0), (1,1), (0,1) sums to 2
// and gives 1, and the reverse order gives -1.
double signed_area(std::span<const Vec2> p) {
    double a = 0.0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return a / 2.0;
}

bool is_convex(std::span<const Vec2> p, double orientation) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        // The small tolerance lets points along a straight edge pass as convex despite rounding.
        if (cross(b - a, c - b) * orientation < -1e-9) return false;
    }
    return true;
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const double d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    const bool has_neg = d1 < 0 || d2 < 0 || d3 < 0, has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    // Mixed signs mean outside, for either winding. A point exactly on an edge counts as inside
    // and so blocks an ear.
    return !(has_neg && has_pos);
}

std::vector<int> triangulate(std::span<const Vec2> p, double orientation) {
    const int n = static_cast<int>(p.size());
    std::vector<int> tris;
    if (is_convex(p, orientation)) {
        for (int i = 1; i + 1 < n; ++i) tris.insert(tris.end(), {0, i, i + 1});
        return tris;
    }
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    int guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        const int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            // Multiplying by orientation makes an outward corner positive for both windings;
            // straight and inward corners cannot be ears.
            if (cross(p[ib] - p[ia], p[ic] - p[ib]) * orientation <= 0) continue;
            bool ear = true;
            for (int j : ring) {
                if (j != ia && j != ib && j != ic && inside_triangle(p[j], p[ia], p[ib], p[ic])) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            tris.insert(tris.end(), {ia, ib, ic});
            // The erase shifts the ring and makes m stale, so the scan must start again.
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: draw what was found
    }
    if (ring.size() == 3) tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
    return tris;
}
}  // namespace

PolygonMesh::PolygonMesh(std::span<const Vec2> input) {
    // A point repeating the one before it has no edge to cut or feather: keep one of them.
    points.reserve(input.size());
    for (const Vec2& q : input) {
        if (points.empty() || length(q - points.back()) > 1e-9) points.push_back(q);
    }
    while (points.size() > 1 && length(points.front() - points.back()) <= 1e-9) points.pop_back();
    // Fewer than three distinct points, or almost no area below, leaves triangles empty, so
    // empty() is true although points is filled.
    if (points.size() < 3) return;
    area = signed_area(points);
    if (std::abs(area) < 1e-9) return;
    const double orientation = area > 0 ? 1.0 : -1.0;
    triangles = triangulate(points, orientation);
    normals = miter_normals(points, orientation, true);
}

// An open strip needs at least two points, since its last one reads edges[n - 2].
std::vector<Vec2> PolygonMesh::miter_normals(std::span<const Vec2> p, double orientation, bool closed) {
    const std::size_t n = p.size();
    std::vector<Vec2> out(n);
    auto edge_normal = [&](std::size_t i) {  // normal of the edge from point i to i + 1
        const Vec2 d = normalized(p[(i + 1) % n] - p[i]);
        return orientation > 0 ? Vec2{d.y, -d.x} : Vec2{-d.y, d.x};
    };
    // Each edge's normal once, not twice per point.
    std::vector<Vec2> edges(n);
    for (std::size_t i = 0; i < n; ++i) edges[i] = edge_normal(i);
    for (std::size_t i = 0; i < n; ++i) {
        const bool first = i == 0 && !closed, last = i + 1 == n && !closed;
        const Vec2 n_prev = first ? edges[0] : edges[(i + n - 1) % n];
        const Vec2 n_next = last ? edges[n - 2] : edges[i];
        const Vec2 mid = normalized(n_prev + n_next);
        const double cos_half = mid.dot(n_next);
        // Dividing by the cosine lengthens the offset so both edges move one unit: normals (0,-1)
        // and (1,0) give (1,-1). Sharper corners stop at length 4, or their tips would shoot far
        // out.
        out[i] = cos_half > 1.0 / MAX_MITER ? mid / cos_half : mid * MAX_MITER;
    }
    return out;
}

}  // namespace combrite

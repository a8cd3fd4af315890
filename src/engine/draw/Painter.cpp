// Polygons with feathered edges, strips, boxes and glyph quads, in screen space.
#include "draw/Painter.hpp"

#include "draw/PolygonMesh.hpp"
#include "draw/StrokeMesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace combrite {

namespace {
// Turns polygons, strokes, boxes and text into triangles in out_, with points mapped by transform_
// and colours multiplied by modulate_. Edges of fills and boxes are smoothed by geometry: a solid
// outline is pulled in by FEATHER and a transparent one pushed out by it, so alpha fades over
// about one pixel. Polygons go through _emit_mesh and polylines through draw_stroke, while boxes
// and glyphs write their vertices directly. Triangles join the last command, so the texture is set
// before they are added.
constexpr double FEATHER = 0.5;  // half the width of the anti-aliasing ring, in screen pixels

Color times(const Color& a, const Color& b) { return a * b; }
}  // namespace

// The scale that would change areas as the transform does: axes (2, 0) and (0, 3) give a
// determinant of 6 and a scale of about 2.45. Mirroring makes the determinant negative, hence the
// abs.
double Painter::pixel_scale() const {
    const double det = transform_.x_axis.x * transform_.y_axis.y - transform_.y_axis.x * transform_.x_axis.y;
    return std::sqrt(std::abs(det));
}

void Painter::fill_polygon(std::span<const Vec2> points, const Color& color, bool antialiased) {
    if (points.size() < 3 || (color * modulate_).a <= 0.0) return;
    std::vector<Vec2> screen(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) screen[i] = transform_.apply(points[i]);
    // The points are already in screen space, so the mesh is emitted under the identity. Its
    // feather then has an even width even when transform_ skews or stretches.
    _emit_mesh(PolygonMesh(screen), Transform2D{}, 1.0, color, antialiased);
}

// Reuses a ready mesh when the transform only moves, turns, mirrors or scales evenly. Any other
// transform would bend the normals out of square with the edges, so the mesh is rebuilt from its
// points on screen.
void Painter::fill_mesh(const PolygonMesh& mesh, const Color& color, bool antialiased) {
    const Vec2 a = transform_.x_axis, b = transform_.y_axis;
    const double aa = a.dot(a), bb = b.dot(b);
    // Angles kept (equal axis lengths, at right angles): the mesh's offsets turn and scale along.
    const bool keeps_angles = std::abs(a.dot(b)) <= 1e-9 * aa && std::abs(aa - bb) <= 1e-9 * aa && aa > 0.0;
    if (!keeps_angles) {
        fill_polygon(mesh.points, color, antialiased);
        return;
    }
    const double det = a.x * b.y - b.x * a.y;
    // The determinant converts the mesh's area to screen pixels, so a shape that is flat or
    // vanishingly small on screen is skipped.
    if (std::abs(mesh.area * det) < 1e-9) return;
    // Both axes have length sqrt(aa), and the factor undoes it for the normals: at scale 2 a unit
    // normal grows to 2 and is halved again, so the feather stays the same width at any zoom.
    _emit_mesh(mesh, transform_, 1.0 / std::sqrt(aa), color, antialiased);
}

// Writes the mesh mapped by `t`, its offsets by t's linear part times `normal_scale`.
void Painter::_emit_mesh(const PolygonMesh& mesh, const Transform2D& t, double normal_scale, const Color& color,
                         bool antialiased) {
    const Color c = times(color, modulate_);
    if (mesh.empty() || c.a <= 0.0) return;
    out_.set_state(NO_TEXTURE);
    const int n = static_cast<int>(mesh.points.size());
    // Mesh indices count from 0; base moves them past the vertices already in the list.
    const int base = static_cast<int>(out_.vertices.size());
    // The clear colour differs from the solid one in alpha only, so the rim fades out without
    // shifting towards black.
    const DrawList::Rgba8 solid = DrawList::pack(c), clear = DrawList::pack(c.with_alpha(0.0));
    const std::size_t tri_count = mesh.triangles.size();
    if (!antialiased) {
        DrawVertex* v = out_.add_vertices(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) v[i] = DrawList::vertex(t.apply(mesh.points[i]), solid);
        int* idx = out_.add_indices(tri_count);
        for (std::size_t k = 0; k < tri_count; ++k) idx[k] = base + mesh.triangles[k];
        return;
    }
    // The first n vertices are the solid outline and the next n the transparent one, so point i
    // has its partner at n + i.
    DrawVertex* v = out_.add_vertices(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Vec2 p = t.apply(mesh.points[i]);
        const Vec2 nl = mesh.normals[i];
        const Vec2 offset = (t.x_axis * nl.x + t.y_axis * nl.y) * (normal_scale * FEATHER);
        v[i] = DrawList::vertex(p - offset, solid);
        v[n + i] = DrawList::vertex(p + offset, clear);
    }
    const int inner = base, outer = base + n;
    // Six indices per outline edge make the two triangles of its rim: a square of two triangles
    // needs 6 + 24 = 30.
    int* idx = out_.add_indices(tri_count + 6 * static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < tri_count; ++k) *idx++ = inner + mesh.triangles[k];
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        *idx++ = inner + i, *idx++ = inner + j, *idx++ = outer + j;
        *idx++ = inner + i, *idx++ = outer + j, *idx++ = outer + i;
    }
}

void Painter::stroke_polyline(std::span<const Vec2> points, double width, const Color& color, bool closed) {
    if ((color * modulate_).a <= 0.0) return;
    draw_stroke(StrokeMesh(points, width, closed, transform_), color);
}

// Each point of the line has a row of four vertices across the stroke, clear, solid, solid and
// clear, and neighbouring rows are joined by three quads. Only the translation is added here, so
// the mesh must have been built with the present axes of transform_.
void Painter::draw_stroke(const StrokeMesh& mesh, const Color& color) {
    Color c = times(color, modulate_);
    c.a *= mesh.coverage;
    const int n = static_cast<int>(mesh.rows.size() / 4);
    if (n < 2 || c.a <= 0.0) return;
    const Color clear = c.with_alpha(0.0);
    const Color colours[4] = {clear, c, c, clear};

    out_.set_state(NO_TEXTURE);
    const int base = static_cast<int>(out_.vertices.size());
    for (std::size_t i = 0; i < mesh.rows.size(); ++i) out_.add_vertex(mesh.rows[i] + transform_.origin, colours[i % 4]);
    // A closed line has one more segment, from the last row back to row 0: five rows give 5
    // segments closed and 4 open.
    const int segments = mesh.closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
        for (int k = 0; k < 3; ++k) {
            out_.add_triangle(a + k, b + k, b + k + 1);
            out_.add_triangle(a + k, b + k + 1, a + k + 1);
        }
    }
}

void Painter::fill_rect(const Rect2& rect, const Color& color, bool antialiased) {
    const Vec2 p = rect.position, e = rect.end();
    const Vec2 corners[4] = {p, {e.x, p.y}, e, {p.x, e.y}};
    fill_polygon(corners, color, antialiased);
}

// The outer and inner outlines, normals and border flags are collected under one shared numbering,
// so the bands below can be stitched together by index alone.
void Painter::draw_box(const Rect2& rect, const StyleBoxFlat& style) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    // Capping radii at half the shorter side keeps neighbouring arcs from overlapping: a 100 by 20
    // box allows at most 10.
    const double max_r = std::min(rect.size.x, rect.size.y) / 2.0;
    // Corners clockwise on screen from the top-left: radius, and the borders meeting there.
    const double radius[4] = {std::min<double>(style.corner_radius_top_left, max_r),
                              std::min<double>(style.corner_radius_top_right, max_r),
                              std::min<double>(style.corner_radius_bottom_right, max_r),
                              std::min<double>(style.corner_radius_bottom_left, max_r)};
    const double bl = style.border_width_left, bt = style.border_width_top, br = style.border_width_right,
                 bb = style.border_width_bottom;
    const Vec2 p = rect.position, e = rect.end();
    const Vec2 corner_pos[4] = {p, {e.x, p.y}, e, {p.x, e.y}};
    const Vec2 inward[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const double border_x[4] = {bl, br, br, bl}, border_y[4] = {bt, bt, bb, bb};
    const double side_width[4] = {bt, br, bb, bl};  // corner k lies between sides k - 1 and k
    // With y downward, growing angles turn clockwise. The top-left arc starts at pi, pointing
    // left, and ends a quarter turn later pointing up, where the top side begins.
    const double start_angle[4] = {std::numbers::pi, 1.5 * std::numbers::pi, 0.0, 0.5 * std::numbers::pi};

    const double scale = pixel_scale();
    std::vector<Vec2> outer, inner, normals;
    std::vector<bool> bordered;  // per outline point: whether the border band shows there
    for (int k = 0; k < 4; ++k) {
        const double r = radius[k];
        // About one segment for every two screen pixels of radius: 20 at scale 2 gives 20
        // segments, while 4 at scale 1 gives 2 and is raised to 3.
        const int segments = r <= 0 ? 0 : std::clamp(static_cast<int>(r * scale / 2.0), 3, 24);
        const Vec2 centre = corner_pos[k] + Vec2{inward[k].x * r, inward[k].y * r};
        // Unequal borders make the inner corner elliptical: radius 10 with borders of 4 and 2
        // leaves 6 by 8. A border wider than the radius leaves 0 on its axis, and the centre then
        // sits at the border's depth.
        const double rx = std::max(0.0, r - border_x[k]), ry = std::max(0.0, r - border_y[k]);
        const Vec2 inner_centre = corner_pos[k] + Vec2{inward[k].x * std::max(r, border_x[k]),
                                                       inward[k].y * std::max(r, border_y[k])};
        // A sharp corner is two points in one place, one for each side, so each side's border
        // keeps its own presence right up to the corner.
        const int points = segments == 0 ? 2 : segments + 1;
        for (int i = 0; i < points; ++i) {
            const double a = start_angle[k] + (segments == 0 ? 0.0 : 0.5 * std::numbers::pi * i / segments);
            // A sharp corner uses the full diagonal, not a unit vector, so the feather shifts it
            // half a pixel along each axis and both adjoining sides move evenly.
            const Vec2 dir = segments == 0 ? Vec2{-inward[k].x, -inward[k].y} : Vec2{std::cos(a), std::sin(a)};
            const Vec2 out_point = centre + Vec2{dir.x * r, dir.y * r};
            const Vec2 in_point = inner_centre + Vec2{dir.x * rx, dir.y * ry};
            const bool apart = std::abs(out_point.x - in_point.x) + std::abs(out_point.y - in_point.y) > 1e-6;
            // At the top-left corner, k = 0, the first point answers for side 3 (left) and the
            // second for side 0 (top).
            bordered.push_back(segments == 0 ? side_width[i == 0 ? (k + 3) % 4 : k] > 0 : apart);
            outer.push_back(transform_.apply(out_point));
            inner.push_back(transform_.apply(in_point));
            // Subtracting the mapped origin removes the translation, which must not affect a
            // direction. A scale of 0 gives zero normals instead of a division by zero.
            const Vec2 ln = transform_.apply(dir) - transform_.apply({});
            normals.push_back(scale > 0 ? ln / scale : Vec2{});
        }
    }
    const Color fill = times(style.bg_color, modulate_);
    const Color edge = times(style.border_color, modulate_);
    const bool has_border = edge.a > 0 && std::find(bordered.begin(), bordered.end(), true) != bordered.end();
    const int n = static_cast<int>(outer.size());
    out_.set_state(NO_TEXTURE);
    auto ring = [&](int a, int b) {
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            out_.add_triangle(a + i, a + j, b + j);
            out_.add_triangle(a + i, b + j, b + i);
        }
    };

    // The border first: a band from half a pixel inside the inner outline to the outer one, and a
    // feathered outer edge. Where a side has no border the band fades out along the corner, and the
    // fill's own feather makes that edge.
    if (has_border) {
        const int in = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) out_.add_vertex(inner[i] - normals[i] * FEATHER, bordered[i] ? edge : edge.with_alpha(0.0));
        const int solid = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) out_.add_vertex(outer[i] - normals[i] * FEATHER, bordered[i] ? edge : edge.with_alpha(0.0));
        const int clear = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) out_.add_vertex(outer[i] + normals[i] * FEATHER, edge.with_alpha(0.0));
        ring(in, solid);
        ring(solid, clear);
    }
    // Then the fill over the inner outline, feathered across it, so the step from fill to border is
    // as smooth as the outer edge.
    if (fill.a > 0) {
        const int base = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) out_.add_vertex(inner[i] - normals[i] * FEATHER, fill);
        const int clear = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) out_.add_vertex(inner[i] + normals[i] * FEATHER, fill.with_alpha(0.0));
        // A fan from the first point relies on the outline being convex. Four sharp corners give n
        // = 8 and six triangles, four of them flat because paired points coincide.
        for (int i = 1; i + 1 < n; ++i) out_.add_triangle(base, base + i, base + i + 1);
        ring(base, clear);
    }
}

// Aligns the layout's height once and each line's width separately. Text larger than the box is
// not shrunk: centred, a line of 120 in a width of 100 starts 10 before the box. The same y serves
// all lines, so the quads must carry their line's vertical offset themselves.
void Painter::draw_text(const TextLayout& layout, const Rect2& box, HorizontalAlignment h, VerticalAlignment v,
                        double layout_scale, const Color& color) {
    const double height = layout.height() * layout_scale;
    double y = box.position.y;
    if (v == VerticalAlignment::CENTER) y += (box.size.y - height) / 2.0;
    if (v == VerticalAlignment::BOTTOM) y += box.size.y - height;
    for (const TextLine& line : layout.lines) {
        double x = box.position.x;
        const double w = line.width * layout_scale;
        if (h == HorizontalAlignment::CENTER) x += (box.size.x - w) / 2.0;
        if (h == HorizontalAlignment::RIGHT) x += box.size.x - w;
        draw_glyphs(std::span(layout.quads).subspan(line.first_quad, line.quad_count), {x, y}, layout_scale, color);
    }
}

void Painter::draw_glyphs(std::span<const GlyphQuad> quads, Vec2 origin, double layout_scale, const Color& color) {
    const Color tint = times(color, modulate_);
    if (tint.a <= 0) return;
    // Coloured glyphs keep their own colours: the tint reaches them through its alpha only.
    const Color colour_glyph{1.0, 1.0, 1.0, tint.a};
    // Glyphs are rasterised at their on-screen size: starting the run on a whole pixel keeps each
    // texel on one pixel, where a fractional start would smear it over two.
    const Vec2 start = transform_.apply(origin);
    // One shift serves the whole run, so the spacing between glyphs is kept: a start at (10.3,
    // 20.6) moves everything by (-0.3, 0.4).
    const Vec2 snap = Vec2{std::round(start.x), std::round(start.y)} - start;
    for (const GlyphQuad& q : quads) {
        // Glyphs of one run may lie on different atlas pages; a new command begins only where the
        // page changes.
        out_.set_state(q.page);
        const Color& c = q.colored ? colour_glyph : tint;
        auto at = [&](float x, float y) {
            return transform_.apply(origin + Vec2{x * layout_scale, y * layout_scale}) + snap;
        };
        const int a = out_.add_vertex(at(q.x0, q.y0), c, q.u0, q.v0);
        out_.add_vertex(at(q.x1, q.y0), c, q.u1, q.v0);
        out_.add_vertex(at(q.x1, q.y1), c, q.u1, q.v1);
        out_.add_vertex(at(q.x0, q.y1), c, q.u0, q.v1);
        out_.add_triangle(a, a + 1, a + 2);
        out_.add_triangle(a, a + 2, a + 3);
    }
}

}  // namespace combrite

// Writes drawing primitives into a DrawList through a current transform (local to screen) and a
// tint that multiplies every colour. Polygon edges are anti-aliased with a one-pixel ring whose
// outer vertices have alpha 0, so they stay smooth at any scale.
#pragma once

#include <span>
#include <string_view>

#include "draw/DrawList.hpp"
#include "draw/StyleBoxFlat.hpp"
#include "draw/TextAlignment.hpp"
#include "draw/TextLayout.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "math/Transform2D.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class PolygonMesh;
class StrokeMesh;

class Painter {
public:
    explicit Painter(DrawList& out, Transform2D transform = {}, Color modulate = {})
        : out_(out), transform_(transform), modulate_(modulate) {}

    const Transform2D& transform() const { return transform_; }
    const Color& modulate() const { return modulate_; }
    void set_transform(const Transform2D& t) { transform_ = t; }
    void set_modulate(const Color& c) { modulate_ = c; }
    // How many screen pixels one local unit spans (the square root of the area scale).
    double pixel_scale() const;

    // A filled simple polygon (convex or not), edges feathered unless antialiased is false.
    void fill_polygon(std::span<const Vec2> points, const Color& color, bool antialiased = true);
    // The same for an outline made ready beforehand (see PolygonMesh); the same pixels.
    void fill_mesh(const PolygonMesh& mesh, const Color& color, bool antialiased = true);
    // A strip along the points with this width in local units, ends square; closed joins the ends.
    void stroke_polyline(std::span<const Vec2> points, double width, const Color& color, bool closed = false);
    // The same for a strip stroked beforehand for this transform's turn and zoom; the same pixels.
    void draw_stroke(const StrokeMesh& mesh, const Color& color);
    void fill_rect(const Rect2& rect, const Color& color, bool antialiased = false);
    // A flat box: fill, border per side drawn inside the rectangle, rounded corners, anti-aliased.
    void draw_box(const Rect2& rect, const StyleBoxFlat& style);
    // Glyph quads placed with their origin at `origin`, each layout pixel spanning `layout_scale`
    // local units; colour glyphs keep their colours and take only the tint's alpha.
    void draw_glyphs(std::span<const GlyphQuad> quads, Vec2 origin, double layout_scale, const Color& color);
    // Every line of a layout aligned inside `box` (local units).
    void draw_text(const TextLayout& layout, const Rect2& box, HorizontalAlignment h, VerticalAlignment v,
                   double layout_scale, const Color& color);

private:
    void _emit_mesh(const PolygonMesh& mesh, const Transform2D& t, double normal_scale, const Color& color,
                    bool antialiased);

    DrawList& out_;
    Transform2D transform_;
    Color modulate_;
};

}  // namespace combrite

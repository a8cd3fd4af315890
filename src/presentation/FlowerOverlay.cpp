// Building the flower outline and animating it in and out.
#include "presentation/FlowerOverlay.hpp"

#include <array>
#include <initializer_list>

#include "model/HexGrid.hpp"
#include "presentation/HexCorners.hpp"

namespace combrite {

namespace {

// Draws a flower-shaped outline around a cell's two rings of neighbours and animates it in and
// out. The outline is computed once from the ring table and shared by all overlays. is_visible
// holds the wanted state and changes at once, while the node's own visible flag stays on until a
// hide animation has finished. Show and hide each replace the running animation.
struct RingCell {
    Vec2i offset;
    std::initializer_list<int> corners;
};

// The second ring clockwise from the top, and the corners each cell adds to the outline.
const std::array<RingCell, 12> RING{{{{0, -4}, {6, 0, 1, 2}},
                                     {{1, -3}, {1, 2}},
                                     {{2, -2}, {1, 2, 3}},
                                     {{2, 0}, {2, 3}},
                                     {{2, 2}, {2, 3, 4}},
                                     {{1, 3}, {3, 4}},
                                     {{0, 4}, {3, 4, 5}},
                                     {{-1, 3}, {4, 5}},
                                     {{-2, 2}, {4, 5, 6}},
                                     {{-2, 0}, {5, 6}},
                                     {{-2, -2}, {5, 6, 0, 1}},
                                     {{-1, -3}, {6, 0, 1}}}};

}  // namespace

FlowerOverlay::FlowerOverlay() : Node2D("FlowerOverlay") {
    flower_polygon = add_child(std::make_unique<Polygon2D>("FlowerPolygon"));
    flower_border = add_child(std::make_unique<Line2D>("FlowerBorder"));
    const std::vector<Vec2>& points = shared_outline();
    flower_polygon->set_polygon(points);
    flower_polygon->set_color(FILL_COLOR);
    flower_border->set_points(points);
    flower_border->set_closed(true);
    flower_border->set_width(BORDER_WIDTH);
    flower_border->set_default_color(BORDER_COLOR);
    // Starts in the same state a finished hide leaves: zero scale, zero alpha and not drawn, so
    // the first show_flower grows it from nothing.
    z_index = DRAW_ORDER;
    modulate.a = 0.0;
    scale = {0.0, 0.0};
    visible = false;
}

// Every cell's overlay has the same outline: worked out once.
const std::vector<Vec2>& FlowerOverlay::shared_outline() {
    static const std::vector<Vec2> points = outline_points();
    return points;
}

std::vector<Vec2> FlowerOverlay::outline_points() {
    std::vector<Vec2> points;
    for (const RingCell& cell : RING) {
        const Vec2 centre = HexGrid::hex_to_pixel(cell.offset);
        // Points are joined in the order they are pushed, so both the order of RING and that of
        // each corner list shape the outline; reordering either would make the border cross
        // itself.
        for (int k : cell.corners) points.push_back(centre + HexCorners::corner(k, CORNER_DISTANCE));
    }
    return points;
}

void FlowerOverlay::show_flower() {
    if (is_visible) return;
    is_visible = true;
    // Has to be on before the animation starts, or the growing flower would not be seen.
    visible = true;
    _start_animation();
    animation_->tween_property(*this, scale, Vec2{1.0, 1.0}, 0.3).set_trans(Transition::BACK).set_ease(Ease::OUT);
    // is_faded is read here once, as the goal of this fade: alpha ends at 0.3 when faded and at
    // 1.0 otherwise.
    animation_->tween_property(*this, modulate.a, is_faded ? 0.3 : 1.0, 0.2).set_trans(Transition::LINEAR);
}

void FlowerOverlay::hide_flower() {
    if (!is_visible) return;
    // Cleared at the start of the hide, so a show_flower call during the animation is not turned
    // away and can reverse it.
    is_visible = false;
    _start_animation();
    animation_->tween_property(*this, scale, Vec2{0.0, 0.0}, 0.2).set_trans(Transition::BACK).set_ease(Ease::IN);
    animation_->tween_property(*this, modulate.a, 0.0, 0.2).set_trans(Transition::LINEAR);
    // Drawing is switched off only at the end, so that the shrinking stays visible.
    animation_->finished.connect(*this, [this] { visible = false; });
}

void FlowerOverlay::toggle_flower() {
    if (is_visible) {
        hide_flower();
    } else {
        show_flower();
    }
}

// A new show or hide starts from wherever the running one left scale and alpha.
void FlowerOverlay::_start_animation() {
    // Without this the old and new animations would both write scale and alpha.
    if (animation_) animation_->kill();
    animation_ = Tween::create(*this);
    // Set before the callers add their tweens, so that scale and alpha change together and not one
    // after the other.
    animation_->set_parallel(true);
}

}  // namespace combrite

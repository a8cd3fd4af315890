// The outline of a blue cell's flower (the cell, its ring and the ring beyond), shown above every
// cell when the player taps the cell. Hidden means alpha 0 and scale 0; both are animated. Once
// hidden it is left out of drawing: a board has one overlay a cell and shows few of them.
#pragma once

#include <memory>
#include <vector>

#include "anim/Tween.hpp"
#include "core/Node2D.hpp"
#include "scene/Line2D.hpp"
#include "scene/Polygon2D.hpp"

namespace combrite {

class FlowerOverlay : public Node2D {
public:
    // Just under the distance at which hexagons of the board's spacing would touch.
    static constexpr double CORNER_DISTANCE = 50.0 * 0.575;
    static constexpr int DRAW_ORDER = 100;
    static constexpr Color FILL_COLOR{1.0, 1.0, 1.0, 0.14};
    static constexpr Color BORDER_COLOR{0.02, 0.5, 0.8, 0.95};
    static constexpr double BORDER_WIDTH = 4.0;

    FlowerOverlay();

    Polygon2D* flower_polygon;
    Line2D* flower_border;
    bool is_visible = false;
    bool is_faded = false;

    void show_flower();
    void hide_flower();
    void toggle_flower();

    // The 33 outline points in the centre cell's space, clockwise from the top cell's upper-left corner.
    static std::vector<Vec2> outline_points();

private:
    static const std::vector<Vec2>& shared_outline();
    void _start_animation();

    std::shared_ptr<Tween> animation_;
};

}  // namespace combrite

// The camera that frames a board: the box around every item fitted, with a margin, into the part
// of the screen the controls leave free, less the room kept below it for the description; the
// zoom clamped.
#pragma once

#include <optional>
#include <vector>

#include "math/Rect2.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class CameraFit {
public:
    static constexpr double HEX_RADIUS = 35.0;
    static constexpr double CAMERA_PADDING = 0.0;
    static constexpr double CAMERA_FIT_MARGIN = 0.97;

    struct Box {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
        Vec2 centre() const { return (min + max) / 2.0; }
    };
    struct Result {
        Vec2 position;  // the board point at the screen's centre
        double zoom = 1.0;
        Box box;        // the padded box that was fitted
        Box items;      // the items themselves
    };

    // Nothing for a board without items. `area` and `reserve_below` are in screen pixels.
    static std::optional<Result> fit(const std::vector<Vec2>& item_positions, const Rect2& area, Vec2 screen_size,
                                     double reserve_below = 0.0);
};

}  // namespace combrite

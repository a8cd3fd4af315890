// One-finger swipes on a cell or on the background: start, the distance/angle/time test, end.
// A swipe acts at most once; a cancelled or late swipe waits for the next start.
#pragma once

#include <optional>

#include "core/NodeHandle.hpp"
#include "math/Vec2.hpp"
#include "model/HexCell.hpp"

namespace combrite {

class SwipeTracker {
public:
    static constexpr double SWIPE_THRESHOLD = 100.0;
    static constexpr double SWIPE_THRESHOLD_CELL = 60.0;
    static constexpr double SWIPE_MAX_DURATION = 0.5;
    static constexpr double DIRECTION_RATIO = 1.5;

    Vec2 swipe_start_pos;
    double swipe_start_time = 0.0;
    bool is_potential_swipe = false;
    bool swipe_triggered = false;
    // Held weakly: a restart may release the cell while a finger is still down.
    NodeHandle<HexCell> swipe_start_cell;
    bool is_cell_swipe = false;

    // cell null: a background swipe.
    void start(HexCell* cell, Vec2 position, double now);
    void clear();
    bool is_active() const { return is_potential_swipe && !swipe_triggered; }

    // Run on every motion while active; the swipe vector when the swipe triggers now.
    std::optional<Vec2> test(Vec2 position, double now);
};

}  // namespace combrite

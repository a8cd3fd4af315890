// The swipe test: cancel on the wrong axis, trigger at the threshold within the time limit.
#include "play/SwipeTracker.hpp"

#include <cmath>

namespace combrite {

// Follows one finger from start() through repeated test() calls until the swipe triggers, leaves
// its axis or is cleared; all times must come from one clock, in seconds.
void SwipeTracker::start(HexCell* cell, Vec2 position, double now) {
    swipe_start_cell = cell ? cell->handle_as(cell) : NodeHandle<HexCell>();
    is_cell_swipe = cell != nullptr;
    swipe_start_pos = position;
    swipe_start_time = now;
    is_potential_swipe = true;
    swipe_triggered = false;
}

void SwipeTracker::clear() {
    is_potential_swipe = false;
    swipe_triggered = false;
    swipe_start_cell = {};
    is_cell_swipe = false;
}

std::optional<Vec2> SwipeTracker::test(Vec2 position, double now) {
    if (!is_active()) return std::nullopt;
    const Vec2 delta = position - swipe_start_pos;
    const double ax = std::abs(delta.x), ay = std::abs(delta.y);
    // Cells swipe sideways, the background up or down: on a cell, 20 across allows 30 down (1.5 *
    // 20), and 31 cancels.
    const bool off_axis = is_cell_swipe ? ay > DIRECTION_RATIO * ax : ax > DIRECTION_RATIO * ay;
    if (off_axis) {
        is_potential_swipe = false;
        return std::nullopt;
    }
    const double threshold = is_cell_swipe ? SWIPE_THRESHOLD_CELL : SWIPE_THRESHOLD;
    // Too short leaves the swipe active, so a later motion can still trigger it.
    if (delta.length() < threshold || now - swipe_start_time > SWIPE_MAX_DURATION) return std::nullopt;
    swipe_triggered = true;
    return delta;
}

}  // namespace combrite

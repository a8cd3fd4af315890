// Line togetherness: sorted along the line, each blue cell must be one step from the last.
#include "model/ColumnHint.hpp"

#include <algorithm>

#include "model/HexCell.hpp"
#include "model/HexColumn.hpp"
#include "model/MarkerAngle.hpp"

namespace combrite {

const std::vector<HexCell*>& ColumnHint::get_members() const {
    return _column ? _column->members : no_members();
}

bool ColumnHint::_check_togetherness(const std::vector<HexCell*>& blue) const {
    if (blue.size() <= 1) return true;
    // Without an owner the cells are judged as a vertical line.
    const int angle = _column ? _column->angle : MarkerAngle::VERTICAL;
    auto key = [angle](const HexCell* c) {
        if (angle == MarkerAngle::RISING) return c->coord.x - c->coord.y;
        if (angle == MarkerAngle::FALLING) return c->coord.x + c->coord.y;
        return c->coord.y;
    };
    // Each step points towards a growing key, so touching cells differ by exactly this step once
    // sorted: on a rising line (3,5) and (4,4) have keys -2 and 0 and differ by (1,-1).
    const Vec2i step = angle == MarkerAngle::RISING    ? Vec2i{1, -1}
                       : angle == MarkerAngle::FALLING ? Vec2i{1, 1}
                                                       : Vec2i{0, 2};
    std::vector<HexCell*> sorted = blue;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const HexCell* a, const HexCell* b) { return key(a) < key(b); });
    // A single gap ends the check: vertical cells at y 2, 4 and 8 differ by (0,2), then (0,4), and
    // the answer is false.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i]->coord - sorted[i - 1]->coord != step) return false;
    }
    return true;
}

}  // namespace combrite

// Margin layout.
#include "gui/MarginContainer.hpp"

#include <algorithm>

namespace combrite {

// Insets children by four margins, stored as left, top, right, bottom; set_margin indexes them by
// the value of Side, so that order must match the enum.
void MarginContainer::set_margin(Side side, double value) {
    margins_[static_cast<int>(side)] = value;
    _queue_layout();
}

void MarginContainer::set_margins(double left, double top, double right, double bottom) {
    margins_[0] = left, margins_[1] = top, margins_[2] = right, margins_[3] = bottom;
    _queue_layout();
}

Vec2 MarginContainer::_get_minimum_size() const {
    Vec2 m;
    // Children share one rectangle, so the largest wins: minimums 30x10 and 20x40 with margins of
    // 5 give 40x50.
    for (const Control* c : _layout_children_list()) {
        const Vec2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return {m.x + margins_[0] + margins_[2], m.y + margins_[1] + margins_[3]};
}

void MarginContainer::_layout_children() {
    const Rect2 inner{{margins_[0], margins_[1]},
                      {size().x - margins_[0] - margins_[2], size().y - margins_[1] - margins_[3]}};
    for (Control* c : _layout_children_list()) _fit_by_flags(*c, inner);
}

}  // namespace combrite

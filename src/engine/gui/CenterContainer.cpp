// Centring layout.
#include "gui/CenterContainer.hpp"

#include <algorithm>

namespace combrite {

// Reports the largest child minimum on each axis, so children of 100x20 and 40x60 need 100x60, and
// centres each laid-out child on its own, so several children overlap.
Vec2 CenterContainer::_get_minimum_size() const {
    Vec2 m;
    for (const Control* c : _layout_children_list()) {
        const Vec2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

void CenterContainer::_layout_children() {
    for (Control* c : _layout_children_list()) {
        const Vec2 m = c->get_combined_minimum_size();
        _fit_child_in_rect(*c, {(size() - m) / 2.0, m});
    }
}

}  // namespace combrite

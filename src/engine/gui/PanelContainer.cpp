// Panel container layout and drawing.
#include "gui/PanelContainer.hpp"

#include <algorithm>

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

// Draws a styled box and fits children inside its margins. The style fetched here feeds three
// steps: the minimum size adds its margins to the largest child, layout hands each child the same
// inner rectangle, so several children overlap, and drawing paints the box.
const StyleBoxFlat& PanelContainer::_style() const { return _stylebox(StyleSlot::PANEL, DefaultLook::panel()); }

Vec2 PanelContainer::_get_minimum_size() const {
    const StyleBoxFlat& s = _style();
    Vec2 m;
    for (const Control* c : _layout_children_list()) {
        const Vec2 cm = c->get_combined_minimum_size();
        // Width and height are maximised separately: children of 100x20 and 40x50 need 100x50
        // before margins.
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return {m.x + s.margin_left() + s.margin_right(), m.y + s.margin_top() + s.margin_bottom()};
}

void PanelContainer::_layout_children() {
    const StyleBoxFlat& s = _style();
    const Rect2 inner{{s.margin_left(), s.margin_top()},
                      {size().x - s.margin_left() - s.margin_right(), size().y - s.margin_top() - s.margin_bottom()}};
    for (Control* c : _layout_children_list()) _fit_by_flags(*c, inner);
}

void PanelContainer::draw(Painter& painter) {
    _begin_draw(painter);
    painter.draw_box({{0, 0}, size()}, _style());
}

}  // namespace combrite

// Drawing a panel's box.
#include "gui/Panel.hpp"

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

void Panel::draw(Painter& painter) {
    _begin_draw(painter);
    painter.draw_box({{0, 0}, size()}, _stylebox(StyleSlot::PANEL, DefaultLook::panel()));
}

}  // namespace combrite

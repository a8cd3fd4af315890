// Drawing a colour rectangle.
#include "gui/ColorRect.hpp"

#include "draw/Painter.hpp"

namespace combrite {

void ColorRect::draw(Painter& painter) {
    _begin_draw(painter);
    painter.fill_rect({{0, 0}, size()}, color_);
}

}  // namespace combrite

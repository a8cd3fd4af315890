// A rectangle filled with one colour.
#pragma once

#include "gui/Control.hpp"

namespace combrite {

// Fills its whole area with one stored colour, opaque white by default; a new colour queues a
// redraw but no layout, since it takes no room.
class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = {}, Color color = {1, 1, 1, 1}) : Control(std::move(name)), color_(color) {}

    const Color& color() const { return color_; }
    void set_color(const Color& color) {
        color_ = color;
        queue_redraw();
    }
    void draw(Painter& painter) override;

private:
    Color color_;
};

}  // namespace combrite

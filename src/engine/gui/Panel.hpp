// A plain box drawn with the PANEL box style; it stops the mouse so nothing under it is hit.
#pragma once

#include "gui/Control.hpp"

namespace combrite {

class Panel : public Control {
public:
    using Control::Control;
    void draw(Painter& painter) override;
};

}  // namespace combrite

// A control that places its children itself (by their minimum sizes and size flags) instead of
// by their anchors. It passes the mouse on to what lies under it.
#pragma once

#include "gui/Control.hpp"

namespace combrite {

class Container : public Control {
public:
    explicit Container(std::string name = {}) : Control(std::move(name)) { set_mouse_filter(MouseFilter::PASS); }

    // Its children are placed inside it (one scaled by its own transform may reach past it).
    bool children_within() const override { return true; }

protected:
    // Places `child` inside `room` by its size flags: filling an axis, or at its minimum size at the
    // beginning, centre or end of it.
    static void _fit_by_flags(Control& child, const Rect2& room);
};

}  // namespace combrite

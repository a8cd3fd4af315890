// The tree service that delivers an input event, in this order, stopping once it is handled:
//   1. every node's on_input(), parents before children (screen-level handlers see everything);
//   2. the control handler (the GUI layer plugs in here with set_control_handler);
//   3. for a button press or wheel step, the topmost ClickArea under the pointer.
// The first finger of a touch also arrives as a left press, motion and release at its position
// (delivered just before the touch or drag event, marked from_touch), and the pointer follows it.
#pragma once

#include <functional>
#include <vector>

#include "input/InputEvent.hpp"

namespace combrite {

class SceneTree;
class ClickArea;

class InputRouter {
public:
    // Returns true when the event was consumed by a control.
    using ControlHandler = std::function<bool(InputEvent&)>;
    void set_control_handler(ControlHandler handler) { control_handler_ = std::move(handler); }

    // True when some handler consumed the event.
    bool route(SceneTree& tree, InputEvent event);
    // A finger has touched the screen since the program started: the player uses touch.
    bool touch_seen() const { return touch_seen_; }
    // The topmost pickable, visible ClickArea containing this screen point, or nullptr.
    static ClickArea* click_area_at(SceneTree& tree, Vec2 screen_point);
    // Kept by the areas as they enter and leave the tree, so a press needs no walk of it.
    void add_area(ClickArea& area) { areas_.push_back(&area); }
    void remove_area(ClickArea& area);

private:
    void deliver(SceneTree& tree, InputEvent& event);

    ControlHandler control_handler_;
    std::vector<ClickArea*> areas_;  // in no particular order
    bool touch_seen_ = false;
};

}  // namespace combrite

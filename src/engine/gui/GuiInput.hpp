// The tree service that gives input events to controls: it plugs into the InputRouter's control
// stage, after the screen-level on_input handlers and before click areas. A pointer press goes
// to the topmost control under it that does not ignore the mouse, then up through parents that
// pass it on; the control that takes a press also gets the motion and the release. Keys and typed
// text go to the focused control, then to the topmost modal dialog. While a modal dialog is open,
// nothing outside it gets pointer events. Tab and Shift+Tab move the keyboard focus through the
// buttons a pointer could press now (in the open dialog, if one is), in their order; the arrow
// keys move it to the nearest such button that way; Enter or Space then presses it. A press of
// the pointer elsewhere drops it.
#pragma once

#include <vector>

#include "core/NodeHandle.hpp"
#include "input/InputEvent.hpp"

namespace combrite {

class Control;
class SceneTree;

class GuiInput {
public:
    // Installs the control stage on the tree's InputRouter (once).
    void attach(SceneTree& tree);
    // True when a control used the event (or a control that stops the mouse was hit).
    bool handle(InputEvent& event);

    Control* focused() const { return focused_.get(); }
    Control* hovered() const { return hovered_.get(); }
    void set_focus(Control* control);
    // Drops every reference to a control that leaves the tree.
    void forget(Control& control);

    void push_modal(Control& dialog);
    void remove_modal(Control& dialog);
    // The topmost open modal dialog, or nullptr; screens test it before acting on keys.
    Control* top_modal() const;
    static bool has_modal(SceneTree& tree);

    // The topmost control under the screen point that takes mouse events, or nullptr.
    Control* control_at(Vec2 screen_point) const;
    // Kept by the controls as they enter and leave the tree: those whose parent is no control,
    // where the hit test begins, so it never walks the nodes between (a board of cells).
    void add_top(Control& control);
    void remove_top(Control& control);

private:
    bool _handle_button(InputEvent& event, const MouseButtonEvent& button);
    bool _handle_motion(InputEvent& event, const MouseMotionEvent& motion);
    bool _handle_keys(InputEvent& event);
    // Tab or an arrow key: true when the keyboard focus moved.
    bool _move_focus(const KeyEvent& key);
    std::vector<Control*> _focus_candidates() const;
    void _set_hovered(Control* control);
    // Offers the event to `target` and then to its ancestors while they pass it on.
    bool _dispatch(Control* target, InputEvent& event, Vec2 screen_point, bool through_stop);

    SceneTree* tree_ = nullptr;
    NodeHandle<Control> focused_;
    NodeHandle<Control> hovered_;
    NodeHandle<Control> captured_;
    std::vector<NodeHandle<Control>> modals_;
    std::vector<Control*> tops_;  // in no particular order
};

}  // namespace combrite

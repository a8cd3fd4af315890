// The play screen's input: keys, pointer buttons, wheel zoom, middle-button pan, one-finger
// swipes on cells and background, two-finger pinch and pan. It turns events into the screen's
// commands and camera moves; it never consumes an event. A press on a cell or marker reaches it
// as the board's signal, as it reaches the screen; raw presses tell it of the background.
#pragma once

#include "core/NodeHandle.hpp"
#include "input/InputEvent.hpp"
#include "model/HexGrid.hpp"
#include "play/SwipeTracker.hpp"
#include "play/TwoFingerTap.hpp"
#include "presentation/TouchGesture.hpp"

namespace combrite {

class HexCell;
class HexColumn;
class PlayCommands;
class Trackable;

class PlayInput {
public:
    static constexpr double WHEEL_ZOOM_IN = 1.1;
    static constexpr double WHEEL_ZOOM_OUT = 0.9;

    explicit PlayInput(PlayCommands& screen) : screen_(screen) {}

    bool is_dragging = false;
    Vec2 drag_start_pos;
    SwipeTracker swipe;
    TouchGesture touches;
    TwoFingerTap two_finger_tap;
    // Hears the board's cell and marker presses while `owner` lives; before the screen connects
    // its own handlers, so that a swipe starts before the press marks.
    void listen_to(HexGrid& board, Trackable& owner);
    void handle(const InputEvent& event);
    // The modifiers of the pointer button event being handled: cells and markers hear of a press
    // after the input has seen it, and the editor reads Ctrl and Shift here.
    KeyModifiers pointer_modifiers() const { return pointer_modifiers_; }
    // No cell shows the hover (the board is covered, or the pointer is a finger).
    void clear_hover();
    // Frames the board now, or once the pan or pinch under way has ended: the view never jumps
    // under the player's hand.
    void refit_when_free();

private:
    // The time on the screen's tree's clock.
    double _now() const;
    // A left press on an unrevealed cell in play mode may start a swipe on it.
    void _on_cell_pressed(HexCell* cell, MouseButton button);
    void _on_column_pressed();
    void _handle_key(const KeyEvent& key);
    void _handle_mouse_button(const MouseButtonEvent& button);
    // A left or right press, noted for its release: the slot it lands on.
    HexGrid::Slot _note_press(Vec2 position);
    void _release_in_editor(const MouseButtonEvent& release);
    void _press_in_gap(const MouseButtonEvent& press);
    void _handle_mouse_motion(const MouseMotionEvent& motion);
    void _handle_touch_event(const TouchEvent& touch);
    void _handle_drag_event(const DragEvent& drag);
    void _run_swipe_test(Vec2 position);
    void _trigger_swipe_action(Vec2 swipe_vector);
    void _end_swipe() { swipe.clear(); }
    // A double tap with two fingers refits the camera.
    void _after_finger_lifted();
    void _refit_if_free();
    // The desktop pointer lights the hidden cell under it.
    void _update_hover(const InputEvent& event);

    PlayCommands& screen_;
    NodeHandle<HexCell> hovered_;
    KeyModifiers pointer_modifiers_;
    // A cell or marker took the last press: its release does nothing more, even where the point
    // lies in the empty slot beside the item.
    bool press_hit_item_ = false;
    // Where the last left or right press was, on the screen.
    Vec2 press_position_;
    // A second finger came down after it: the gesture was the camera's.
    bool second_finger_since_press_ = false;
    bool refit_waiting_ = false;
};

}  // namespace combrite

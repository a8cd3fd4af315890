// Key table, pointer and touch handling, the swipe trigger and the two-finger camera.
#include "play/PlayInput.hpp"

#include <cmath>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "editor/LevelEditor.hpp"
#include "gui/GuiInput.hpp"
#include "loop/Clock.hpp"
#include "play/CellEffects.hpp"
#include "play/PlayCommands.hpp"
#include "scene/Camera2D.hpp"
#include "scene/InputRouter.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {
}  // namespace

// Turns keys, mouse and touch into commands for the play screen or the editor. Events enter
// through handle, which settles the hover and then passes each to the handler for its type; clicks
// on cells and columns arrive separately through these signals. A press starts a swipe, motion or
// drag tests it, and a recognised one becomes a mark, a check or a clear. Mouse and touch share
// the finger table and the swipe, so each release has to clear what its press entered.
void PlayInput::listen_to(HexGrid& board, Trackable& owner) {
    board.cell_clicked.connect(owner, [this](HexCell* cell, MouseButton button) { _on_cell_pressed(cell, button); });
    board.column_clicked.connect(owner, [this](HexColumn*, MouseButton) { _on_column_pressed(); });
}

void PlayInput::handle(const InputEvent& event) {
    _update_hover(event);
    if (auto* key = event.get<KeyEvent>()) _handle_key(*key);
    else if (auto* button = event.get<MouseButtonEvent>()) _handle_mouse_button(*button);
    else if (auto* motion = event.get<MouseMotionEvent>()) _handle_mouse_motion(*motion);
    else if (auto* touch = event.get<TouchEvent>()) _handle_touch_event(*touch);
    else if (auto* drag = event.get<DragEvent>()) _handle_drag_event(*drag);
    else if (event.is<BackRequestEvent>()) screen_._on_back_pressed();
}

void PlayInput::_handle_key(const KeyEvent& key) {
    // Commands run on the press; releases are dropped. Outside play mode the keys serve the
    // editor.
    if (!key.pressed) return;
    const bool play = screen_.is_play_mode();
    const bool ctrl = key.modifiers.ctrl;
    switch (key.key) {
        case Key::ENTER:
            if (play) screen_._check_and_reveal_marks();
            break;
        case Key::ESCAPE: screen_._on_back_pressed(); break;
        case Key::H:
            if (play) screen_._on_solve_step_pressed();
            break;
        case Key::Z:
            // In play Z undoes with or without Ctrl; in the editor it needs Ctrl, and a plain Z
            // does nothing.
            if (!play && ctrl) screen_.editor().undo();
            else if (ctrl || play) screen_.undo_last_action();
            break;
        case Key::N:
            if (ctrl && !play) screen_.editor().new_level();
            break;
        case Key::O:
            // Loading and saving work in both modes, unlike the new-level and clipboard keys.
            if (ctrl) screen_.editor()._on_load_button_pressed();
            break;
        case Key::S:
            if (ctrl) screen_.editor()._on_save_button_pressed();
            break;
        case Key::C:
            if (ctrl && !play) screen_.editor().copy_level_to_clipboard();
            break;
        case Key::V:
            if (play) break;
            if (ctrl) screen_.editor().paste_level_from_clipboard();
            else screen_.editor().verify_level();
            break;
        case Key::A:
            if (play) screen_._on_auto_count_pressed();
            break;
        case Key::F: screen_._apply_camera_fit(); break;
        case Key::NUM_0:
            screen_.camera().zoom = {1.0, 1.0};
            Log::info("Camera zoom set to 100% (1.0, 1.0)");
            break;
        default: break;
    }
}

void PlayInput::_handle_mouse_button(const MouseButtonEvent& button) {
    pointer_modifiers_ = button.modifiers;
    switch (button.button) {
        case MouseButton::MIDDLE:
            // A camera drag holds back a waiting refit, so its end has to try it again.
            is_dragging = button.pressed;
            if (button.pressed) drag_start_pos = button.position;
            else _refit_if_free();
            break;
        case MouseButton::WHEEL_UP: screen_._zoom_camera(WHEEL_ZOOM_IN); break;
        case MouseButton::WHEEL_DOWN: screen_._zoom_camera(WHEEL_ZOOM_OUT); break;
        case MouseButton::LEFT:
            if (button.pressed) {
                const HexGrid::Slot slot = _note_press(button.position);
                // A press on empty board starts a swipe without a cell, for check or clear. Swipes
                // on a cell start from the cell's click signal instead.
                if (!slot.cell && !slot.column) swipe.start(nullptr, button.position, _now());
            } else {
                // Ended before the finger is removed and before the editor hears of the release.
                _end_swipe();
                // The first finger's release arrives here first: the pinch ends with it.
                touches.touch_points.erase(0);
                if (touches.count() < 2) touches.end_two_finger_gesture();
                _after_finger_lifted();
                // Comes last and relies on the flags noted at the press, which still tell whether
                // a second finger joined in, though the table has been emptied of this one.
                if (!screen_.is_play_mode()) _release_in_editor(button);
            }
            break;
        case MouseButton::RIGHT:
            if (button.pressed) _note_press(button.position);
            else if (!screen_.is_play_mode()) _release_in_editor(button);
            break;
    }
    // Runs after the press is noted: _note_press clears press_hit_item_, and the click sent from
    // here sets it again through the cell's signal. The other way round, the release would count
    // as one on empty board.
    if (button.pressed) _press_in_gap(button);
}

// The drawn cell is smaller than its slot: a press in the gap round it, which no cell's area and
// no control takes, is a press on the cell whose slot holds the point, as on the drawn cell.
void PlayInput::_press_in_gap(const MouseButtonEvent& press) {
    SceneTree* tree = screen_.camera().tree();
    // Controls and drawn cells answer for themselves; going on here would report their press a
    // second time.
    if (!tree || tree->service<GuiInput>().control_at(press.position) || InputRouter::click_area_at(*tree, press.position)) {
        return;
    }
    if (HexCell* cell = screen_.slot_at_screen(press.position).cell) cell->cell_clicked.emit(cell, press.button);
}

// Starts a new press with both flags down; a click on an item or a second finger raises them, and
// either one keeps the editor from acting on the release.
HexGrid::Slot PlayInput::_note_press(Vec2 position) {
    press_hit_item_ = false;
    second_finger_since_press_ = false;
    press_position_ = position;
    return screen_.slot_at_screen(position);
}

// A release over a control (an editor button) does nothing to the board beneath it, nor does the
// end of a pinch or a two-finger tap.
void PlayInput::_release_in_editor(const MouseButtonEvent& release) {
    SceneTree* tree = screen_.camera().tree();
    // A press that hit a cell or column has already been dealt with by its click.
    if (!tree || press_hit_item_ || second_finger_since_press_ || tree->service<GuiInput>().control_at(release.position)) {
        return;
    }
    const Viewport& viewport = tree->service<Viewport>();
    const Vec2 board = screen_.board().position;
    // Both points go from the screen to the world and then to the board's own coordinates: with
    // the board at (100, 50), the world point (130, 90) becomes (30, 40).
    screen_.editor().release_at(viewport.screen_to_world(press_position_) - board,
                                viewport.screen_to_world(release.position) - board, release.button, release.modifiers);
}

void PlayInput::_handle_mouse_motion(const MouseMotionEvent& motion) {
    if (is_dragging) {
        Camera2D& camera = screen_.camera();
        const Vec2 moved = motion.position - drag_start_pos;
        // Pixels are divided by the zoom to get world units: 40 pixels at zoom 2 move the camera
        // by 20. Subtracting makes the board follow the pointer.
        camera.position -= Vec2{moved.x / camera.zoom.x, moved.y / camera.zoom.y};
        // Each step is measured from the last one; keeping the first position would add the whole
        // distance again at every motion.
        drag_start_pos = motion.position;
        return;
    }
    if (swipe.is_active()) _run_swipe_test(motion.position);
}

void PlayInput::_handle_touch_event(const TouchEvent& touch) {
    if (touch.pressed) {
        touches.press(touch.index, touch.position);
        two_finger_tap.touched(touches.count(), _now());
        // A second finger turns the touch into a camera gesture, so the first finger's swipe ends
        // before it can set a mark. The camera's present zoom and position are the base of the
        // gesture.
        if (touches.count() == 2) {
            _end_swipe();
            second_finger_since_press_ = true;
            touches.start_two_finger_gesture(screen_.camera().zoom, screen_.camera().position);
        } else if (touches.count() == 1) {
            const HexGrid::Slot slot = screen_.slot_at_screen(touch.position);
            // A revealed cell starts no swipe, nor does a column; only a hidden cell or empty
            // board does.
            if (slot.cell && !slot.cell->revealed) swipe.start(slot.cell, touch.position, _now());
            else if (!slot.cell && !slot.column) swipe.start(nullptr, touch.position, _now());
        }
        return;
    }
    // The mouse release may already have removed finger 0. Stopping here keeps one lift from being
    // handled twice.
    if (!touches.has(touch.index)) return;
    if (swipe.is_potential_swipe && touches.count() == 1) _end_swipe();
    // Removed before the counts below, which are to tell how many fingers remain.
    touches.touch_points.erase(touch.index);
    if (touches.count() < 2) touches.end_two_finger_gesture();
    _after_finger_lifted();
}

// The tap is judged on the fingers still down, so callers remove the lifted one first. A refit
// that waited for the fingers gets its chance here too.
void PlayInput::_after_finger_lifted() {
    if (two_finger_tap.lifted(touches.count(), _now())) screen_._apply_camera_fit();
    _refit_if_free();
}

// Fits the camera at once if nothing is held, or else leaves a request that the last finger or the
// middle button carries out on release, so the view does not jump under a gesture.
void PlayInput::refit_when_free() {
    refit_waiting_ = true;
    _refit_if_free();
}

void PlayInput::_refit_if_free() {
    if (!refit_waiting_ || is_dragging || touches.count() > 0) return;
    // Cleared before the fit, so one request leads to one fit.
    refit_waiting_ = false;
    screen_._apply_camera_fit();
}

void PlayInput::_handle_drag_event(const DragEvent& drag) {
    auto it = touches.touch_points.find(drag.index);
    if (it == touches.touch_points.end()) return;
    it->second.position = drag.position;
    // Measured from where the finger came down, not from its last position, so many small moves
    // still add up.
    two_finger_tap.travelled((it->second.position - it->second.start_position).length());
    if (touches.is_two_finger_gesture && touches.count() == 2) {
        // A step may yield no placement, and the camera then stays as it is; otherwise zoom and
        // position change together.
        if (auto placement = touches.two_finger_step(screen_.camera().tree()->service<Screen>().size())) {
            screen_.camera().zoom = placement->zoom;
            screen_.camera().position = placement->position;
        }
    } else if (swipe.is_active() && touches.count() == 1 && !touches.is_two_finger_gesture) {
        _run_swipe_test(drag.position);
    }
}

double PlayInput::_now() const { return screen_.camera().tree()->service<Clock>().now(); }

void PlayInput::_update_hover(const InputEvent& event) {
    // A finger does not hover, so touch, mouse events made from touch and mobile devices drop the
    // highlight.
    if (event.is<TouchEvent>() || event.from_touch || screen_.camera().tree()->service<Screen>().has_feature("mobile")) {
        clear_hover();
        return;
    }
    const auto* motion = event.get<MouseMotionEvent>();
    if (!motion) return;
    HexCell* cell = screen_.slot_at_screen(motion->position).cell;
    // Revealed cells count as no cell, so moving onto one also removes the highlight from the
    // last.
    if (cell && cell->revealed) cell = nullptr;
    if (cell == hovered_.get()) return;
    // The old cell loses its highlight before the new one gets it, so at most one is lit from
    // here.
    clear_hover();
    if (!cell) return;
    CellEffects::set_hovered(cell, true);
    hovered_ = cell->handle_as(cell);
}

void PlayInput::clear_hover() {
    // The handle is asked for the cell each time and may give none; then there is nothing to
    // unlight.
    if (HexCell* cell = hovered_.get()) CellEffects::set_hovered(cell, false);
    hovered_ = {};
}

void PlayInput::_on_cell_pressed(HexCell* cell, MouseButton button) {
    // Set before the filters below, so a right press or a press in the editor also counts as
    // having hit an item.
    press_hit_item_ = true;
    if (button != MouseButton::LEFT) return;
    if (!screen_.is_play_mode() || cell->revealed) return;
    const Vec2 pointer = screen_.pointer_position();
    swipe.start(cell, pointer, _now());
    // Entered as finger 0 for a mouse press too, which makes a waiting refit hold off; the left
    // button's release removes the same entry.
    touches.press(0, pointer);
}

void PlayInput::_on_column_pressed() { press_hit_item_ = true; }

void PlayInput::_run_swipe_test(Vec2 position) {
    if (auto vector = swipe.test(position, _now())) _trigger_swipe_action(*vector);
}

void PlayInput::_trigger_swipe_action(Vec2 swipe_vector) {
    if (!screen_.is_play_mode()) return;
    // Strictly greater, so an exact diagonal such as (20, 20) is neither horizontal nor vertical
    // and does nothing.
    const bool horizontal = std::abs(swipe_vector.x) > std::abs(swipe_vector.y);
    if (swipe.is_cell_swipe) {
        // The start cell can be gone by the time the swipe is recognised, so it is looked up again
        // here.
        HexCell* cell = swipe.swipe_start_cell.get();
        if (!cell || !horizontal) return;
        // Right means full and left means empty: (30, -10) marks full, (-30, 10) marks empty.
        screen_._swipe_mark(cell, swipe_vector.x > 0 ? MarkType::MARKED_FULL : MarkType::MARKED_EMPTY);
        return;
    }
    if (!(std::abs(swipe_vector.y) > std::abs(swipe_vector.x))) return;
    // Screen y grows downwards, so (5, -40) is an upward swipe and checks the marks, while (5, 40)
    // clears them.
    if (swipe_vector.y < 0) screen_._check_and_reveal_marks();
    else screen_._on_clear_button_pressed();
}

}  // namespace combrite

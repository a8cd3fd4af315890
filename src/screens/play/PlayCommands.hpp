// What the play screen's input needs of the screen: where the board and the pointer are, and the
// commands its keys, buttons, wheel and swipes give.
#pragma once

#include "math/Vec2.hpp"
#include "model/HexGrid.hpp"
#include "model/MarkType.hpp"

namespace combrite {

class Camera2D;
class HexCell;
class LevelEditor;

class PlayCommands {
public:
    virtual bool is_play_mode() const = 0;
    virtual HexGrid& board() = 0;
    virtual Camera2D& camera() = 0;
    virtual LevelEditor& editor() = 0;
    virtual Vec2 pointer_position() const = 0;
    virtual HexGrid::Slot slot_at_screen(Vec2 screen) const = 0;

    virtual void _check_and_reveal_marks() = 0;
    virtual void _on_back_pressed() = 0;
    virtual void _on_solve_step_pressed() = 0;
    virtual void undo_last_action() = 0;
    virtual void _on_auto_count_pressed() = 0;
    virtual void _on_clear_button_pressed() = 0;
    virtual void _apply_camera_fit() = 0;
    virtual void _zoom_camera(double factor) = 0;
    // A horizontal cell swipe: set the mark, then confirm all marks.
    virtual void _swipe_mark(HexCell* cell, MarkType mark) = 0;

protected:
    ~PlayCommands() = default;
};

}  // namespace combrite

// What the editor needs of the screen it works on: the board and its level data, a layer for its
// dialogs, the status line and the editor's buttons, the loads, the counters, and the mode switch.
#pragma once

#include <string>
#include <string_view>

#include "model/LevelLoader.hpp"

namespace combrite {

class Control;
class HexGrid;
class Node;

class EditorScreen {
public:
    virtual HexGrid& board() = 0;
    // The loaded level's details; the editor's details form changes them.
    virtual LevelRecord& level_data() = 0;
    // The editor's dialogs are shown on this node and their handlers end with it.
    virtual Node& dialog_layer() = 0;
    virtual void set_status(const std::string& text) = 0;
    // One of the editor's buttons by name, or nullptr.
    virtual Control* editor_button(std::string_view name) = 0;
    virtual void load_level_file(const std::string& path) = 0;
    virtual void load_level_text(const std::string& text) = 0;
    // An empty board with these details.
    virtual void start_blank_level(LevelRecord record) = 0;
    virtual void _update_remaining_counter() = 0;
    virtual void _update_level_description() = 0;
    // Frames the whole board again; while the maker drags the view, once the drag ends.
    virtual void refit_camera() = 0;
    virtual bool is_editor_mode() const = 0;
    virtual void set_editor_mode(bool on) = 0;
    // Brings the screen's controls and counters in line with the mode just set.
    virtual void show_mode() = 0;

protected:
    ~EditorScreen() = default;
};

}  // namespace combrite

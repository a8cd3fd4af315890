// What the editor needs of the screen it works on: the board and its level data, a layer for its
// dialogs, the status line, loading a file, and the mode switch.
#pragma once

#include <string>

#include "model/LevelLoader.hpp"

namespace combrite {

class HexGrid;
class Node;

class EditorScreen {
public:
    virtual HexGrid& board() = 0;
    virtual const LevelRecord& level_data() const = 0;
    // The editor's dialogs are shown on this node and their handlers end with it.
    virtual Node& dialog_layer() = 0;
    virtual void set_status(const std::string& text) = 0;
    virtual void load_level_file(const std::string& path) = 0;
    virtual bool is_editor_mode() const = 0;
    virtual void set_editor_mode(bool on) = 0;
    // Brings the screen's controls and counters in line with the mode just set.
    virtual void show_mode() = 0;

protected:
    ~EditorScreen() = default;
};

}  // namespace combrite

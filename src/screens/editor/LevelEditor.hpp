// The play screen's editor mode: the mode switch, clicks that set a cell's content, number and
// revealed state, placing cells and line markers, turning markers, the load and save dialogs,
// saving a level file, copying the board as a level text, and the verifier run on the board as
// it stands. The play screen owns it and passes it the editor's input.
#pragma once

#include <string>
#include <string_view>

#include "core/NodeHandle.hpp"
#include "input/Key.hpp"
#include "input/MouseButton.hpp"
#include "jobs/BackgroundJob.hpp"
#include "math/Vec2.hpp"

namespace combrite {

class EditorScreen;
class FileDialog;
class HexCell;
class HexColumn;

class LevelEditor {
public:
    static constexpr std::string_view LEVEL_FILTER = "*.combrite";
    static constexpr std::string_view LEVEL_FILTER_DESCRIPTION = "Combrite Level Files";
    static constexpr std::string_view PROPOSED_FILE_NAME = "new_level.combrite";
    static constexpr std::string_view MINI_LEVEL_PATH = "res://levels/minicascade.combrite";
    static constexpr std::string_view TEST_LEVEL_PATH = "res://levels/test_revealed.combrite";
    // Where saving goes when the shipped levels folder cannot be written (an installed game).
    static constexpr std::string_view USER_LEVELS_FOLDER = "user://levels";
    // The three angles in the order a Shift click turns a marker through them.
    static constexpr int MARKER_ANGLES[3] = {0, 60, -60};

    explicit LevelEditor(EditorScreen& screen);
    ~LevelEditor();

    void toggle_mode();
    void _handle_editor_click(HexCell* cell, MouseButton button, KeyModifiers modifiers);
    void _on_column_clicked(HexColumn* column, MouseButton button, KeyModifiers modifiers);
    // A left release over an empty slot, at a point in board space.
    void create_cell_at_position(Vec2 board_point);
    // A Shift left release over an empty slot: a marker whose line holds the most cells.
    void create_column_at_position(Vec2 board_point);
    void _on_load_button_pressed();
    void _on_save_button_pressed();
    // False (and an error line in the log) when the file could not be written.
    bool save_level_file(const std::string& path);
    // Ctrl+C: the board as a level text on the system clipboard.
    void copy_level_to_clipboard();
    // V: judges the board as it would be saved, away from the frame; the answer goes to the
    // status line when it arrives.
    void verify_level();
    bool is_verifying() const { return verification_.running(); }

    // In editor mode hidden cells wear their content as a mark, so the designer sees the answer
    // a player must find; leaving editor mode takes those marks away again.
    void show_hidden_contents();
    void hide_hidden_contents();

    // The dialog a load or save press opened last, while it is open; nullptr otherwise.
    FileDialog* open_dialog() const;
    // The folder the next dialog of this kind starts in.
    std::string dialog_folder(bool saving) const;

private:
    std::string _level_text() const;
    void _show_content_of(HexCell* cell);
    void _set_status(const std::string& message);
    FileDialog& _open_file_dialog(bool saving);

    EditorScreen& screen_;
    NodeHandle<FileDialog> dialog_;
    BackgroundJob verification_;
};

}  // namespace combrite

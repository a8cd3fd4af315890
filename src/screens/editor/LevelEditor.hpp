// The play screen's editor mode: the mode switch, clicks that set a cell's content, number and
// revealed state, placing cells and line markers, turning markers, a new board, undo, the level's
// details, the load and save dialogs, saving a level file, copying and pasting the board as a
// level text, and the verifier run on the board as it stands. The play screen owns it and passes
// it the editor's input. After every edit the numbers are worked out afresh and a frame is asked for.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/NodeHandle.hpp"
#include "io/FileExchange.hpp"
#include "editor/BoardSnapshot.hpp"
#include "input/Key.hpp"
#include "input/MouseButton.hpp"
#include "jobs/BackgroundJob.hpp"
#include "math/Rect2i.hpp"
#include "math/Vec2.hpp"
#include "model/LevelLoader.hpp"
#include "model/MarkerAngle.hpp"

namespace combrite {

class ConfirmationDialog;
class EditorScreen;
class FileDialog;
class HexCell;
class HexColumn;
class LevelDetailsForm;
class MessageDialog;
class VerifyRings;

class LevelEditor {
public:
    static constexpr std::string_view LEVEL_FILTER = "*.combrite";
    static constexpr std::string_view LEVEL_FILTER_DESCRIPTION = "Combrite Level Files";
    static constexpr std::string_view PROPOSED_FILE_NAME = "new_level.combrite";
    static constexpr std::string_view MINI_LEVEL_PATH = "res://levels/minicascade.combrite";
    static constexpr std::string_view TEST_LEVEL_PATH = "res://levels/test_revealed.combrite";
    // Where both file dialogs open: the maker's own levels, never the shipped ones.
    static constexpr std::string_view USER_LEVELS_FOLDER = "user://levels";
    // The three angles in the order a Shift click turns a marker through them.
    static constexpr int MARKER_ANGLES[3] = {MarkerAngle::VERTICAL, MarkerAngle::RISING, MarkerAngle::FALLING};
    static constexpr std::size_t MAX_UNDO_STEPS = 50;
    // The most of the screen's width and height a dialog takes.
    static constexpr double DIALOG_SCREEN_SHARE = 0.94;

    // What a plain left press (a tap) does; the other tools stand for the right button, Ctrl
    // and Shift, which a finger does not have.
    enum class Tool { PLACE, BLACK_OR_REMOVE, REVEAL, MARKER };

    explicit LevelEditor(EditorScreen& screen);
    ~LevelEditor();

    void toggle_mode();
    void _handle_editor_click(HexCell* cell, MouseButton button, KeyModifiers modifiers);
    void _on_column_clicked(HexColumn* column, MouseButton button, KeyModifiers modifiers);
    // A left or right release that no cell or marker took, with its press, at points in board
    // space. Over a free slot a left release places an item there. A press and release in a
    // marker's slot beside its wedge is a click on the marker: a finger lands there as often as
    // on the wedge (a press in the gap round a cell reaches the cell at the press).
    void release_at(Vec2 press_point, Vec2 release_point, MouseButton button, KeyModifiers modifiers);
    // A left release over an empty slot, at a point in board space: a cell, or with Shift (or
    // the marker tool) a line marker.
    void place_at(Vec2 board_point, KeyModifiers modifiers);
    void create_cell_at_position(Vec2 board_point);
    // A marker whose line holds the most cells.
    void create_column_at_position(Vec2 board_point);

    // New / Ctrl+N: an empty board, after asking when the current one has unsaved changes.
    void new_level();
    // Ctrl+Z / Undo: the board as it was before the last edit.
    void undo();
    std::size_t undo_depth() const { return history_.size(); }
    bool has_unsaved_changes() const;
    // Every load (and a new board) starts a fresh history with nothing unsaved.
    void _on_level_loaded();

    // The form for title, author and the two description lines.
    void open_details_form();
    LevelDetailsForm* details_form() const;

    void _on_load_button_pressed();
    // Where the browser hands over a file the user chose on the device.
    void _open_chosen(const FileExchange::ChosenFile& file);
    void _on_save_button_pressed();
    // A shipped level from the editor column, after asking when the board has unsaved changes.
    void load_shipped(std::string_view path);
    // False (and the reason on the status line) when the file could not be written.
    bool save_level_file(const std::string& path);
    // Ctrl+C: the board as a level text on the system clipboard; the status line says whether
    // it got there once the clipboard answers.
    void copy_level_to_clipboard();
    // Ctrl+V: the level text on the clipboard as the board.
    void paste_level_from_clipboard();
    // V: judges the board as it would be saved, away from the frame; the answer goes to the
    // status line and rings on the board when it arrives.
    void verify_level();
    bool is_verifying() const { return verification_.running(); }
    const VerifyRings* verify_rings() const;

    Tool tool() const { return tool_; }
    // The tool button: the next tool.
    void next_tool();
    static std::string tool_caption(Tool tool);
    // The editor's own help line; in the browser it says where files go.
    static std::string help_text(bool touch);
    static constexpr std::string_view BROWSER_FILES_HELP =
        "Save: kept in this browser and downloaded | Load: the levels kept here, or From Device...";

    // In editor mode hidden cells wear their content as a mark, so the designer sees the answer
    // a player must find; leaving editor mode takes those marks away again.
    void show_hidden_contents();
    void hide_hidden_contents();

    // The dialog a load or save press opened last, while it is open; nullptr otherwise.
    FileDialog* open_dialog() const;
    // The question about unsaved changes, while it is open; nullptr otherwise.
    ConfirmationDialog* open_question() const;
    // The folder the next file dialog starts in.
    std::string dialog_folder() const;

private:
    std::string _level_text() const;
    void _show_content_of(HexCell* cell);
    void _set_status(const std::string& message);
    FileDialog& _open_file_dialog(bool saving);
    void _popup(MessageDialog& dialog, Vec2 size);
    // Keeps the board for undo; every edit calls it before it changes anything.
    void _before_edit();
    // Numbers, rings and the frame after a change of the board.
    void _after_edit();
    void _mark_saved();
    // Runs `discard` at once, or after the maker agreed to lose the unsaved changes.
    void _unless_unsaved_changes(const std::string& action, std::function<void()> discard);
    void _start_blank_board();
    void _load_file(const std::string& path);
    void _choose_from_device();
    void _request_frame();
    void _refit_if_extent_changed();
    void _on_copied(const std::string& text, const std::string& failure);

    EditorScreen& screen_;
    NodeHandle<FileDialog> dialog_;
    NodeHandle<ConfirmationDialog> question_;
    NodeHandle<LevelDetailsForm> form_;
    NodeHandle<VerifyRings> rings_;
    BackgroundJob verification_;
    std::deque<BoardSnapshot> history_;
    BoardSnapshot saved_board_;
    LevelRecord saved_record_;
    Tool tool_ = Tool::PLACE;
    // The board's bounds when the camera last framed it.
    Rect2i extent_;
};

}  // namespace combrite

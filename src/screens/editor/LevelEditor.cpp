// Editor clicks, placing, a new board, undo, details, dialogs, saving, copying, pasting and verifying.
#include "editor/LevelEditor.hpp"

#include <algorithm>

#include "analysis/LevelVerifier.hpp"
#include "base/Log.hpp"
#include "core/Clipboard.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "editor/EditorHints.hpp"
#include "editor/EditorScreen.hpp"
#include "editor/LevelDetailsForm.hpp"
#include "editor/VerifyRings.hpp"
#include "editor/VerifyVerdict.hpp"
#include "gui/Button.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "gui/FileDialog.hpp"
#include "io/FileExchange.hpp"
#include "io/FileSystem.hpp"
#include "loop/LoopState.hpp"
#include "math/Rect2i.hpp"
#include "model/HexGrid.hpp"
#include "presentation/PlayTexts.hpp"
#include "presentation/ScreenDensity.hpp"

namespace combrite {

namespace {

// Turns clicks, buttons and dialogs into changes of the screen's board and level data. An edit
// takes a snapshot with _before_edit, changes the board and ends with _after_edit, which renews
// hints, counter and view; undo restores the last snapshot. Unsaved changes are found by comparing
// the board and its details with the copies taken at the last load or save, and actions that
// replace the board ask first if they differ. Answers that come later, such as a chosen file,
// check that the dialog layer still exists before touching the screen.
std::string coord_text(Vec2i c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The fallback is for a missing key only; a key that is present with an empty text stays empty.
std::string field(const LevelRecord& record, const char* key, std::string_view fallback) {
    auto it = record.find(key);
    return it == record.end() ? std::string(fallback) : it->second;
}

// "levels/one.combrite" gives "one.combrite"; a path without a slash is returned whole.
std::string file_name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cycles through the three ways to show a number: 0, 1, 2, then 0 again.
int step_show_info(int show_info) { return (show_info + 1) % 3; }

MarkType content_mark(CellType content) {
    switch (content) {
        case CellType::FULL: return MarkType::MARKED_FULL;
        case CellType::EMPTY: return MarkType::MARKED_EMPTY;
        case CellType::UNKNOWN: break;
    }
    // A cell whose content is not chosen yet gets no mark, which sets it apart from a blue or
    // black one.
    return MarkType::NONE;
}

// The cells a marker at `coord` with this angle would count, walking as the board does.
int cells_on_line(const HexGrid& board, Vec2i coord, int angle) {
    const Vec2i step = HexGrid::line_step(angle);
    int count = 0;
    // Starts one step away, so the marker's own slot is not counted, and runs to the coordinate
    // limit instead of stopping at a gap. Cells at steps 1, 2 and 4 give 3.
    for (Vec2i p = coord + step; std::abs(p.x) < HexGrid::COORD_BOUNDS_LIMIT && std::abs(p.y) < HexGrid::COORD_BOUNDS_LIMIT;
         p = p + step) {
        count += board.get_cell(p) ? 1 : 0;
    }
    return count;
}

}  // namespace

LevelEditor::LevelEditor(EditorScreen& screen) : screen_(screen) {}
LevelEditor::~LevelEditor() = default;

// ---- Mode ------------------------------------------------------------------------------------------

void LevelEditor::toggle_mode() {
    const bool editor = !screen_.is_editor_mode();
    screen_.set_editor_mode(editor);
    // The editor shows a hidden cell's content through its mark; leaving the editor must take the
    // marks away, or the player would see the solution.
    if (editor) show_hidden_contents();
    else hide_hidden_contents();
    // rings_ is a handle, so it has to be asked each time: it gives null before the first verdict.
    if (VerifyRings* rings = rings_.get()) rings->clear();
    screen_.show_mode();
    const char* name = editor ? "EDITOR" : "PLAYER";
    screen_.set_status(std::string("Mode: ") + name);
    Log::info(std::string("Switched to ") + name + " mode");
    _request_frame();
}

void LevelEditor::show_hidden_contents() {
    for (HexCell* cell : screen_.board().cells) _show_content_of(cell);
}

void LevelEditor::hide_hidden_contents() {
    for (HexCell* cell : screen_.board().cells) {
        // Cells without a mark need no redraw.
        if (cell->mark_type == MarkType::NONE) continue;
        cell->mark_type = MarkType::NONE;
        cell->update_display();
    }
}

void LevelEditor::_show_content_of(HexCell* cell) {
    // Only hidden cells are marked. The mark is worked out from the cell itself, so this can be
    // called again after any change to it.
    cell->mark_type = cell->revealed ? MarkType::NONE : content_mark(cell->cell_type);
    cell->update_display();
}

std::string LevelEditor::help_text(bool touch) {
    std::string help;
    if (touch) {
        help = "Tap a free slot: place a cell | Tap a cell: blue, number, {togetherness}, no number | Tool "
               "button: tap to make black or remove, to reveal, to place or turn markers | Tap a marker: step its "
               "number | Undo, New, Details, Verify, Copy, Paste: buttons | Pinch: zoom | Two-finger drag: pan";
    } else {
        help = "Left click: place a cell, then blue, number, {togetherness}, no number | Right click: black, then "
               "remove | Ctrl+click: reveal or hide | Shift+release on a free slot: marker | Shift+click a marker: "
               "turn it | V: verify | Ctrl+C/Ctrl+V: copy/paste level | Ctrl+Z: undo | Ctrl+N: new | Ctrl+O/Ctrl+S: "
               "open/save | Wheel: zoom | Middle drag: pan | F: fit view";
    }
    // The note on files is added only where a file exchange exists, that is, in the browser.
    if (FileExchange::current()) help += std::string(" | ") + std::string(BROWSER_FILES_HELP);
    return help;
}

// ---- Edits -----------------------------------------------------------------------------------------

void LevelEditor::_before_edit() {
    // Must run before the board changes, as the snapshot is what undo goes back to. Callers do
    // their early returns first, or a click without effect would leave an undo step that changes
    // nothing.
    history_.push_back(BoardSnapshot::of(screen_.board()));
    // The oldest step is dropped, which bounds the memory that whole-board copies take.
    if (history_.size() > MAX_UNDO_STEPS) history_.pop_front();
}

void LevelEditor::_after_edit() {
    // Hints come first, so that items are redrawn with numbers that fit the edited board.
    EditorHints::refresh(screen_.board());
    if (VerifyRings* rings = rings_.get()) rings->clear();
    screen_._update_remaining_counter();
    _refit_if_extent_changed();
    _request_frame();
}

// A board that grows past the view (a blank one always does) is framed again, with room round it
// for the next cell.
void LevelEditor::_refit_if_extent_changed() {
    const Rect2i extent = screen_.board().get_bounds();
    // An edit inside the current bounds leaves the view where the maker put it.
    if (extent == extent_) return;
    extent_ = extent;
    screen_.refit_camera();
}

// Removed items leave the drawing at the end of the frame: without another frame an idle loop
// would show them until the pointer next moved.
void LevelEditor::_request_frame() {
    // The layer has no tree while it is outside the scene, and then there is no loop to wake.
    if (SceneTree* tree = screen_.dialog_layer().tree()) tree->service<LoopState>().request_frame();
}

void LevelEditor::undo() {
    if (history_.empty()) {
        _set_status("Nothing to undo");
        return;
    }
    // Restored before it is popped, because the snapshot lives in the history. There is no redo:
    // the state being left is not kept.
    history_.back().restore_to(screen_.board());
    history_.pop_back();
    // Snapshots do not hold marks, so the rebuilt cells need theirs set again.
    show_hidden_contents();
    if (VerifyRings* rings = rings_.get()) rings->clear();
    screen_._update_remaining_counter();
    _refit_if_extent_changed();
    // The count is what remains: after three edits the first undo says 2 more.
    _set_status("Undone (" + std::to_string(history_.size()) + " more)");
    _request_frame();
}

bool LevelEditor::has_unsaved_changes() const {
    // Contents are compared, not a changed flag, so undoing back to the saved board can leave
    // nothing unsaved. The details count too, though undo does not cover them.
    return BoardSnapshot::of(screen_.board()) != saved_board_ || screen_.level_data() != saved_record_;
}

// Called after a load and after a successful save; both make the present board the one to compare
// with.
void LevelEditor::_mark_saved() {
    saved_board_ = BoardSnapshot::of(screen_.board());
    saved_record_ = screen_.level_data();
}

void LevelEditor::_on_level_loaded() {
    // Snapshots from the previous level are dropped, so undo cannot bring back a board that
    // belongs to other level details.
    history_.clear();
    extent_ = screen_.board().get_bounds();  // the load frames the board itself
    if (VerifyRings* rings = rings_.get()) rings->clear();
    _mark_saved();
    _request_frame();
}

void LevelEditor::_unless_unsaved_changes(const std::string& action, std::function<void()> discard) {
    // With nothing to lose the action runs at once, before this call returns; otherwise it runs
    // later or not at all.
    if (!has_unsaved_changes()) {
        discard();
        return;
    }
    // Only the latest question counts; the earlier one goes, and its pending action with it.
    if (ConfirmationDialog* old = question_.get()) old->queue_free();
    auto dialog = std::make_unique<ConfirmationDialog>("UnsavedChangesDialog");
    dialog->set_title("Unsaved Changes");
    dialog->set_text("This board has changes that are not saved. " + action + " and lose them?");
    dialog->set_ok_button_text("Discard Changes");
    dialog->set_cancel_button_text("Keep Editing");
    // Only the confirm button is connected to the action, so cancelling drops it and leaves the
    // board alone.
    dialog->confirmed.connect(screen_.dialog_layer(), std::move(discard));
    ConfirmationDialog* shown = screen_.dialog_layer().add_child(std::move(dialog));
    // A handle and not a pointer, since the dialog is owned by the layer and can be freed without
    // the editor being told.
    question_ = shown->handle_as(shown);
    _popup(*shown, {500, 200});
}

ConfirmationDialog* LevelEditor::open_question() const {
    ConfirmationDialog* dialog = question_.get();
    // A dialog queued for deletion can still be reached through its handle for a while, so it is
    // ruled out here along with a hidden one.
    return dialog && dialog->is_visible() && !dialog->is_queued_for_deletion() ? dialog : nullptr;
}

void LevelEditor::new_level() {
    _unless_unsaved_changes("Start a new board", [this] { _start_blank_board(); });
}

void LevelEditor::_start_blank_board() {
    // The same title and author that _level_text falls back to when a record lacks them.
    screen_.start_blank_level({{"title", "Untitled"}, {"author", "Unknown"}, {"info1", ""}, {"info2", ""}});
    _set_status("New board: click (or tap) a free slot to place a cell");
    Log::info("New board");
}

// ---- Clicks ----------------------------------------------------------------------------------------

void LevelEditor::next_tool() {
    // Steps through the four tools and from the last back to the first. The 4 must match the
    // number of Tool values, and a new tool also needs a caption and a case in apply_tool.
    tool_ = static_cast<Tool>((static_cast<int>(tool_) + 1) % 4);
    if (Control* button = screen_.editor_button("ToolButton")) {
        // The button may be missing; the tool changes all the same and the status line tells which
        // one is chosen.
        if (auto* b = dynamic_cast<Button*>(button)) b->set_text(tool_caption(tool_));
    }
    _set_status(tool_caption(tool_));
}

std::string LevelEditor::tool_caption(Tool tool) {
    switch (tool) {
        case Tool::PLACE: return "Tap: Place";
        case Tool::BLACK_OR_REMOVE: return "Tap: Black/Remove";
        case Tool::REVEAL: return "Tap: Reveal";
        case Tool::MARKER: return "Tap: Marker";
    }
    // Reached only for a value outside the enum.
    return {};
}

namespace {
// A plain left press does what the chosen tool stands for.
void apply_tool(LevelEditor::Tool tool, MouseButton& button, KeyModifiers& modifiers) {
    // Presses with Ctrl, Shift or another button keep their own meaning, so the desktop shortcuts
    // work whichever tool is chosen.
    if (button != MouseButton::LEFT || modifiers.ctrl || modifiers.shift) return;
    switch (tool) {
        case LevelEditor::Tool::PLACE: break;
        // Tools are translated into the matching mouse press, so the click handlers need one set
        // of rules for touch and mouse. The arguments are changed in place.
        case LevelEditor::Tool::BLACK_OR_REMOVE: button = MouseButton::RIGHT; break;
        case LevelEditor::Tool::REVEAL: modifiers.ctrl = true; break;
        case LevelEditor::Tool::MARKER: modifiers.shift = true; break;
    }
}
}  // namespace

void LevelEditor::_handle_editor_click(HexCell* cell, MouseButton button, KeyModifiers modifiers) {
    apply_tool(tool_, button, modifiers);
    const bool left = button == MouseButton::LEFT, right = button == MouseButton::RIGHT;
    // Ctrl works with any button; without it only left and right mean something to a cell.
    if (!modifiers.ctrl && !left && !right) return;
    if (modifiers.shift && !modifiers.ctrl) return;  // the marker tool does nothing to cells
    _before_edit();
    if (modifiers.ctrl) {
        // Ctrl is tested first and so wins over the button and over Shift.
        cell->revealed = !cell->revealed;
    } else if (left) {
        // The first left click on a blank cell only makes it blue; the number steps begin with the
        // next click.
        if (cell->cell_type == CellType::UNKNOWN) cell->cell_type = CellType::FULL;
        else cell->show_info = step_show_info(cell->show_info);
    } else if (cell->cell_type != CellType::UNKNOWN) {
        // The right button takes two steps on a blank cell: first black, then removal. A blue cell
        // is removed by the first. The cell must not be used after this, so this branch finishes
        // the edit itself and returns before the redraw below.
        screen_.board().remove_item(cell->coord);
        _after_edit();
        return;
    } else {
        cell->cell_type = CellType::EMPTY;
    }
    _show_content_of(cell);
    _after_edit();
}

void LevelEditor::_on_column_clicked(HexColumn* column, MouseButton button, KeyModifiers modifiers) {
    apply_tool(tool_, button, modifiers);
    // Ctrl means nothing to a marker, so the reveal tool, which turns into Ctrl, leaves markers as
    // they are. Returning here comes before the snapshot.
    if (modifiers.ctrl || (button != MouseButton::LEFT && button != MouseButton::RIGHT)) return;
    _before_edit();
    if (button == MouseButton::LEFT && modifiers.shift) {
        const auto* at = std::find(std::begin(MARKER_ANGLES), std::end(MARKER_ANGLES), column->angle);
        // Takes the next angle in MARKER_ANGLES; the last one, or an angle not in the list, goes
        // to the first.
        column->angle = at == std::end(MARKER_ANGLES) || at + 1 == std::end(MARKER_ANGLES) ? MARKER_ANGLES[0] : at[1];
        screen_.board()._update_column_members(column);
        Log::info("Line marker at " + coord_text(column->coord) + " turned to " + std::to_string(column->angle));
    } else if (button == MouseButton::LEFT) {
        column->show_info = step_show_info(column->show_info);
    } else {
        // The marker is gone after this; _after_edit works on the board and does not need it.
        screen_.board().remove_item(column->coord);
    }
    _after_edit();
}

// ---- Placing ---------------------------------------------------------------------------------------

void LevelEditor::release_at(Vec2 press_point, Vec2 release_point, MouseButton button, KeyModifiers modifiers) {
    HexGrid& board = screen_.board();
    const Vec2i at = board.lattice_slot(release_point);
    // The slot under the release decides, not the one under the press.
    auto item = board.grid.find(at);
    if (item == board.grid.end()) {
        // Only the left button places something; other buttons do nothing on a free slot.
        if (button == MouseButton::LEFT) place_at(release_point, modifiers);
        return;
    }
    // A press in a cell's slot has reached the cell already; a marker's slot beside its wedge
    // takes the click here.
    if (board.lattice_slot(press_point) != at || !item->second.column) return;
    _on_column_clicked(item->second.column, button, modifiers);
}

void LevelEditor::place_at(Vec2 board_point, KeyModifiers modifiers) {
    // Only the marker tool or Shift makes a marker here. The black and reveal tools still place a
    // cell when a free slot is tapped, and Ctrl overrides the marker tool.
    if (modifiers.shift || (tool_ == Tool::MARKER && !modifiers.ctrl)) create_column_at_position(board_point);
    else create_cell_at_position(board_point);
}

void LevelEditor::create_cell_at_position(Vec2 board_point) {
    HexGrid& board = screen_.board();
    const Vec2i coord = board.lattice_slot(board_point);
    // One slot holds one item, a cell or a marker; a taken slot is left alone before an undo step
    // is stored.
    if (board.grid.contains(coord)) return;
    _before_edit();
    board.add_cell(board.make_cell(), coord);
    Log::info("Cell placed at " + coord_text(coord));
    _after_edit();
}

void LevelEditor::create_column_at_position(Vec2 board_point) {
    HexGrid& board = screen_.board();
    const Vec2i coord = board.lattice_slot(board_point);
    if (board.grid.contains(coord)) return;
    // Starting from 0 means a line without cells cannot win.
    int best_angle = MARKER_ANGLES[0], best = 0;
    for (int angle : MARKER_ANGLES) {
        const int n = cells_on_line(board, coord, angle);
        // Strictly greater, so on a tie the earlier angle stays: counts of 2, 5 and 5 choose the
        // second.
        if (n > best) best_angle = angle, best = n;
    }
    // Refused before _before_edit, so a failed try adds nothing to undo.
    if (best == 0) {
        Log::info("No line from " + coord_text(coord) + " runs into the board: no marker placed");
        _set_status("No marker here: no line from this slot runs into the board");
        return;
    }
    _before_edit();
    auto column = board.make_column();
    column->angle = best_angle;
    board.add_column(std::move(column), coord);
    Log::info("Line marker placed at " + coord_text(coord) + ", angle " + std::to_string(best_angle) + ", " +
              std::to_string(best) + " cells");
    _after_edit();
}

// ---- Details ---------------------------------------------------------------------------------------

void LevelEditor::open_details_form() {
    // Opening the form again replaces the old one, and texts typed there but not applied are lost.
    if (LevelDetailsForm* old = form_.get()) old->queue_free();
    auto form = std::make_unique<LevelDetailsForm>(screen_.level_data());
    form->applied.connect(screen_.dialog_layer(), [this](const LevelRecord& details) {
        // Copied key by key, so entries the form does not show stay in the level data. This makes
        // no undo step, but it does count as an unsaved change.
        for (const auto& [key, value] : details) screen_.level_data()[key] = value;
        screen_._update_level_description();
        screen_.set_status(PlayTexts::status_line(true, screen_.level_data()));
        _request_frame();
    });
    LevelDetailsForm* shown = screen_.dialog_layer().add_child(std::move(form));
    form_ = shown->handle_as(shown);
    _popup(*shown, {600, 400});
}

LevelDetailsForm* LevelEditor::details_form() const {
    LevelDetailsForm* form = form_.get();
    return form && form->is_visible() && !form->is_queued_for_deletion() ? form : nullptr;
}

// The dialogs' plain sizes suit a desktop screen; on a denser one (a phone) they are drawn larger,
// so that their buttons take a finger, and laid out within the screen's share at that scale.
void LevelEditor::_popup(MessageDialog& dialog, Vec2 size) {
    const ScreenDensity density = ScreenDensity::of(dialog.tree()->service<Screen>());
    // The factor never goes below 1, so dialogs are not shrunk on a plain screen. If a touch
    // target is twice the button height, the factor is 2.
    const double factor = std::max(1.0, density.touch_px() / MessageDialog::BUTTON_HEIGHT);
    // The room is divided by the factor because the panel is laid out first and enlarged
    // afterwards. At factor 2, a room 400 wide cuts a form of 600 to 400, which is then drawn 800
    // wide.
    const Vec2 room = density.size * (DIALOG_SCREEN_SHARE / factor);
    dialog.set_panel_scale(factor);
    dialog.popup_centered({std::min(size.x, room.x), std::min(size.y, room.y)});
}

// ---- Files -----------------------------------------------------------------------------------------

std::string LevelEditor::dialog_folder() const {
    // Made on each call, so the folder is there before a dialog lists it.
    FileSystem::make_folders(USER_LEVELS_FOLDER);
    return std::string(USER_LEVELS_FOLDER);
}

FileDialog& LevelEditor::_open_file_dialog(bool saving) {
    // Each press opens a new dialog; the one before it has no more use.
    if (FileDialog* old = dialog_.get()) old->queue_free();
    auto dialog = std::make_unique<FileDialog>(saving ? "SaveDialog" : "LoadDialog");
    dialog->set_file_mode(saving ? FileDialog::FileMode::SAVE_FILE : FileDialog::FileMode::OPEN_FILE);
    dialog->add_filter(std::string(LEVEL_FILTER), std::string(LEVEL_FILTER_DESCRIPTION));
    dialog->set_current_dir(dialog_folder());
    FileDialog* shown = screen_.dialog_layer().add_child(std::move(dialog));
    dialog_ = shown->handle_as(shown);
    // The layer owns the dialog; callers use the reference to connect and show it, and later reach
    // it through dialog_.
    return *shown;
}

void LevelEditor::_on_load_button_pressed() {
    _unless_unsaved_changes("Open another level", [this] {
        FileDialog& dialog = _open_file_dialog(false);
        dialog.file_selected.connect(screen_.dialog_layer(), [this](const std::string& path) { _load_file(path); });
        // Enter opens the first level at once.
        for (const std::string& entry : dialog.listed_entries()) {
            // Entries ending in a slash are folders and cannot be opened as a level. If there is
            // no file, no name is filled in.
            if (entry.ends_with('/')) continue;
            dialog.set_current_file(entry);
            break;
        }
        if (FileExchange::current()) {
            dialog.set_text("The levels saved in this browser. From Device... opens a level file of your own.");
            // Connected with the dialog itself as receiver, because the handler holds a reference
            // to the dialog and must not outlive it.
            dialog.add_button("DeviceButton", "From Device...")->pressed.connect(dialog, [this, &dialog] {
                dialog.hide();
                _choose_from_device();
            });
        }
        _popup(dialog, FileDialog::DEFAULT_SIZE);
    });
}

void LevelEditor::_choose_from_device() {
    FileExchange* exchange = FileExchange::current();
    if (!exchange) return;
    // The file arrives on a later frame: by then this screen (and its dialog layer) may be gone.
    exchange->choose_text_file(".combrite", [this, layer = screen_.dialog_layer().handle()](const FileExchange::ChosenFile& file) {
        // An expired layer means the screen is gone, and `this` must not be touched then.
        if (layer.get()) _open_chosen(file);
    });
}

void LevelEditor::_open_chosen(const FileExchange::ChosenFile& file) {
    if (!file.error.empty()) {
        _set_status("Could not open " + file.name + ": " + file.error);
    } else if (!LevelLoader::is_valid_level_content(file.text)) {
        _set_status("Could not open " + file.name + ": it is no level file");
    } else {
        screen_.load_level_text(file.text);
        Log::info("Level opened from the device: " + file.name);
    }
}

void LevelEditor::load_shipped(std::string_view path) {
    // The path is copied into a string: the question may be answered long after the caller's view
    // has ended.
    _unless_unsaved_changes("Open another level", [this, path = std::string(path)] { _load_file(path); });
}

void LevelEditor::_load_file(const std::string& path) {
    screen_.load_level_file(path);
    // A failed load shows itself as empty level data, so this can only be tested after the load.
    if (screen_.level_data().empty()) _set_status("Could not open " + file_name_of(path) + ": it is no level file");
    else Log::info("Level opened: " + path);
}

void LevelEditor::_on_save_button_pressed() {
    FileDialog& dialog = _open_file_dialog(true);
    dialog.set_current_file(std::string(PROPOSED_FILE_NAME));
    if (FileExchange::current()) dialog.set_text("Saved in this browser, and offered as a download.");
    dialog.file_selected.connect(screen_.dialog_layer(), [this](const std::string& path) { save_level_file(path); });
    _popup(dialog, FileDialog::DEFAULT_SIZE);
}

FileDialog* LevelEditor::open_dialog() const {
    FileDialog* dialog = dialog_.get();
    return dialog && dialog->is_visible() && !dialog->is_queued_for_deletion() ? dialog : nullptr;
}

std::string LevelEditor::_level_text() const {
    const LevelRecord& record = screen_.level_data();
    // An empty result means the board cannot be written as a level; saving, copying and verifying
    // all test for it.
    return LevelLoader::save_level(screen_.board(), field(record, "title", "Untitled"),
                                   field(record, "author", "Unknown"), field(record, "info1", ""),
                                   field(record, "info2", ""));
}

bool LevelEditor::save_level_file(const std::string& path) {
    const std::string text = _level_text();
    // An empty text is no level: writing it would replace a level file with nothing.
    if (text.empty()) {
        // The two reasons for an empty text: nothing on the board, or else a board beyond what a
        // level can hold.
        const char* why = screen_.board().grid.empty() ? "the board has no cells or line markers" : "the board is too large";
        Log::error("Could not save file: " + path + " (" + why + ")");
        _set_status("Not saved: " + std::string(why));
        return false;
    }
    if (auto written = FileSystem::write_text(path, text); !written) {
        Log::error("Could not save file: " + path);
        _set_status("Could not save " + file_name_of(path) + ": " + written.error);
        return false;
    }
    Log::info("Level saved to: " + path);
    // Only after the write has succeeded; a failed save leaves the changes counted as unsaved, so
    // the maker is still asked before losing them.
    _mark_saved();
    _set_status("Saved as " + file_name_of(path));
    // The browser's storage is this browser's only: the file also goes to the device.
    if (FileExchange* exchange = FileExchange::current()) exchange->offer_download(file_name_of(path), text);
    return true;
}

// ---- Clipboard and verifier ------------------------------------------------------------------------

void LevelEditor::_set_status(const std::string& message) { screen_.set_status("Mode: EDITOR | " + message); }

void LevelEditor::copy_level_to_clipboard() {
    const std::string text = _level_text();
    if (text.empty()) {
        _set_status("Nothing to copy: the board is empty");
        return;
    }
    // The text is captured as well, since a refusal offers it as a download. The answer may come
    // later, hence the check of the layer.
    Clipboard::current().write_text(text, [this, text, layer = screen_.dialog_layer().handle()](const std::string& failure) {
        if (layer.get()) _on_copied(text, failure);
    });
}

// Where the clipboard refused the text, the browser's download hands it over instead.
void LevelEditor::_on_copied(const std::string& text, const std::string& failure) {
    if (failure.empty()) {
        Log::info("Level copied to clipboard, length: " + std::to_string(text.size()));
        _set_status("Level copied to the clipboard");
        return;
    }
    Log::error("Level not copied: " + failure);
    FileExchange* exchange = FileExchange::current();
    // Outside the browser there is no download to fall back on, so the reason is all that can be
    // given.
    if (!exchange) {
        _set_status("Not copied: " + failure);
        return;
    }
    exchange->offer_download(std::string(PROPOSED_FILE_NAME), text);
    _set_status("Not copied: " + failure + ". Offered as a download: " + std::string(PROPOSED_FILE_NAME));
}

void LevelEditor::paste_level_from_clipboard() {
    const std::string text = Clipboard::current().get_text();
    // Checked before the question about unsaved changes, so nobody is asked to give up a board for
    // a text that cannot be loaded.
    if (!LevelLoader::is_valid_level_content(text)) {
        _set_status(text.empty() ? "Nothing to paste: the clipboard is empty"
                                 : "Nothing to paste: the clipboard holds no level text");
        return;
    }
    // Holds its own copy of the text, so what was checked is what gets loaded even if the
    // clipboard changes before the answer.
    _unless_unsaved_changes("Paste the level from the clipboard", [this, text] {
        screen_.load_level_text(text);
        if (screen_.level_data().empty()) _set_status("Could not paste: the clipboard holds no level text");
    });
}

// Null until a first verdict has been shown.
const VerifyRings* LevelEditor::verify_rings() const { return rings_.get(); }

void LevelEditor::verify_level() {
    const std::string text = _level_text();
    if (text.empty()) {
        _set_status("Verify: the board is empty");
        return;
    }
    // The board as it would be saved and read back: numbers set here count, blank cells are black.
    HexGrid scratch;
    LevelLoader::parse_level(text, scratch);
    // The job gets this copy: scratch ends with this function and the real board may be edited
    // while the job runs.
    VerifierBoard copy(scratch);
    // Taken now, together with the text, because an edit during the run could move the board's
    // bounds. It lets the verdict turn the checked copy's coordinates into the board's.
    const Vec2i offset = screen_.board().get_bounds().position;
    if (VerifyRings* rings = rings_.get()) rings->clear();
    _set_status("Verifying...");
    // The job works on its own copy alone. It is mutable so that the copy can be moved on into the
    // verifier.
    verification_.start([this, copy = std::move(copy), offset]() mutable -> BackgroundJob::Finish {
        LevelVerifier verifier(std::move(copy));
        const VerifyReport report = verifier.run();
        VerifyVerdict verdict = VerifyVerdict::of(report, verifier, offset);
        // Everything that touches the screen, the status line and the board sits in this returned
        // function, apart from the long computation.
        return [this, verdict = std::move(verdict)] {
            Log::info(verdict.sentence);
            _set_status(verdict.sentence);
            // The rings are made with the first verdict, as a child of the board, and used again
            // for later ones.
            if (!rings_.get()) {
                VerifyRings* made = screen_.board().add_child(std::make_unique<VerifyRings>());
                rings_ = made->handle_as(made);
            }
            rings_.get()->show(verdict.undecided, verdict.second_solution);
            _request_frame();
        };
    });
}

}  // namespace combrite

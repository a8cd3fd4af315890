// Editor clicks, placing, dialogs, saving, copying and verifying.
#include "editor/LevelEditor.hpp"

#include <algorithm>

#include "analysis/LevelVerifier.hpp"
#include "base/Log.hpp"
#include "editor/EditorScreen.hpp"
#include "core/Clipboard.hpp"
#include "gui/FileDialog.hpp"
#include "io/FileSystem.hpp"
#include "math/Rect2i.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "shared/LevelLaunch.hpp"

namespace combrite {

namespace {

std::string coord_text(Vec2i c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

std::string field(const LevelRecord& record, const char* key, std::string_view fallback) {
    auto it = record.find(key);
    return it == record.end() ? std::string(fallback) : it->second;
}

int step_show_info(int show_info) { return (show_info + 1) % 3; }

MarkType content_mark(CellType content) {
    switch (content) {
        case CellType::FULL: return MarkType::MARKED_FULL;
        case CellType::EMPTY: return MarkType::MARKED_EMPTY;
        case CellType::UNKNOWN: break;
    }
    return MarkType::NONE;
}

// The cells a marker at `coord` with this angle would count, walking as the board does.
int cells_on_line(const HexGrid& board, Vec2i coord, int angle) {
    const Vec2i step = HexGrid::line_step(angle);
    int count = 0;
    for (Vec2i p = coord + step; std::abs(p.x) < HexGrid::COORD_BOUNDS_LIMIT && std::abs(p.y) < HexGrid::COORD_BOUNDS_LIMIT;
         p = p + step) {
        count += board.get_cell(p) ? 1 : 0;
    }
    return count;
}

// The verifier's answer in a few words; `offset` moves its coordinates back onto the board.
std::string verdict(const VerifyReport& report, const LevelVerifier& verifier, Vec2i offset) {
    if (!report.error.empty()) return "Verify: " + report.error;
    if (report.fair()) return "Verify: fair, grade " + std::string(grade_name(report.grade));
    Vec2i stuck{};
    for (const auto& cell : verifier.board().cells) {
        if (!cell.revealed) {
            stuck = cell.coord + offset;
            break;
        }
    }
    const std::string left = " (" + std::to_string(report.hidden_left) + " cells stay hidden)";
    if (report.unique) return "Verify: needs a guess at " + coord_text(stuck) + left;
    return "Verify: more than one solution, stuck at " + coord_text(stuck) + left;
}

}  // namespace

LevelEditor::LevelEditor(EditorScreen& screen) : screen_(screen) {}
LevelEditor::~LevelEditor() = default;

// ---- Mode ------------------------------------------------------------------------------------------

void LevelEditor::toggle_mode() {
    const bool editor = !screen_.is_editor_mode();
    screen_.set_editor_mode(editor);
    if (editor) show_hidden_contents();
    else hide_hidden_contents();
    screen_.show_mode();
    const char* name = editor ? "EDITOR" : "PLAYER";
    screen_.set_status(std::string("Mode: ") + name);
    Log::info(std::string("Switched to ") + name + " mode");
}

void LevelEditor::show_hidden_contents() {
    for (HexCell* cell : screen_.board().cells) _show_content_of(cell);
}

void LevelEditor::hide_hidden_contents() {
    for (HexCell* cell : screen_.board().cells) {
        if (cell->mark_type == MarkType::NONE) continue;
        cell->mark_type = MarkType::NONE;
        cell->update_display();
    }
}

void LevelEditor::_show_content_of(HexCell* cell) {
    cell->mark_type = cell->revealed ? MarkType::NONE : content_mark(cell->cell_type);
    cell->update_display();
}

// ---- Clicks ----------------------------------------------------------------------------------------

void LevelEditor::_handle_editor_click(HexCell* cell, MouseButton button, KeyModifiers modifiers) {
    const bool left = button == MouseButton::LEFT, right = button == MouseButton::RIGHT;
    if (modifiers.ctrl) {
        cell->revealed = !cell->revealed;
    } else if (left) {
        if (cell->cell_type == CellType::UNKNOWN) cell->cell_type = CellType::FULL;
        else cell->show_info = step_show_info(cell->show_info);
    } else if (right) {
        if (cell->cell_type != CellType::UNKNOWN) {
            screen_.board().remove_item(cell->coord);
            return;
        }
        cell->cell_type = CellType::EMPTY;
    } else {
        return;
    }
    _show_content_of(cell);
}

void LevelEditor::_on_column_clicked(HexColumn* column, MouseButton button, KeyModifiers modifiers) {
    if (button == MouseButton::LEFT && modifiers.shift) {
        const auto* at = std::find(std::begin(MARKER_ANGLES), std::end(MARKER_ANGLES), column->angle);
        column->angle = at == std::end(MARKER_ANGLES) || at + 1 == std::end(MARKER_ANGLES) ? MARKER_ANGLES[0] : at[1];
        screen_.board()._update_column_members(column);
        Log::info("Line marker at " + coord_text(column->coord) + " turned to " + std::to_string(column->angle));
    } else if (button == MouseButton::LEFT) {
        column->show_info = step_show_info(column->show_info);
    } else if (button == MouseButton::RIGHT) {
        screen_.board().remove_item(column->coord);
        return;
    } else {
        return;
    }
    column->update_display();
}

// ---- Placing ---------------------------------------------------------------------------------------

void LevelEditor::create_cell_at_position(Vec2 board_point) {
    HexGrid& board = screen_.board();
    const Vec2i coord = HexGrid::pixel_to_hex(board_point);
    if (board.grid.contains(coord)) return;
    HexCell* cell = board.add_cell(board.make_cell(), coord);
    cell->update_display();
    Log::info("Cell placed at " + coord_text(coord));
}

void LevelEditor::create_column_at_position(Vec2 board_point) {
    HexGrid& board = screen_.board();
    const Vec2i coord = HexGrid::pixel_to_hex(board_point);
    if (board.grid.contains(coord)) return;
    int best_angle = MARKER_ANGLES[0], best = 0;
    for (int angle : MARKER_ANGLES) {
        const int n = cells_on_line(board, coord, angle);
        if (n > best) best_angle = angle, best = n;
    }
    if (best == 0) {
        Log::info("No line from " + coord_text(coord) + " runs into the board: no marker placed");
        return;
    }
    auto column = board.make_column();
    column->angle = best_angle;
    HexColumn* placed = board.add_column(std::move(column), coord);
    placed->update_display();
    Log::info("Line marker placed at " + coord_text(coord) + ", angle " + std::to_string(best_angle) + ", " +
              std::to_string(best) + " cells");
}

// ---- Files -----------------------------------------------------------------------------------------

std::string LevelEditor::dialog_folder(bool saving) const {
    const std::string shipped(LevelLaunch::LEVELS_FOLDER);
    if (!saving || FileSystem::can_write_in(shipped)) return shipped;
    FileSystem::make_folders(USER_LEVELS_FOLDER);
    return std::string(USER_LEVELS_FOLDER);
}

FileDialog& LevelEditor::_open_file_dialog(bool saving) {
    // Each press opens a new dialog; the one before it has no more use.
    if (FileDialog* old = dialog_.get()) old->queue_free();
    auto dialog = std::make_unique<FileDialog>(saving ? "SaveDialog" : "LoadDialog");
    dialog->set_file_mode(saving ? FileDialog::FileMode::SAVE_FILE : FileDialog::FileMode::OPEN_FILE);
    dialog->add_filter(std::string(LEVEL_FILTER), std::string(LEVEL_FILTER_DESCRIPTION));
    dialog->set_current_dir(dialog_folder(saving));
    FileDialog* shown = screen_.dialog_layer().add_child(std::move(dialog));
    dialog_ = shown->handle_as(shown);
    return *shown;
}

void LevelEditor::_on_load_button_pressed() {
    FileDialog& dialog = _open_file_dialog(false);
    dialog.file_selected.connect(screen_.dialog_layer(), [this](const std::string& path) { screen_.load_level_file(path); });
    dialog.popup_centered(FileDialog::DEFAULT_SIZE);
}

void LevelEditor::_on_save_button_pressed() {
    FileDialog& dialog = _open_file_dialog(true);
    dialog.set_current_file(std::string(PROPOSED_FILE_NAME));
    dialog.file_selected.connect(screen_.dialog_layer(), [this](const std::string& path) { save_level_file(path); });
    dialog.popup_centered(FileDialog::DEFAULT_SIZE);
}

FileDialog* LevelEditor::open_dialog() const {
    FileDialog* dialog = dialog_.get();
    return dialog && dialog->is_visible() && !dialog->is_queued_for_deletion() ? dialog : nullptr;
}

std::string LevelEditor::_level_text() const {
    const LevelRecord& record = screen_.level_data();
    return LevelLoader::save_level(screen_.board(), field(record, "title", "Untitled"),
                                   field(record, "author", "Unknown"), field(record, "info1", ""));
}

bool LevelEditor::save_level_file(const std::string& path) {
    const std::string text = _level_text();
    // An empty text is no level: writing it would replace a level file with nothing.
    if (text.empty()) {
        Log::error("Could not save file: " + path + " (the board has no cells or line markers)");
        return false;
    }
    if (!FileSystem::write_text(path, text)) {
        Log::error("Could not save file: " + path);
        return false;
    }
    Log::info("Level saved to: " + path);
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
    Clipboard::current().set_text(text);
    Log::info("Level copied to clipboard, length: " + std::to_string(text.size()));
    _set_status("Level copied to the clipboard");
}

void LevelEditor::verify_level() {
    const std::string text = _level_text();
    if (text.empty()) {
        _set_status("Verify: the board is empty");
        return;
    }
    // The board as it would be saved and read back: numbers set here count, blank cells are black.
    HexGrid scratch;
    LevelLoader::parse_level(text, scratch);
    VerifierBoard copy(scratch);
    const Vec2i offset = screen_.board().get_bounds().position;
    _set_status("Verifying...");
    verification_.start([this, copy = std::move(copy), offset]() mutable -> BackgroundJob::Finish {
        LevelVerifier verifier(std::move(copy));
        const VerifyReport report = verifier.run();
        std::string answer = verdict(report, verifier, offset);
        return [this, answer = std::move(answer)] {
            Log::info(answer);
            _set_status(answer);
        };
    });
}

}  // namespace combrite

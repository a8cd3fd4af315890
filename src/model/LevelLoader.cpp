// The level text format: a header, four metadata lines, then rows of character pairs.
#include "model/LevelLoader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/FileAccess.hpp"
#include "base/Log.hpp"
#include "base/TextPreview.hpp"
#include "core/Clipboard.hpp"
#include "model/CellHint.hpp"
#include "model/ColumnHint.hpp"
#include "model/HexGrid.hpp"
#include "model/MarkerAngle.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

namespace {

// Turns a level text into a board and a board back into text. Reading goes through text_refusal,
// which trims and splits the text and checks size, line count, header, row parity and extent
// before _build_board clears and fills the board, so a refused text leaves the caller's board as
// it was. The line lists hold views into the source text, which has to stay alive until the build
// is done. Togetherness can be tested only on the finished board; parse_level logs a contradiction
// and still loads. save_level puts its own output through the same refusal check.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Narrows the view without copying, so the result points into the caller's text; input made only
// of spaces ends as an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Gives at least one line, even for empty text, so callers may read front(). "a\nb\n" gives "a",
// "b" and "". With \r\n line ends the \r stays on the line, and the callers trim it away.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the two bytes C3 A9
    // count as one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

struct ValueChar {
    int show_info;
    TogethernessState together;
};

// Unrecognised value characters keep the item's default.
ValueChar read_value(char c, int default_show_info) {
    // Matching is case-sensitive. Only 'c' and 'n' carry a togetherness state, which _build_board
    // stores on the hint later.
    switch (c) {
        case '.': return {ShowInfo::NO_NUMBER, TogethernessState::UNKNOWN};
        case '+': return {ShowInfo::NUMBER, TogethernessState::UNKNOWN};
        case 'c': return {ShowInfo::TOGETHERNESS, TogethernessState::CONSECUTIVE};
        case 'n': return {ShowInfo::TOGETHERNESS, TogethernessState::NON_CONSECUTIVE};
        default: return {default_show_info, TogethernessState::UNKNOWN};
    }
}

// Every kind other than '|' and '/' comes out as FALLING, so callers test is_marker first.
int marker_angle(char kind) {
    return kind == '|' ? MarkerAngle::VERTICAL : kind == '/' ? MarkerAngle::RISING : MarkerAngle::FALLING;
}
bool is_marker(char kind) { return kind == '|' || kind == '/' || kind == '\\'; }
bool is_cell(char kind) { return kind == 'o' || kind == 'O' || kind == 'x' || kind == 'X'; }

// Remembers a 'c' or 'n' by slot while the rows are read, to be applied once the board is linked
// up; is_cell picks the lookup, get_cell or get_column.
struct TogetherEntry {
    Vec2i coord;
    bool is_cell;
    TogethernessState state;
};

// A line break inside a metadata line would shift every later line, rows included; a bare
// carriage return reads as a space, as the writer writes it.
std::string one_line(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

// The inner trim drops a trailing \r before one_line could turn it into a space. The temporary
// string that one_line returns lives until the end of this expression, by which time the outer
// std::string has copied the view.
std::string metadata(std::string_view line) { return std::string(trim(one_line(trim(line)))); }

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string coord_text(Vec2i c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// Neighbours differ by one column and one half-row, or by two half-rows, so items on slots of
// the other parity of k + r would overlap the board by half a cell and never meet its cells.
std::string parity_refusal(const std::vector<std::string_view>& lines) {
    std::optional<Vec2i> first;
    for (std::size_t r = 5; r < lines.size(); ++r) {
        const std::string_view row = trim(lines[r]);
        // Two characters make one slot, so column k starts at character 2k. An unpaired last
        // character is ignored: "x+o" holds one cell only.
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            if (!is_cell(row[i]) && !is_marker(row[i])) continue;
            const Vec2i at{static_cast<int>(i / 2), static_cast<int>(r - 5)};
            if (!first) first = at;
            // The first item found sets the parity for the whole level. With it at (0, 0), an item
            // at (1, 1) has the sum 2 and passes, while one at (1, 0) has the sum 1 and is
            // refused.
            if ((at.x + at.y) % 2 == (first->x + first->y) % 2) continue;
            return "Level breaks the row parity: the item at " + coord_text(at) + " stands half a row off the item at " +
                   coord_text(*first) + "; all the cells and markers of a level use slots where k + r has the same parity";
        }
    }
    return {};
}

// Why the text cannot be a level before any board is built, or "" when it may be one; `lines`
// then holds its lines.
std::string text_refusal(std::string_view text, std::vector<std::string_view>& lines) {
    // Returns before `lines` is filled; this is the one refusal that leaves it empty, and
    // parse_level tests for that.
    if (text.size() > LevelLoader::MAX_TEXT_BYTES) {
        return "Level text too large: " + std::to_string(text.size()) + " bytes (limit " +
               std::to_string(LevelLoader::MAX_TEXT_BYTES) + ")";
    }
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    // Blank lines before the header are dropped here, and so are blank ones at the end. Empty
    // metadata lines therefore count toward the five only when something follows them: a header, a
    // title and three blank lines are just two lines.
    const std::string_view trimmed = trim(text);
    lines = split_lines(trimmed);
    const std::string_view first = trim(lines.front());
    if (lines.size() < 5) {
        if (trimmed.empty()) return "Invalid level format - the text is empty";
        // A text whose only line breaks are \r is never split and arrives as one long line, so
        // this cause is named instead of a puzzling line count.
        if (trimmed.find('\r') != std::string_view::npos) {
            return "Invalid level format - lines end in a bare carriage return; use \\n or \\r\\n line ends";
        }
        return "Invalid level format - need at least 5 lines, got " + std::to_string(lines.size());
    }
    if (first != LevelLoader::HEADER) {
        const std::string shown = "'" + TextPreview::of(first) + "' (expected 'Combrite level v1')";
        // In UTF-16, plain Latin letters carry a zero byte each, so such a file can pass the line
        // count and fail only at the header.
        if (first.find('\0') != std::string_view::npos) {
            return "Unsupported level format: the first line holds NUL bytes (a UTF-16 file?): " + shown;
        }
        return "Unsupported level format: " + shown;
    }
    if (std::string off = parity_refusal(lines); !off.empty()) return off;
    const auto bound = HexGrid::COORD_BOUNDS_LIMIT;
    // Repeats the walk of parity_refusal, so a level that breaks both rules is reported for its
    // parity. Indices start at 0 and only the upper bound needs a test; empty slots beyond it do
    // no harm.
    for (std::size_t r = 5; r < lines.size(); ++r) {
        const std::string_view row = trim(lines[r]);
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            if (!is_cell(row[i]) && !is_marker(row[i])) continue;
            const Vec2i at{static_cast<int>(i / 2), static_cast<int>(r - 5)};
            if (at.x < bound && at.y < bound) continue;
            return "Level too large: the item at " + coord_text(at) + " lies outside the " + std::to_string(bound) +
                   " x " + std::to_string(bound) + " slots the line markers count";
        }
    }
    return {};
}

std::string read_refusal(std::string_view path, const FileAccess::ReadResult& file) {
    const std::string shown = TextPreview::of(path, LevelLoader::PATH_PREVIEW_CHARS);
    // Kept apart from the other read errors because only this message carries the system's own
    // reason.
    if (file.error == FileAccess::ReadError::CANNOT_OPEN) return "Could not open file: " + shown + " (" + file.system_reason + ")";
    if (file.error == FileAccess::ReadError::NONE) return {};
    return "Could not read level file: " + shown + " is " + std::string(FileAccess::describe(file.error)) +
           " (a level is a regular file of at most " + std::to_string(LevelLoader::MAX_TEXT_BYTES) + " bytes)";
}

// The inverse of read_value; `together` matters only when the item shows togetherness.
char value_char(int show_info, bool together) {
    if (show_info == ShowInfo::NUMBER) return '+';
    if (show_info == ShowInfo::TOGETHERNESS) return together ? 'c' : 'n';
    return '.';
}

}  // namespace

// Cells are searched before line markers, so with several contradictions a cell's hint is the one
// returned. The pointer refers to a hint held by the board and is good only as long as that hint
// exists.
const Hint* LevelLoader::contradicting_hint(const HexGrid& board) {
    auto contradicts = [](const Hint* hint) {
        // An item without a hint, or with an UNKNOWN state, claims nothing and so cannot
        // contradict. A NON_CONSECUTIVE hint whose cells do lie together compares true with false
        // and is reported.
        return hint && hint->_togetherness_state != TogethernessState::UNKNOWN &&
               hint->cells_are_together() != (hint->_togetherness_state == TogethernessState::CONSECUTIVE);
    };
    for (const HexCell* cell : board.cells) {
        if (contradicts(cell->hint.get())) return cell->hint.get();
    }
    for (const HexColumn* column : board.columns) {
        if (contradicts(column->hint.get())) return column->hint.get();
    }
    return nullptr;
}

std::string LevelLoader::togetherness_contradiction(const HexGrid& board) {
    const Hint* hint = contradicting_hint(board);
    if (!hint) return {};
    // The search returns only hints of cells and of columns, so one that is no CellHint is read as
    // a ColumnHint.
    const auto* cell = dynamic_cast<const CellHint*>(hint);
    const char* item = cell ? "cell" : "line marker";
    const Vec2i at = cell ? cell->_cell->coord : dynamic_cast<const ColumnHint*>(hint)->_column->coord;
    const bool marked_together = hint->_togetherness_state == TogethernessState::CONSECUTIVE;
    return std::string("Contradicting level: the hint of the ") + item + " at " + coord_text(at) + " is marked " +
           (marked_together ? "together" : "apart") + ", but its blue cells lie " +
           (marked_together ? "apart" : "together");
}

LevelRecord LevelLoader::parse_level(std::string_view text, HexGrid& board) {
    std::vector<std::string_view> lines;
    const std::string refusal = text_refusal(text, lines);
    // An oversized text has no lines to show, and front() on an empty list would be undefined.
    if (!lines.empty()) {
        Log::info("Parsing level: " + std::to_string(lines.size()) + " lines, first line '" +
                  TextPreview::of(trim(lines.front())) + "'");
    }
    if (!refusal.empty()) {
        Log::error(refusal);
        return {};
    }
    // From here on the old board is gone. The build checks nothing itself and relies on
    // text_refusal having accepted these lines.
    _build_board(lines, board);
    // The stored state is what the player is shown; a level that contradicts its cells still loads,
    // but says where it is wrong.
    if (const std::string wrong = togetherness_contradiction(board); !wrong.empty()) Log::error(wrong);
    // The indices exist because text_refusal demands five lines. All four keys are present even
    // when their values are blank, so a level that was read never gives the empty record that
    // means failure.
    return {{"title", metadata(lines[1])},
            {"author", metadata(lines[2])},
            {"info1", metadata(lines[3])},
            {"info2", metadata(lines[4])}};
}

void LevelLoader::_build_board(const std::vector<std::string_view>& lines, HexGrid& board) {
    board.clear();
    std::vector<TogetherEntry> together;
    for (std::size_t r = 5; r < lines.size(); ++r) {
        const std::string_view row = trim(lines[r]);
        const int y = static_cast<int>(r - 5);
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            const char kind = row[i];
            const Vec2i coord{static_cast<int>(i / 2), y};
            if (is_cell(kind)) {
                // "Xc" gives a revealed full cell that shows togetherness and queues CONSECUTIVE.
                // An unknown value character leaves a cell without a number.
                const ValueChar v = read_value(row[i + 1], 0);
                auto cell = board.make_cell();
                cell->cell_type = (kind == 'x' || kind == 'X') ? CellType::FULL : CellType::EMPTY;
                cell->revealed = (kind == 'X' || kind == 'O');
                cell->show_info = v.show_info;
                cell->display_type = DisplayType::UNKNOWN;
                if (v.together != TogethernessState::UNKNOWN) together.push_back({coord, true, v.together});
                board._place_cell(std::move(cell), coord);
            } else if (is_marker(kind)) {
                // Unlike a cell, a marker with an unknown value character shows a plain number; it
                // takes an explicit '.' to show none.
                const ValueChar v = read_value(row[i + 1], 1);
                auto column = board.make_column();
                column->angle = marker_angle(kind);
                column->show_info = v.show_info;
                if (v.together != TogethernessState::UNKNOWN) together.push_back({coord, false, v.together});
                board._place_column(std::move(column), coord);
            }
        }
    }
    // Needs all items in place, since a cell's neighbours may stand in rows read after it.
    board._update_all_neighbors();
    board._update_all_columns();
    // The stored states go in after both updates and before the displays are refreshed, so
    // update_display runs with the final state in place.
    for (const TogetherEntry& e : together) {
        Hint* hint = nullptr;
        if (e.is_cell) {
            if (HexCell* c = board.get_cell(e.coord)) hint = c->hint.get();
        } else if (HexColumn* m = board.get_column(e.coord)) {
            hint = m->hint.get();
        }
        if (hint) hint->set_togetherness_state(e.state);
    }
    for (HexCell* cell : board.cells) cell->update_display();
    for (HexColumn* column : board.columns) column->update_display();
}

LevelRecord LevelLoader::load_level(std::string_view path, HexGrid& board) {
    const FileAccess::ReadResult file = FileAccess::read_file(path, MAX_TEXT_BYTES);
    // A failed read returns before parse_level, so the board keeps its content.
    if (const std::string why = read_refusal(path, file); !why.empty()) {
        Log::error(why);
        return {};
    }
    return parse_level(file.text, board);
}

std::string LevelLoader::refusal(std::string_view text) {
    std::vector<std::string_view> lines;
    return text_refusal(text, lines);
}

// A read failure is reported first; the text is examined only when the file could be read.
std::string LevelLoader::file_refusal(std::string_view path) {
    const FileAccess::ReadResult file = FileAccess::read_file(path, MAX_TEXT_BYTES);
    const std::string why = read_refusal(path, file);
    return why.empty() ? refusal(file.text) : why;
}

LevelRecord LevelLoader::load_level_from_clipboard(HexGrid& board) {
    // Held in a local string because parse_level works on views into it.
    const std::string text = Clipboard::current().get_text();
    if (text.empty()) {
        Log::error("Clipboard is empty");
        return {};
    }
    Log::info("Loading level from clipboard, content length: " + std::to_string(utf8_length(text)));
    return parse_level(text, board);
}

bool LevelLoader::is_valid_level_content(std::string_view text) {
    std::vector<std::string_view> lines;
    if (!text_refusal(text, lines).empty()) return false;
    // Togetherness can be judged only with neighbours and columns linked, so the text is built
    // into a throwaway board.
    HexGrid scratch;
    _build_board(lines, scratch);
    return togetherness_contradiction(scratch).empty();
}

std::string LevelLoader::save_level(const HexGrid& board, std::string_view title, std::string_view author,
                                    std::string_view info1, std::string_view info2) {
    // A board without items gives an empty text and no log line, unlike the failures below.
    if (board.grid.empty()) return {};
    const Rect2i bounds = board.get_bounds();
    // Widened before multiplying, since the product of two int sizes could overflow.
    if (static_cast<long long>(bounds.size.x) * bounds.size.y > MAX_WRITTEN_SLOTS) {
        Log::error("ERROR: Level too large to write: " + std::to_string(bounds.size.x) + " x " +
                   std::to_string(bounds.size.y) + " slots");
        return {};
    }
    std::vector<std::string> rows;
    for (int y = 0; y < bounds.size.y; ++y) {
        std::string row;
        for (int x = 0; x < bounds.size.x; ++x) {
            // Slots are written relative to the bounds, so the level moves to the origin: with
            // bounds starting at (3, 5), the item at (3, 5) becomes slot (0, 0). All items shift
            // alike, so they still share one parity.
            const Vec2i coord = bounds.position + Vec2i{x, y};
            if (const HexCell* c = board.get_cell(coord)) {
                const char kind = c->cell_type == CellType::FULL ? 'x' : 'o';
                // Upper case means revealed: 'x' becomes 'X' and 'o' becomes 'O', as _build_board
                // reads them.
                row += c->revealed ? static_cast<char>(kind - 'a' + 'A') : kind;
                row += value_char(c->show_info, c->is_together());
            } else if (const HexColumn* m = board.get_column(coord)) {
                row += m->angle == MarkerAngle::VERTICAL ? '|' : m->angle == MarkerAngle::RISING ? '/' : '\\';
                row += value_char(m->show_info, m->is_together());
            } else {
                row += "..";
            }
        }
        rows.push_back(std::move(row));
    }
    while (rows.size() < WRITTEN_ROWS) rows.emplace_back();
    // Short rows are filled up to 33 empty slots of two dots; longer rows and boards with more
    // rows keep their full size.
    for (auto& row : rows) {
        if (row.size() < WRITTEN_ROW_CHARS) row.append(WRITTEN_ROW_CHARS - row.size(), '.');
    }
    std::string text;
    text.append(HEADER);
    text += '\n';
    for (std::string_view line : {title, author, info1, info2}) {
        text += one_line(line);
        text += '\n';
    }
    for (const auto& row : rows) {
        text += row;
        text += '\n';
    }
    // What the reader would refuse is no level file: the same words say why.
    if (const std::string why = refusal(text); !why.empty()) {
        Log::error(why);
        return {};
    }
    return text;
}

}  // namespace combrite

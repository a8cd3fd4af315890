// The level text format: a header, four metadata lines, then rows of character pairs.
#include "LevelLoader.hpp"

#include <algorithm>
#include <vector>

#include "Clipboard.hpp"
#include "FileAccess.hpp"
#include "HexGrid.hpp"
#include "Log.hpp"

namespace combrite {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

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
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

struct ValueChar {
    int show_info;
    TogethernessState together;
};

// Unrecognised value characters keep the item's default.
ValueChar read_value(char c, int default_show_info) {
    switch (c) {
        case '.': return {0, TogethernessState::UNKNOWN};
        case '+': return {1, TogethernessState::UNKNOWN};
        case 'c': return {2, TogethernessState::CONSECUTIVE};
        case 'n': return {2, TogethernessState::NON_CONSECUTIVE};
        default: return {default_show_info, TogethernessState::UNKNOWN};
    }
}

int marker_angle(char kind) { return kind == '|' ? 0 : kind == '/' ? 60 : -60; }
bool is_marker(char kind) { return kind == '|' || kind == '/' || kind == '\\'; }
bool is_cell(char kind) { return kind == 'o' || kind == 'O' || kind == 'x' || kind == 'X'; }

struct TogetherEntry {
    Vec2i coord;
    bool is_cell;
    TogethernessState state;
};

// A line break inside a metadata line would shift every later line, rows included.
std::string one_line(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

char value_char(int show_info, bool together) {
    if (show_info == 1) return '+';
    if (show_info == 2) return together ? 'c' : 'n';
    return '.';
}

}  // namespace

LevelRecord LevelLoader::parse_level(std::string_view text, HexGrid& board) {
    const auto lines = split_lines(trim(text));
    const std::string_view first = trim(lines.front());
    Log::info("Parsing level: " + std::to_string(lines.size()) + " lines, first line '" + std::string(first) + "'");
    if (lines.size() < 5) {
        Log::error("Invalid level format - need at least 5 lines, got " + std::to_string(lines.size()));
        return {};
    }
    if (first != HEADER) {
        Log::error("Unsupported level format: '" + std::string(first) + "' (expected 'Combrite level v1')");
        return {};
    }
    LevelRecord record{{"title", std::string(trim(lines[1]))},
                       {"author", std::string(trim(lines[2]))},
                       {"info1", std::string(trim(lines[3]))},
                       {"info2", std::string(trim(lines[4]))}};

    board.clear();
    std::vector<TogetherEntry> together;
    for (std::size_t r = 5; r < lines.size(); ++r) {
        const std::string_view row = trim(lines[r]);
        const int y = static_cast<int>(r - 5);
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
            const char kind = row[i];
            const Vec2i coord{static_cast<int>(i / 2), y};
            if (is_cell(kind)) {
                const ValueChar v = read_value(row[i + 1], 0);
                auto cell = board.make_cell();
                cell->cell_type = (kind == 'x' || kind == 'X') ? CellType::FULL : CellType::EMPTY;
                cell->revealed = (kind == 'X' || kind == 'O');
                cell->show_info = v.show_info;
                cell->display_type = DisplayType::UNKNOWN;
                if (v.together != TogethernessState::UNKNOWN) together.push_back({coord, true, v.together});
                board.add_cell(std::move(cell), coord);
            } else if (is_marker(kind)) {
                const ValueChar v = read_value(row[i + 1], 1);
                auto column = board.make_column();
                column->angle = marker_angle(kind);
                column->show_info = v.show_info;
                if (v.together != TogethernessState::UNKNOWN) together.push_back({coord, false, v.together});
                board.add_column(std::move(column), coord);
            }
        }
    }
    board._update_all_columns();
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
    return record;
}

LevelRecord LevelLoader::load_level(std::string_view path, HexGrid& board) {
    const auto text = FileAccess::read_text(path);
    if (!text) {
        Log::error("Could not open file: " + std::string(path));
        return {};
    }
    return parse_level(*text, board);
}

LevelRecord LevelLoader::load_level_from_clipboard(HexGrid& board) {
    const std::string text = Clipboard::current().get_text();
    if (text.empty()) {
        Log::error("Clipboard is empty");
        return {};
    }
    Log::info("Loading level from clipboard, content length: " + std::to_string(utf8_length(text)));
    return parse_level(text, board);
}

bool LevelLoader::is_valid_level_content(std::string_view text) {
    if (text.empty()) return false;
    // Counts line breaks instead of splitting, so a huge text costs no memory.
    const std::string_view trimmed = trim(text);
    if (std::count(trimmed.begin(), trimmed.end(), '\n') < 4) return false;
    return trim(trimmed.substr(0, trimmed.find('\n'))) == HEADER;
}

std::string LevelLoader::save_level(const HexGrid& board, std::string_view title, std::string_view author,
                                    std::string_view info) {
    if (board.grid.empty()) return {};
    const Rect2i bounds = board.get_bounds();
    if (static_cast<long long>(bounds.size.x) * bounds.size.y > MAX_WRITTEN_SLOTS) {
        Log::error("ERROR: Level too large to write: " + std::to_string(bounds.size.x) + " x " +
                   std::to_string(bounds.size.y) + " slots");
        return {};
    }
    std::vector<std::string> rows;
    for (int y = 0; y < bounds.size.y; ++y) {
        std::string row;
        for (int x = 0; x < bounds.size.x; ++x) {
            const Vec2i coord = bounds.position + Vec2i{x, y};
            if (const HexCell* c = board.get_cell(coord)) {
                const char kind = c->cell_type == CellType::FULL ? 'x' : 'o';
                row += c->revealed ? static_cast<char>(kind - 'a' + 'A') : kind;
                row += value_char(c->show_info, c->is_together());
            } else if (const HexColumn* m = board.get_column(coord)) {
                row += m->angle == 0 ? '|' : m->angle == 60 ? '/' : '\\';
                row += value_char(m->show_info, m->is_together());
            } else {
                row += "..";
            }
        }
        rows.push_back(std::move(row));
    }
    while (rows.size() < WRITTEN_ROWS) rows.emplace_back();
    for (auto& row : rows) {
        if (row.size() < WRITTEN_ROW_CHARS) row.append(WRITTEN_ROW_CHARS - row.size(), '.');
    }
    std::string text;
    text.append(HEADER);
    text += '\n';
    for (std::string_view line : {title, author, info}) {
        text += one_line(line);
        text += '\n';
    }
    text += '\n';
    for (const auto& row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

}  // namespace combrite

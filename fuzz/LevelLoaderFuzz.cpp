// Level texts from anywhere: reading never fails loudly, the quick test accepts exactly what the
// reader reads into a consistent level, a refused text leaves the board alone, every board read
// stays within the slots the line markers count, and writing then reading gives back the same
// items shifted by the bounds' top-left corner, and the same four metadata lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Log.hpp"
#include "FuzzCheck.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

// One flat shape for cells and columns, so that two boards can be compared as sorted lists of
// values, without following pointers. Fields that one kind lacks hold the same fixed value in each
// item of that kind.
struct Item {
    Vec2i coord;
    bool is_cell = false;
    CellType cell_type = CellType::UNKNOWN;
    bool revealed = false;
    int angle = 0;
    int show_info = 0;
    // Kept beside the togetherness state because UNKNOWN alone would not tell a missing hint from
    // a hint whose state is UNKNOWN.
    bool has_hint = false;
    TogethernessState together = TogethernessState::UNKNOWN;

    // Row before column, for sorting only; equality compares all the fields.
    auto key() const { return std::tie(coord.y, coord.x); }
    bool operator==(const Item& other) const {
        return coord == other.coord && is_cell == other.is_cell && cell_type == other.cell_type &&
               revealed == other.revealed && angle == other.angle && show_info == other.show_info &&
               has_hint == other.has_hint && together == other.together;
    }
};

Item item_of(const HexCell& cell, Vec2i origin) {
    const TogethernessState together = cell.hint ? cell.hint->_togetherness_state : TogethernessState::UNKNOWN;
    // The values follow the field order of Item; the 0 stands for the angle, which only columns
    // have.
    return {cell.coord - origin, true, cell.cell_type, cell.revealed, 0, cell.show_info, cell.hint != nullptr,
            together};
}

Item item_of(const HexColumn& column, Vec2i origin) {
    const TogethernessState together =
        column.hint ? column.hint->_togetherness_state : TogethernessState::UNKNOWN;
    return {column.coord - origin, false, CellType::UNKNOWN, false, column.angle, column.show_info,
            column.hint != nullptr, together};
}

// Every item of the board in row order, with coordinates taken relative to `origin`.
std::vector<Item> items_of(const HexGrid& board, Vec2i origin) {
    std::vector<Item> items;
    for (const HexCell* cell : board.cells) items.push_back(item_of(*cell, origin));
    for (const HexColumn* column : board.columns) items.push_back(item_of(*column, origin));
    // The comparison must not depend on the order in which each board happens to store its items,
    // nor on cells being listed before columns.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key() < b.key(); });
    return items;
}

// The record must not be empty, since its four metadata lines are looked up by name. `consistent`
// tells whether the level read was free of togetherness contradictions.
void check_round_trip(const HexGrid& board, const LevelRecord& record, bool consistent) {
    const std::string written = LevelLoader::save_level(board, record.at("title"), record.at("author"),
                                                        record.at("info1"), record.at("info2"));
    // A text can be accepted and still hold no items. Nothing is written for it, so there is no
    // text to read back and the checks below do not apply.
    if (board.grid.empty()) {
        fuzz_check(written.empty(), "a board without items is written as the empty text");
        return;
    }
    // A contradictory level is still written and must still read back below; just the quick test
    // has to turn it down.
    fuzz_check(LevelLoader::is_valid_level_content(written) == consistent,
               "a written level passes the quick test when the level read was consistent");
    HexGrid reread;
    const LevelRecord again = LevelLoader::parse_level(written, reread);
    fuzz_check(!again.empty(), "a written level reads back");
    fuzz_check(again.at("title") == record.at("title"), "the title survives the round trip");
    fuzz_check(again.at("author") == record.at("author"), "the author survives the round trip");
    fuzz_check(again.at("info1") == record.at("info1"), "the first description line survives");
    fuzz_check(again.at("info2") == record.at("info2"), "the second description line survives");
    // Each side uses its own origin. Items at (3,4) and (5,6) have their corner at (3,4), so they
    // must be read back at (0,0) and (2,2).
    fuzz_check(items_of(reread, {}) == items_of(board, board.get_bounds().position),
               "the items read back are the items written, shifted by the bounds' corner");
}

}  // namespace
}  // namespace combrite

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace combrite;
    // A static initialiser runs once per process, so the log is silenced on the first input and
    // stays so for later ones.
    static const bool quiet = [] {
        Log::set_info_to_console(false);
        Log::set_errors_to_console(false);
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HexGrid board;
    const Vec2i sentinel{-7, -3};  // no row of a level text reaches a negative slot
    // Placed before the text is read, so that the board shows afterwards whether it was left alone
    // or replaced.
    board.add_cell(board.make_cell(), sentinel);

    const LevelRecord record = LevelLoader::parse_level(text, board);
    // The record is tested first: after a refusal the board holds the marker cell, not a level to
    // search for contradictions.
    const bool consistent = !record.empty() && LevelLoader::togetherness_contradiction(board).empty();
    fuzz_check(LevelLoader::is_valid_level_content(text) == consistent,
               "the quick test accepts exactly the texts the reader reads into a consistent level");
    if (record.empty()) {
        // The count and the marker cell together rule out both a board that was cleared and one
        // that was partly filled.
        fuzz_check(board.grid.size() == 1 && board.get_cell(sentinel), "a refused text leaves the board alone");
        return 0;
    }
    // Also needed for the bounds below, which a leftover marker at (-7,-3) would pull below zero.
    fuzz_check(!board.get_cell(sentinel), "an accepted text replaces the board");
    const Rect2i bounds = board.get_bounds();
    // An empty board has no items to place, so its bounds are not tested.
    fuzz_check(board.grid.empty() || (bounds.position.x >= 0 && bounds.position.y >= 0 &&
                                      bounds.position.x + bounds.size.x <= HexGrid::COORD_BOUNDS_LIMIT &&
                                      bounds.position.y + bounds.size.y <= HexGrid::COORD_BOUNDS_LIMIT),
               "every item read stands where the line markers count it");
    // Runs last, as it relies on an accepted record and on the board as it was read.
    check_round_trip(board, record, consistent);
    return 0;
}

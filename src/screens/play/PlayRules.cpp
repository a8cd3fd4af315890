// The mark cycles, the all-or-nothing confirmation and the win check.
#include "play/PlayRules.hpp"

#include <algorithm>
#include <iterator>

namespace combrite {

namespace {
// Judges the board purely from each cell's mark, type and revealed flag, and changes none of them:
// the caller applies what comes back. The confirmation builds on the list of marked cells, drops
// those already being dealt with, and only then compares marks with types. No state is kept
// between calls.
bool is_right(const HexCell& cell) {
    return (cell.mark_type == MarkType::MARKED_FULL && cell.cell_type == CellType::FULL) ||
           (cell.mark_type == MarkType::MARKED_EMPTY && cell.cell_type == CellType::EMPTY);
}

bool is_marked(const HexCell* cell) { return !cell->revealed && cell->mark_type != MarkType::NONE; }
}  // namespace

bool PlayRules::marks_with(MouseButton button) { return button == MouseButton::LEFT || button == MouseButton::RIGHT; }

// Every button but the left one walks backwards here, so ask marks_with first. From MARKED_FULL a
// left press gives MARKED_EMPTY and a right press gives NONE.
MarkType PlayRules::next_mark(MarkType mark, MouseButton button) {
    const bool forward = button == MouseButton::LEFT;
    switch (mark) {
        case MarkType::NONE: return forward ? MarkType::MARKED_FULL : MarkType::MARKED_EMPTY;
        case MarkType::MARKED_FULL: return forward ? MarkType::MARKED_EMPTY : MarkType::NONE;
        case MarkType::MARKED_EMPTY: return forward ? MarkType::NONE : MarkType::MARKED_FULL;
    }
    return mark;
}

std::vector<HexCell*> PlayRules::marked_cells(const HexGrid& board) {
    std::vector<HexCell*> cells;
    std::copy_if(board.cells.begin(), board.cells.end(), std::back_inserter(cells), is_marked);
    return cells;
}

bool PlayRules::has_marked_cells(const HexGrid& board) {
    return std::any_of(board.cells.begin(), board.cells.end(), is_marked);
}

PlayRules::Confirmation PlayRules::confirm(const HexGrid& board, const std::function<bool(const HexCell*)>& left_out) {
    std::vector<HexCell*> cells = marked_cells(board);
    cells.erase(std::remove_if(cells.begin(), cells.end(), left_out), cells.end());
    // The default verdict is NOTHING_MARKED, also when every marked cell was left out.
    if (cells.empty()) return {};
    if (!std::all_of(cells.begin(), cells.end(), [](const HexCell* c) { return is_right(*c); })) {
        return {Confirmation::Verdict::SOME_WRONG, std::move(cells)};
    }
    // Stable, so board order survives within each part: marks E1 F1 E2 F2 come out as F1 F2 E1 E2.
    std::stable_partition(cells.begin(), cells.end(),
                          [](const HexCell* c) { return c->mark_type == MarkType::MARKED_FULL; });
    return {Confirmation::Verdict::ALL_RIGHT, std::move(cells)};
}

int PlayRules::remaining_blue_count(const HexGrid& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(), [](const HexCell* c) {
        return c->cell_type == CellType::FULL && !c->revealed;
    }));
}

// True for a board without cells, since all_of holds on an empty range.
bool PlayRules::is_solved(const HexGrid& board) {
    return std::all_of(board.cells.begin(), board.cells.end(), [](const HexCell* c) { return c->revealed; });
}

}  // namespace combrite

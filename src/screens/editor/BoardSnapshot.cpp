// Taking a board's items apart into values and building them again.
#include "editor/BoardSnapshot.hpp"

#include "model/HexGrid.hpp"

namespace combrite {

namespace {
// Flattens a board into a list of plain values and rebuilds a board from that list. The list holds
// no pointers into the board, so a snapshot outlives later edits and two snapshots can be compared
// by value. Rebuilding goes in passes, each needing the one before: place the items, link them,
// restore togetherness, redraw.
template <typename Item>
TogethernessState stored_togetherness(const Item& item) {
    return item.hint ? item.hint->_togetherness_state : TogethernessState::UNKNOWN;
}
}  // namespace

BoardSnapshot BoardSnapshot::of(const HexGrid& board) {
    BoardSnapshot snapshot;
    for (const HexCell* cell : board.cells) {
        // A cell has no angle, so every cell stores 0 and the field cannot make two equal cells
        // differ.
        snapshot.items_.push_back(
            {cell->coord, true, cell->cell_type, cell->revealed, cell->show_info, 0, stored_togetherness(*cell)});
    }
    for (const HexColumn* column : board.columns) {
        snapshot.items_.push_back({column->coord, false, CellType::UNKNOWN, false, column->show_info, column->angle,
                                   stored_togetherness(*column)});
    }
    return snapshot;
}

void BoardSnapshot::restore_to(HexGrid& board) const {
    board.clear();
    for (const Item& item : items_) {
        if (item.is_cell) {
            auto cell = board.make_cell();
            cell->cell_type = item.content;
            cell->revealed = item.revealed;
            cell->show_info = item.show_info;
            board._place_cell(std::move(cell), item.coord);
        } else {
            auto column = board.make_column();
            column->angle = item.angle;
            column->show_info = item.show_info;
            board._place_column(std::move(column), item.coord);
        }
    }
    // Linking waits until every item is placed, because an item's neighbour may come later in the
    // list.
    board._update_all_neighbors();
    for (HexColumn* column : board.columns) board._update_column_members(column);
    for (const Item& item : items_) {
        Hint* hint = nullptr;
        if (HexCell* cell = board.get_cell(item.coord)) hint = cell->hint.get();
        else if (HexColumn* column = board.get_column(item.coord)) hint = column->hint.get();
        // Items without a hint were stored as UNKNOWN and have nothing to set.
        if (hint) hint->set_togetherness_state(item.together);
    }
    for (HexCell* cell : board.cells) cell->update_display();
    for (HexColumn* column : board.columns) column->update_display();
}

}  // namespace combrite

// Hints made to fit the board after an edit.
#include "editor/EditorHints.hpp"

#include <memory>

#include "model/HexGrid.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

namespace {

template <typename HintKind, typename Item>
void fit_hint(Item* item) {
    if (item->show_info <= ShowInfo::NO_NUMBER) {
        item->hint.reset();
    } else if (!item->hint || item->hint->show_info != item->show_info) {
        auto hint = std::make_unique<HintKind>(item);
        hint->coord = item->coord;
        hint->show_info = item->show_info;
        if (item->hint) hint->use_auto_count = item->hint->use_auto_count;
        item->hint = std::move(hint);
    }
    if (!item->hint) return;
    // The cells decide: a togetherness stored by a level read before the edit may no longer hold.
    TogethernessState state = TogethernessState::UNKNOWN;
    if (item->hint->has_togetherness_info()) {
        state = item->hint->cells_are_together() ? TogethernessState::CONSECUTIVE : TogethernessState::NON_CONSECUTIVE;
    }
    item->hint->set_togetherness_state(state);
}

}  // namespace

void EditorHints::refresh(HexGrid& board) {
    // A cell placed after a marker counts on its line at once, not only after the next load.
    for (HexColumn* column : board.columns) board._update_column_members(column);
    for (HexCell* cell : board.cells) fit_hint<CellHint>(cell);
    for (HexColumn* column : board.columns) fit_hint<ColumnHint>(column);
    for (HexCell* cell : board.cells) cell->update_display();
    for (HexColumn* column : board.columns) column->update_display();
}

}  // namespace combrite

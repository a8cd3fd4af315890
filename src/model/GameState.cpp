// Taking and restoring snapshots.
#include "model/GameState.hpp"

#include "model/HexGrid.hpp"

namespace combrite {

void GameState::save_state(const HexGrid& board) {
    // Emptied first, or a coordinate recorded by an earlier save would remain although its cell
    // has left the board.
    cell_states.clear();
    for (const HexCell* c : board.cells) {
        // Values are matched by position, so this list must keep the member order of CellState.
        cell_states[c->coord] = {c->cell_type, c->revealed, c->display_type, c->show_info, c->mark_type};
    }
}

void GameState::restore_state(HexGrid& board) const {
    for (HexCell* c : board.cells) {
        auto it = cell_states.find(c->coord);
        if (it == cell_states.end()) continue;
        const CellState& s = it->second;
        c->cell_type = s.cell_type;
        c->revealed = s.revealed;
        c->display_type = s.display_type;
        c->show_info = s.show_info;
        c->mark_type = s.mark_type;
        // Comes last, so an override draws the restored fields.
        c->update_display();
    }
}

}  // namespace combrite

// One undo snapshot: the state of every cell, by board coordinate.
#pragma once

#include <unordered_map>

#include "math/Vec2i.hpp"
#include "model/CellState.hpp"

namespace combrite {

class HexGrid;

class GameState {
public:
    std::unordered_map<Vec2i, CellState, Vec2iHash> cell_states;

    void save_state(const HexGrid& board);
    // Only cells that are on the board and recorded change; each is redrawn.
    void restore_state(HexGrid& board) const;
};

}  // namespace combrite

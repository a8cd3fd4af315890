// The drawn item makers of a board.
#include "presentation/BoardVisuals.hpp"

#include "model/HexGrid.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite {

void BoardVisuals::install(HexGrid& board, AppTheme& theme) {
    board.make_cell = [] { return std::make_unique<HexCellVisual>(); };
    board.make_column = [&theme] { return std::make_unique<HexColumnVisual>(theme); };
}

}  // namespace combrite

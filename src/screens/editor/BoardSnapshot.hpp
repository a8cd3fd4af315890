// Everything a level keeps of a board (cells, line markers, numbers, togetherness) at its own
// coordinates, for the editor's undo and its test for unsaved changes.
#pragma once

#include <vector>

#include "math/Vec2i.hpp"
#include "model/CellType.hpp"
#include "model/MarkerAngle.hpp"
#include "model/ShowInfo.hpp"
#include "model/TogethernessState.hpp"

namespace combrite {

class HexGrid;

class BoardSnapshot {
public:
    static BoardSnapshot of(const HexGrid& board);
    // Replaces the board's items with the ones kept here, hints and togetherness included.
    void restore_to(HexGrid& board) const;

    bool operator==(const BoardSnapshot&) const = default;

private:
    struct Item {
        Vec2i coord;
        bool is_cell = true;
        CellType content = CellType::UNKNOWN;
        bool revealed = false;
        int show_info = ShowInfo::NO_NUMBER;
        int angle = MarkerAngle::VERTICAL;
        TogethernessState together = TogethernessState::UNKNOWN;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items_;  // cells in board order, then markers
};

}  // namespace combrite

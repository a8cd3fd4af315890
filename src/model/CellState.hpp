// The part of a cell that an undo snapshot keeps.
#pragma once

#include "model/CellType.hpp"
#include "model/DisplayType.hpp"
#include "model/MarkType.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

struct CellState {
    CellType cell_type = CellType::UNKNOWN;
    bool revealed = false;
    DisplayType display_type = DisplayType::UNKNOWN;
    int show_info = ShowInfo::NO_NUMBER;
    MarkType mark_type = MarkType::NONE;
};

}  // namespace combrite

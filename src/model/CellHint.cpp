// A cell hint's members follow its owner's content and current lists.
#include "model/CellHint.hpp"

#include "model/HexCell.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

const std::vector<HexCell*>& CellHint::get_members() const {
    if (show_info == ShowInfo::NO_NUMBER || !_cell) return no_members();
    switch (_cell->cell_type) {
        case CellType::EMPTY: return _cell->neighbors;
        case CellType::FULL: return _cell->flower_neighbors;
        case CellType::UNKNOWN: break;
    }
    return no_members();
}

}  // namespace combrite

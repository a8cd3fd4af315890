// The cell's own operations; everything numeric is its hint's.
#include "model/HexCell.hpp"

namespace combrite {

HexCell::HexCell() = default;
HexCell::~HexCell() = default;

DisplayType HexCell::get_display_type() const {
    return revealed ? static_cast<DisplayType>(static_cast<int>(cell_type)) : display_type;
}

}  // namespace combrite

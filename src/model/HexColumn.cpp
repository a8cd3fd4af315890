// Out-of-line members, so the hint's type is complete where it is destroyed.
#include "model/HexColumn.hpp"

namespace combrite {

HexColumn::HexColumn() = default;
HexColumn::~HexColumn() = default;

}  // namespace combrite

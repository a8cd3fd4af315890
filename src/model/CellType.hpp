// The true content of a cell: EMPTY is black, FULL is blue.
#pragma once

namespace combrite {

enum class CellType { UNKNOWN = 0, EMPTY = 1, FULL = 2 };

}  // namespace combrite

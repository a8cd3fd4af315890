// What an unrevealed cell shows; same ordinals as CellType.
#pragma once

namespace combrite {

enum class DisplayType { UNKNOWN = 0, EMPTY = 1, FULL = 2 };

}  // namespace combrite

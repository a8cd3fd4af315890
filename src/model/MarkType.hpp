// The player's pencil mark on an unrevealed cell.
#pragma once

namespace combrite {

enum class MarkType { NONE = 0, MARKED_FULL = 1, MARKED_EMPTY = 2 };

}  // namespace combrite

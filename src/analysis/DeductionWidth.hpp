// How many hints one whole-board deduction needs: the fewest hints in view that force a cell
// together, found by growing a set outward from the cell until it forces it, then taking hints
// away one at a time while it still does.
#pragma once

#include "analysis/VerifierBoard.hpp"

namespace combrite {

class DeductionWidth {
public:
    // The cell must be forced by every hint in view (and by the count of blue cells when
    // with_count is set, which then counts as one more hint). Revealed cells are as the board
    // says.
    static int of(const VerifierBoard& board, int cell, bool with_count);
};

}  // namespace combrite

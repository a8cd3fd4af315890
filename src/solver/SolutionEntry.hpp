// One deduction of the solver: a board cell and the pencil mark it must carry.
#pragma once

#include <vector>

#include "MarkType.hpp"

namespace combrite {

class HexCell;

struct SolutionEntry {
    HexCell* cell = nullptr;  // a board cell, referenced; the board owns it
    MarkType mark_type = MarkType::NONE;

    bool operator==(const SolutionEntry&) const = default;
};

// The entries of one step, in the order they were found; a cell may appear more than once.
using SolutionList = std::vector<SolutionEntry>;

}  // namespace combrite

// One deduction of the solver: a board cell, the pencil mark it must carry, and why.
#pragma once

#include <utility>
#include <vector>

#include "model/MarkType.hpp"
#include "solver/HintRule.hpp"

namespace combrite {

class HexCell;
class Hint;

struct SolutionEntry {
    SolutionEntry() = default;
    SolutionEntry(HexCell* c, MarkType mark, HintRule r = HintRule::COUNT_REACHED, std::vector<const Hint*> why = {})
        : cell(c), mark_type(mark), rule(r), sources(std::move(why)) {}

    HexCell* cell = nullptr;  // a board cell, referenced; the board owns it
    MarkType mark_type = MarkType::NONE;
    HintRule rule = HintRule::COUNT_REACHED;
    std::vector<const Hint*> sources;  // the board's hints the deduction used, referenced

    // The same deduction names the same cell and mark, whatever reasoning reached it.
    bool operator==(const SolutionEntry& other) const {
        return cell == other.cell && mark_type == other.mark_type;
    }
};

// The entries of one step, in the order they were found; a cell may appear more than once.
using SolutionList = std::vector<SolutionEntry>;

}  // namespace combrite

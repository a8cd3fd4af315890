// The interaction stage: hints whose unrevealed members nest tell the colour of the cells that only
// the larger one covers, or become a transient hint over those cells for further comparisons.
#pragma once

#include <memory>
#include <vector>

#include "model/HintGroup.hpp"
#include "model/TransientHint.hpp"
#include "solver/SolutionEntry.hpp"

namespace combrite {

class HexSolverAdvanced {
public:
    using Hints = std::vector<Hint*>;
    using Members = std::vector<HexCell*>;
    // Owns the transient hints a call makes; it must outlive the groups that refer to them.
    using TransientStore = std::vector<std::unique_ptr<TransientHint>>;

    // Work a call may do before it stops with what it found so far: past it, the stage would run
    // for longer than a frame may take on the boards that need it most.
    static constexpr long WORK_LIMIT = 500000;
    struct WorkBudget {
        long left = WORK_LIMIT;
        bool ran_out() const { return left < 0; }
    };

    static SolutionList solve_hint_interactions(const Hints& hints);
    // The same, telling through budget whether it stopped early.
    static SolutionList solve_hint_interactions(const Hints& hints, WorkBudget& budget);

    // Connected parts of "shares a member" (revealed members included), each in depth-first order.
    static std::vector<HintGroup> _group_interacting_hints(const Hints& hints);
    static bool _hints_share_cells(const Members& members1, const Members& members2);
    static Members _get_shared_hint_cells(const Members& members1, const Members& members2);
    // False when some hint of the group has exactly these cells as its unrevealed members.
    static bool check_no_exact_member_match_exists_in_group(const HintGroup& group, const Members& cells);
    // Runs passes over the ordered pairs of the group until a pass ends finished or the budget is
    // spent; appends the transient hints it makes to the group, stored in transients. Gives one
    // entry per cell, with the group's own hints it came from.
    static SolutionList generate_transient_hints(HintGroup& group, TransientStore& transients);
    static SolutionList generate_transient_hints(HintGroup& group, TransientStore& transients, WorkBudget& budget);
    static bool mark_cell_array_in_solution(SolutionList& solutions, const Members& cells, MarkType mark);
};

}  // namespace combrite

// How many hints one whole-board deduction needs: the fewest hints in view that together force
// a cell, found exactly by growing a set of hints that every forcing set must meet.
#pragma once

#include <vector>

#include "analysis/SolverWork.hpp"
#include "analysis/VerifierBoard.hpp"

namespace combrite {

struct Width {
    int hints = 0;      // the fewest hints that force a cell (the count of blue cells is one of them)
    bool exact = true;  // false: the search stopped at its bound and hints is only a lower bound

    // At most `cap` hints, known for sure.
    bool within(int cap) const { return exact && hints <= cap; }
};

// One measure of a level's rounds: the work it may do is shared by all of them, so one level
// takes a bounded time however its rounds fall.
class DeductionWidth {
public:
    // The search never looks at sets of more than this many hints.
    static constexpr int LIMIT = 16;
    // Calls to the solvers one level may make, each bounded in its own work.
    static constexpr int WORK = 8000;

    // With `work`, its solvers also spend from it; a search that runs out is not exact.
    explicit DeductionWidth(int limit = LIMIT, SolverWork* solver_work = nullptr)
        : limit_(limit), solver_work_(solver_work) {}

    // The fewest hints in view (with the count when with_count is set) that together force one
    // of the cells, each of which every hint in view forces. Revealed cells are as the board
    // says. A round that needs more than the limit gives limit + 1, not exact; so does one
    // whose search ran out of work, with the least width it had ruled out.
    Width of_round(const VerifierBoard& board, const std::vector<int>& cells, bool with_count);

    int limit() const { return limit_; }

private:
    int limit_;
    int work_ = WORK;
    SolverWork* solver_work_;
};

}  // namespace combrite

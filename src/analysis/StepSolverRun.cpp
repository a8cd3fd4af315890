// The hint key's own game: each step's cells and the step itself counted by the stage that found them.
#include "analysis/StepSolverRun.hpp"

#include <algorithm>
#include <cmath>

#include "model/HexGrid.hpp"
#include "solver/HexSolver.hpp"

namespace combrite {

namespace {

int count_unrevealed(const HexGrid& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](const HexCell* c) { return !c->revealed; }));
}

}  // namespace

StepSolverRun::Result StepSolverRun::run(HexGrid& board, bool full) {
    Result result;
    while (count_unrevealed(board) > 0) {
        HintSearch search(board, full);
        search.advance(INFINITY);
        const int marked = HexSolver::apply_solutions(search.marks());
        if (marked == 0) break;
        const auto stage = static_cast<std::size_t>(*search.stage());
        result.cells[stage] += marked;
        ++result.stage_steps[stage];
        result.wrong_marks = _confirm(board);
        if (result.wrong_marks > 0) break;
        ++result.steps;
    }
    result.unrevealed = count_unrevealed(board);
    result.solved = result.unrevealed == 0;
    return result;
}

// Returns the number of wrong marks; when there is none, every marked cell is revealed and unmarked.
int StepSolverRun::_confirm(HexGrid& board) {
    int wrong = 0;
    for (const HexCell* c : board.cells) {
        if (c->revealed || c->mark_type == MarkType::NONE) continue;
        wrong += (c->mark_type == MarkType::MARKED_FULL) != (c->cell_type == CellType::FULL);
    }
    if (wrong > 0) return wrong;
    for (HexCell* c : board.cells) {
        if (c->revealed || c->mark_type == MarkType::NONE) continue;
        c->revealed = true;
        c->mark_type = MarkType::NONE;
        c->update_display();
    }
    return 0;
}

}  // namespace combrite

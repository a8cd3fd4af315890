// The solver's own game: stages in solve_step's order, so each step's cells are counted per stage.
#include "StepSolverRun.hpp"

#include <algorithm>

#include "HexGrid.hpp"
#include "HexSolver.hpp"
#include "HexSolverAdvanced.hpp"

namespace combrite {

namespace {

int count_unrevealed(const HexGrid& board) {
    return static_cast<int>(std::count_if(board.cells.begin(), board.cells.end(),
                                          [](const HexCell* c) { return !c->revealed; }));
}

}  // namespace

StepSolverRun::Result StepSolverRun::run(HexGrid& board) {
    Result result;
    while (count_unrevealed(board) > 0) {
        const HexSolver::Hints hints = HexSolver::_build_hint_list(board);
        int* stage_count = &result.exact;
        SolutionList step = HexSolver::_solve_exact_counts(hints);
        if (step.empty()) {
            stage_count = &result.togetherness;
            step = HexSolver::_solve_togetherness_constraints(hints);
        }
        if (step.empty()) {
            stage_count = &result.interaction;
            step = HexSolverAdvanced::solve_hint_interactions(hints);
        }
        const int marked = HexSolver::apply_solutions(step);
        if (marked == 0) break;
        *stage_count += marked;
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

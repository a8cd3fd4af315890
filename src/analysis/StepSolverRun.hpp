// Plays a level with the hint key alone, as a player pressing it twice would: a step marks
// cells, then the marks are confirmed (revealed and unmarked when all are right).
#pragma once

#include <array>

#include "analysis/HintSearch.hpp"

namespace combrite {

class HexGrid;

class StepSolverRun {
public:
    struct Result {
        bool solved = false;   // every cell of the board ended revealed
        int steps = 0;         // steps whose marks were all right and got revealed
        std::array<int, HintSearch::STAGE_COUNT> cells{};  // cells marked, by the stage that found them
        std::array<int, HintSearch::STAGE_COUNT> stage_steps{};  // steps, by the stage that found them
        int unrevealed = 0;    // cells still hidden at the end
        int wrong_marks = 0;   // marks that disagreed with a cell's content; a solver fault, ends the run
    };

    // Plays until every cell is revealed, a step finds nothing, or a mark is wrong. With `full`
    // the steps go on past the step solver into the whole-board reasoning, as the hint key does.
    // Changes the board: cells get revealed as the run confirms the marks.
    static Result run(HexGrid& board, bool full = false);

private:
    static int _confirm(HexGrid& board);
};

}  // namespace combrite

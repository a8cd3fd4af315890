// Plays a level with the step solver alone, as a player pressing the hint key twice would:
// a step marks cells, then the marks are confirmed (revealed and unmarked when all are right).
#pragma once

namespace combrite {

class HexGrid;

class StepSolverRun {
public:
    struct Result {
        bool solved = false;    // every cell of the board ended revealed
        int steps = 0;          // steps whose marks were all right and got revealed
        int exact = 0;          // cells marked by the exact-count stage
        int togetherness = 0;   // cells marked by the togetherness stage
        int interaction = 0;    // cells marked by the interaction stage
        int unrevealed = 0;     // cells still hidden at the end
        int wrong_marks = 0;    // marks that disagreed with a cell's content; a solver fault, ends the run
    };

    // Plays until every cell is revealed, a step finds nothing, or a mark is wrong.
    // Changes the board: cells get revealed as the run confirms the solver's marks.
    static Result run(HexGrid& board);

private:
    static int _confirm(HexGrid& board);
};

}  // namespace combrite

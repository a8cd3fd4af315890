// Every deduction of the in-game step solver is a cell the exact verifier also finds forced.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/LevelGenerator.hpp"
#include "base/Log.hpp"
#include "model/LevelLoader.hpp"
#include "solver/HexSolver.hpp"

namespace combrite {
namespace {

// Plays 24 seeded levels from LevelGenerator with the step solver until it returns an empty step,
// and checks each step, before it is revealed, against the cells an exact verifier finds forced on
// the same board.
TEST(StepSolverAgreement, EveryStepIsAmongTheForcedCells) {
    Log::set_info_to_console(false);
    int steps = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        GeneratorOptions o;
        o.size = 9;
        o.seed = seed;
        if (seed % 2 == 0) {  // every other level crowded with flowers and togetherness
            o.flower_share = 0.6;
            o.togetherness_share = 0.8;
        }
        const auto level = LevelGenerator::generate(o);
        ASSERT_TRUE(level);
        HexGrid board;
        LevelLoader::parse_level(level->text, board);
        for (;;) {
            const SolutionList step = HexSolver::solve_step(board);
            if (step.empty()) break;
            LevelVerifier verifier{VerifierBoard(board)};
            const std::vector<int> forced = verifier.all_forced();
            for (const SolutionEntry& e : step) {
                // The verifier names cells by index, so the entry's pointer is turned into its
                // position in board.cells; the binary search relies on the forced list being
                // sorted.
                const auto at = std::find(board.cells.begin(), board.cells.end(), e.cell) - board.cells.begin();
                EXPECT_TRUE(std::binary_search(forced.begin(), forced.end(), static_cast<int>(at)))
                    << "seed " << seed << " cell (" << e.cell->coord.x << ", " << e.cell->coord.y << ")";
                EXPECT_EQ(e.mark_type == MarkType::MARKED_FULL, e.cell->cell_type == CellType::FULL);
            }
            // Revealed only once the whole step is checked; this is also what moves the loop on to
            // a new board.
            for (const SolutionEntry& e : step) e.cell->revealed = true;
            ++steps;
        }
    }
    EXPECT_GT(steps, 100);
}

}  // namespace
}  // namespace combrite

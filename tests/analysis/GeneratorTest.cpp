// The generator: the same seed gives the same level, and what it makes is fair and of the grade asked.
#include <gtest/gtest.h>

#include "analysis/LevelGenerator.hpp"
#include "analysis/SatOracle.hpp"
#include "base/Log.hpp"
#include "LevelFile.hpp"

namespace combrite {
namespace {

GeneratorOptions options(int size, std::uint64_t seed, LevelGrade grade) {
    GeneratorOptions o;
    o.size = size;
    o.seed = seed;
    o.grade = grade;
    return o;
}

TEST(Generator, SameSeedGivesTheSameLevel) {
    Log::set_info_to_console(false);
    const auto a = LevelGenerator::generate(options(9, 42, LevelGrade::PAIRS));
    const auto b = LevelGenerator::generate(options(9, 42, LevelGrade::PAIRS));
    const auto c = LevelGenerator::generate(options(9, 43, LevelGrade::PAIRS));
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->text, b->text);
    EXPECT_NE(a->text, c->text);
}

TEST(Generator, MakesFairLevelsOfTheGradeAsked) {
    Log::set_info_to_console(false);
    for (LevelGrade grade : {LevelGrade::EXACT, LevelGrade::TOGETHERNESS, LevelGrade::PAIRS,
                             LevelGrade::MANY_HINTS}) {
        const auto level = LevelGenerator::generate(options(8, 5, grade));
        ASSERT_TRUE(level) << grade_name(grade);
        HexGrid board;
        ASSERT_FALSE(LevelLoader::parse_level(level->text, board).empty());
        const VerifyReport r = LevelVerifier::verify(board);
        EXPECT_TRUE(r.fair()) << grade_name(grade);
        EXPECT_TRUE(r.unique);
        EXPECT_EQ(r.grade, grade);
        int numbered_black = 0, black = 0, revealed = 0;
        for (const HexCell* cell : board.cells) {
            revealed += cell->revealed;
            if (cell->cell_type != CellType::EMPTY) continue;
            ++black;
            numbered_black += cell->show_info > 0;
        }
        EXPECT_GT(revealed, 0);
        EXPECT_GT(numbered_black * 10, black * 8);
        EXPECT_FALSE(board.columns.empty());
    }
}

// Work counted, not timed: a bound that is not reached changes nothing, and one that is reached
// makes the generator give up the same way on every machine.
TEST(Generator, SolverWorkLeftOverChangesNothingAndWorkSpentGivesUp) {
    Log::set_info_to_console(false);
    GeneratorOptions o = options(8, 5, LevelGrade::REMAINING_COUNT);
    const auto free = LevelGenerator::generate(o);
    ASSERT_TRUE(free);
    o.solver_work = 1'000'000'000;
    const auto ample = LevelGenerator::generate(o);
    ASSERT_TRUE(ample);
    EXPECT_EQ(ample->text, free->text);
    o.solver_work = 1;
    EXPECT_FALSE(LevelGenerator::generate(o)) << "the whole-board reasoning could not be afforded";
}

TEST(Generator, KeepsTheShapeItIsGiven) {
    Log::set_info_to_console(false);
    GeneratorOptions o;
    o.seed = 3;
    for (int x = 2; x < 7; ++x) {
        for (int y = 4 + x % 2; y < 14; y += 2) o.shape.push_back({{x, y}, false});
    }
    const auto level = LevelGenerator::generate(o);
    ASSERT_TRUE(level);
    HexGrid board;
    LevelLoader::parse_level(level->text, board);
    ASSERT_EQ(board.cells.size(), o.shape.size());
    for (const auto& [coord, blue] : o.shape) EXPECT_NE(board.get_cell(coord), nullptr);
}

// Levels that need whole-board proofs, with the count and without.
const std::vector<GeneratorOptions> WHOLE_BOARD_CASES = {
    options(9, 2, LevelGrade::MANY_HINTS), options(10, 7, LevelGrade::REMAINING_COUNT),
    options(12, 4, LevelGrade::REMAINING_COUNT)};

// A seed gives up at its first question past the bound; within it, nothing else changes.
TEST(Generator, UnderABoundASeedMakesTheLevelItMakesWithoutOrNone) {
    Log::set_info_to_console(false);
    int none_at_one = 0;
    for (GeneratorOptions o : WHOLE_BOARD_CASES) {
        const auto free = LevelGenerator::generate(o);
        ASSERT_TRUE(free) << o.size << " " << o.seed;
        for (int bound : {1, 20, 1000000}) {
            o.question_conflicts = bound;
            const auto level = LevelGenerator::generate(o);
            if (bound == 1000000) {
                ASSERT_TRUE(level) << o.size << " " << o.seed;
            }
            if (level) EXPECT_EQ(level->text, free->text) << o.size << " " << o.seed << " within " << bound;
            else none_at_one += bound == 1;
        }
    }
    EXPECT_GT(none_at_one, 0);
}

// A question whose proof takes the solver many conflicts: no other colouring of a fair level's
// hidden cells meets every one of its numbers and the count.
TEST(Generator, ABoundedQuestionGivesUpPastItsConflictsAndOtherwiseAnswersAsTheFreeOne) {
    Log::set_info_to_console(false);
    const auto level = LevelGenerator::generate(options(12, 4, LevelGrade::REMAINING_COUNT));
    ASSERT_TRUE(level);
    HexGrid grid;
    LevelLoader::parse_level(level->text, grid);
    const VerifierBoard board(grid);
    auto ask = [&](std::optional<int> conflicts) -> std::optional<bool> {
        SatOracle sat(board);
        std::vector<int> any_wrong;
        for (std::size_t c = 0; c < board.cells.size(); ++c) {
            const int cell = static_cast<int>(c);
            if (board.cells[c].revealed) sat.fix_cell(cell, board.cells[c].blue);
            else any_wrong.push_back(SatOracle::literal(cell, !board.cells[c].blue));
        }
        for (std::size_t h = 0; h < board.hints.size(); ++h) {
            if (board.hints[h].shown) sat.add_hint(static_cast<int>(h));
        }
        sat.add_total_count(board.total_blue());
        if (!conflicts) return sat.solve(sat.count_assumptions(), any_wrong);
        return sat.solve_bounded(sat.count_assumptions(), *conflicts, any_wrong);
    };
    EXPECT_EQ(ask(std::nullopt), std::optional<bool>(false));
    EXPECT_EQ(ask(1000000), std::optional<bool>(false));
    EXPECT_EQ(ask(1), std::nullopt);
}

}  // namespace
}  // namespace combrite

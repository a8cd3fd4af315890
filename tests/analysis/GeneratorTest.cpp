// The generator: the same seed gives the same level, and what it makes is fair and of the grade asked.
#include <gtest/gtest.h>

#include "analysis/LevelGenerator.hpp"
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

}  // namespace
}  // namespace combrite

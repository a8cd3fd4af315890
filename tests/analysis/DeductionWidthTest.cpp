// The widest deduction: the fewest hints that force a cell of a round, checked against every
// subset of hints on small boards, and a search bound that says it was reached.
#include <gtest/gtest.h>

#include "analysis/DeductionWidth.hpp"
#include "analysis/LevelGenerator.hpp"
#include "analysis/LevelVerifier.hpp"
#include "analysis/SatOracle.hpp"
#include "base/Log.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

bool forces(const VerifierBoard& board, const std::vector<int>& hints, int cell, bool with_count) {
    SatOracle sat(board);
    for (std::size_t c = 0; c < board.cells.size(); ++c) {
        if (board.cells[c].revealed) sat.fix_cell(static_cast<int>(c), board.cells[c].blue);
    }
    for (int h : hints) sat.add_hint(h);
    std::vector<int> assumptions;
    if (with_count) {
        sat.add_total_count(board.total_blue());
        assumptions = sat.count_assumptions();
    }
    assumptions.push_back(SatOracle::literal(cell, !board.cells[cell].blue));
    return !sat.solve(assumptions);
}

// Whether some `size` of the hints force the cell, trying every subset.
bool some_subset_forces(const VerifierBoard& board, const std::vector<int>& hints, std::size_t size, int cell,
                        bool with_count, std::vector<int>& picked, std::size_t from = 0) {
    if (picked.size() == size) return forces(board, picked, cell, with_count);
    for (std::size_t i = from; i < hints.size(); ++i) {
        picked.push_back(hints[i]);
        if (some_subset_forces(board, hints, size, cell, with_count, picked, i + 1)) return true;
        picked.pop_back();
    }
    return false;
}

int smallest_by_subsets(const VerifierBoard& board, const std::vector<int>& cells, bool with_count) {
    std::vector<int> hints;
    for (std::size_t h = 0; h < board.hints.size(); ++h) {
        if (board.visible(static_cast<int>(h))) hints.push_back(static_cast<int>(h));
    }
    for (std::size_t size = 0; size <= hints.size(); ++size) {
        for (int cell : cells) {
            std::vector<int> picked;
            if (some_subset_forces(board, hints, size, cell, with_count, picked)) {
                return static_cast<int>(size) + (with_count ? 1 : 0);
            }
        }
    }
    return -1;
}

// A generated level of the seed and grade, played round by round: each whole-board round goes to
// `check` with the board as it stands, its cells and whether it took the count.
template <class Check>
void for_each_whole_board_round(std::uint64_t seed, LevelGrade grade, Check check) {
    GeneratorOptions o;
    o.size = 6;
    o.seed = seed;
    o.grade = grade;
    const auto level = LevelGenerator::generate(o);
    if (!level) return;
    HexGrid grid;
    LevelLoader::parse_level(level->text, grid);
    LevelVerifier verifier{VerifierBoard(grid)};
    for (;;) {
        LevelGrade used = LevelGrade::EXACT;
        const std::vector<int> found = verifier.next_round(used);
        if (found.empty()) break;
        if (used >= LevelGrade::MANY_HINTS) check(verifier.board(), found, used == LevelGrade::REMAINING_COUNT);
        for (int c : found) verifier.reveal(c);
    }
}

TEST(DeductionWidth, WholeBoardRoundsNeedTheFewestHintsThatEverySubsetShows) {
    Log::set_info_to_console(false);
    int checked = 0, wider_than_two = 0;
    for (LevelGrade grade : {LevelGrade::MANY_HINTS, LevelGrade::REMAINING_COUNT}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            for_each_whole_board_round(seed, grade, [&](const VerifierBoard& board, const std::vector<int>& cells,
                                                        bool with_count) {
                const Width width = DeductionWidth().of_round(board, cells, with_count);
                EXPECT_TRUE(width.exact) << "seed " << seed;
                EXPECT_EQ(width.hints, smallest_by_subsets(board, cells, with_count)) << "seed " << seed;
                ++checked;
                wider_than_two += width.hints > 2;
            });
        }
    }
    EXPECT_GE(checked, 5);
    EXPECT_GE(wider_than_two, 3);
}

// Two cells far apart, one of them revealed black: only the count of blue cells says the other
// is blue.
TEST(DeductionWidth, TheCountAloneIsOneHint) {
    Log::set_info_to_console(false);
    HexGrid grid;
    LevelLoader::parse_level("Combrite level v1\nT\nA\n\n\nO...x.\n", grid);
    const VerifierBoard board(grid);
    ASSERT_EQ(board.cells.size(), 2u);
    const Width width = DeductionWidth().of_round(board, {1}, true);
    EXPECT_EQ(width.hints, 1);
    EXPECT_TRUE(width.exact);
}

TEST(DeductionWidth, ARoundWiderThanTheLimitSaysSoInsteadOfANumber) {
    Log::set_info_to_console(false);
    int rounds = 0;
    for (std::uint64_t seed = 1; seed <= 6 && rounds == 0; ++seed) {
        for_each_whole_board_round(seed, LevelGrade::MANY_HINTS, [&](const VerifierBoard& board,
                                                                     const std::vector<int>& cells, bool with_count) {
            const Width exact = DeductionWidth().of_round(board, cells, with_count);
            ASSERT_TRUE(exact.exact);
            const Width bounded = DeductionWidth(exact.hints - 1).of_round(board, cells, with_count);
            EXPECT_FALSE(bounded.exact);
            EXPECT_EQ(bounded.hints, exact.hints);
            EXPECT_FALSE(bounded.within(exact.hints - 1));
            ++rounds;
        });
    }
    EXPECT_GT(rounds, 0) << "no whole-board round found";
}

}  // namespace
}  // namespace combrite

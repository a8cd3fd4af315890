// The solve step as a whole: which hints take part, the exact-count rule, the order of the
// stages, and applying entries to the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/HexSolver.hpp"
#include "solver/HexSolverAdvanced.hpp"
#include "SolverBoard.hpp"

namespace combrite::test {
namespace {

const Vec2i CENTRE{2, 4};

// A revealed black cell at CENTRE with a number, and its six neighbours given in neighbour order:
// 'B' revealed blue, 'K' revealed black, 'x' unrevealed blue, 'o' unrevealed black,
// 'M' unrevealed black already marked black.
struct Ring {
    SolverBoard board;
    std::vector<HexCell*> around;

    explicit Ring(const std::string& pattern, char value = '+') {
        board.cell(CENTRE.x, CENTRE.y, 'O', value);
        for (std::size_t i = 0; i < 6; ++i) {
            const Vec2i p = CENTRE + HexGrid::NEIGHBOR_OFFSETS[i];
            const char ch = pattern[i];
            HexCell* c = board.cell(p.x, p.y, ch == 'B' ? 'X' : ch == 'K' ? 'O' : ch == 'M' ? 'o' : ch);
            if (ch == 'M') c->mark_type = MarkType::MARKED_EMPTY;
            around.push_back(c);
        }
    }

    std::vector<std::pair<int, MarkType>> indexed(const SolutionList& list) const {
        std::vector<std::pair<int, MarkType>> out;
        for (const SolutionEntry& e : list) {
            out.emplace_back(static_cast<int>(std::find(around.begin(), around.end(), e.cell) - around.begin()),
                             e.mark_type);
        }
        return out;
    }
};

TEST(ExactCount, Cases) {
    struct Case {
        const char* name;
        const char* pattern;
        std::vector<std::pair<int, MarkType>> expected;
    };
    const Case cases[] = {
        {"number reached by revealed blue: the rest black, marked ones left out", "BoMooo",
         {{1, EMPTY}, {3, EMPTY}, {4, EMPTY}, {5, EMPTY}}},
        {"a hint showing 0", "oooooo", {{0, EMPTY}, {1, EMPTY}, {2, EMPTY}, {3, EMPTY}, {4, EMPTY}, {5, EMPTY}}},
        {"as many unrevealed as still needed", "BKxxKK", {{2, FULL}, {3, FULL}}},
        {"2 needed among 3 unrevealed", "xxoKKK", {}},
    };
    for (const Case& c : cases) {
        const Ring ring(c.pattern);
        const Hint& hint = *ring.board.grid.get_cell(CENTRE)->hint;
        EXPECT_EQ(ring.indexed(HexSolver::_solve_constraint(hint)), c.expected) << c.name;
        EXPECT_EQ(ring.indexed(HexSolver::solve_step(ring.board.grid)), c.expected) << c.name;
    }
}

TEST(ExactCount, AutoCountDoesNotChangeTheNumberUsed) {
    Ring ring("BKxxKK");
    ring.board.grid.get_cell(CENTRE)->hint->use_auto_count = true;
    EXPECT_EQ(ring.indexed(HexSolver::solve_step(ring.board.grid)),
              (std::vector<std::pair<int, MarkType>>{{2, FULL}, {3, FULL}}));
}

TEST(SolveStep, TwoHintsDeducingOneCellGiveTwoEntriesAndOneMark) {
    SolverBoard b;
    b.cell(2, 2, 'O', '+');
    b.cell(2, 6, 'O', '+');
    HexCell* shared = b.cell(2, 4, 'o');
    const SolutionList list = HexSolver::solve_step(b.grid);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (SolutionEntry{shared, EMPTY}));
    EXPECT_EQ(list[1], (SolutionEntry{shared, EMPTY}));
    EXPECT_EQ(HexSolver::apply_solutions(list), 1);
    EXPECT_EQ(shared->mark_type, EMPTY);
}

struct CountingCell : HexCell {
    int redraws = 0;
    void update_display() override { ++redraws; }
};

TEST(ApplySolutions, FirstApplicableEntryDecidesAndOthersAreSkipped) {
    CountingCell a, b, revealed, marked;
    revealed.revealed = true;
    marked.mark_type = MarkType::MARKED_FULL;
    const SolutionList list{{nullptr, FULL}, {&revealed, FULL}, {&marked, EMPTY}, {&a, EMPTY},
                            {&a, FULL},      {&b, FULL}};
    EXPECT_EQ(HexSolver::apply_solutions(list), 2);
    EXPECT_EQ(a.mark_type, EMPTY);
    EXPECT_EQ(b.mark_type, FULL);
    EXPECT_EQ(marked.mark_type, FULL);
    EXPECT_EQ(revealed.mark_type, MarkType::NONE);
    EXPECT_FALSE(a.revealed);
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(revealed.redraws + marked.redraws, 0);
    EXPECT_EQ(HexSolver::apply_solutions({}), 0);
}

TEST(HintList, OnlyRevealedNumberedHintsWithHiddenMembersJoinCellsFirst) {
    SolverBoard b;
    HexColumn* numbered_marker = b.marker(0, 0, -60, '+');
    b.marker(4, 0, 0, '.');         // a marker without a number
    b.cell(1, 1, 'o');
    HexCell* numbered = b.cell(2, 2, 'O', '+');
    b.cell(4, 2, 'O', '.');         // revealed, no number
    b.cell(6, 6, 'x', '+');         // numbered but not revealed
    b.cell(8, 8, 'O', '+');         // numbered, no unrevealed member
    b.cell(8, 10, 'X');
    HexCell* zero = b.cell(4, 6, 'X', '+');  // a flower hint showing 0 joins
    b.cell(4, 8, 'o');
    b.collect_lines();
    const HexSolver::Hints hints = HexSolver::_build_hint_list(b.grid);
    EXPECT_EQ(hints, (HexSolver::Hints{numbered->hint.get(), zero->hint.get(), numbered_marker->hint.get()}));
}

TEST(HintList, FinishedBoardGivesNoStep) {
    SolverBoard b;
    b.cell(2, 2, 'O', '+');
    b.cell(2, 4, 'X', '+');
    b.marker(2, 0, 0, '+');
    EXPECT_TRUE(HexSolver::_build_hint_list(b.grid).empty());
    EXPECT_TRUE(HexSolver::solve_step(b.grid).empty());
}

// A board where every stage would deduce something: the exact count of the marker, the
// togetherness of the ring at (2,4) and the nesting of the two rings.
struct AllStages {
    SolverBoard b;
    explicit AllStages(bool with_exact) {
        b.cell(2, 4, 'O', 'c');  // {3} over six unrevealed neighbours plus one revealed black
        b.cell(2, 2, 'O');
        for (Vec2i p : {Vec2i{3, 3}, {3, 5}, {2, 6}, {1, 5}, {1, 3}}) {
            b.cell(p.x, p.y, (p.y == 5 || p.y == 6) ? 'x' : 'o');
        }
        if (with_exact) {
            b.cell(6, 2, 'O', '+');
            b.cell(6, 4, 'x');
        }
    }
};

TEST(SolveStep, LaterStagesRunOnlyWhenEarlierOnesFindNothing) {
    AllStages without(false);
    const auto hints0 = HexSolver::_build_hint_list(without.b.grid);
    ASSERT_TRUE(HexSolver::_solve_exact_counts(hints0).empty());
    const SolutionList together = HexSolver::_solve_togetherness_constraints(hints0);
    ASSERT_FALSE(together.empty());
    EXPECT_EQ(HexSolver::solve_step(without.b.grid), together);

    AllStages with(true);
    const auto hints1 = HexSolver::_build_hint_list(with.b.grid);
    const SolutionList exact = HexSolver::_solve_exact_counts(hints1);
    ASSERT_EQ(exact, (SolutionList{{with.b.grid.get_cell({6, 4}), FULL}}));
    ASSERT_FALSE(HexSolver::_solve_togetherness_constraints(hints1).empty());
    EXPECT_EQ(HexSolver::solve_step(with.b.grid), exact);
}

TEST(SolveStep, InteractionStageRunsWhenTheOthersFindNothing) {
    // The marker counts 1 over p, q; the black cell at (2,4) counts 1 over p, q, r: r is black.
    SolverBoard b;
    b.marker(1, 1, -60, '+');
    b.cell(2, 2, 'x');            // p
    b.cell(3, 3, 'o');            // q
    HexCell* r = b.cell(3, 5, 'o');
    b.cell(2, 4, 'O', '+');
    b.collect_lines();
    const auto hints = HexSolver::_build_hint_list(b.grid);
    ASSERT_EQ(hints.size(), 2u);
    ASSERT_TRUE(HexSolver::_solve_exact_counts(hints).empty());
    ASSERT_TRUE(HexSolver::_solve_togetherness_constraints(hints).empty());
    EXPECT_EQ(HexSolver::solve_step(b.grid), (SolutionList{{r, EMPTY}}));
}

}  // namespace
}  // namespace combrite::test

// The hint step: which rule and which numbers each kind of reasoning names, and a step worked out
// a slice at a time coming to the same result as one worked out at once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../solver/SolverBoard.hpp"
#include "analysis/HintSearch.hpp"
#include "base/Log.hpp"
#include "LevelFile.hpp"

namespace combrite::test {
namespace {

struct RuleCase {
    const char* name;
    std::function<void(SolverBoard&)> build;
    HintSearch::Stage stage;
    HintRule rule;
    std::vector<Vec2i> sources;  // where the numbers stand: cells, or a marker's slot
};

Vec2i where(const Hint* hint) {
    if (const auto* c = dynamic_cast<const CellHint*>(hint)) return c->_cell->coord;
    return dynamic_cast<const ColumnHint*>(hint)->_column->coord;
}

TEST(HintSearch, EachRuleNamesTheNumbersItUsed) {
    const RuleCase cases[] = {
        {"a number with all its blue cells found",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', '+');
             b.cell(2, 2, 'X');
             b.cell(3, 3, 'o');
         },
         HintSearch::Stage::EXACT, HintRule::COUNT_REACHED, {{2, 4}}},
        {"a number needing all its hidden cells",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', '+');
             b.cell(2, 2, 'x');
             b.cell(3, 3, 'x');
         },
         HintSearch::Stage::EXACT, HintRule::COUNT_NEEDS_ALL, {{2, 4}}},
        {"blue cells together around a cell",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', 'c');
             b.cell(2, 2, 'O');
             for (Vec2i p : {Vec2i{3, 3}, {1, 3}}) b.cell(p.x, p.y, 'o');
             for (Vec2i p : {Vec2i{3, 5}, {2, 6}, {1, 5}}) b.cell(p.x, p.y, 'x');
         },
         HintSearch::Stage::TOGETHERNESS, HintRule::TOGETHER, {{2, 4}}},
        {"blue cells apart around a cell",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', 'n');
             b.cell(2, 2, 'O');
             b.cell(2, 6, 'o');
             for (Vec2i p : {Vec2i{3, 3}, {3, 5}, {1, 5}, {1, 3}}) b.cell(p.x, p.y, 'x');
         },
         HintSearch::Stage::TOGETHERNESS, HintRule::APART, {{2, 4}}},
        {"one number's hidden cells inside another's",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', '+');  // over (3,3) and (2,6): 1
             b.cell(3, 5, 'O', '+');  // over (3,3), (2,6) and (4,4): 1
             b.cell(3, 3, 'x');
             b.cell(2, 6, 'o');
             b.cell(4, 4, 'o');
         },
         HintSearch::Stage::INTERACTION, HintRule::NESTED, {{2, 4}, {3, 5}}},
        {"two numbers sharing hidden cells, neither inside the other",
         [](SolverBoard& b) {
             b.cell(2, 4, 'O', '+');  // over (1,3), (3,3), (2,6): 2
             b.cell(3, 5, 'O', '+');  // over (3,3), (2,6), (4,4): 1
             b.cell(1, 3, 'x');
             b.cell(3, 3, 'x');
             b.cell(2, 6, 'o');
             b.cell(4, 4, 'o');
         },
         HintSearch::Stage::PAIRS, HintRule::PAIR_PROOF, {{2, 4}, {3, 5}}},
        {"a flower whose blue cells are together",
         [](SolverBoard& b) {
             b.cell(2, 6, 'X', 'c');  // of its flower only (2,4), (2,2) and (2,10) exist; two blue, together
             b.cell(2, 4, 'x');
             b.cell(2, 2, 'x');
             b.cell(2, 10, 'o');
         },
         HintSearch::Stage::BOARD, HintRule::BOARD_PROOF, {{2, 6}}},
        {"the count of blue cells left",
         [](SolverBoard& b) {
             b.marker(2, 0, 0, '+');  // over (2,2) and (2,4): 1
             b.cell(2, 2, 'x');
             b.cell(2, 4, 'o');
             b.cell(6, 3, 'o');  // under no number
             b.collect_lines();
         },
         HintSearch::Stage::COUNT, HintRule::COUNT_PROOF, {}},
    };
    for (const RuleCase& c : cases) {
        SolverBoard b;
        c.build(b);
        HintSearch search(b.grid);
        search.advance(INFINITY);
        ASSERT_FALSE(search.marks().empty()) << c.name;
        EXPECT_EQ(search.stage(), c.stage) << c.name;
        for (const SolutionEntry& e : search.marks()) {
            EXPECT_EQ(e.mark_type == MarkType::MARKED_FULL, e.cell->cell_type == CellType::FULL) << c.name;
        }
        const SolutionEntry& first = search.marks().front();
        EXPECT_EQ(first.rule, c.rule) << c.name;
        std::vector<Vec2i> sources;
        for (const Hint* h : first.sources) sources.push_back(where(h));
        std::sort(sources.begin(), sources.end());
        EXPECT_EQ(sources, c.sources) << c.name;
    }
}

TEST(HintSearch, ALevelWithTwoSolutionsGivesNoStep) {
    Log::set_info_to_console(false);
    const LevelFile level(std::string(COMBRITE_FIXTURES_DIR) + "/content/two_solutions.combrite");
    ASSERT_TRUE(level.ok());
    HintSearch search(level.board);
    search.advance(INFINITY);
    EXPECT_TRUE(search.marks().empty());
    EXPECT_FALSE(search.stage().has_value());
}

// A large vault level played with the step solver until it is stuck, where the next step takes
// the whole-board reasoning.
TEST(HintSearch, AStepSpreadOverSlicesFindsWhatOneSliceFinds) {
    Log::set_info_to_console(false);
    LevelFile level(std::string(COMBRITE_SOURCE_DIR) + "/vault/large_20_1000/level_0002.combrite");
    ASSERT_TRUE(level.ok());
    for (;;) {
        HintSearch solver_only(level.board, false);
        solver_only.advance(INFINITY);
        if (solver_only.marks().empty()) break;
        for (const SolutionEntry& e : solver_only.marks()) e.cell->revealed = true;
    }
    HintSearch whole(level.board);
    ASSERT_TRUE(whole.advance(INFINITY));
    ASSERT_FALSE(whole.marks().empty());
    EXPECT_GT(whole.stage(), HintSearch::Stage::INTERACTION);
    // A clock that a millisecond passes on at every reading: a slice holds about as many
    // questions as its budget has milliseconds, whatever the machine.
    double now = 0;
    const HintSearch::Now ticking = [&now] { return now += 0.001; };
    std::vector<int> slice_counts;
    for (double budget : {0.0, 0.004, 0.02}) {
        HintSearch sliced(level.board, true, ticking);
        int slices = 1;
        while (!sliced.advance(budget)) ++slices;
        EXPECT_EQ(sliced.marks(), whole.marks()) << budget;
        EXPECT_EQ(sliced.stage(), whole.stage()) << budget;
        slice_counts.push_back(slices);
    }
    EXPECT_GT(slice_counts[0], slice_counts[1]);
    EXPECT_GT(slice_counts[1], slice_counts[2]);
    EXPECT_GT(slice_counts[2], 1);
}

}  // namespace
}  // namespace combrite::test

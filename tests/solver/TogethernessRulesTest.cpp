// The four togetherness rule sets, case by case on member lists, and how board hints reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/TransientHint.hpp"
#include "solver/HexSolver.hpp"
#include "SolverBoard.hpp"

namespace combrite::test {
namespace {

enum class Shape { RING, LINE };

struct RuleCase {
    const char* name;
    Shape shape;
    const char* pattern;  // see PatternMembers
    int target;
    bool together;
    std::vector<std::pair<int, MarkType>> expected;
};

SolutionList run_rule(const RuleCase& c, const PatternMembers& m) {
    TransientHint hint;
    hint.show_info = 2;
    hint.set_togetherness_state(c.together ? TogethernessState::CONSECUTIVE : TogethernessState::NON_CONSECUTIVE);
    if (c.shape == Shape::RING) {
        return c.together ? HexSolver::_solve_cell_hint_continuous(hint, m.members, c.target)
                          : HexSolver::_solve_cell_hint_discontinuous(hint, m.members, c.target);
    }
    return c.together ? HexSolver::_solve_column_hint_continuous(hint, m.members, c.target)
                      : HexSolver::_solve_column_hint_discontinuous(hint, m.members, c.target);
}

const RuleCase RULE_CASES[] = {
    // Ring, together.
    {"overlap in the section after one black", Shape::RING, "#.....", 3, true, {{3, FULL}}},
    {"overlap around a blue, range covers all", Shape::RING, "#..b..", 4, true, {{2, FULL}, {4, FULL}}},
    {"overlap and gap filling name one cell twice", Shape::RING, "#.b.b.", 3, true, {{3, FULL}, {3, FULL}}},
    {"overlap after two blacks", Shape::RING, "##....", 3, true, {{3, FULL}, {4, FULL}}},
    {"short section, two sections, no overlap {2}", Shape::RING, "#.#...", 2, true, {{1, EMPTY}}},
    {"short section, two sections, no overlap {3}", Shape::RING, "#.#...", 3, true, {{1, EMPTY}}},
    {"range beside one blue", Shape::RING, "#b....", 2, true, {{3, EMPTY}, {4, EMPTY}, {5, EMPTY}}},
    {"closed ring {4} gives nothing", Shape::RING, "......", 4, true, {}},
    {"closed ring {5} gives nothing", Shape::RING, "......", 5, true, {}},
    {"closed ring range passes the end of the list", Shape::RING, "b.....", 3, true, {{3, EMPTY}}},
    {"closed ring with blues at both ends", Shape::RING, "b....b", 3, true, {}},
    {"no blue needed gives nothing", Shape::RING, "#b....", 1, true, {}},
    // Line, together.
    {"line overlap", Shape::LINE, ".......", 4, true, {{3, FULL}}},
    {"line of two sections", Shape::LINE, "...#...", 2, true, {}},
    {"line gap filling then range", Shape::LINE, "..b.b..", 3, true, {{3, FULL}, {0, EMPTY}, {6, EMPTY}}},
    {"line short second section", Shape::LINE, "#....#.", 3, true, {{6, EMPTY}}},
    // Line, not together.
    {"line stretch of target + 1", Shape::LINE, "....", 3, false, {{0, FULL}, {3, FULL}}},
    {"line block of target - 1", Shape::LINE, "..bb..", 3, false, {{1, EMPTY}, {4, EMPTY}}},
    {"line blues apart give nothing", Shape::LINE, ".b.b..", 3, false, {}},
    // A stretch of target + 1 tells nothing while another stretch could hold blue members:
    // here members 0 and 2 may be the two blue ones.
    {"line stretch beside another segment", Shape::LINE, ".#...", 2, false, {}},
    // A slot without a cell breaks the line: 0 and 2 may be the blue ones, apart across the hole.
    {"line stretch across a hole", Shape::LINE, "._..", 2, false, {}},
    {"line block beside a hole", Shape::LINE, ".b_.", 2, false, {{0, EMPTY}}},
    {"line stretch and block at the start", Shape::LINE, "bb..", 3, false, {{3, FULL}, {2, EMPTY}}},
    // Ring, not together.
    {"ring stretch of target + 1", Shape::RING, "#.....", 4, false, {{1, FULL}, {5, FULL}}},
    {"ring stretch with revealed ends", Shape::RING, "#b..b#", 3, false, {}},
    {"ring block of target - 1", Shape::RING, ".bb...", 3, false, {{0, EMPTY}, {3, EMPTY}}},
    {"ring block across the end of the list", Shape::RING, "b....b", 3, false, {{4, EMPTY}, {1, EMPTY}}},
    {"ring of five members", Shape::RING, ".....", 4, false, {{0, FULL}, {4, FULL}}},
    {"ring of five members and the missing slot", Shape::RING, "....._", 4, false, {{0, FULL}, {4, FULL}}},
    // Members 1 and 3 may be the two blue ones, so the longest arc 3 to 5 says nothing.
    {"ring stretch beside another arc", Shape::RING, "#.#...", 2, false, {}},
    // The missing slot after member 4 keeps it from touching member 0: only member 1 is black.
    {"ring block beside a missing slot", Shape::RING, "b...._", 2, false, {{1, EMPTY}}},
    {"apart with target 1 gives nothing", Shape::RING, "#.....", 1, false, {}},
};

class RuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleTable, GivesExactlyTheExpectedEntries) {
    const RuleCase& c = GetParam();
    const PatternMembers m(c.pattern);
    EXPECT_EQ(m.indexed(run_rule(c, m)), c.expected) << c.name << ": " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleTable, testing::ValuesIn(RULE_CASES));

TEST(TogethernessRules, MarkedMembersAreSkipped) {
    PatternMembers m("#.....");
    m.members[3]->mark_type = MarkType::MARKED_FULL;
    const RuleCase c{"", Shape::RING, "#.....", 4, false, {}};
    EXPECT_EQ(m.indexed(run_rule(c, m)), (std::vector<std::pair<int, MarkType>>{{1, FULL}, {5, FULL}}));
    m.members[1]->mark_type = MarkType::MARKED_FULL;
    EXPECT_EQ(m.indexed(run_rule(c, m)), (std::vector<std::pair<int, MarkType>>{{5, FULL}}));
}

// The hints of a board reach the rules through their slots: missing slots become breaks.
TEST(TogethernessSlots, RingAndLineSlotsShowMissingCells) {
    SolverBoard b;
    HexCell* centre = b.cell(2, 4, 'O', 'n');
    HexCell* up = b.cell(2, 2, 'o');
    HexCell* upper_right = b.cell(3, 3, 'o');
    HexCell* lower_right = b.cell(3, 5, 'o');
    HexCell* upper_left = b.cell(1, 3, 'o');
    EXPECT_EQ(HexSolver::_ring_slots(*centre->hint),
              (std::vector<HexCell*>{up, upper_right, lower_right, nullptr, nullptr, upper_left}));

    HexCell* below_hole = b.cell(1, 7, 'o');
    HexColumn* line = b.marker(1, 1, 0, 'n');
    EXPECT_EQ(HexSolver::_line_slots(*line->hint), (std::vector<HexCell*>{upper_left, nullptr, below_hole}));
}

TEST(TogethernessSlots, RingWithMissingSlotDoesNotCloseOverIt) {
    // Neighbours up (revealed blue), upper right, lower right, down, lower left; upper left missing.
    // -2-: the lower-left one is no neighbour of the upper one, so it may be the second blue.
    SolverBoard b;
    HexCell* centre = b.cell(2, 4, 'O', 'n');
    b.cell(2, 2, 'X');
    HexCell* upper_right = b.cell(3, 3, 'o');
    b.cell(3, 5, 'o');
    b.cell(2, 6, 'o');
    b.cell(1, 5, 'x');
    EXPECT_EQ(HexSolver::_solve_hint_togetherness(*centre->hint), (SolutionList{{upper_right, EMPTY}}));
}

TEST(TogethernessSlots, TogetherFlowerGivesNoEntry) {
    // The flower of (2,6): members 1 (2,2) and 17 (1,3) are blue and touch on the board, though
    // far apart on the ring; the ring reading would call (2,2) black for standing alone.
    SolverBoard b;
    HexCell* centre = b.cell(2, 6, 'X', 'c');
    b.cell(2, 4, 'O');  // member 0
    HexCell* lone = b.cell(2, 2, 'x');
    b.cell(3, 3, 'O');  // member 2
    b.cell(1, 3, 'x');
    for (Vec2i p : {Vec2i{3, 5}, {4, 4}, {4, 6}, {3, 7}, {4, 8}, {3, 9}, {2, 8}, {2, 10}, {1, 9}, {1, 7}, {0, 8},
                    {0, 6}, {1, 5}, {0, 4}}) {
        b.cell(p.x, p.y, 'o');
    }
    ASSERT_EQ(centre->hint->get_value(), 2);
    ASSERT_TRUE(centre->hint->is_together());
    const SolutionList ring_reading =
        HexSolver::_solve_cell_hint_continuous(*centre->hint, centre->hint->get_members(), 2);
    EXPECT_NE(std::find(ring_reading.begin(), ring_reading.end(), SolutionEntry{lone, EMPTY}), ring_reading.end());
    EXPECT_EQ(HexSolver::_solve_hint_togetherness(*centre->hint), SolutionList{});
}

TEST(TogethernessSlots, StateNeitherTogetherNorApartFollowsTheContents) {
    // Neighbours 0..3 unrevealed (0..2 blue), 4 and 5 revealed black; {3} stored as unknown.
    SolverBoard b;
    HexCell* centre = b.cell(2, 4, 'O', 'c');
    for (Vec2i p : {Vec2i{2, 2}, {3, 3}, {3, 5}}) b.cell(p.x, p.y, 'x');
    b.cell(2, 6, 'o');
    b.cell(1, 5, 'O');
    b.cell(1, 3, 'O');
    centre->hint->set_togetherness_state(TogethernessState::UNKNOWN);
    // The apart rules would call the ends of the arc 0..3 blue; the contents are together.
    EXPECT_EQ(HexSolver::_solve_hint_togetherness(*centre->hint), SolutionList{});
}

}  // namespace
}  // namespace combrite::test

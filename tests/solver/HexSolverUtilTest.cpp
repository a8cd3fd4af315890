// Ring and line index arithmetic: wrap-around, tie-breaks and the stretches the rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "solver/HexSolverUtil.hpp"
#include "SolverBoard.hpp"

namespace combrite::test {
namespace {

using U = HexSolverUtil;
using Indices = U::Indices;
using Sections = std::vector<U::CircularSection>;

const std::vector<HexCell*> SIX(6, nullptr);  // the section operations use only the length

TEST(HexSolverUtil, CircularSections) {
    struct Case {
        Indices empty;
        Sections expected;
    };
    // A section reads start, end, length. Gaps at 1 and 4 leave 2 to 3 and the wrapped 5 to 0,
    // both of length 2. Without gaps the whole ring is one section from 0 to 5, and with six gaps
    // there is none.
    const Case cases[] = {
        {{1, 4}, {{2, 3, 2}, {5, 0, 2}}},
        {{0}, {{1, 5, 5}}},
        {{}, {{0, 5, 6}}},
        {{2, 3}, {{4, 1, 4}}},
        {{0, 5}, {{1, 4, 4}}},
        {{4, 1}, {{2, 3, 2}, {5, 0, 2}}},  // unsorted input
        {{0, 1, 2, 3, 4, 5}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::_get_continuous_sections_circular(SIX, c.empty), c.expected) << testing::PrintToString(c.empty);
    }
}

TEST(HexSolverUtil, OverlapPositions) {
    EXPECT_EQ(U::_get_circular_overlap_positions(4, 1, 2, 6), (Indices{5, 0}));
    // The third argument is how many positions come out, taken from the middle: the five slots 1
    // to 5 with a count of 3 lose one at each end. A count of 0, or one above the section's
    // length, gives nothing.
    EXPECT_EQ(U::_get_circular_overlap_positions(1, 5, 3, 6), (Indices{2, 3, 4}));
    EXPECT_EQ(U::_get_circular_overlap_positions(1, 5, 0, 6), Indices{});
    EXPECT_EQ(U::_get_circular_overlap_positions(1, 5, 6, 6), Indices{});
}

TEST(HexSolverUtil, PossibleRangeReachesAroundTheRing) {
    // Sorting keeps the checks to which slots are in the range, not the order they are returned
    // in.
    auto sorted = [](Indices v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(U::_get_circular_possible_range(3, 3, 3, 1, 5, 6)), (Indices{1, 2, 3, 4, 5}));
    // Two steps up from 1 reach 2 and 3, two steps down reach 0 and 5. Slot 0 lies outside the
    // section 1 to 5 and is dropped, but 5 stays although it is reached across 0.
    EXPECT_EQ(sorted(U::_get_circular_possible_range(1, 1, 2, 1, 5, 6)), (Indices{1, 2, 3, 5}));
    // A large extension never shrinks the range.
    EXPECT_EQ(sorted(U::_get_circular_possible_range(1, 1, 20, 1, 5, 6)), (Indices{1, 2, 3, 4, 5}));
}

TEST(HexSolverUtil, RingArithmetic) {
    // The gap leaves out both end slots, while the range further down includes them.
    EXPECT_EQ(U::_get_circular_gap(4, 1, 6), (Indices{5, 0}));
    EXPECT_EQ(U::_get_circular_gap(2, 3, 6), Indices{});
    EXPECT_EQ(U::_get_circular_range(4, 1, 6), (Indices{4, 5, 0, 1}));
    EXPECT_EQ(U::_get_circular_range(1, 3, 6), (Indices{1, 2, 3}));
    // Distance is counted in rising index direction only, so swapping the ends changes it: 5 to 1
    // takes 2 steps, 1 to 5 takes 4.
    EXPECT_EQ(U::_get_circular_distance(5, 1, 6), 2);
    EXPECT_EQ(U::_get_circular_distance(1, 5, 6), 4);
    EXPECT_EQ(U::_sort_circular_indices({0, 1, 5, 4}, 4, 6), (Indices{4, 5, 0, 1}));
    EXPECT_TRUE(U::_index_in_circular_section(0, 4, 1, 6));
    EXPECT_FALSE(U::_index_in_circular_section(3, 4, 1, 6));
    EXPECT_EQ(U::_circular_add(5, 2, 6), 1);
    // Going below 0 must wrap to 5; the plain remainder of -1 in C++ would be -1.
    EXPECT_EQ(U::_circular_subtract(0, 1, 6), 5);
}

TEST(HexSolverUtil, CircularSpansJoinAcrossTheEnd) {
    EXPECT_EQ(U::_find_continuous_spans_circular({0, 1, 4, 5}, 6), (std::vector<Indices>{{4, 5, 0, 1}}));
    // The joined span is listed by its start at 5, so it comes after {2} although it contains slot
    // 0.
    EXPECT_EQ(U::_find_continuous_spans_circular({0, 2, 5}, 6), (std::vector<Indices>{{2}, {5, 0}}));
    EXPECT_EQ(U::_find_continuous_spans_circular({0, 1, 2, 3, 4, 5}, 6), (std::vector<Indices>{{0, 1, 2, 3, 4, 5}}));
    EXPECT_EQ(U::_find_continuous_spans_circular({}, 6), std::vector<Indices>{});
}

TEST(HexSolverUtil, LongestArcTiesGoToTheLowestStart) {
    struct Case {
        const char* pattern;
        Indices expected;
    };
    // In the second row the arcs 2 to 3 and 5 to 0 are equally long, and the one starting at 2
    // wins over the one starting at 5. In the fifth, revealed blue cells extend the arc, which
    // runs from 4 across the end to 2.
    const Case cases[] = {
        {"#..#..", {1, 2}},
        {".#..#.", {2, 3}},
        {"......", {0, 1, 2, 3, 4, 5}},
        {"######", {}},
        {"b..#.b", {4, 5, 0, 1, 2}},
        {"._..", {2, 3, 0}},  // a slot without a cell breaks the arc
    };
    for (const Case& c : cases) {
        const PatternMembers m(c.pattern);
        std::vector<HexCell*> unknown;
        Indices blue;
        for (std::size_t i = 0; i < m.members.size(); ++i) {
            // A slot without a cell is a null pointer, hence the check before each access. It ends
            // up in neither list.
            if (m.members[i] && !m.members[i]->revealed) unknown.push_back(m.members[i]);
            if (m.members[i] && m.members[i]->revealed && m.members[i]->cell_type == CellType::FULL) {
                blue.push_back(static_cast<int>(i));
            }
        }
        EXPECT_EQ(U::_find_continuous_unknowns_and_full_arc(m.members, unknown, blue), c.expected) << c.pattern;
    }
}

TEST(HexSolverUtil, LinearSectionsSpansAndSegments) {
    const std::vector<HexCell*> seven(7, nullptr), five(5, nullptr);
    using L = U::LinearSection;
    EXPECT_EQ(U::_get_continuous_sections(seven, {3}), (std::vector<L>{{0, 2}, {4, 6}}));
    // Lines do not wrap: the sections at the two ends are never joined, and both bounds are
    // inclusive.
    EXPECT_EQ(U::_get_continuous_sections(five, {0, 4}), (std::vector<L>{{1, 3}}));
    EXPECT_EQ(U::_get_continuous_sections(five, {}), (std::vector<L>{{0, 4}}));
    EXPECT_EQ(U::_get_continuous_sections(five, {0, 1, 2, 3, 4}), std::vector<L>{});
    EXPECT_EQ(U::_find_continuous_spans({1, 2, 4, 6, 7}), (std::vector<Indices>{{1, 2}, {4}, {6, 7}}));

    const PatternMembers line(".#..b.#.");
    std::vector<HexCell*> unknown;
    for (HexCell* c : line.members) {
        if (!c->revealed) unknown.push_back(c);
    }
    using S = U::Segment;
    // The blue cell at 4 is revealed and so absent from unknown; passing its index lets it bridge
    // 2, 3 and 5 into one segment of length 4. The black cells at 1 and 6 still separate.
    EXPECT_EQ(U::_find_continuous_segments_with_unknowns_and_full(line.members, unknown, {4}),
              (std::vector<S>{{0, 0, 1}, {2, 5, 4}, {7, 7, 1}}));
}

}  // namespace
}  // namespace combrite::test

// The interaction stage: grouping by shared cells and comparing nested hints pass by pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "solver/HexSolverAdvanced.hpp"
#include "SolverBoard.hpp"

namespace combrite::test {
namespace {

using Members = HexSolverAdvanced::Members;

// Unrevealed cells p, q, r, s, t (blue where the contents say 'x') and hints over them.
struct Cells {
    // Cells and hints are held by pointer so that the raw pointers handed out below stay valid
    // while these vectors grow. Those pointers must not be used after this object is gone.
    std::vector<std::unique_ptr<HexCell>> owned;
    std::vector<std::unique_ptr<TransientHint>> hints;

    HexCell* add(char content, bool revealed = false) {
        owned.push_back(std::make_unique<HexCell>());
        owned.back()->cell_type = content == 'x' ? CellType::FULL : CellType::EMPTY;
        owned.back()->revealed = revealed;
        return owned.back().get();
    }

    // No number is passed in: the tests rely on the remaining value following from the members'
    // contents, so a hint over a hidden 'x' and a hidden 'o' has 1 remaining.
    Hint* hint(Members members) {
        hints.push_back(std::make_unique<TransientHint>());
        hints.back()->show_info = 1;
        hints.back()->members = std::move(members);
        return hints.back().get();
    }
};

// The derived hints die with the local store on return. The returned entries point only at cells,
// which the caller's Cells owns, so they remain usable.
SolutionList generate(const std::vector<Hint*>& order) {
    HintGroup group;
    for (Hint* h : order) group.add_hint(h);
    HexSolverAdvanced::TransientStore transients;
    return HexSolverAdvanced::generate_transient_hints(group, transients);
}

TEST(Interaction, NestedPairCases) {
    struct Case {
        const char* name;
        const char* contents;                 // of p, q, r, s, t
        std::vector<std::string> hints;        // each over the named cells, in group order
        std::vector<std::pair<char, MarkType>> expected;
    };
    // In the fourth row pq counts 1 and pqrs counts 2, so one blue lies in r, s and a transient
    // hint over them is added. That one is nested in rst, which also counts 1, so the difference
    // is 0 and t is black.
    const Case cases[] = {
        {"difference 0: the extra cell is black", "xoooo", {"pq", "pqr"}, {{'r', EMPTY}}},
        {"difference equal to the extra cells: all blue", "xoxxo", {"pq", "pqrs"}, {{'r', FULL}, {'s', FULL}}},
        {"the superset first gives the same", "xoooo", {"pqr", "pq"}, {{'r', EMPTY}}},
        {"a transient hint takes part in the same pass", "xoxoo", {"pq", "pqrs", "rst"}, {{'t', EMPTY}}},
        {"equal members never qualify", "xoooo", {"pq", "qp"}, {}},
        {"overlap without nesting", "xoxoo", {"pq", "qr"}, {}},
    };
    for (const Case& c : cases) {
        Cells cells;
        std::map<char, HexCell*> by_name;
        for (int i = 0; i < 5; ++i) by_name["pqrst"[i]] = cells.add(c.contents[i]);
        std::vector<Hint*> order;
        // Members keep the letter order of the string, so "qp" really is a different list from
        // "pq" and shows that equality is judged by content, not by order.
        for (const std::string& h : c.hints) {
            Members m;
            for (char n : h) m.push_back(by_name[n]);
            order.push_back(cells.hint(m));
        }
        SolutionList expected;
        for (auto [n, mark] : c.expected) expected.push_back({by_name[n], mark});
        EXPECT_EQ(generate(order), expected) << c.name;
    }
}

TEST(Interaction, RevealedMembersAreLeftOutOfTheComparison) {
    Cells cells;
    // Being blue and revealed, this cell counts towards both hints' totals but not towards what
    // remains: the totals are 2 and 2, the remaining values 1 and 1.
    HexCell* shown = cells.add('x', true);
    HexCell* p = cells.add('x');
    HexCell* q = cells.add('o');
    HexCell* r = cells.add('o');
    // Over (shown, p) remaining 1 and (shown, p, q, r) remaining 1: q and r are black.
    EXPECT_EQ(generate({cells.hint({shown, p}), cells.hint({shown, p, q, r})}), (SolutionList{{q, EMPTY}, {r, EMPTY}}));
}

TEST(Interaction, GroupsAreConnectedPartsInDepthFirstOrder) {
    Cells cells;
    HexCell* a = cells.add('x');
    HexCell* b = cells.add('x');
    HexCell* c = cells.add('x');
    HexCell* d = cells.add('x');
    HexCell* alone = cells.add('x');
    Hint* h0 = cells.hint({a, b});
    Hint* h1 = cells.hint({a});
    Hint* h2 = cells.hint({b, c});
    Hint* h3 = cells.hint({c, d});
    Hint* h4 = cells.hint({alone});
    const auto groups = HexSolverAdvanced::_group_interacting_hints({h0, h1, h2, h3, h4});
    ASSERT_EQ(groups.size(), 2u);
    // Both h1 and h2 touch h0, yet h2 is visited first, and h3 follows through c before h1 gets
    // its turn. The order matters because generation walks the pairs by position in the group.
    EXPECT_EQ(groups[0].hints, (std::vector<Hint*>{h0, h2, h3, h1}));
    EXPECT_EQ(groups[1].hints, (std::vector<Hint*>{h4}));
}

TEST(Interaction, HintsSharingOnlyRevealedCellsGroupButNeverQualify) {
    Cells cells;
    HexCell* shown = cells.add('x', true);
    HexCell* p = cells.add('x');
    HexCell* q = cells.add('o');
    Hint* h0 = cells.hint({shown, p});
    Hint* h1 = cells.hint({shown, q});
    // Grouping looks at all members, so the revealed cell connects the two hints. The comparison
    // then sees only {p} and {q}, which share nothing.
    ASSERT_EQ(HexSolverAdvanced::_group_interacting_hints({h0, h1}).size(), 1u);
    EXPECT_EQ(HexSolverAdvanced::solve_hint_interactions({h0, h1}), SolutionList{});
}

TEST(Interaction, SingleHintGroupsAndDisjointHintsGiveNothing) {
    Cells cells;
    HexCell* p = cells.add('x');
    HexCell* q = cells.add('o');
    HexCell* r = cells.add('o');
    // Nested, but each alone in the list: nothing to compare.
    EXPECT_EQ(HexSolverAdvanced::solve_hint_interactions({cells.hint({p, q})}), SolutionList{});
    // With no common cell these fall into two groups of one hint each, which leaves no pair to
    // compare.
    EXPECT_EQ(HexSolverAdvanced::solve_hint_interactions({cells.hint({p}), cells.hint({q, r})}), SolutionList{});
}

TEST(Interaction, MemberQueries) {
    Cells cells;
    HexCell* p = cells.add('x');
    HexCell* q = cells.add('o');
    HexCell* r = cells.add('o');
    // The shared cells come back in the order of the first list, whatever the order of the second.
    EXPECT_EQ(HexSolverAdvanced::_get_shared_hint_cells({r, p, q}, {q, p}), (Members{p, q}));
    EXPECT_TRUE(HexSolverAdvanced::_hints_share_cells({p, q}, {r, q}));
    EXPECT_FALSE(HexSolverAdvanced::_hints_share_cells({p}, {q, r}));
    HintGroup group;
    group.add_hint(cells.hint({p, q}));
    // The result is true when no hint matches. Order is ignored, so {q, p} matches the hint over
    // p, q, while a subset or a superset does not count as a match.
    EXPECT_FALSE(HexSolverAdvanced::check_no_exact_member_match_exists_in_group(group, {q, p}));
    EXPECT_TRUE(HexSolverAdvanced::check_no_exact_member_match_exists_in_group(group, {p}));
    EXPECT_TRUE(HexSolverAdvanced::check_no_exact_member_match_exists_in_group(group, {p, q, r}));
}

// The pass rules read literally: every ordered pair by position, the list length read afresh.
SolutionList literal_generation(HintGroup& group, HexSolverAdvanced::TransientStore& store) {
    SolutionList out;
    // This holds the outcome of the last pair that got as far as the test on k, not whether the
    // pass added a hint. A deduction made after a new transient hint sets it back to true and ends
    // the loop.
    bool finished = false;
    while (!finished) {
        finished = true;
        // Both loops compare with the current size, so a hint appended during the pass is already
        // met as a and as b in that pass.
        for (std::size_t a = 0; a < group.hints.size(); ++a) {
            for (std::size_t b = 0; b < group.hints.size(); ++b) {
                Hint* ha = group.hints[a];
                Hint* hb = group.hints[b];
                if (ha == hb) continue;
                const Members ua = ha->get_unrevealed_members(), ub = hb->get_unrevealed_members();
                const Members shared = HexSolverAdvanced::_get_shared_hint_cells(ua, ub);
                // Every hidden cell of a must lie in b, and b must have at least one more, so d is
                // never empty. An empty ua passes too, which makes d the whole of ub.
                if (shared.size() != ua.size() || shared.size() == ub.size()) continue;
                Members d;
                // Walking ub gives d the order of the larger hint. The test compares member lists
                // element by element, so this order is part of the result.
                for (HexCell* c : ub) {
                    if (std::find(shared.begin(), shared.end(), c) == shared.end()) d.push_back(c);
                }
                // k is the number of blue cells in d. With 1 remaining in a, 2 in b and two extra
                // cells, k is 1, which is neither 0 nor 2, so only a new hint can be recorded.
                const int k = hb->get_remaning_value() - ha->get_remaning_value();
                // Besides avoiding duplicates, this lets the loop end: otherwise the same pair
                // would append the same difference in every pass. A skipped pair leaves the flag
                // as it was.
                if (!HexSolverAdvanced::check_no_exact_member_match_exists_in_group(group, d)) continue;
                if (k == 0 || k == static_cast<int>(d.size())) {
                    finished = true;
                    HexSolverAdvanced::mark_cell_array_in_solution(out, d, k == 0 ? EMPTY : FULL);
                } else {
                    finished = false;
                    store.push_back(std::make_unique<TransientHint>());
                    store.back()->show_info = 1;
                    store.back()->members = d;
                    // The group keeps a raw pointer while the store owns the hint, so the store
                    // has to live as long as the group is used.
                    group.hints.push_back(store.back().get());
                }
            }
        }
    }
    return out;
}

// The first entry for each cell, in order: what applying the list marks.
SolutionList first_entries(const SolutionList& list) {
    SolutionList out;
    for (const SolutionEntry& e : list) {
        if (std::none_of(out.begin(), out.end(), [&](const SolutionEntry& o) { return o.cell == e.cell; })) {
            out.push_back(e);
        }
    }
    return out;
}

TEST(Interaction, IndexedGenerationMatchesTheLiteralPassRules) {
    int with_entries = 0, with_transients = 0, wide_with_transients = 0;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        std::mt19937 rng(seed);
        Cells cells;
        // Every fourth group spreads over more than 64 cells, its hints over windows of 12 of them.
        const bool wide = seed % 4 == 0;
        // Small groups have 6 to 11 cells and wide ones 70 to 139. In a small group the window
        // equals the cell count, so start below is always 0 and a hint can draw on every cell.
        const int cell_count = wide ? 70 + static_cast<int>(rng() % 70) : 6 + static_cast<int>(rng() % 6);
        const int window = wide ? 12 : cell_count;
        std::vector<HexCell*> pool;
        for (int i = 0; i < cell_count; ++i) pool.push_back(cells.add(rng() % 2 ? 'x' : 'o', rng() % 5 == 0));
        std::vector<Hint*> order;
        const int hint_count = 2 + static_cast<int>(rng() % (wide ? 14 : 8));
        for (int h = 0; h < hint_count; ++h) {
            Members m;
            const int start = static_cast<int>(rng() % static_cast<unsigned>(cell_count - window + 1));
            for (int i = start; i < start + window; ++i) {
                if (rng() % (wide ? 2 : 3) == 0) m.push_back(pool[i]);
            }
            std::shuffle(m.begin(), m.end(), rng);
            order.push_back(cells.hint(m));
        }
        // Generation appends to the group it is given, so each version gets its own group and
        // store over the same hints.
        HintGroup fast_group, literal_group;
        for (Hint* h : order) {
            fast_group.add_hint(h);
            literal_group.add_hint(h);
        }
        HexSolverAdvanced::TransientStore fast_store, literal_store;
        const SolutionList fast = HexSolverAdvanced::generate_transient_hints(fast_group, fast_store);
        const SolutionList literal = literal_generation(literal_group, literal_store);
        // Only the literal list is reduced, so the fast version must itself give each cell once,
        // in the order of first deduction.
        ASSERT_EQ(fast, first_entries(literal)) << "seed " << seed;
        ASSERT_EQ(fast_store.size(), literal_store.size()) << "seed " << seed;
        for (std::size_t i = 0; i < fast_store.size(); ++i) {
            ASSERT_EQ(fast_store[i]->members, literal_store[i]->members) << "seed " << seed;
        }
        with_entries += !fast.empty();
        wide_with_transients += wide && !fast_store.empty();
        with_transients += !fast_store.empty();
    }
    // These floors keep the comparison from passing on seeds that produce nothing, in the wide
    // groups as well.
    EXPECT_GT(with_entries, 300);
    EXPECT_GT(with_transients, 100);
    EXPECT_GT(wide_with_transients, 30);
}

}  // namespace
}  // namespace combrite::test

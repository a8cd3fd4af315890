// Grouping hints that share cells and comparing nested hints pair by pair.
// The board cannot change during a call, so each hint's unrevealed members are read once and
// indexed by cell; the pairs are still visited in group order, as the rules require.
#include "HexSolverAdvanced.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "HexCell.hpp"

namespace combrite {

namespace {

using Members = HexSolverAdvanced::Members;

Members sorted_copy(const Members& cells) {
    Members out = cells;
    std::sort(out.begin(), out.end());
    return out;
}

// What the pass loop needs of one hint of the group, read once.
struct PairView {
    Members unrevealed;  // member order
    Members sorted;      // the same cells by address, for the exact-match test
    int remaining = 0;
    std::vector<const std::vector<std::uint64_t>*> rows;  // the bit rows of its cells
};

struct MembersHash {
    std::size_t operator()(const Members& cells) const noexcept {
        std::size_t h = cells.size();
        for (const HexCell* c : cells) h = h * 1000003u ^ std::hash<const HexCell*>{}(c);
        return h;
    }
};

// The group's hints by position, with one bit row per cell telling which hints hold it unrevealed,
// so that the supersets of a member list are found by and-ing rows.
class GroupIndex {
public:
    explicit GroupIndex(const HintGroup& group) {
        for (const Hint* hint : group.hints) add(*hint);
    }

    void add(const Hint& hint) {
        const std::size_t index = views_.size();
        PairView view{hint.get_unrevealed_members(), {}, hint.get_remaning_value(), {}};
        view.sorted = sorted_copy(view.unrevealed);
        for (HexCell* cell : view.unrevealed) {
            std::vector<std::uint64_t>& row = rows_[cell];  // map nodes stay put, so the row's address does
            row.resize(index / 64 + 1, 0);
            row[index / 64] |= std::uint64_t{1} << (index % 64);
            view.rows.push_back(&row);
        }
        lists_.insert(view.sorted);
        views_.push_back(std::move(view));
    }

    std::size_t size() const { return views_.size(); }
    // Stays valid while hints are added.
    const PairView& view(std::size_t i) const { return views_[i]; }
    bool has_list(const Members& sorted) const { return lists_.contains(sorted); }

    // Calls visit(b) in ascending order for every position b in [from, limit) whose hint holds all
    // the unrevealed cells of the hint at position a. visit may add hints; they lie beyond limit.
    template <class Visit>
    void for_each_superset(std::size_t a, std::size_t from, std::size_t limit, Visit visit) const {
        const auto& rows = views_[a].rows;
        for (std::size_t word = from / 64; word * 64 < limit; ++word) {
            std::uint64_t bits = ~std::uint64_t{0};
            for (const auto* row : rows) bits &= word < row->size() ? (*row)[word] : 0;
            const std::size_t base = word * 64;
            if (from > base) bits &= ~std::uint64_t{0} << (from - base);
            if (limit < base + 64) bits &= (std::uint64_t{1} << (limit - base)) - 1;
            while (bits) {
                visit(base + static_cast<std::size_t>(std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }

private:
    std::deque<PairView> views_;
    std::unordered_map<HexCell*, std::vector<std::uint64_t>> rows_;
    std::unordered_set<Members, MembersHash> lists_;
};

}  // namespace

SolutionList HexSolverAdvanced::solve_hint_interactions(const Hints& hints) {
    SolutionList out;
    TransientStore transients;
    for (HintGroup& group : _group_interacting_hints(hints)) {
        if (!group.has_interactions()) continue;
        const SolutionList part = generate_transient_hints(group, transients);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<HintGroup> HexSolverAdvanced::_group_interacting_hints(const Hints& hints) {
    // Equivalent to scanning the queue front to back for hints sharing a member with the current
    // one: those hints are found through the cells and taken in queue order.
    std::unordered_map<const HexCell*, std::vector<std::size_t>> by_cell;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        for (const HexCell* cell : hints[i]->get_members()) by_cell[cell].push_back(i);
    }
    std::vector<bool> queued(hints.size(), true);
    std::vector<HintGroup> groups;
    for (std::size_t front = 0; front < hints.size(); ++front) {
        if (!queued[front]) continue;
        queued[front] = false;
        HintGroup group;
        std::vector<std::size_t> stack{front};
        while (!stack.empty()) {
            const std::size_t current = stack.back();
            stack.pop_back();
            group.add_hint(hints[current]);
            std::vector<std::size_t> sharing;
            for (const HexCell* cell : hints[current]->get_members()) {
                for (std::size_t j : by_cell[cell]) {
                    if (queued[j]) {
                        queued[j] = false;
                        sharing.push_back(j);
                    }
                }
            }
            std::sort(sharing.begin(), sharing.end());
            stack.insert(stack.end(), sharing.begin(), sharing.end());
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

bool HexSolverAdvanced::_hints_share_cells(const Members& members1, const Members& members2) {
    return std::any_of(members1.begin(), members1.end(), [&](const HexCell* c) {
        return std::find(members2.begin(), members2.end(), c) != members2.end();
    });
}

HexSolverAdvanced::Members HexSolverAdvanced::_get_shared_hint_cells(const Members& members1,
                                                                     const Members& members2) {
    Members out;
    for (HexCell* c : members1) {
        for (const HexCell* d : members2) {
            if (c == d) out.push_back(c);
        }
    }
    return out;
}

bool HexSolverAdvanced::check_no_exact_member_match_exists_in_group(const HintGroup& group, const Members& cells) {
    const Members wanted = sorted_copy(cells);
    return std::none_of(group.hints.begin(), group.hints.end(),
                        [&](const Hint* h) { return sorted_copy(h->get_unrevealed_members()) == wanted; });
}

SolutionList HexSolverAdvanced::generate_transient_hints(HintGroup& group, TransientStore& transients) {
    GroupIndex index(group);
    SolutionList out;
    bool finished = false;
    auto compare = [&](std::size_t a, std::size_t b) {
        const PairView& va = index.view(a);
        const PairView& vb = index.view(b);
        if (b == a || vb.unrevealed.size() <= va.unrevealed.size()) return;  // not a proper superset
        Members d;
        for (HexCell* cell : vb.unrevealed) {
            if (!std::binary_search(va.sorted.begin(), va.sorted.end(), cell)) d.push_back(cell);
        }
        if (index.has_list(sorted_copy(d))) return;
        const int blue = vb.remaining - va.remaining;
        if (blue == 0 || blue == static_cast<int>(d.size())) {
            finished = true;
            mark_cell_array_in_solution(out, d, blue == 0 ? MarkType::MARKED_EMPTY : MarkType::MARKED_FULL);
            return;
        }
        finished = false;
        auto transient = std::make_unique<TransientHint>();
        transient->show_info = 1;
        transient->members = std::move(d);
        group.hints.push_back(transient.get());
        index.add(*transient);
        transients.push_back(std::move(transient));
    };
    while (!finished) {
        finished = true;
        // Pairs in group order; hints added during the pass are visited in it, as A and as B.
        for (std::size_t a = 0; a < group.hints.size(); ++a) {
            for (std::size_t from = 0; from < index.size();) {
                const std::size_t limit = index.size();
                index.for_each_superset(a, from, limit, [&](std::size_t b) { compare(a, b); });
                from = limit;
            }
        }
    }
    return out;
}

bool HexSolverAdvanced::mark_cell_array_in_solution(SolutionList& solutions, const Members& cells, MarkType mark) {
    for (HexCell* cell : cells) solutions.push_back({cell, mark});
    return true;
}

}  // namespace combrite

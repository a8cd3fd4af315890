// Grouping hints that share cells and comparing nested hints pair by pair.
// The board cannot change during a call, so each hint's unrevealed members are read once and
// indexed by cell; the pairs are still visited in group order, as the rules require.
#include "HexSolverAdvanced.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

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
    Members sorted;      // the same cells by address, for subset tests
    int remaining = 0;
};

class GroupIndex {
public:
    explicit GroupIndex(const HintGroup& group) {
        for (const Hint* hint : group.hints) add(*hint);
    }

    void add(const Hint& hint) {
        const int index = static_cast<int>(views_.size());
        PairView view{hint.get_unrevealed_members(), {}, hint.get_remaning_value()};
        view.sorted = sorted_copy(view.unrevealed);
        for (HexCell* cell : view.unrevealed) by_cell_[cell].push_back(index);
        lists_.insert(view.sorted);
        views_.push_back(std::move(view));
    }

    // Stays valid while hints are added.
    const PairView& view(std::size_t i) const { return views_[i]; }
    // The hints, ascending, whose unrevealed members hold the cell; grows as hints are added.
    const std::vector<int>& holding(HexCell* cell) { return by_cell_[cell]; }
    // Of the cells, the one held by the fewest hints: every superset holds it too.
    const std::vector<int>& rarest_holding(const Members& cells) {
        const std::vector<int>* best = &holding(cells.front());
        for (HexCell* cell : cells) {
            const std::vector<int>& h = holding(cell);
            if (h.size() < best->size()) best = &h;
        }
        return *best;
    }
    bool has_list(const Members& sorted) const { return lists_.contains(sorted); }

private:
    std::deque<PairView> views_;
    std::unordered_map<HexCell*, std::vector<int>> by_cell_;
    std::set<Members> lists_;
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
    while (!finished) {
        finished = true;
        for (std::size_t a = 0; a < group.hints.size(); ++a) {
            const PairView& va = index.view(a);
            const Members& ua = va.unrevealed;
            // A proper superset of a non-empty UA holds each of its cells; an empty UA is in every list.
            std::vector<int> all;
            if (ua.empty()) {
                for (std::size_t b = 0; b < group.hints.size(); ++b) all.push_back(static_cast<int>(b));
            }
            const std::vector<int>& candidates = ua.empty() ? all : index.rarest_holding(ua);
            for (std::size_t k = 0; k < candidates.size(); ++k) {
                const std::size_t b = static_cast<std::size_t>(candidates[k]);
                if (b == a) continue;
                const PairView& vb = index.view(b);
                if (vb.unrevealed.size() <= ua.size() ||
                    !std::includes(vb.sorted.begin(), vb.sorted.end(), va.sorted.begin(), va.sorted.end())) {
                    continue;
                }
                Members d;
                for (HexCell* cell : vb.unrevealed) {
                    if (!std::binary_search(va.sorted.begin(), va.sorted.end(), cell)) d.push_back(cell);
                }
                const int blue = vb.remaining - va.remaining;
                if (index.has_list(sorted_copy(d))) continue;
                if (blue == 0 || blue == static_cast<int>(d.size())) {
                    finished = true;
                    mark_cell_array_in_solution(out, d, blue == 0 ? MarkType::MARKED_EMPTY : MarkType::MARKED_FULL);
                    continue;
                }
                finished = false;
                auto transient = std::make_unique<TransientHint>();
                transient->show_info = 1;
                transient->members = std::move(d);
                group.hints.push_back(transient.get());
                index.add(*transient);
                transients.push_back(std::move(transient));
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

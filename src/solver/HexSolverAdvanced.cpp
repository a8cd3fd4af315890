// Grouping hints that share cells and comparing nested hints pair by pair.
// The board cannot change during a call, so each hint's unrevealed members are read once, as a bit
// set over the group's cells. A pair's outcome never changes from one pass to the next (the list of
// member sets only grows, and a set's blue count is fixed), so each ordered pair is judged once:
// later passes only replay whether a hint's earlier pairs produced marks, which is all the pass
// flag needs of them. The pairs are still taken in group order, as the rules require.
#include "solver/HexSolverAdvanced.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "model/HexCell.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

namespace {

using Members = HexSolverAdvanced::Members;
using Word = std::uint64_t;

// A new transient hint costs about as much as this many pairs judged: it is built, indexed and
// then compared in turn.
constexpr long TRANSIENT_WORK = 100;

Members sorted_copy(const Members& cells) {
    Members out = cells;
    std::sort(out.begin(), out.end());
    return out;
}

// The group's hints by position, each with its unrevealed members as a bit set over the group's
// cells, and one bit row per cell telling which positions hold it, so that the supersets of a set
// are found by and-ing rows. Each set also has a sum of random keys of its cells: the key of a
// difference is the difference of the keys, which finds it in the table of sets without building it.
class GroupIndex {
public:
    explicit GroupIndex(const HintGroup& group) {
        std::vector<Members> unrevealed;
        for (const Hint* hint : group.hints) {
            unrevealed.push_back(hint->get_unrevealed_members());
            for (HexCell* cell : unrevealed.back()) {
                if (cell_index_.emplace(cell, static_cast<int>(cells_.size())).second) cells_.push_back(cell);
            }
        }
        words_ = (cells_.size() + 63) / 64;
        rows_.resize(cells_.size());
        Word state = 0x2545F4914F6CDD1DULL;
        for (std::size_t i = 0; i < cells_.size(); ++i) keys_.push_back(split_mix(state));
        std::vector<Word> set(words_);
        for (std::size_t h = 0; h < group.hints.size(); ++h) {
            std::fill(set.begin(), set.end(), 0);
            for (HexCell* cell : unrevealed[h]) {
                const int i = cell_index_[cell];
                set[i / 64] |= Word{1} << (i % 64);
            }
            const int remaining = group.hints[h]->get_remaning_value();
            any_uniform_ = any_uniform_ || remaining == 0 || remaining == static_cast<int>(unrevealed[h].size());
            add(set.data(), remaining, std::move(unrevealed[h]));
        }
    }

    // Whether a set whose cells are all blue or all black can be in the table. Transient sets never
    // are (those give marks instead), so without such a hint of the group's own there is none.
    bool any_uniform() const { return any_uniform_; }

    std::size_t size() const { return remaining_.size(); }
    std::size_t words() const { return words_; }
    const Word* bits(std::size_t i) const { return sets_.data() + i * words_; }
    int remaining(std::size_t i) const { return remaining_[i]; }
    int count(std::size_t i) const { return counts_[i]; }
    Word key(std::size_t i) const { return set_keys_[i]; }
    const Members& order(std::size_t i) const { return orders_[i]; }
    int cell_index(const HexCell* cell) const { return cell_index_.at(cell); }

    // Appends a member set with its cells in member order; returns its position.
    std::size_t add(const Word* set, int remaining, Members order) {
        const std::size_t index = size();
        sets_.insert(sets_.end(), set, set + words_);
        remaining_.push_back(remaining);
        orders_.push_back(std::move(order));
        int n = 0;
        Word key = 0;
        for (std::size_t w = 0; w < words_; ++w) {
            n += std::popcount(set[w]);
            for (Word bits = set[w]; bits; bits &= bits - 1) key += keys_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        }
        counts_.push_back(n);
        set_keys_.push_back(key);
        _insert(key, index);
        return index;
    }

    // True when some position holds exactly the cells of b that a lacks (a a subset of b).
    bool has_difference(std::size_t b, std::size_t a) const {
        const Word key = set_keys_[b] - set_keys_[a];
        const int n = counts_[b] - counts_[a];
        const Word* sb = bits(b);
        const Word* sa = bits(a);
        for (std::size_t slot = key & mask_;; slot = (slot + 1) & mask_) {
            const auto [k, i] = table_[slot];
            if (i == EMPTY_SLOT) return false;
            if (k != key || counts_[i] != n) continue;
            const Word* si = bits(i);
            bool same = true;
            for (std::size_t w = 0; w < words_ && same; ++w) same = si[w] == (sb[w] & ~sa[w]);
            if (same) return true;
        }
    }

    // Calls visit(b) in ascending order for every position b in [from, limit) whose set holds all
    // of the set at position a; returns the number of row words read. visit may add sets beyond limit.
    template <class Visit>
    std::size_t for_each_superset(std::size_t a, std::size_t from, std::size_t limit, Visit visit) {
        _fill_rows();  // sets added during the scan lie beyond limit: their rows can wait
        const Word* set = bits(a);
        row_refs_.clear();
        for (std::size_t w = 0; w < words_; ++w) {
            for (Word b = set[w]; b; b &= b - 1) row_refs_.push_back(rows_[w * 64 + std::countr_zero(b)].data());
        }
        std::size_t read = 0;
        for (std::size_t word = from / 64; word * 64 < limit; ++word) {
            Word found = ~Word{0};
            for (const Word* row : row_refs_) found &= row[word];
            read += row_refs_.size();
            const std::size_t base = word * 64;
            if (from > base) found &= ~Word{0} << (from - base);
            if (limit < base + 64) found &= (Word{1} << (limit - base)) - 1;
            while (found) {
                visit(base + static_cast<std::size_t>(std::countr_zero(found)));
                found &= found - 1;
            }
        }
        return read;
    }

private:
    static constexpr std::uint32_t EMPTY_SLOT = ~std::uint32_t{0};

    std::vector<HexCell*> cells_;
    std::unordered_map<const HexCell*, int> cell_index_;
    std::vector<Word> keys_;  // per cell
    std::size_t words_ = 0;
    std::vector<Word> sets_;  // words_ words per position
    std::vector<int> remaining_;
    std::vector<int> counts_;
    std::vector<Word> set_keys_;
    std::vector<Members> orders_;
    std::vector<std::vector<Word>> rows_;  // per cell: which positions hold it
    std::vector<std::pair<Word, std::uint32_t>> table_ = std::vector<std::pair<Word, std::uint32_t>>(64, {0, EMPTY_SLOT});
    std::size_t mask_ = 63;
    bool any_uniform_ = false;
    std::size_t rows_filled_ = 0;  // positions already entered in the rows
    std::vector<const Word*> row_refs_;

    // Enters the positions added since the last call; every row covers all positions.
    void _fill_rows() {
        if (rows_filled_ == size()) return;
        const std::size_t row_words = (size() + 63) / 64;
        if (!rows_.empty() && rows_.front().size() < row_words) {
            for (auto& row : rows_) row.resize(2 * row_words, 0);  // doubling keeps the copying linear
        }
        for (; rows_filled_ < size(); ++rows_filled_) {
            const Word* set = bits(rows_filled_);
            const Word bit = Word{1} << (rows_filled_ % 64);
            for (std::size_t w = 0; w < words_; ++w) {
                for (Word b = set[w]; b; b &= b - 1) rows_[w * 64 + std::countr_zero(b)][rows_filled_ / 64] |= bit;
            }
        }
    }

    static Word split_mix(Word& state) {
        Word z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Open addressing, kept at most half full.
    void _insert(Word key, std::size_t index) {
        if (2 * (size() + 1) > table_.size()) {
            std::vector<std::pair<Word, std::uint32_t>> old(table_.size() * 2, {0, EMPTY_SLOT});
            old.swap(table_);
            mask_ = table_.size() - 1;
            for (const auto& [k, i] : old) {
                if (i != EMPTY_SLOT) _place(k, i);
            }
        }
        _place(key, static_cast<std::uint32_t>(index));
    }

    void _place(Word key, std::uint32_t index) {
        std::size_t slot = key & mask_;
        while (table_[slot].second != EMPTY_SLOT) slot = (slot + 1) & mask_;
        table_[slot] = {key, index};
    }
};

}  // namespace

SolutionList HexSolverAdvanced::solve_hint_interactions(const Hints& hints) {
    WorkBudget budget;
    return solve_hint_interactions(hints, budget);
}

SolutionList HexSolverAdvanced::solve_hint_interactions(const Hints& hints, WorkBudget& budget) {
    SolutionList out;
    TransientStore transients;
    for (HintGroup& group : _group_interacting_hints(hints)) {
        if (budget.ran_out()) break;
        if (!group.has_interactions()) continue;
        SolutionList part = generate_transient_hints(group, transients, budget);
        out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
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
    WorkBudget budget;
    return generate_transient_hints(group, transients, budget);
}

SolutionList HexSolverAdvanced::generate_transient_hints(HintGroup& group, TransientStore& transients,
                                                         WorkBudget& budget) {
    GroupIndex index(group);
    const std::size_t own = group.hints.size();
    const std::size_t source_words = (own + 63) / 64;
    // Per position: the group's own hints it derives from, source_words words each.
    std::vector<Word> sources(own * source_words, 0);
    for (std::size_t h = 0; h < own; ++h) sources[h * source_words + h / 64] |= Word{1} << (h % 64);
    std::vector<Word> entered(index.words(), 0);  // cells with an entry: a repeat adds nothing
    std::vector<std::size_t> judged_to;  // per position: its pairs with B below this are judged
    std::vector<char> marked;            // per position: one of its judged pairs gave marks
    SolutionList out;
    bool finished = false;
    auto source_hints = [&](std::size_t a, std::size_t b) {
        std::vector<const Hint*> hints;
        for (std::size_t w = 0; w < source_words; ++w) {
            for (Word bits = sources[a * source_words + w] | sources[b * source_words + w]; bits; bits &= bits - 1) {
                hints.push_back(group.hints[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
            }
        }
        return hints;
    };
    auto judge = [&](std::size_t a, std::size_t b) {
        if (--budget.left < 0) return;
        if (index.count(b) <= index.count(a)) return;  // not a proper superset
        const int blue = index.remaining(b) - index.remaining(a);
        const int size = index.count(b) - index.count(a);
        const bool uniform = blue == 0 || blue == size;
        if ((!uniform || index.any_uniform()) && index.has_difference(b, a)) return;
        const Word* sa = index.bits(a);
        const Word* sb = index.bits(b);
        if (uniform) {
            finished = true;
            marked[a] = 1;
            bool fresh = false;
            for (std::size_t w = 0; w < index.words(); ++w) fresh = fresh || (sb[w] & ~sa[w] & ~entered[w]);
            if (!fresh) return;
            const MarkType mark = blue == 0 ? MarkType::MARKED_EMPTY : MarkType::MARKED_FULL;
            const std::vector<const Hint*> why = source_hints(a, b);
            for (HexCell* cell : index.order(b)) {
                const int i = index.cell_index(cell);
                const Word bit = Word{1} << (i % 64);
                if ((sa[i / 64] & bit) || (entered[i / 64] & bit)) continue;
                entered[i / 64] |= bit;
                out.push_back({cell, mark, HintRule::NESTED, why});
            }
            return;
        }
        finished = false;
        budget.left -= TRANSIENT_WORK;
        std::vector<Word> d(index.words());
        for (std::size_t w = 0; w < index.words(); ++w) d[w] = sb[w] & ~sa[w];
        Members cells;
        for (HexCell* cell : index.order(b)) {
            const int i = index.cell_index(cell);
            if (d[i / 64] >> (i % 64) & 1) cells.push_back(cell);
        }
        for (std::size_t w = 0; w < source_words; ++w) {
            sources.push_back(sources[a * source_words + w] | sources[b * source_words + w]);
        }
        auto transient = std::make_unique<TransientHint>();
        transient->show_info = ShowInfo::NUMBER;
        transient->members = cells;
        group.hints.push_back(transient.get());
        index.add(d.data(), blue, std::move(cells));
        transients.push_back(std::move(transient));
    };
    while (!finished && !budget.ran_out()) {
        finished = true;
        // Pairs in group order; hints added during the pass are visited in it, as A and as B.
        for (std::size_t a = 0; a < group.hints.size() && !budget.ran_out(); ++a) {
            if (a == judged_to.size()) {
                judged_to.push_back(0);
                marked.push_back(0);
            }
            if (marked[a]) finished = true;  // its pairs that gave marks qualify again, before any new pair
            for (std::size_t from = judged_to[a]; from < index.size() && !budget.ran_out();) {
                const std::size_t limit = index.size();
                const std::size_t read = index.for_each_superset(a, from, limit, [&](std::size_t b) { judge(a, b); });
                budget.left -= static_cast<long>(read / 4);
                from = limit;
            }
            judged_to[a] = index.size();
        }
    }
    return out;
}

bool HexSolverAdvanced::mark_cell_array_in_solution(SolutionList& solutions, const Members& cells, MarkType mark) {
    for (HexCell* cell : cells) solutions.push_back({cell, mark, HintRule::NESTED, {}});
    return true;
}

}  // namespace combrite

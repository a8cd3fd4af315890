// The smallest forcing set of hints by hitting sets: a colouring that keeps every hint of a
// candidate set but flips the cell breaks some other hints, and every set that forces the cell
// must hold one of those. The smallest set meeting all such lists found so far is the next
// candidate, so the first candidate that forces the cell is a smallest one.
#include "analysis/DeductionWidth.hpp"

#include <algorithm>
#include <cadical.hpp>
#include <memory>
#include <optional>

#include "analysis/SatOracle.hpp"

namespace combrite {

namespace {

// A question to a solver gives up past this many conflicts (a colouring is asked again after
// each togetherness it breaks, up to REFINEMENTS times); the round is then known only from below.
constexpr int CONFLICTS = 1000;
constexpr int REFINEMENTS = 200;

using HintSet = std::vector<int>;  // indices into the pool, ascending

// The smallest sets of pool hints meeting every list, asked of a SAT solver: one variable a
// hint, a clause a list, and a sequential counter whose outputs bound how many are chosen.
class HittingSet {
public:
    HittingSet(int pool, int limit) : pool_(pool), limit_(limit), solver_(std::make_unique<CaDiCaL::Solver>()) {
        solver_->set("quiet", 1);
        // at(i, j): at least j of the first i + 1 hints are chosen, for j up to limit + 1.
        for (int i = 0; i < pool_; ++i) {
            solver_->phase(-chosen(i));  // a hint no list asks for stays out
            clause({-chosen(i), at(i, 1)});
            for (int j = 1; i > 0 && j <= limit_ + 1; ++j) {
                clause({-at(i - 1, j), at(i, j)});
                if (j > 1) clause({-chosen(i), -at(i - 1, j - 1), at(i, j)});
            }
        }
    }

    void add(const HintSet& list) {
        for (int h : list) solver_->add(chosen(h));
        solver_->add(0);
    }

    // A set of at most `size` hints meeting every list; none when there is none; empty optional
    // inside when the solver gave up.
    std::optional<std::optional<HintSet>> of_size(int size) {
        if (pool_ > 0 && size < limit_ + 1) solver_->assume(-at(pool_ - 1, size + 1));
        solver_->limit("conflicts", CONFLICTS);
        const int answer = solver_->solve();
        if (answer == 0) return std::nullopt;
        if (answer != 10) return std::optional<HintSet>{};
        HintSet out;
        for (int h = 0; h < pool_; ++h) {
            if (solver_->val(chosen(h)) > 0) out.push_back(h);
        }
        return std::optional<HintSet>{out};
    }

private:
    int pool_, limit_;
    std::unique_ptr<CaDiCaL::Solver> solver_;

    int chosen(int h) const { return h + 1; }
    int at(int i, int j) const { return pool_ + 1 + i * (limit_ + 1) + (j - 1); }
    void clause(std::initializer_list<int> lits) {
        for (int l : lits) solver_->add(l);
        solver_->add(0);
    }
};

class RoundSearch {
public:
    RoundSearch(const VerifierBoard& board, bool with_count, int& work, SolverWork* solver_work)
        : board_(board), with_count_(with_count), work_(work), solver_work_(solver_work),
          total_blue_(board.total_blue()) {
        for (std::size_t h = 0; h < board.hints.size(); ++h) {
            const auto& hint = board.hints[h];
            const bool open = std::any_of(hint.members.begin(), hint.members.end(),
                                          [&](int m) { return !board.cells[m].revealed; });
            if (board.visible(static_cast<int>(h)) && open) pool_.push_back(static_cast<int>(h));
        }
        for (std::size_t c = 0; c < board.cells.size(); ++c) {
            revealed_.push_back(board.cells[c].revealed ? 1 : 0);
            if (!board.cells[c].revealed) hidden_.push_back(static_cast<int>(c));
        }
    }

    Width run(const std::vector<int>& cells, int limit) {
        std::vector<Cell> open;
        for (int c : cells) open.push_back({c, 0, nullptr, HintSet{}});
        for (;;) {
            auto least = std::min_element(open.begin(), open.end(),
                                          [](const Cell& a, const Cell& b) { return a.lower < b.lower; });
            if (least == open.end() || least->lower > limit) return found(limit + 1, false);
            if (work_-- <= 0) return found(least->lower, false);
            Cell& cell = *least;
            if (!cell.candidate) {
                const auto answer = cell.lists->of_size(cell.lower);
                if (!answer) return found(cell.lower, false);
                if (*answer) cell.candidate = std::move(**answer);
                else ++cell.lower;  // its bound may have risen past another cell's
                continue;
            }
            const auto broken = counter_example(cell.cell, *cell.candidate);
            if (!broken) return found(cell.lower, false);
            if (!*broken) return found(cell.lower, true);
            if (!cell.lists) cell.lists = std::make_unique<HittingSet>(static_cast<int>(pool_.size()), limit);
            cell.lists->add(**broken);
            cell.candidate.reset();
        }
    }

private:
    struct Cell {
        int cell;
        int lower;                          // no set of fewer pool hints forces it
        std::unique_ptr<HittingSet> lists;  // every forcing set holds a hint of each list
        std::optional<HintSet> candidate;   // the next set to try, of `lower` hints
    };

    const VerifierBoard& board_;
    bool with_count_;
    int& work_;
    SolverWork* solver_work_;
    std::vector<int> pool_;    // the hints in view with hidden members
    std::vector<int> hidden_;  // the hidden cells
    std::vector<char> revealed_;  // by cell, as the board shows
    int total_blue_;

    Width found(int pool_hints, bool exact) const { return {pool_hints + (with_count_ ? 1 : 0), exact}; }

    bool keeps(const VerifierBoard::HintInfo& h, const std::vector<char>& colours) const {
        int blue = 0;
        std::uint64_t mask = 0;
        for (std::size_t j = 0; j < h.members.size(); ++j) {
            if (colours[h.members[j]]) ++blue, mask |= std::uint64_t{1} << j;
        }
        if (blue != h.value) return false;
        if (h.togetherness == Togetherness::NONE) return true;
        return VerifierBoard::connected(h, mask) == (h.togetherness == Togetherness::TOGETHER);
    }

    // The pool hints that a colouring keeping the candidate with the cell flipped breaks; none
    // inside when the candidate forces the cell; the empty optional when the solver gave up.
    std::optional<std::optional<HintSet>> counter_example(int cell, const HintSet& candidate) {
        const std::vector<char> bound = bound_cells(cell, candidate);
        int total = 0;
        const std::vector<char> revealed = question_revealed(bound, total);
        SatOracle sat(board_, revealed);
        if (solver_work_) sat.set_work(*solver_work_);
        for (std::size_t c = 0; c < revealed.size(); ++c) {
            if (revealed[c]) sat.fix_cell(static_cast<int>(c), board_.cells[c].blue);
        }
        for (int i : candidate) sat.add_hint(pool_[i]);
        std::vector<int> assumptions;
        if (with_count_) {
            sat.add_total_count(total);
            assumptions = sat.count_assumptions();
        }
        assumptions.push_back(SatOracle::literal(cell, !board_.cells[cell].blue));
        std::optional<bool> flipped;
        // Each call to the solver is work: togetherness can take many.
        for (int i = 0; i < REFINEMENTS && !flipped && work_-- > 0; ++i) flipped = sat.solve_within(assumptions, CONFLICTS);
        if (!flipped) return std::nullopt;
        if (!*flipped) return std::optional<HintSet>{};
        const std::vector<char> colours = nearest_colouring(sat.model(), bound);
        HintSet broken;
        for (std::size_t i = 0; i < pool_.size(); ++i) {
            if (!keeps(board_.hints[pool_[i]], colours)) broken.push_back(static_cast<int>(i));
        }
        return std::optional<HintSet>{broken};
    }

    // The cell and the members of the candidate's hints: the only cells the question is about.
    std::vector<char> bound_cells(int cell, const HintSet& candidate) const {
        std::vector<char> bound(board_.cells.size(), 0);
        bound[cell] = 1;
        for (int i : candidate) {
            for (int m : board_.hints[pool_[i]].members) bound[m] = 1;
        }
        return bound;
    }

    // The cells revealed in the question. Without the count they are the board's. With it,
    // the hidden cells outside the bound ones are free but for their number, so they only
    // bound how many bound cells are blue: the range of that number is kept by leaving as
    // many of them hidden as the range is wide, revealing the rest, and asking for the count
    // (returned in total) that makes the range's top.
    std::vector<char> question_revealed(const std::vector<char>& bound, int& total) const {
        std::vector<char> asked = revealed_;
        total = total_blue_;
        if (!with_count_) return asked;
        int bound_hidden = 0, hidden_blue = 0;
        std::vector<int> free;
        for (int c : hidden_) {
            hidden_blue += board_.cells[c].blue;
            if (bound[c]) ++bound_hidden;
            else free.push_back(c);
        }
        const int low = std::max(0, hidden_blue - static_cast<int>(free.size()));
        const int high = std::min(bound_hidden, hidden_blue);
        total = total_blue_ - hidden_blue + high;
        for (std::size_t i = 0; i < free.size(); ++i) {
            if (static_cast<int>(i) < high - low) continue;
            asked[free[i]] = 1;
            total += board_.cells[free[i]].blue;
        }
        return asked;
    }

    // The model where the question bound it, the true colours elsewhere, so that it breaks as
    // few other hints as it can. With the count, the difference it makes to the number of blue
    // cells is made up by cells in the fewest hints.
    std::vector<char> nearest_colouring(const std::vector<char>& model, const std::vector<char>& bound) const {
        std::vector<char> colours(board_.cells.size());
        int surplus = 0;  // blue cells the model has beyond the truth, among the bound ones
        for (std::size_t c = 0; c < colours.size(); ++c) {
            const bool truth = board_.cells[c].blue;
            colours[c] = bound[c] ? model[c] : truth;
            if (bound[c]) surplus += (model[c] ? 1 : 0) - (truth ? 1 : 0);
        }
        if (!with_count_ || surplus == 0) return colours;
        std::vector<int> free;
        for (int c : hidden_) {
            if (!bound[c] && board_.cells[c].blue == (surplus > 0)) free.push_back(c);
        }
        std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
            return board_.hints_of_cell[a].size() < board_.hints_of_cell[b].size();
        });
        for (int i = 0; i < std::abs(surplus); ++i) colours[free[i]] = surplus < 0;
        return colours;
    }
};

}  // namespace

Width DeductionWidth::of_round(const VerifierBoard& board, const std::vector<int>& cells, bool with_count) {
    return RoundSearch(board, with_count, work_, solver_work_).run(cells, limit_);
}

}  // namespace combrite

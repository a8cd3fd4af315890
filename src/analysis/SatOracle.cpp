// Encodings for the whole-board reasoning of the verifier.
#include "analysis/SatOracle.hpp"

#include <algorithm>
#include <bit>
#include <cadical.hpp>

namespace combrite {

namespace {
// Up to this many inputs, a count is written as clauses over the inputs alone.
constexpr int SMALL_COUNT = 6;

// "k of the inputs are true" as a count of the fewer side, which keeps its sum short: returns the
// count to ask for, the inputs negated when it counts the false ones.
int fewer_side(std::vector<int>& inputs, int k) {
    const int n = static_cast<int>(inputs.size());
    if (2 * k <= n) return k;
    for (int& l : inputs) l = -l;
    return n - k;
}
}  // namespace

// The solver learns one clause per conflict: counting them counts its conflicts.
struct SatOracle::ConflictCount : CaDiCaL::Learner {
    std::int64_t conflicts = 0;
    bool learning(int) override {
        ++conflicts;
        return false;  // the clause itself is not wanted
    }
    void learn(int) override {}
};

SatOracle::SatOracle(const VerifierBoard& board) : SatOracle(board, {}) {}

SatOracle::SatOracle(const VerifierBoard& board, std::vector<char> revealed)
    : board_(board), revealed_(std::move(revealed)), solver_(std::make_unique<CaDiCaL::Solver>()),
      next_var_(static_cast<int>(board.cells.size()) + 1) {
    solver_->set("quiet", 1);    // a clause falsified by fixed cells is normal here, not news
    solver_->set("profile", 0);  // its timers ask the system for the time at every call
    // The questions here are small and many: simplifying between them and trying lucky guesses
    // first cost more than they save, in bursts a conflict limit does not bound.
    solver_->set("inprocessing", 0);
    solver_->set("lucky", 0);
}

SatOracle::~SatOracle() {
    if (conflicts_) solver_->disconnect_learner();
}

SatOracle::ConflictCount& SatOracle::counter() {
    if (!conflicts_) {
        conflicts_ = std::make_unique<ConflictCount>();
        solver_->connect_learner(conflicts_.get());
    }
    return *conflicts_;
}

void SatOracle::set_work(SolverWork& work) {
    work_ = &work;
    counter();
}

void SatOracle::clause(std::initializer_list<int> lits) {
    for (int l : lits) solver_->add(l);
    solver_->add(0);
}

void SatOracle::clause(const std::vector<int>& lits) {
    for (int l : lits) solver_->add(l);
    solver_->add(0);
}

void SatOracle::fix_cell(int cell, bool blue) { clause({literal(cell, blue)}); }

std::vector<int> SatOracle::totalizer(std::span<const int> inputs, int limit) {
    if (inputs.size() <= 1) return {inputs.begin(), inputs.end()};
    const std::size_t half = inputs.size() / 2;
    const std::vector<int> a = totalizer(inputs.first(half), limit);
    const std::vector<int> b = totalizer(inputs.subspan(half), limit);
    const int p = static_cast<int>(a.size()), q = static_cast<int>(b.size());
    const int r = std::min(p + q, limit);
    std::vector<int> out(static_cast<std::size_t>(r));
    for (int& o : out) o = new_var();
    // at(list, i): "at least i of this half", with i = 0 always true. A half cut at the limit
    // says nothing past it, and no clause below needs that.
    for (int i = 0; i <= p; ++i) {
        for (int j = 0; j <= q; ++j) {
            if (i + j > 0 && i + j <= r) {  // i of a and j of b give at least i + j
                if (i > 0) solver_->add(-a[i - 1]);
                if (j > 0) solver_->add(-b[j - 1]);
                clause({out[i + j - 1]});
            }
            if (i + j < r) {  // fewer than i + 1 of a and j + 1 of b give fewer than i + j + 1
                if (i < p) solver_->add(a[i]);
                if (j < q) solver_->add(b[j]);
                clause({-out[i + j]});
            }
        }
    }
    return out;
}

void SatOracle::exactly(std::vector<int> inputs, int k, int guard) {
    // Ends a clause of the count itself; the sum's own clauses only define its outputs and need no switch.
    auto holds = [&](std::initializer_list<int> lits) {
        if (guard) solver_->add(-guard);
        clause(lits);
    };
    const int n = static_cast<int>(inputs.size());
    if (k < 0 || k > n) {
        holds({});  // no assignment can meet it
        return;
    }
    k = fewer_side(inputs, k);
    if (k == 0) {
        for (int l : inputs) holds({-l});
        return;
    }
    if (n <= SMALL_COUNT) {
        // A few inputs need no sum: no k + 1 of them all true, no n - k + 1 all false.
        auto some_of = [&](unsigned subset, bool positive) {
            for (int i = 0; i < n; ++i) {
                if (subset >> i & 1) solver_->add(positive ? inputs[i] : -inputs[i]);
            }
            holds({});
        };
        for (unsigned subset = 0; subset < 1u << n; ++subset) {
            const int size = std::popcount(subset);
            if (size == k + 1) some_of(subset, false);
            if (size == n - k + 1) some_of(subset, true);
        }
        return;
    }
    const std::vector<int> sum = totalizer(inputs, k + 1);
    holds({sum[k - 1]});
    if (k < n) holds({-sum[k]});
}

void SatOracle::add_hint(int hint) { encode_hint(hint, 0); }

int SatOracle::hint_switch(int hint) {
    if (switches_.empty()) switches_.assign(board_.hints.size(), 0);
    int& s = switches_[hint];
    if (s == 0) {
        s = new_var();
        solver_->reserve(s);  // a phase is kept only for a variable the solver knows
        solver_->phase(-s);   // off unless assumed: a question needs no more than it states
        encode_hint(hint, s);
    }
    return s;
}

void SatOracle::encode_hint(int hint, int guard) {
    const VerifierBoard::HintInfo& h = board_.hints[hint];
    // Revealed members are fixed already: count only the hidden ones.
    std::vector<int> inputs;
    int need = h.value;
    for (int m : h.members) {
        if (!revealed(m)) inputs.push_back(literal(m, true));
        else need -= board_.cells[m].blue;
    }
    exactly(inputs, need, guard);
    if (h.togetherness != Togetherness::NONE) togetherness_hints_.emplace_back(hint, guard);
}

void SatOracle::add_total_count(int total) {
    // Revealed cells are fixed already: the count asks how many hidden ones are blue.
    std::vector<int> inputs;
    int need = total;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (!revealed(static_cast<int>(c))) inputs.push_back(literal(static_cast<int>(c), true));
        else need -= board_.cells[c].blue;
    }
    hidden_total_ = need;
    const int n = static_cast<int>(inputs.size());
    if (need < 0 || need > n) {
        // No colouring has that count: assuming it is assuming something false.
        const int impossible = new_var();
        clause({-impossible});
        total_outputs_ = {impossible};
        total_ = 1;
        return;
    }
    need = fewer_side(inputs, need);
    total_outputs_ = totalizer(inputs, need + 1);
    total_ = need;
}

void SatOracle::add_rest_count(const std::vector<int>& parts) {
    std::vector<char> in_part(board_.cells.size(), 0);
    int rest_need = hidden_total_;
    for (int hint : parts) {
        const VerifierBoard::HintInfo& h = board_.hints[hint];
        rest_need -= h.value;
        for (int m : h.members) {
            if (revealed(m)) rest_need += board_.cells[m].blue;
            else in_part[m] = 1;
        }
    }
    std::vector<int> rest;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (!revealed(static_cast<int>(c)) && !in_part[c]) rest.push_back(literal(static_cast<int>(c), true));
    }
    rest_switch_ = new_var();
    exactly(rest, rest_need, rest_switch_);
}

std::vector<int> SatOracle::count_assumptions() const {
    std::vector<int> out;
    if (rest_switch_) out.push_back(rest_switch_);
    const int n = static_cast<int>(total_outputs_.size());
    if (total_ > 0) out.push_back(total_outputs_[total_ - 1]);
    if (total_ >= 0 && total_ < n) out.push_back(-total_outputs_[total_]);
    return out;
}

void SatOracle::forbid_truth() {
    std::vector<int> c;
    for (std::size_t i = 0; i < board_.cells.size(); ++i) {
        c.push_back(literal(static_cast<int>(i), !board_.cells[i].blue));
    }
    clause(c);
}

bool SatOracle::failed(int lit) const { return solver_->failed(lit); }

bool SatOracle::blue_in_model(int cell) const { return model_[cell] != 0; }

bool SatOracle::solve(const std::vector<int>& assumptions, const std::vector<int>& any_of) {
    return solve_within(assumptions, -1, any_of).value_or(false);
}

std::optional<bool> SatOracle::solve_within(const std::vector<int>& assumptions, int conflicts,
                                            const std::vector<int>& any_of) {
    for (;;) {
        if (out_of_work()) return std::nullopt;
        for (int a : assumptions) solver_->assume(a);
        if (!any_of.empty()) {
            for (int l : any_of) solver_->constrain(l);
            solver_->constrain(0);
        }
        const int limit = work_ ? work_->limit(conflicts) : conflicts;
        if (limit >= 0) solver_->limit("conflicts", limit);
        const std::int64_t before = work_ ? conflicts_->conflicts : 0;
        const int answer = solver_->solve();
        if (work_) work_->spend(1 + conflicts_->conflicts - before);
        // Stopped at the work's end rather than the caller's limit: the work is spent, whatever
        // the count of learned clauses says (a conflict may learn none).
        if (answer == 0 && work_ && (conflicts < 0 || limit < conflicts)) work_->spend(limit);
        if (answer == 0) return std::nullopt;  // out of conflicts; what it learned stays for the next call
        if (answer != 10) return false;
        model_.assign(board_.cells.size(), 0);
        for (std::size_t c = 0; c < board_.cells.size(); ++c) model_[c] = solver_->val(static_cast<int>(c) + 1) > 0;
        if (!refine_togetherness()) return true;
        if (conflicts >= 0) return std::nullopt;  // a bounded call stops at each refinement too
    }
}

std::optional<bool> SatOracle::solve_bounded(const std::vector<int>& assumptions, int conflicts,
                                             const std::vector<int>& any_of) {
    const ConflictCount& count = counter();
    std::int64_t spent = 0;
    std::optional<bool> answer;
    while (!answer && spent < conflicts && !out_of_work()) {
        const std::int64_t before = count.conflicts;
        answer = solve_within(assumptions, static_cast<int>(conflicts - spent), any_of);
        spent += std::max<std::int64_t>(1, count.conflicts - before);
    }
    return answer;
}

bool SatOracle::refine_togetherness() {
    // Only the hints switched on in this question must hold. The switches are read before any
    // clause is added, which ends the solved state.
    std::vector<std::pair<int, int>> asked;
    for (const auto& entry : togetherness_hints_) {
        if (!entry.second || solver_->val(entry.second) > 0) asked.push_back(entry);
    }
    bool refined = false;
    for (const auto& [index, guard] : asked) {
        const VerifierBoard::HintInfo& h = board_.hints[index];
        std::uint64_t blue = 0;
        for (std::size_t j = 0; j < h.members.size(); ++j) {
            if (model_[h.members[j]]) blue |= std::uint64_t{1} << j;
        }
        const bool together = VerifierBoard::connected(h, blue);
        if (together == (h.togetherness == Togetherness::TOGETHER)) continue;
        refined = true;
        std::vector<int> c;
        if (guard) c.push_back(-guard);
        if (h.togetherness == Togetherness::TOGETHER) {
            // Grow the patch of the lowest blue member; while it stays blue with the black
            // cells around it, no other blue member can join it.
            std::uint64_t patch = blue & (~blue + 1), frontier = patch;
            while (frontier) {
                std::uint64_t next = 0;
                for (std::uint64_t f = frontier; f; f &= f - 1) next |= h.links[std::countr_zero(f)];
                next &= blue & ~patch;
                patch |= next;
                frontier = next;
            }
            std::uint64_t rim = 0;
            for (std::uint64_t f = patch; f; f &= f - 1) rim |= h.links[std::countr_zero(f)];
            rim &= ~patch;
            const int inside = std::countr_zero(patch);
            const int outside = std::countr_zero(blue & ~patch);
            c.push_back(literal(h.members[inside], false));
            c.push_back(literal(h.members[outside], false));
            for (std::uint64_t f = rim; f; f &= f - 1) c.push_back(literal(h.members[std::countr_zero(f)], true));
        } else {
            // This exact pattern of the members is together: rule it out.
            for (std::size_t j = 0; j < h.members.size(); ++j) {
                c.push_back(literal(h.members[j], !model_[h.members[j]]));
            }
        }
        clause(c);
    }
    return refined;
}

}  // namespace combrite

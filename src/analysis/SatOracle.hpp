// Whole-board reasoning with an incremental SAT solver: exact counts by totalizers,
// togetherness by clauses added lazily whenever a model breaks it. Hints are either added for
// good, over the members still hidden, or switched: encoded once, holding only in the questions
// that assume their switch, so that one solver serves every variant of a level (other cells
// revealed, other numbers shown) and keeps what it learned across them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "analysis/SolverWork.hpp"
#include "analysis/VerifierBoard.hpp"

namespace CaDiCaL {
class Solver;
}

namespace combrite {

class SatOracle {
public:
    explicit SatOracle(const VerifierBoard& board);
    // The board with other cells taken as revealed (a flag per cell) instead of its own.
    SatOracle(const VerifierBoard& board, std::vector<char> revealed);
    ~SatOracle();
    SatOracle(const SatOracle&) = delete;
    SatOracle& operator=(const SatOracle&) = delete;

    void fix_cell(int cell, bool blue);
    // The hint's count and togetherness hold from now on. Cells revealed on the board must be
    // fixed before; the board's revealed flags say which members are still open.
    void add_hint(int hint);
    // The literal under which the hint's count and togetherness hold; encoded at the first call.
    // For an oracle whose board shows no cell revealed: its questions assume the literals of the
    // cells revealed instead.
    int hint_switch(int hint);
    // Prepares the count of all blue cells; count_assumptions() then switches it on per call.
    // Cells revealed on the board must be fixed before, as for add_hint.
    void add_total_count(int total);
    // With the count: how many blue cells the hidden ones outside `parts` hold, the count less
    // the numbers of the parts, hints whose hidden members the others do not share. The solver
    // does not add counts up by itself, so a colouring that depends on that sum can take it a
    // long search; stated, the sum holds under count_assumptions() like the count.
    void add_rest_count(const std::vector<int>& parts);
    std::vector<int> count_assumptions() const;
    // Forbids the true solution, so that a model is a second solution.
    void forbid_truth();

    static int literal(int cell, bool blue) { return blue ? cell + 1 : -(cell + 1); }
    // From now on every call spends from `work`, one for the call and one per conflict, and
    // stops where that runs out; the work stays owned by the caller.
    void set_work(SolverWork& work);
    bool out_of_work() const { return work_ && work_->spent(); }
    // A model that meets every added hint under the assumed literals, and makes one literal of
    // any_of true when that is not empty, if there is one. False too when the work ran out
    // (out_of_work() tells it from a proof that there is none).
    bool solve(const std::vector<int>& assumptions, const std::vector<int>& any_of = {});
    // The same, giving up (empty) after about this many conflicts; asking again goes on from there.
    std::optional<bool> solve_within(const std::vector<int>& assumptions, int conflicts,
                                     const std::vector<int>& any_of = {});
    // The same as solve, giving up (empty) once the question has taken `conflicts` conflicts in
    // all, over every call it makes for the togetherness a model breaks (each call counts one at
    // least). Within the bound it asks the solver exactly what solve asks.
    std::optional<bool> solve_bounded(const std::vector<int>& assumptions, int conflicts,
                                      const std::vector<int>& any_of = {});
    // After a solve that found none: whether the assumed literal is among those the proof used.
    bool failed(int lit) const;
    bool blue_in_model(int cell) const;
    const std::vector<char>& model() const { return model_; }

private:
    const VerifierBoard& board_;
    std::vector<char> revealed_;  // by cell; empty while the board's own flags hold
    std::unique_ptr<CaDiCaL::Solver> solver_;
    struct ConflictCount;
    std::unique_ptr<ConflictCount> conflicts_;  // connected to the solver at the first count asked
    SolverWork* work_ = nullptr;
    int next_var_;
    std::vector<std::pair<int, int>> togetherness_hints_;  // hint, and its switch or 0 when added for good
    std::vector<int> switches_;                             // by hint; 0 until switched
    std::vector<int> total_outputs_;
    int total_ = -1;
    int hidden_total_ = 0;  // blue cells among the hidden ones, as the count says
    int rest_switch_ = 0;   // the rest's count holds under it; 0 while there is none
    std::vector<char> model_;

    int new_var() { return next_var_++; }
    ConflictCount& counter();
    bool revealed(int cell) const { return revealed_.empty() ? board_.cells[cell].revealed : revealed_[cell] != 0; }
    // Ends a clause: these literals join any already added to the solver.
    void clause(std::initializer_list<int> lits);
    void clause(const std::vector<int>& lits);
    // Unary sum of the inputs up to `limit`: output[i] is true exactly when at least i + 1 inputs are.
    std::vector<int> totalizer(std::span<const int> inputs, int limit);
    // The count holds; with a switch, when the switch is on.
    void exactly(std::vector<int> inputs, int k, int guard);
    void encode_hint(int hint, int guard);
    // Adds a clause for every togetherness hint the model breaks; false when none is broken.
    bool refine_togetherness();
};

}  // namespace combrite

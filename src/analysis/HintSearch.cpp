// The hint step: the step solver's stages, then the verifier's reasoning a question at a time.
#include "analysis/HintSearch.hpp"

#include <algorithm>
#include <chrono>

#include "model/HexColumn.hpp"
#include "model/HexGrid.hpp"
#include "solver/HexSolver.hpp"
#include "solver/HexSolverAdvanced.hpp"

namespace combrite {

HintSearch::HintSearch(const HexGrid& board, bool full, Now now) : board_(board), full_(full), now_(std::move(now)) {}

HintSearch::~HintSearch() = default;

double HintSearch::steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool HintSearch::advance(double seconds) {
    if (done_) return true;
    const double start = now_();
    if (!started_) {
        started_ = true;
        _run_step_solver();
        if (done_) return true;
        if (!full_ || !_begin_proofs()) {
            done_ = true;
            return true;
        }
    }
    do {
        _prove_one();
    } while (!done_ && now_() - start < seconds);
    return done_;
}

void HintSearch::_run_step_solver() {
    const HexSolver::Hints hints = HexSolver::_build_hint_list(board_);
    marks_ = HexSolver::_solve_exact_counts(hints);
    stage_ = Stage::EXACT;
    if (marks_.empty()) {
        marks_ = HexSolver::_solve_togetherness_constraints(hints);
        stage_ = Stage::TOGETHERNESS;
    }
    if (marks_.empty()) {
        HexSolverAdvanced::WorkBudget budget;
        marks_ = HexSolverAdvanced::solve_hint_interactions(hints, budget);
        cut_short_ = budget.ran_out();
        stage_ = Stage::INTERACTION;
    }
    if (marks_.empty()) {
        stage_.reset();
        return;
    }
    done_ = true;
}

bool HintSearch::_begin_proofs() {
    VerifierBoard flat(board_);
    // Masks hold 64 members, and a number whose togetherness its cells contradict proves anything.
    if (flat.cells.empty() || flat.largest_hint() > 64 || flat.first_false_togetherness() >= 0) return false;
    verifier_ = std::make_unique<LevelVerifier>(std::move(flat));
    _enter(Stage::PAIRS);
    return true;
}

void HintSearch::_enter(Stage stage) {
    proof_stage_ = stage;
    cursor_ = 0;
    colourings_.clear();
    if (stage == Stage::PAIRS) pairs_ = verifier_->sharing_pairs();
    else candidates_ = verifier_->board_candidates(stage == Stage::COUNT);
}

void HintSearch::_prove_one() {
    if (proof_stage_ == Stage::PAIRS) {
        if (cursor_ == pairs_.size()) {
            _enter(Stage::BOARD);
            return;
        }
        const auto [a, b] = pairs_[cursor_++];
        std::vector<int> cells;
        if (verifier_->pair_forces(a, b, cells)) _finish(Stage::PAIRS, cells, {_hint_of(a), _hint_of(b)}, HintRule::PAIR_PROOF);
        return;
    }
    if (cursor_ == candidates_.size()) {
        if (proof_stage_ == Stage::BOARD) _enter(Stage::COUNT);
        else _find_nothing();
        return;
    }
    const int cell = candidates_[cursor_];
    const bool blue = verifier_->board().cells[cell].blue;
    // A colouring found earlier in this stage that shows the cell the other way settles it.
    if (std::any_of(colourings_.begin(), colourings_.end(), [&](const auto& m) { return (m[cell] != 0) != blue; })) {
        ++cursor_;
        return;
    }
    const bool with_count = proof_stage_ == Stage::COUNT;
    const std::optional<bool> forced = verifier_->proves(cell, with_count, QUESTION_CONFLICTS);
    if (!forced) return;  // the same question again, going on where it stopped
    ++cursor_;
    if (*forced) {
        _finish(proof_stage_, {cell}, _numbers_around(cell), with_count ? HintRule::COUNT_PROOF : HintRule::BOARD_PROOF);
    } else {
        colourings_.push_back(verifier_->last_model());
    }
}

void HintSearch::_finish(Stage stage, const std::vector<int>& cells, std::vector<const Hint*> sources, HintRule rule) {
    for (int c : cells) {
        HexCell* cell = board_.cells[c];
        const MarkType mark = verifier_->board().cells[c].blue ? MarkType::MARKED_FULL : MarkType::MARKED_EMPTY;
        marks_.push_back({cell, mark, rule, sources});
    }
    stage_ = stage;
    done_ = true;
}

// Nothing follows from what is in view: either the player must guess here, or no amount of
// revealing would ever tell the level's colouring from another.
void HintSearch::_find_nothing() {
    no_step_ = verifier_->check_unique() ? NoStep::NEEDS_GUESS : NoStep::TWO_SOLUTIONS;
    done_ = true;
}

const Hint* HintSearch::_hint_of(int hint) const {
    const VerifierBoard::HintInfo& h = verifier_->board().hints[hint];
    if (h.owner >= 0) return board_.cells[h.owner]->hint.get();
    return board_.columns[h.marker]->hint.get();
}

// A whole-board proof uses every number in view; the ones that touch the cell show where it starts.
std::vector<const Hint*> HintSearch::_numbers_around(int cell) const {
    std::vector<const Hint*> out;
    for (int h : verifier_->board().hints_of_cell[cell]) {
        if (verifier_->board().visible(h)) out.push_back(_hint_of(h));
    }
    return out;
}

}  // namespace combrite

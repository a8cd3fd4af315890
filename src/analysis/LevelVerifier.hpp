// The exact verifier and grader: reveals, round by round, every cell whose colour follows
// from what the player sees, using the weakest reasoning that finds any, until the level is
// solved or nothing more follows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/LevelGrade.hpp"
#include "analysis/SatOracle.hpp"
#include "analysis/VerifierBoard.hpp"

namespace combrite {

struct VerifyReport {
    std::string error;      // why the level cannot be judged at all; empty otherwise
    bool unique = false;    // one colouring meets every hint of the level
    bool no_guess = false;  // the rounds solve it from the start position
    LevelGrade grade = LevelGrade::EXACT;
    std::array<int, GRADE_COUNT> rounds{};  // rounds that needed each grade
    int hidden_left = 0;                    // cells still hidden where the rounds stopped

    bool fair() const { return error.empty() && no_guess; }
};

class LevelVerifier {
public:
    // What verifiers of one level's variants (the same cells, colours, numbers and togetherness;
    // other cells revealed, other numbers shown) can share: other colourings found, each number's
    // patterns, the pairs found quiet, the whole-board solver with what it learned. None of it
    // changes a verdict; it only spares work done before. With `work`, their whole-board solver
    // spends from it, and once it is spent the whole-board reasoning finds nothing, as if the
    // level needed more: a level is never judged fairer than it is.
    struct Memory;
    // With question_conflicts, a whole-board question that would take more conflicts of the
    // solver is given up: it shows nothing, and gave_up() says so from then on for every
    // verifier of the memory.
    static std::shared_ptr<Memory> make_memory(std::optional<int> question_conflicts = std::nullopt,
                                               SolverWork* work = nullptr);

    explicit LevelVerifier(VerifierBoard board, std::shared_ptr<Memory> memory = nullptr);
    ~LevelVerifier();

    static VerifyReport verify(const HexGrid& board);
    // Uniqueness costs one more solve; the generator's trials skip it. Reasoning above `hardest`
    // is not tried: a level that would need it stops there, unfair within that grade.
    VerifyReport run(bool judge_uniqueness = true, LevelGrade hardest = LevelGrade::REMAINING_COUNT);

    // The deductions of one grade, from the board as it stands.
    std::vector<int> round_of_grade(int grade);
    // One round: the cells forced by the weakest reasoning up to `hardest` that forces any, with
    // that grade. Empty when nothing is forced or nothing is hidden.
    std::vector<int> next_round(LevelGrade& used, LevelGrade hardest = LevelGrade::REMAINING_COUNT);
    // Reveals every cell that reasoning up to `hardest` forces; true when none is left hidden.
    // What follows only grows with what is known, so the order of the steps is free: this one
    // looks again only at the numbers around each cell it reveals, and is the quick way to learn
    // whether a level is fair within a grade (not which grade it needs).
    // With `enough`, cells whose reveal is known to settle the rest, it stops with true once all
    // of them are revealed.
    bool reveal_forced(LevelGrade hardest, const std::vector<int>& enough = {});
    // Every hidden cell forced by all the player sees, remaining count included.
    std::vector<int> all_forced();
    // The reasoning of the last grades a step at a time, for a hint that shows one deduction.
    // The pairs of numbers in view that share a hidden cell, each once, smaller index first.
    std::vector<std::pair<int, int>> sharing_pairs() const;
    // Adds to out the hidden cells the pair's numbers force together; true when there are any.
    bool pair_forces(int a, int b, std::vector<int>& out);
    // Hidden cells that every number in view (and the count) might force: no colouring found so far shows otherwise.
    std::vector<int> board_candidates(bool with_count);
    // Whether every number in view (and the count) forces the cell's colour; empty when the
    // solver gave up after `conflicts` (asking again goes on). When not, the colouring that shows
    // it is kept as last_model().
    std::optional<bool> proves(int cell, bool with_count, int conflicts);
    const std::vector<char>& last_model() const;
    void reveal(int cell);
    // One colouring meets every number of the level, the hidden ones too, as if all were in view.
    bool check_unique() const { return second_solution_differences().empty(); }
    // Puts a number the generator had taken away back in view.
    void show_hint(int hint);
    const VerifierBoard& board() const { return board_; }
    // The work its memory was given; null when there is no bound.
    SolverWork* work() const;
    // A whole-board question of this verifier's memory passed the memory's bound.
    bool gave_up() const;
    // The board as reasoning left it; the verifier is done with it.
    VerifierBoard take_board() &&;
    // The cells (by index) whose colour differs in another colouring that meets every number of
    // the level; empty when the level's colouring is the only one.
    std::vector<int> second_solution_differences() const;

private:
    VerifierBoard board_;
    // Verifiers that share a memory judge variants of one level: they ask the memory's solver,
    // stating their board per question. A verifier on its own fixes what it reveals in its own.
    bool variants_;
    std::shared_ptr<Memory> memory_;
    std::unique_ptr<SatOracle> oracle_;
    bool counted_ = false;  // its oracle holds the count of all blue cells

    std::uint64_t hidden_mask(int hint) const;
    std::uint64_t blue_revealed_mask(int hint) const;
    struct PatternCache;
    const PatternCache& patterns(int hint);
    std::vector<int> hidden_cells() const;

    std::vector<int> exact_counts();
    std::vector<int> single_togetherness();
    std::vector<int> interactions();
    std::vector<int> whole_board(bool with_count);
    struct Deduction;
    // Keeps what the solver's last proof that the cells are forced rested on.
    void keep_deduction(const std::vector<int>& forced, bool with_count);
    // Hidden cells that kept deductions force on this board.
    std::vector<int> known_forced(bool with_count) const;
    // Adds the hint's members in the mask (bit j for member j).
    void add_members(int hint, std::uint64_t mask, std::vector<int>& out) const;
    struct SharedView;
    struct PairFinding;
    // What the number allows of the hidden cells it shares with the partner; null when its
    // colourings are too many to list.
    const SharedView* shared_view(int hint, int partner);
    void fill_view(int hint, int partner, std::uint64_t hidden, SharedView& view);
    // What each side allows at the settings of the shared cells both allow.
    static void pair_findings(const SharedView& a, const SharedView& b, PairFinding& fa, PairFinding& fb);
    void add_forced(int hint, const PairFinding& found, std::vector<int>& out) const;
    bool pair_forces_by_solver(int a, int b, std::vector<int>& out) const;
    bool _note_pair(std::pair<int, int> key, std::array<std::uint64_t, 2> masks, bool forced);
    bool covered(int cell) const;
    SatOracle& oracle();
    // What the oracle is to assume of the board in a question: for a variant, its revealed cells
    // and the numbers in view; with_count, the count of all blue cells.
    std::vector<int> givens(bool with_count);
    // Numbers in view that share no hidden cell, taken in board order.
    std::vector<int> separate_numbers() const;
    // The kept colourings that meet everything in view.
    std::vector<const std::vector<char>*> fitting_models(bool with_count) const;
    void keep_model(const std::vector<char>& model);
};

}  // namespace combrite

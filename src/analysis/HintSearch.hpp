// One step of the hint key, worked out a slice at a time so that no frame waits for it: the step
// solver's three stages first, as they are; when they find nothing, the verifier's reasoning in
// its order (two numbers sharing hidden cells, every number in view, every number and the count
// of blue cells left), stopping at the first deduction so that a step shows one idea at a time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/LevelVerifier.hpp"
#include "solver/SolutionEntry.hpp"

namespace combrite {

class HexGrid;

class HintSearch {
public:
    enum class Stage { EXACT, TOGETHERNESS, INTERACTION, PAIRS, BOARD, COUNT };
    static constexpr int STAGE_COUNT = 6;
    static constexpr std::array<std::string_view, STAGE_COUNT> STAGE_NAMES{"exact", "togetherness", "interaction",
                                                                           "pairs", "board", "count"};
    // Seconds on a steady origin: the game's loop clock, a fake one in tests.
    using Now = std::function<double()>;
    // The time one frame of the game gives a search: a quarter of a 60 Hz frame.
    static constexpr double SLICE_SECONDS = 0.004;
    // A whole-board question gives up after this many conflicts and is asked again, going on
    // where it stopped: no question holds a slice long past its time.
    static constexpr int QUESTION_CONFLICTS = 100;

    // Reads the board as it is now. The board and its cells must stay while the search runs;
    // without `full` it stops after the step solver's three stages.
    explicit HintSearch(const HexGrid& board, bool full = true, Now now = steady_seconds);
    ~HintSearch();

    // Works on until `seconds` have passed on its clock, finishing the question under way; true
    // once the step is known. The questions come in one order whatever the slices, so the step
    // does not depend on them. The step solver's stages always run whole, in the first call.
    bool advance(double seconds);
    static double steady_seconds();
    bool done() const { return done_; }
    // The marks of the step with their rules and source hints; empty when nothing follows.
    const SolutionList& marks() const { return marks_; }
    // The stage that found the marks; empty when none did.
    std::optional<Stage> stage() const { return stage_; }
    // Why a search that is done found no marks: every hidden cell can still go either way, as a
    // level with a second solution has it, or the numbers could not all be weighed.
    enum class NoStep { NEEDS_GUESS, TWO_SOLUTIONS, NOT_WEIGHED };
    NoStep no_step() const { return no_step_; }
    // The interaction stage stopped at its bound and the step went on without it.
    bool cut_short() const { return cut_short_; }

private:
    const HexGrid& board_;
    bool full_;
    Now now_;
    bool done_ = false;
    bool started_ = false;
    bool cut_short_ = false;
    NoStep no_step_ = NoStep::NOT_WEIGHED;
    SolutionList marks_;
    std::optional<Stage> stage_;

    // The verifier's part, made when the step solver finds nothing.
    std::unique_ptr<LevelVerifier> verifier_;
    Stage proof_stage_ = Stage::PAIRS;
    std::vector<std::pair<int, int>> pairs_;
    std::vector<int> candidates_;
    std::vector<std::vector<char>> colourings_;  // found in this stage; each rules cells out
    std::size_t cursor_ = 0;

    void _run_step_solver();
    bool _begin_proofs();
    void _enter(Stage stage);
    // One question of the current proof stage.
    void _prove_one();
    void _find_nothing();
    void _finish(Stage stage, const std::vector<int>& cells, std::vector<const Hint*> sources, HintRule rule);
    const Hint* _hint_of(int hint) const;
    std::vector<const Hint*> _numbers_around(int cell) const;
};

}  // namespace combrite

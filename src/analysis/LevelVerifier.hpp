// The exact verifier and grader: reveals, round by round, every cell whose colour follows
// from what the player sees, using the weakest reasoning that finds any, until the level is
// solved or nothing more follows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelGrade.hpp"
#include "SatOracle.hpp"
#include "VerifierBoard.hpp"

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
    explicit LevelVerifier(VerifierBoard board);
    ~LevelVerifier();

    static VerifyReport verify(const HexGrid& board);
    // Uniqueness costs one more solve; the generator's trials skip it.
    VerifyReport run(bool judge_uniqueness = true);

    // The deductions of one grade, from the board as it stands.
    std::vector<int> round_of_grade(int grade);
    // One round: the cells forced by the weakest reasoning that forces any, with that grade.
    // Empty when nothing is forced.
    std::vector<int> next_round(LevelGrade& used);
    // Every hidden cell forced by all the player sees, remaining count included.
    std::vector<int> all_forced();
    void reveal(int cell);
    // Puts a number the generator had taken away back in view.
    void show_hint(int hint);
    const VerifierBoard& board() const { return board_; }

private:
    struct PatternCache {
        std::uint64_t hidden = ~std::uint64_t{0};
        bool complete = false;  // false when there were too many to list
        std::vector<std::uint64_t> patterns;
    };

    VerifierBoard board_;
    std::vector<PatternCache> patterns_;
    std::map<std::pair<int, int>, std::array<std::uint64_t, 2>> quiet_pairs_;  // masks at which a pair forced nothing
    std::unique_ptr<SatOracle> oracle_;
    bool counted_ = false;  // the oracle holds the count of all blue cells
    std::vector<std::vector<char>> models_;  // recent other colourings; each may still rule cells out

    std::uint64_t hidden_mask(int hint) const;
    std::uint64_t blue_revealed_mask(int hint) const;
    const PatternCache& patterns(int hint);
    std::vector<int> hidden_cells() const;

    std::vector<int> exact_counts();
    std::vector<int> single_togetherness();
    std::vector<int> interactions();
    std::vector<int> whole_board(bool with_count);
    void forced_from_patterns(int hint, const std::vector<std::uint64_t>& valid, std::vector<int>& out) const;
    bool pair_forces(int a, int b, std::vector<int>& out);
    SatOracle& oracle();
    bool fits(const std::vector<char>& model, bool with_count) const;
    void keep_model(const std::vector<char>& model);
    bool check_unique() const;
};

}  // namespace combrite

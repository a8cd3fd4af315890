// Which kinds of clue a level cannot do without: each kind is taken away in turn, and the kind
// is needed when the level then no longer solves without a guess within its own grade.
#pragma once

#include <array>
#include <vector>

#include "analysis/DeductionWidth.hpp"
#include "analysis/HintKind.hpp"
#include "analysis/LevelVerifier.hpp"

namespace combrite {

struct Lessons {
    VerifyReport report;                         // the level as it is
    std::array<bool, HINT_KIND_COUNT> present{};  // some visible clue of the kind is on the board
    std::array<bool, HINT_KIND_COUNT> needed{};
    Width widest_step;  // the most hints one deduction of the rounds needs at least
    int rounds = 0;

    bool needs(HintKind k) const { return needed[static_cast<int>(k)]; }
    std::vector<HintKind> needed_kinds() const;
};

class LessonReport {
public:
    static Lessons of(const HexGrid& board);
    // The rounds' hardest step as the hints it takes: one for a single number, two for a pair,
    // and for a whole-board round the fewest that force its easiest cell. Past `limit` hints it
    // stops, not exact, as soon as a round is known to need more.
    // With the memory of the board's verifiers (LevelVerifier::make_memory), it reasons with
    // what they learned and spends their work.
    static Width widest_step(const VerifierBoard& board, int limit = DeductionWidth::LIMIT,
                             std::shared_ptr<LevelVerifier::Memory> memory = nullptr);
    // Whether a hint of the board belongs to the kind (numbers and togetherness alike).
    static bool is_of_kind(const VerifierBoard& board, int hint, HintKind kind);
};

}  // namespace combrite

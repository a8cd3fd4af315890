// The verifier's answer for the editor: one sentence in words for the status line, and the
// cells to ring on the board (at the board's own coordinates).
#pragma once

#include <string>
#include <vector>

#include "math/Vec2i.hpp"

namespace combrite {

class LevelVerifier;
struct VerifyReport;

struct VerifyVerdict {
    std::string sentence;
    std::vector<Vec2i> undecided;        // hidden cells that reasoning does not decide
    std::vector<Vec2i> second_solution;  // cells another solution colours otherwise

    // `offset` moves the verifier's coordinates (those of the saved level) back onto the board.
    static VerifyVerdict of(const VerifyReport& report, const LevelVerifier& verifier, Vec2i offset);
    // "the hidden blue cell 3rd from the left in the 2nd row", counted over the board's cells.
    static std::string cell_in_words(Vec2i coord, bool blue, bool revealed, Vec2i least);
};

}  // namespace combrite

// The one sentence the info line shows after a hint step: which rule applied, worded for the
// player from one table, one wording per rule.
#pragma once

#include <string>

#include "solver/SolutionEntry.hpp"

namespace combrite {

class HintWording {
public:
    // The sentence for a step whose first mark is `first`; its first source names the number.
    static std::string sentence(const SolutionEntry& first);
    // A number as the board shows it, with its togetherness: "{3}", "-3-" or "3".
    static std::string number_text(const Hint& hint);
};

}  // namespace combrite

// What the info line shows after a hint step: which rules applied to which numbers, worded for
// the player from one table, one wording per rule.
#pragma once

#include <string>

#include "solver/SolutionEntry.hpp"

namespace combrite {

class HintWording {
public:
    static constexpr std::size_t MAX_LINES = 3;

    // The sentence for a mark; its first source names the number.
    static std::string sentence(const SolutionEntry& mark);
    // Every mark of a step explained: one line for each group of marks with the same rule and
    // sources, in the order of the groups' first marks; past three groups, two lines and
    // "and N more".
    static std::string explanation(const SolutionList& step);
    // A number as the board shows it, with its togetherness: "{3}", "-3-" or "3".
    static std::string number_text(const Hint& hint);
};

}  // namespace combrite

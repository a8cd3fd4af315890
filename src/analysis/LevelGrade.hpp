// The ordered scale of reasoning a level can need, weakest first.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace combrite {

enum class LevelGrade {
    EXACT,            // one hint's count settles its hidden members
    TOGETHERNESS,     // one hint's count with its togetherness
    PAIRS,            // two hints that share hidden cells
    MANY_HINTS,       // every hint on the board at once
    REMAINING_COUNT,  // every hint and the count of hidden blue cells
};

constexpr int GRADE_COUNT = 5;

// The pairs grade bears the name of the hint key's stage that settles it, not of the step
// solver's "interaction" stage.
constexpr std::array<std::string_view, GRADE_COUNT> GRADE_NAMES{"exact", "togetherness", "pairs", "many_hints",
                                                                "remaining_count"};

// The name the pairs grade had before, still read from older scripts and command lines.
constexpr std::string_view OLD_PAIRS_NAME = "interaction";

constexpr std::string_view grade_name(LevelGrade g) { return GRADE_NAMES[static_cast<int>(g)]; }

constexpr std::optional<LevelGrade> grade_from_name(std::string_view name) {
    if (name == OLD_PAIRS_NAME) return LevelGrade::PAIRS;
    for (int i = 0; i < GRADE_COUNT; ++i) {
        if (GRADE_NAMES[i] == name) return static_cast<LevelGrade>(i);
    }
    return std::nullopt;
}

}  // namespace combrite

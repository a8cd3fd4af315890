// The ordered scale of reasoning a level can need, weakest first.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace combrite {

enum class LevelGrade {
    EXACT,            // one hint's count settles its hidden members
    TOGETHERNESS,     // one hint's count with its togetherness
    INTERACTION,      // two hints that share hidden cells
    MANY_HINTS,       // every hint on the board at once
    REMAINING_COUNT,  // every hint and the count of hidden blue cells
};

constexpr int GRADE_COUNT = 5;

constexpr std::array<std::string_view, GRADE_COUNT> GRADE_NAMES{"exact", "togetherness", "interaction",
                                                                "many_hints", "remaining_count"};

constexpr std::string_view grade_name(LevelGrade g) { return GRADE_NAMES[static_cast<int>(g)]; }

constexpr std::optional<LevelGrade> grade_from_name(std::string_view name) {
    for (int i = 0; i < GRADE_COUNT; ++i) {
        if (GRADE_NAMES[i] == name) return static_cast<LevelGrade>(i);
    }
    return std::nullopt;
}

}  // namespace combrite

// The rounds a verdict took at each grade, written alike by every command that shows them.
#pragma once

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/LevelGrade.hpp"

namespace combrite {

struct GradeRounds {
    using Counts = std::array<int, GRADE_COUNT>;

    // {"exact": 3, "togetherness": 1, ...}
    static nlohmann::json json(const Counts& rounds) {
        nlohmann::json j = nlohmann::json::object();
        for (int g = 0; g < GRADE_COUNT; ++g) j[std::string(GRADE_NAMES[g])] = rounds[g];
        return j;
    }

    // "exact 3 togetherness 1 ..."
    static std::string text(const Counts& rounds) {
        std::string out;
        for (int g = 0; g < GRADE_COUNT; ++g) {
            out += (g ? " " : "") + std::string(GRADE_NAMES[g]) + ' ' + std::to_string(rounds[g]);
        }
        return out;
    }
};

}  // namespace combrite

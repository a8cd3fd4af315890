// The player's records in the save document's "records" member: for each level played to the
// end, the best time and the fewest mistakes. The member only grows and only gets better.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace combrite {

struct LevelBest {
    double best_time = 0.0;  // seconds
    int fewest_mistakes = 0;

    bool perfect() const { return fewest_mistakes == 0; }
};

// What one completion did to a level's record.
struct RecordUpdate {
    LevelBest record;                  // the record after the completion
    std::optional<LevelBest> before;   // nothing at the first completion
    bool new_best_time() const { return before && record.best_time < before->best_time; }
};

class LevelRecords {
public:
    static constexpr const char* MEMBER = "records";

    // Keys of the levels that are not files: the daily level of a date, a random level's code.
    static std::string daily_key(std::string_view date) { return "daily:" + std::string(date); }
    static std::string random_key(std::string_view code) { return "random:" + std::string(code); }

    static std::optional<LevelBest> of(const nlohmann::json& document, const std::string& key);
    // Keeps the better of the stored record and this completion, for time and mistakes apart.
    static RecordUpdate add(nlohmann::json& document, const std::string& key, double seconds, int mistakes);
    // Of two stored entries of one level, the better time and the fewer mistakes into `mine`;
    // an entry of the wrong shape gives way to the other.
    static void keep_better(nlohmann::json& mine, const nlohmann::json& theirs);
    // How many of the levels whose key starts with `prefix` were solved without a mistake.
    static int perfect_count(const nlohmann::json& document, std::string_view prefix);
};

}  // namespace combrite

// One post of the community board as the browser lists it. Records are shared, never copied:
// the browser tells a second tap on the selected post by the record's identity.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace combrite {

struct LevelData {
    std::string title = "Untitled";
    std::string author = "Unknown";
    std::int64_t upvotes = 0;
    std::int64_t comments = 0;
    std::string url;
    std::string selftext;  // the post body as markdown
    std::string difficulty;
    // The level texts found in `selftext`, found with the reply off the main loop so that a
    // large page lists without a long frame.
    std::vector<std::string> level_texts;

    bool operator==(const LevelData&) const = default;
};

using LevelDataList = std::vector<std::shared_ptr<const LevelData>>;

}  // namespace combrite

// Reads a reply of the community board's listing interface into post records. Only the members
// the browser uses are kept; the reading streams, so a large or deeply nested reply costs time
// in proportion to its size and memory in proportion to the records, never a tree of the reply.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/LevelData.hpp"

namespace combrite {

class CommunityListing {
public:
    struct Page {
        std::vector<LevelData> posts;  // in reply order; level_texts left empty
        // The paging token when the reply had the listing's shape ("" when it carried none);
        // nothing for a reply of any other shape.
        std::optional<std::string> after;
    };

    // Nothing when the body, decoded as UTF-8 (invalid sequences replaced), is not valid JSON or
    // nests deeper than Json::MAX_DEPTH, or when `stop` turns true before the end.
    static std::optional<Page> read(std::string_view body, const std::atomic<bool>* stop = nullptr);

    // The difficulty shown for a post: from its flair first, else from words in its title.
    static std::string difficulty_of(std::optional<std::string_view> flair, std::string_view title);

    // The text with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string valid_utf8(std::string_view text);
};

}  // namespace combrite

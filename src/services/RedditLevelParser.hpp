// Finds the level texts inside a community post body: none, one, or several (a pack).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace combrite {

class RedditLevelParser {
public:
    // The board's horizontal rule; it parts a post into sections, one level a section.
    static constexpr std::string_view SECTION_MARKER = "***";

    // The level texts in the order they stand in the body; the introduction before the first
    // marker is skipped. Each text runs from its header line to the end of its section.
    static std::vector<std::string> parse_reddit_post(std::string_view post_content);
    // One level text with one code-block indentation removed from every line, or "" when the
    // section holds no header.
    static std::string _extract_level_from_section(std::string_view section);
};

}  // namespace combrite

// Level texts out of markdown post bodies: split at the rule, find the header, drop the indent.
#include "services/RedditLevelParser.hpp"

#include "model/LevelLoader.hpp"

namespace combrite {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// A markdown code block indents by four spaces or one tab; only one indentation comes off.
std::string_view unindented(std::string_view line) {
    if (line.starts_with("    ")) return line.substr(4);
    if (line.starts_with('\t')) return line.substr(1);
    return line;
}

std::vector<std::string_view> sections_of(std::string_view body) {
    std::vector<std::string_view> sections;
    for (std::size_t at; (at = body.find(RedditLevelParser::SECTION_MARKER)) != std::string_view::npos;) {
        sections.push_back(body.substr(0, at));
        body.remove_prefix(at + RedditLevelParser::SECTION_MARKER.size());
    }
    sections.push_back(body);
    return sections;
}

}  // namespace

std::string RedditLevelParser::_extract_level_from_section(std::string_view section) {
    std::string level;
    bool found = false;
    while (true) {
        const std::size_t end = section.find('\n');
        const std::string_view line = unindented(section.substr(0, end));
        if (!found && trimmed(line) == LevelLoader::HEADER) found = true;
        if (found) level.append(line);
        if (end == std::string_view::npos) break;
        if (found) level += '\n';
        section.remove_prefix(end + 1);
    }
    return found ? level : std::string();
}

std::vector<std::string> RedditLevelParser::parse_reddit_post(std::string_view post_content) {
    const std::vector<std::string_view> sections = sections_of(post_content);
    std::vector<std::string> levels;
    // With a marker in the body, what stands before the first one is the post's introduction.
    for (std::size_t i = sections.size() > 1 ? 1 : 0; i < sections.size(); ++i) {
        std::string level = _extract_level_from_section(sections[i]);
        if (!level.empty()) levels.push_back(std::move(level));
    }
    if (levels.empty()) {
        std::string level = _extract_level_from_section(post_content);
        if (!level.empty()) levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace combrite

// Any bytes as a post body: every level text found starts with the header line, together they
// hold no more text than the body, and each one goes through the level reader as the play
// screen would take it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Log.hpp"
#include "FuzzCheck.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "services/RedditLevelParser.hpp"

namespace combrite {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace
}  // namespace combrite

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace combrite;
    static const bool quiet = [] {
        Log::set_info_to_console(false);
        Log::set_errors_to_console(false);
        return true;
    }();
    (void)quiet;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> levels = RedditLevelParser::parse_reddit_post(body);
    std::size_t total = 0;
    for (const std::string& level : levels) {
        const std::string_view first_line = std::string_view(level).substr(0, level.find('\n'));
        fuzz_check(trimmed(first_line) == LevelLoader::HEADER, "a level text starts with the header line");
        total += level.size();
        HexGrid board;
        LevelLoader::parse_level(level, board);
    }
    fuzz_check(total <= body.size(), "the level texts hold no more than the body");
    fuzz_check(RedditLevelParser::parse_reddit_post(body) == levels, "the same body gives the same levels");
    return 0;
}

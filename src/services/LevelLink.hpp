// Levels shared by link: the address of the page that plays the game, then "#level=" and the
// level text deflated and base64url-encoded (no padding). The fragment never reaches a server,
// and opening the link plays the level held in it.
#pragma once

#include <string>
#include <string_view>

namespace combrite {

class LevelLink {
public:
    static constexpr std::string_view FRAGMENT_PREFIX = "#level=";

    // The link to `level_text` on the page at `page_address` (any fragment of it dropped).
    static std::string make(std::string_view page_address, std::string_view level_text);
    // The link to `level_text` on the page the game runs in; "" where it runs in none.
    static std::string make(std::string_view level_text);

    // The address of the game's page, set by the browser build at start; "" elsewhere.
    static const std::string& page_address();
    static void set_page_address(std::string address);
};

}  // namespace combrite

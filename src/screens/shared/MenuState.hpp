// The menu's states as the save document keeps them in "last_menu_state": the main column or one
// of its panels. Named once here, so a misspelt state does not compile.
#pragma once

#include <string_view>

namespace combrite {

struct MenuState {
    static constexpr std::string_view MAIN = "main";
    static constexpr std::string_view CAMPAIGN = "campaign";
    static constexpr std::string_view EXTRA = "extra";
    static constexpr std::string_view VAULT = "vault";
    static constexpr std::string_view VAULT_STATS = "vault_stats";
    static constexpr std::string_view COMMUNITY = "community";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view RANDOM = "random";
};

}  // namespace combrite

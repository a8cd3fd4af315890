// What follows a level on the play screen: the next campaign or pack level offered by the
// level-complete overlay, the pack position saved before the next pack level opens, and the two
// ways back to the menu (with its state restored, or plainly to the main column).
#pragma once

#include <string>
#include <string_view>

#include "shared/LevelLaunch.hpp"

namespace combrite {

class Node;

class LevelSequence {
public:
    // `screen` is the play screen that `launch` started; the next one takes its place.
    LevelSequence(Node& screen, const LevelLaunch& launch) : screen_(screen), launch_(launch) {}

    // The entry after the first occurrence of `current_level` in the campaign list, or "".
    static std::string _get_next_campaign_level(std::string_view current_level);
    // The position of the next campaign level, or -1. A known position (`index` naming
    // `current_level`) leads to the entry after it, so a file listed twice does not lead back.
    static int next_campaign_index(std::string_view current_level, int index);

    // The Next Level button's caption, or "" when no next level follows.
    std::string next_level_text() const;
    void _on_next_level();
    void _on_return_to_main_menu();
    void _return_to_menu();

private:
    void _save_pack_data_to_main_menu() const;

    Node& screen_;
    const LevelLaunch& launch_;
};

}  // namespace combrite

// Next levels, the pack position and the returns to the menu.
#include "play/LevelSequence.hpp"

#include <algorithm>

#include "base/Log.hpp"
#include "services/GameSettings.hpp"
#include "shared/ProgressRecord.hpp"
#include "shared/SceneSwitch.hpp"

namespace combrite {

namespace {
// Works out from the launch record what follows the level being played: the next index in a pack,
// or the next entry of the campaign list. The button's caption and its press both read that record
// and use the same end tests, so an empty caption goes with a press that opens nothing. Opening a
// level or the menu replaces the play screen.
constexpr int CAMPAIGN_SIZE = static_cast<int>(GameSettings::CAMPAIGN_LEVELS.size());
}  // namespace

// The index -1 never matches a position, so the search by name decides.
std::string LevelSequence::_get_next_campaign_level(std::string_view current_level) {
    const int next = next_campaign_index(current_level, -1);
    return next < 0 ? std::string() : std::string(GameSettings::CAMPAIGN_LEVELS[static_cast<std::size_t>(next)]);
}

// The index is trusted only if the list names the current level there; otherwise the first match
// is used. With one file at positions 2 and 7, index 7 leads to 8, while index -1 leads to 3.
int LevelSequence::next_campaign_index(std::string_view current_level, int index) {
    const auto& levels = GameSettings::CAMPAIGN_LEVELS;
    int at = -1;
    if (index >= 0 && index < CAMPAIGN_SIZE && levels[static_cast<std::size_t>(index)] == current_level) {
        at = index;
    } else if (auto it = std::ranges::find(levels, current_level); it != levels.end()) {
        at = static_cast<int>(it - levels.begin());
    }
    // A level not in the list and the last level both end here with -1.
    return at < 0 || at + 1 >= CAMPAIGN_SIZE ? -1 : at + 1;
}

std::string LevelSequence::next_level_text() const {
    if (launch_.is_level_pack) {
        if (launch_.pack_current_index + 1 >= launch_.pack_total_count) return {};
        // The index counts from 0 and the caption from 1, so the level after index 0 of five reads
        // "(2/5)".
        return "Next Level (" + std::to_string(launch_.pack_current_index + 2) + "/" +
               std::to_string(launch_.pack_total_count) + ")";
    }
    return next_campaign_index(launch_.selected_level_file, launch_.campaign_index) < 0 ? "" : "Next Level >";
}

void LevelSequence::_on_next_level() {
    if (launch_.is_level_pack && launch_.pack_current_index + 1 < launch_.pack_total_count) {
        const int next = launch_.pack_current_index + 1;
        const int available = static_cast<int>(launch_.pack_levels.size());
        // The pack's stated total can exceed the levels actually held; then the press is logged
        // and the screen stays.
        if (next >= available) {
            Log::error("ERROR: Pack index out of bounds: " + std::to_string(next) + " >= " + std::to_string(available));
            return;
        }
        LevelLaunch following = LevelLaunch::pack(launch_.pack_levels, next);
        // Carried over so that the next level's caption and end test work with the same total, not
        // one drawn from the list held.
        following.pack_total_count = launch_.pack_total_count;
        // Stores the index of the level just played, not of the next one, and does so before the
        // screen is replaced.
        _save_pack_data_to_main_menu();
        SceneSwitch::open_level(screen_, std::move(following));
        return;
    }
    // A pack level's reference is empty: it never finds a campaign level after it.
    const int next = next_campaign_index(launch_.selected_level_file, launch_.campaign_index);
    if (next < 0) return;
    SceneSwitch::open_level(
        screen_, LevelLaunch::campaign(std::string(GameSettings::CAMPAIGN_LEVELS[static_cast<std::size_t>(next)]), next));
}

void LevelSequence::_save_pack_data_to_main_menu() const {
    ProgressRecord::_save_pack_position(launch_.pack_current_index);
}

// A standalone level goes to the main column whatever else the record says; otherwise a campaign
// level returns to the campaign and other levels to the menu's last state.
void LevelSequence::_on_return_to_main_menu() {
    if (launch_.standalone) {
        _return_to_menu();
        return;
    }
    SceneSwitch::open_menu(screen_, launch_.came_from_campaign ? SceneSwitch::MenuEntry::CAMPAIGN
                                                               : SceneSwitch::MenuEntry::LAST_STATE);
}

void LevelSequence::_return_to_menu() { SceneSwitch::open_menu(screen_, SceneSwitch::MenuEntry::MAIN_COLUMN); }

}  // namespace combrite

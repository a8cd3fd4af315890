// Next levels, the pack position and the returns to the menu.
#include "play/LevelSequence.hpp"

#include <algorithm>

#include "base/Log.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/Main.hpp"
#include "play/GameManager.hpp"
#include "services/GameSettings.hpp"
#include "shared/ProgressRecord.hpp"
#include "shared/SceneSwitch.hpp"

namespace combrite {

namespace {
constexpr int CAMPAIGN_SIZE = static_cast<int>(GameSettings::CAMPAIGN_LEVELS.size());
}  // namespace

std::string LevelSequence::_get_next_campaign_level(std::string_view current_level) {
    const int next = next_campaign_index(current_level, -1);
    return next < 0 ? std::string() : std::string(GameSettings::CAMPAIGN_LEVELS[static_cast<std::size_t>(next)]);
}

int LevelSequence::next_campaign_index(std::string_view current_level, int index) {
    const auto& levels = GameSettings::CAMPAIGN_LEVELS;
    int at = -1;
    if (index >= 0 && index < CAMPAIGN_SIZE && levels[static_cast<std::size_t>(index)] == current_level) {
        at = index;
    } else if (auto it = std::ranges::find(levels, current_level); it != levels.end()) {
        at = static_cast<int>(it - levels.begin());
    }
    return at < 0 || at + 1 >= CAMPAIGN_SIZE ? -1 : at + 1;
}

std::string LevelSequence::next_level_text() const {
    if (game_.is_level_pack) {
        if (game_.pack_current_index + 1 >= game_.pack_total_count) return {};
        return "Next Level (" + std::to_string(game_.pack_current_index + 2) + "/" +
               std::to_string(game_.pack_total_count) + ")";
    }
    return next_campaign_index(game_.selected_level_file, game_.campaign_index) < 0 ? "" : "Next Level >";
}

void LevelSequence::_on_next_level() {
    if (game_.is_level_pack && game_.pack_current_index + 1 < game_.pack_total_count) {
        const int next = game_.pack_current_index + 1;
        const int available = static_cast<int>(game_.pack_levels.size());
        if (next >= available) {
            Log::error("ERROR: Pack index out of bounds: " + std::to_string(next) + " >= " + std::to_string(available));
            return;
        }
        auto screen = std::make_unique<GameManager>();
        screen->load_from_clipboard = true;
        screen->clipboard_content = game_.pack_levels[static_cast<std::size_t>(next)];
        screen->came_from_campaign = false;
        screen->is_level_pack = true;
        screen->pack_current_index = next;
        screen->pack_total_count = game_.pack_total_count;
        screen->pack_levels = game_.pack_levels;
        _save_pack_data_to_main_menu();
        SceneSwitch::replace(game_, std::move(screen));
        return;
    }
    // A pack level's reference is empty: it never finds a campaign level after it.
    const int next = next_campaign_index(game_.selected_level_file, game_.campaign_index);
    if (next < 0) return;
    auto screen = std::make_unique<GameManager>();
    screen->selected_level_file = std::string(GameSettings::CAMPAIGN_LEVELS[static_cast<std::size_t>(next)]);
    screen->came_from_campaign = true;
    screen->campaign_index = next;
    SceneSwitch::replace(game_, std::move(screen));
}

void LevelSequence::_save_pack_data_to_main_menu() const {
    ProgressRecord::_save_pack_position(game_.pack_current_index);
}

void LevelSequence::_on_return_to_main_menu() {
    if (game_.standalone) {
        _return_to_menu();
        return;
    }
    auto menu = std::make_unique<Main>();
    Main* attached = game_.parent()->add_child(std::move(menu));
    if (AndroidMainMenu* controller = Main::controller_of(*attached)) {
        if (game_.came_from_campaign) controller->last_menu_state = "campaign";
        controller->restore_last_state();
    }
    game_.queue_free();
}

void LevelSequence::_return_to_menu() { SceneSwitch::replace(game_, std::make_unique<Main>()); }

}  // namespace combrite

// The menu screen's controller: the main column and the panels (Campaign, Extra, Vault, Vault
// stats, Community, Settings), the moves between them with short fades, the back request, the
// menu state kept for the return from a level and restored then, and the start of every level
// (campaign, vault, pasted, community pack). It reads its progress from the save document at
// start-up and writes it just before a level starts.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "input/InputEvent.hpp"
#include "menu/MenuFade.hpp"
#include "scene/CanvasLayer.hpp"
#include "services/LevelData.hpp"
#include "shared/LevelLaunch.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

class CampaignPanel;
class ColorRect;
class CommunityLevels;
class CommunityListItem;
class CommunityPanel;
class ExtraPanel;
class RandomLevelCode;
class RandomPanel;
class MenuColumn;
class SaveNotice;
class MenuHexagons;
class MenuPanel;
class SettingsPanel;
class VaultPanel;
class VaultStatsPanel;

class AndroidMainMenu : public CanvasLayer {
public:
    static constexpr double TRANSITION_DURATION = MenuFade::TRANSITION_DURATION;
    static constexpr std::array<std::string_view, 8> MENU_STATES{
        MenuState::MAIN,        MenuState::CAMPAIGN,  MenuState::EXTRA,    MenuState::VAULT,
        MenuState::VAULT_STATS, MenuState::COMMUNITY, MenuState::SETTINGS, MenuState::RANDOM};
    // The back request goes back from the first of these panels that is visible.
    static constexpr std::array<std::string_view, 7> BACK_ORDER{MenuState::COMMUNITY, MenuState::VAULT_STATS,
                                                                MenuState::VAULT,     MenuState::RANDOM,
                                                                MenuState::EXTRA,     MenuState::CAMPAIGN,
                                                                MenuState::SETTINGS};

    AndroidMainMenu();
    ~AndroidMainMenu() override;

    std::vector<std::string> level_files;
    std::map<std::string, bool> level_progress;
    std::string last_menu_state{MenuState::MAIN};
    std::vector<std::string> current_level_pack;
    int current_pack_index = 0;
    std::map<std::string, std::string> vault_progress;
    std::string current_vault_folder;
    CommunityLevels* community_loader = nullptr;  // a child of this controller, made at start-up
    std::shared_ptr<const LevelData> selected_community_level;

    void on_ready() override;
    void on_input(InputEvent& event) override;

    // Shows the panel of last_menu_state at once, without fades ("main", "settings" or an
    // unknown state: the main column).
    void restore_last_state();
    // As restore_last_state, and the Settings panel too: opens the menu on any state.
    void show_state_at_once(const std::string& state);
    static bool is_menu_state(std::string_view state);
    // Opens on the Random panel and makes the code's level there, as a code typed into it is
    // made, from the next frame on: the panel is drawn before the work starts.
    void play_code(const RandomLevelCode& code);
    // A message over the menu until the player closes it (why a level could not be opened).
    void show_message(const std::string& title, const std::string& text);

    // Saves the progress and opens a play screen on `launch`; it takes this screen's place at the
    // next frame, so the save's wait for the disk and the level's build fall in different frames.
    // Until then the menu takes no input. False when a level is starting already.
    bool start_level(LevelLaunch launch);

    void _on_level_selected(int index, const std::string& level_file);
    void _on_vault_size_selected(const std::string& size, const std::string& vault_folder);
    void _set_vault_stats_title();
    void _update_vault_stats();
    void _on_vault_play_random(const std::string& state);
    void _load_vault_level(const std::string& level_path);
    // The date of today's level: the device's calendar on the loop's clock.
    std::string today() const;
    void _on_back_request();

    void _on_sort_changed(const std::string& sort);
    void _on_search_submitted(const std::string& search_text);
    void _clear_level_list();
    void _on_community_levels_loaded(const LevelDataList& levels);
    void _on_community_load_failed(const std::string& error, const std::string& cause);
    void _on_retry_pressed();
    void _fetch_levels(const std::string& sort, const std::string& search = "");
    void _on_load_more_pressed();
    void _on_community_level_selected(const std::shared_ptr<const LevelData>& level_data, CommunityListItem& item);
    void _on_community_play_pressed();
    void _load_community_level_from_pack();
    void _update_paste_button_state();
    void _on_paste_pressed();

    MenuColumn& main_column() const { return *main_column_; }
    // The panel of a menu state, or nullptr.
    MenuPanel* panel(std::string_view state) const;
    CampaignPanel& campaign_panel() const { return *campaign_; }
    ExtraPanel& extra_panel() const { return *extra_; }
    VaultPanel& vault_panel() const { return *vault_; }
    VaultStatsPanel& vault_stats_panel() const { return *vault_stats_; }
    RandomPanel& random_panel() const { return *random_; }
    SettingsPanel& settings_panel() const { return *settings_; }
    CommunityPanel& community_panel() const { return *community_; }
    MenuHexagons& hexagons() const { return *hexagons_; }
    SaveNotice& save_notice() const { return *save_notice_; }

private:
    template <typename T>
    T* _add_panel(std::unique_ptr<T> panel);
    void _connect();
    void _load_progress();
    void _save_progress() const;
    void _apply_menu_scale();
    void _apply_theme_styling();
    void _keep_still_as_asked();
    void _build_grid_next_frame();

    void _on_campaign_pressed();
    void _on_extra_pressed();
    void _on_settings_pressed();
    void _on_vault_pressed();
    void _on_community_pressed();
    void _connect_community();
    void _on_daily_pressed();
    void _on_random_pressed();
    void _on_panel_back(MenuPanel& panel);
    void _on_erase_confirmed();
    void _show_daily_state();

    // The moves: from the main column to a panel, back to it, and between two panels.
    void _open_from_main(MenuPanel& panel);
    void _back_to_main(MenuPanel& panel);
    void _cross_fade(MenuPanel& from, MenuPanel& to);

    ColorRect* background_ = nullptr;
    MenuHexagons* hexagons_ = nullptr;
    MenuColumn* main_column_ = nullptr;
    std::vector<MenuPanel*> panels_;
    CampaignPanel* campaign_ = nullptr;
    ExtraPanel* extra_ = nullptr;
    VaultPanel* vault_ = nullptr;
    VaultStatsPanel* vault_stats_ = nullptr;
    RandomPanel* random_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    CommunityPanel* community_ = nullptr;
    SaveNotice* save_notice_ = nullptr;
    bool starting_level_ = false;
};

}  // namespace combrite

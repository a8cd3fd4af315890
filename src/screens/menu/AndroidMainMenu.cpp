// The menu screen's start-up, navigation, back request, restore, level starts and progress.
#include "menu/AndroidMainMenu.hpp"

#include <algorithm>
#include <set>

#include "analysis/DailyLevel.hpp"
#include "anim/Timer.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/Clipboard.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/ColorRect.hpp"
#include "gui/GridContainer.hpp"
#include "gui/GuiInput.hpp"
#include "gui/MessageDialog.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"
#include "loop/Clock.hpp"
#include "loop/LoopState.hpp"
#include "math/Random.hpp"
#include "menu/CampaignPanel.hpp"
#include "menu/CommunityListItem.hpp"
#include "menu/CommunityPanel.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/MenuColumn.hpp"
#include "menu/MenuHexagons.hpp"
#include "menu/RandomPanel.hpp"
#include "menu/MenuMetrics.hpp"
#include "menu/SaveNotice.hpp"
#include "menu/SettingsPanel.hpp"
#include "menu/VaultCatalog.hpp"
#include "menu/VaultPanel.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "model/LevelLoader.hpp"
#include "presentation/AppTheme.hpp"
#include "services/CommunityLevels.hpp"
#include "services/GameSettings.hpp"
#include "services/LevelPack.hpp"
#include "services/DailyStreak.hpp"
#include "services/LevelRecords.hpp"
#include "services/SaveDocument.hpp"
#include "shared/MenuState.hpp"
#include "shared/ProgressRecord.hpp"
#include "shared/ReduceMotionSwitch.hpp"
#include "shared/SceneSwitch.hpp"

namespace combrite {

// Runs the menu as one main column and a set of panels, each known by a state name. Button signals
// lead to handlers that record the new state in last_menu_state and fade from one panel to
// another; going back asks the panel for its back state. Every level start, whether campaign,
// vault, daily, random, community or pasted, ends in start_level, which saves the progress and
// switches scene on the next frame. The progress members are filled from the save in on_ready, and
// the handlers change them in memory until that save.
AndroidMainMenu::AndroidMainMenu() : CanvasLayer("AndroidMainMenu", 0) {
    background_ = add_child(std::make_unique<ColorRect>("BackgroundGradient"));
    background_->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    // The background fills the whole screen, so it must let the mouse through to the controls.
    background_->set_mouse_filter(Control::MouseFilter::IGNORE);
    hexagons_ = add_child(std::make_unique<MenuHexagons>());
    main_column_ = add_child(std::make_unique<MenuColumn>());
    campaign_ = _add_panel(std::make_unique<CampaignPanel>());
    extra_ = _add_panel(std::make_unique<ExtraPanel>());
    vault_ = _add_panel(std::make_unique<VaultPanel>());
    vault_stats_ = _add_panel(std::make_unique<VaultStatsPanel>());
    community_ = _add_panel(std::make_unique<CommunityPanel>());
    settings_ = _add_panel(std::make_unique<SettingsPanel>());
    random_ = _add_panel(std::make_unique<RandomPanel>());
    save_notice_ = add_child(std::make_unique<SaveNotice>());  // over every panel
}

AndroidMainMenu::~AndroidMainMenu() = default;

// Hands ownership to the node tree and keeps a plain pointer in panels_, which the loops for
// hiding, theming, back signals and state lookup go through. The concrete type is returned so that
// each panel's own signals can still be reached. A panel added without this would be missed by all
// of those loops.
template <typename T>
T* AndroidMainMenu::_add_panel(std::unique_ptr<T> panel) {
    T* added = add_child(std::move(panel));
    panels_.push_back(added);
    return added;
}

// Gives nullptr for a state that no panel answers to. Callers rely on that: they take it to mean
// the main column.
MenuPanel* AndroidMainMenu::panel(std::string_view state) const {
    auto it = std::ranges::find_if(panels_, [&](MenuPanel* p) { return p->state() == state; });
    return it == panels_.end() ? nullptr : *it;
}

bool AndroidMainMenu::is_menu_state(std::string_view state) {
    return std::ranges::find(MENU_STATES, state) != MENU_STATES.end();
}

// ---- Start-up ----------------------------------------------------------------------------------

void AndroidMainMenu::on_ready() {
    _load_progress();
    _show_daily_state();
    level_files.assign(GameSettings::CAMPAIGN_LEVELS.begin(), GameSettings::CAMPAIGN_LEVELS.end());
    _apply_menu_scale();
    _keep_still_as_asked();
    hexagons_->start();
    campaign_->update_column_count();
    _apply_theme_styling();
    // The scaler follows the screen first (it was made before any screen): sizes read it afresh.
    tree()->service<Screen>().size_changed.connect(*this, [this](Vec2) {
        _apply_menu_scale();
        _apply_theme_styling();
        // Buttons built for the old size are made again at the new one.
        if (campaign_->grid().children().empty()) campaign_->update_column_count();
        else campaign_->build_grid(level_files, level_progress);
    });
    _connect();
    _connect_community();
    // Every panel starts hidden, along with its overlay if it has one. After this a panel appears
    // only through navigation or show_state_at_once.
    for (MenuPanel* p : panels_) {
        p->hide();
        if (p->dark_overlay()) p->dark_overlay()->hide();
    }
    if (AppTheme* theme = tree()->find_service<AppTheme>()) {
        theme->theme_changed.connect(*this, [this](ThemeMode) { _apply_theme_styling(); });
    }
}

void AndroidMainMenu::_connect() {
    main_column_->campaign_pressed.connect(*this, [this] { _on_campaign_pressed(); });
    main_column_->extra_pressed.connect(*this, [this] { _on_extra_pressed(); });
    main_column_->settings_pressed.connect(*this, [this] { _on_settings_pressed(); });
    // Each handler copies its own panel pointer, since the loop variable is gone by the time the
    // signal fires.
    for (MenuPanel* p : panels_) p->back_pressed.connect(*this, [this, p] { _on_panel_back(*p); });
    extra_->vault_button().pressed.connect(*this, [this] { _on_vault_pressed(); });
    extra_->daily_button().pressed.connect(*this, [this] { _on_daily_pressed(); });
    // Pressing the daily button only asks the panel to make the board. The launch happens here,
    // when the panel signals that the text is ready; random levels follow the same two steps
    // through level_made.
    extra_->daily_made.connect(*this, [this](const std::string& text, const std::string& date) {
        Log::info("Starting the daily level of " + date);
        start_level(LevelLaunch::daily(text, date));
    });
    extra_->random_button().pressed.connect(*this, [this] { _on_random_pressed(); });
    random_->level_made.connect(*this, [this](const std::string& text, const std::string& code) {
        start_level(LevelLaunch::random(text, code));
    });
    campaign_->level_selected.connect(*this, [this](int i, std::string f) { _on_level_selected(i, f); });
    vault_->size_selected.connect(*this, [this](std::string s, std::string f) { _on_vault_size_selected(s, f); });
    vault_stats_->play_random.connect(*this, [this](std::string state) { _on_vault_play_random(state); });
    settings_->erase_confirmed.connect(*this, [this] { _on_erase_confirmed(); });
    // The signal's value is ignored and the setting is asked for again, so start-up and the toggle
    // go through the same decision.
    settings_->reduce_motion_toggled.connect(*this, [this](bool) { _keep_still_as_asked(); });
}

void AndroidMainMenu::_keep_still_as_asked() { hexagons_->set_still(ReduceMotionSwitch::motion_reduced(*tree())); }

void AndroidMainMenu::_connect_community() {
    extra_->community_button().pressed.connect(*this, [this] { _on_community_pressed(); });
    extra_->paste_button().pressed.connect(*this, [this] { _on_paste_pressed(); });
    community_->sort_changed.connect(*this, [this](const std::string& sort) { _on_sort_changed(sort); });
    community_->search_submitted.connect(*this, [this](const std::string& text) { _on_search_submitted(text); });
    community_->load_more_pressed.connect(*this, [this] { _on_load_more_pressed(); });
    community_->play_pressed.connect(*this, [this] { _on_community_play_pressed(); });
    community_->retry_pressed.connect(*this, [this] { _on_retry_pressed(); });
    community_->level_selected.connect(
        *this, [this](std::shared_ptr<const LevelData> level, CommunityListItem* item) {
            _on_community_level_selected(level, *item);
        });
    const GameSettings* settings = tree()->find_service<GameSettings>();
    // Without a settings service the loader falls back to the static default address, so the
    // community panel has a loader either way.
    community_loader = add_child(std::make_unique<CommunityLevels>(settings ? settings->REDDIT_API_URL
                                                                            : GameSettings::community_address()));
    community_loader->levels_loaded.connect(*this, [this](const LevelDataList& l) { _on_community_levels_loaded(l); });
    community_loader->load_failed.connect(
        *this, [this](const std::string& error, const std::string& cause) { _on_community_load_failed(error, cause); });
}

// The main column and the scaled panels' contents, drawn larger about their centres.
void AndroidMainMenu::_apply_menu_scale() {
    const double scale = MenuMetrics::unit(tree()->service<Screen>());
    main_column_->set_menu_scale(scale);
    // Only these four panels are given the scale here. The campaign grid is rebuilt on a size
    // change instead.
    for (MenuPanel* p : {static_cast<MenuPanel*>(extra_), static_cast<MenuPanel*>(settings_),
                         static_cast<MenuPanel*>(vault_), static_cast<MenuPanel*>(vault_stats_)}) {
        p->set_content_scale(scale);
    }
}

void AndroidMainMenu::_apply_theme_styling() {
    const AppTheme* theme = tree()->find_service<AppTheme>();
    // Without a theme service the colours stay as they were made.
    if (!theme) return;
    background_->set_color(theme->COLOR_BG_DARK());
    main_column_->apply_theme(*theme);
    for (MenuPanel* p : panels_) p->apply_theme(*theme);
    save_notice_->apply_theme(*theme);
}

// ---- Progress ----------------------------------------------------------------------------------

void AndroidMainMenu::_load_progress() {
    // Each entry is checked for its type before it is used, so a missing or malformed one leaves
    // the member as it was instead of failing the whole load.
    const nlohmann::json document = SaveDocument::read();
    std::set<std::string> perfect;
    for (std::string_view file : GameSettings::CAMPAIGN_LEVELS) {
        // Perfect levels are worked out from the stored records, and only for campaign files. A
        // file without a record simply does not enter the set.
        const auto record = LevelRecords::of(document, std::string(file));
        if (record && record->perfect()) perfect.emplace(file);
    }
    campaign_->set_perfect_levels(std::move(perfect));
    if (auto it = document.find("level_progress"); it != document.end() && it->is_object()) {
        for (const auto& [name, done] : it->items()) {
            if (done.is_boolean()) level_progress[name] = done.get<bool>();
        }
    }
    if (auto state = Json::get_string(document, "last_menu_state")) last_menu_state = *state;
    if (auto it = document.find("current_level_pack"); it != document.end() && it->is_array()) {
        // The old pack is dropped only once the save is known to hold an array. Entries that are
        // not text are skipped: a stored list of text, number, text gives a pack of two.
        current_level_pack.clear();
        for (const auto& text : *it) {
            if (text.is_string()) current_level_pack.push_back(text.get<std::string>());
        }
    }
    if (auto index = Json::get_integer(document, "current_pack_index")) current_pack_index = static_cast<int>(*index);
    if (auto it = document.find("vault_progress"); it != document.end() && it->is_object()) {
        for (const auto& [name, state] : it->items()) {
            if (state.is_string()) vault_progress[name] = state.get<std::string>();
        }
    }
    if (auto folder = Json::get_string(document, "current_vault_folder")) current_vault_folder = *folder;
}

// Sets its own six keys in the document it is handed and touches no others, so entries such as the
// level records are left to their own writers. A failed write is logged and the menu carries on.
void AndroidMainMenu::_save_progress() const {
    // The pack was bounded when it was played or read back.
    SaveDocument::change(
        [this](nlohmann::json& document) {
            document["level_progress"] = level_progress;
            document["last_menu_state"] = last_menu_state;
            document["current_level_pack"] = current_level_pack;
            document["current_pack_index"] = current_pack_index;
            document["vault_progress"] = vault_progress;
            document["current_vault_folder"] = current_vault_folder;
            return true;
        },
        [](const FileSystem::WriteResult& result) {
            if (!result) Log::error("ERROR: Could not open save file for writing");
        });
}

// ---- Navigation --------------------------------------------------------------------------------

void AndroidMainMenu::_open_from_main(MenuPanel& panel) {
    // The column is prepared at 1.0 and the panel at 0.0, so the two fades run in opposite
    // directions side by side.
    main_column_->fade().prepare(1.0);
    main_column_->fade().fade_out();
    panel.show_panel();
    panel.fade().prepare(0.0);
    panel.fade().fade_in();
}

void AndroidMainMenu::_back_to_main(MenuPanel& panel) {
    panel.fade().fade_out();
    // The main column is brought back in the callback given to hide_later rather than at once, so
    // it does not fade in beside the leaving panel as the target of _cross_fade does.
    panel.hide_later(TRANSITION_DURATION, [this] {
        main_column_->show();
        main_column_->fade().prepare(0.0);
        main_column_->fade().fade_in();
    });
}

void AndroidMainMenu::_cross_fade(MenuPanel& from, MenuPanel& to) {
    from.fade().fade_out();
    to.show_panel();
    to.fade().prepare(0.0);
    to.fade().fade_in();
    // The old panel has to stay visible while it fades, so for the length of the transition two
    // panels are visible together.
    from.hide_later(TRANSITION_DURATION);
}

void AndroidMainMenu::_on_campaign_pressed() {
    last_menu_state = MenuState::CAMPAIGN;
    _open_from_main(*campaign_);
    _build_grid_next_frame();
}

void AndroidMainMenu::_on_extra_pressed() {
    last_menu_state = MenuState::EXTRA;
    _open_from_main(*extra_);
    // The clipboard may have changed since the panel was last open, so the paste button is judged
    // again at every opening.
    _update_paste_button_state();
}

void AndroidMainMenu::_on_settings_pressed() {
    last_menu_state = MenuState::SETTINGS;
    settings_->refresh();
    _open_from_main(*settings_);
}

void AndroidMainMenu::_on_random_pressed() {
    last_menu_state = MenuState::RANDOM;
    _cross_fade(*extra_, *random_);
}

void AndroidMainMenu::_on_vault_pressed() {
    last_menu_state = MenuState::VAULT;
    _cross_fade(*extra_, *vault_);
}

void AndroidMainMenu::_on_community_pressed() {
    last_menu_state = MenuState::COMMUNITY;
    // The old list is emptied and the first request started before the fade, so the panel does not
    // come up with the posts of an earlier visit.
    _clear_level_list();
    _fetch_levels("new");
    _cross_fade(*extra_, *community_);
}

void AndroidMainMenu::_on_panel_back(MenuPanel& from) {
    // The state is recorded even when no panel carries it. That is the case for the main column:
    // the lookup gives nullptr and _back_to_main takes over.
    last_menu_state = from.back_state();
    MenuPanel* to = panel(from.back_state());
    if (to) _cross_fade(from, *to);
    else _back_to_main(from);
}

void AndroidMainMenu::on_input(InputEvent& event) {
    if (starting_level_) {
        // On its way out: nothing more may start (closing the window still may).
        if (!event.is<QuitRequestEvent>()) event.handled = true;
        return;
    }
    const auto* key = event.get<KeyEvent>();
    // Only the press counts; reacting to the release as well would go back two steps for one
    // keystroke.
    const bool escape = key && key->pressed && key->key == Key::ESCAPE;
    if (!escape && !event.is<BackRequestEvent>()) return;
    // An open dialog takes Escape for itself.
    if (tree() && GuiInput::has_modal(*tree())) return;
    // Marked as handled only after the dialog check, so that an open dialog still receives the
    // key.
    event.handled = true;
    _on_back_request();
}

void AndroidMainMenu::_on_back_request() {
    // BACK_ORDER decides which panel answers when two are visible, as happens during a cross-fade.
    // Only the first match goes back, so one request is one step.
    for (std::string_view state : BACK_ORDER) {
        MenuPanel* p = panel(state);
        if (p && p->is_visible()) {
            _on_panel_back(*p);
            return;
        }
    }
    // With no panel visible the main column is showing, and going back from there leaves the
    // program.
    if (tree()) tree()->service<LoopState>().request_quit();
}

void AndroidMainMenu::play_code(const RandomLevelCode& code) {
    last_menu_state = MenuState::RANDOM;
    show_state_at_once(std::string(MenuState::RANDOM));
    // The code is copied into the callback because the reference may not outlive this call. The
    // finished board comes back through level_made, which starts it.
    Timer::next_frame(*this, [this, code] { random_->make(code); });
}

void AndroidMainMenu::show_message(const std::string& title, const std::string& text) {
    MenuPanel::show_message(*this, "MessageDialog", title, text);
}

void AndroidMainMenu::_build_grid_next_frame() {
    // The callback reads level_files and level_progress when it runs, so changes made before the
    // next frame are included in the grid.
    Timer::next_frame(*this, [this] { campaign_->build_grid(level_files, level_progress); });
}

// ---- Restore -----------------------------------------------------------------------------------

void AndroidMainMenu::restore_last_state() {
    // Settings is the one panel that is not reopened; the player lands on the main column instead.
    if (last_menu_state == MenuState::SETTINGS) {
        main_column_->fade().show_at_once();
        return;
    }
    show_state_at_once(last_menu_state);
}

void AndroidMainMenu::show_state_at_once(const std::string& state) {
    MenuPanel* shown = panel(state);
    // Covers the main state as well as a saved name that no panel knows.
    if (!shown) {
        main_column_->fade().show_at_once();
        return;
    }
    main_column_->hide();
    // The press handlers are bypassed here, so the preparation they do for each panel has to be
    // repeated. A panel that gains such a step in its handler needs it here too.
    if (shown == settings_) settings_->refresh();
    shown->show_at_once();
    if (shown == campaign_) _build_grid_next_frame();
    if (shown == extra_) _update_paste_button_state();
    if (shown == vault_stats_) {
        _set_vault_stats_title();
        _update_vault_stats();
    }
}

// ---- Levels --------------------------------------------------------------------------------------

bool AndroidMainMenu::start_level(LevelLaunch launch) {
    // The first launch wins. A second tap before the scene changes gets false, and its level is
    // dropped.
    if (starting_level_) return false;
    starting_level_ = true;
    // last_menu_state is written here, so callers must set it before they call; a value set
    // afterwards would miss this save.
    _save_progress();
    // The switch waits a frame, so the signal handler that led here has returned before the scene
    // changes. The launch is moved into the callback because the parameter ends with this call.
    Timer::next_frame(*this, [this, launch = std::move(launch)] { SceneSwitch::open_level(*parent(), launch); });
    return true;
}

void AndroidMainMenu::_on_level_selected(int index, const std::string& level_file) {
    // The grid's position travels with the level, so Next Level follows the list from there.
    start_level(LevelLaunch::campaign(level_file, index));
}

std::string AndroidMainMenu::today() const { return DailyLevel::date_at(tree()->service<Clock>().now()).text(); }

// Made here from the date alone, so every player meets the same board today.
void AndroidMainMenu::_on_daily_pressed() {
    const CalendarDate date = DailyLevel::date_at(tree()->service<Clock>().now());
    Log::info("Making the daily level of " + date.text());
    extra_->make_daily(date);
}

void AndroidMainMenu::_on_vault_size_selected(const std::string& /*size*/, const std::string& vault_folder) {
    // The folder has to be set first: both the title and the counts below are read from it.
    current_vault_folder = vault_folder;
    last_menu_state = MenuState::VAULT_STATS;
    _set_vault_stats_title();
    _update_vault_stats();
    _cross_fade(*vault_, *vault_stats_);
}

void AndroidMainMenu::_set_vault_stats_title() {
    vault_stats_->set_title(VaultCatalog::_get_stats_title(current_vault_folder));
}

void AndroidMainMenu::_update_vault_stats() {
    // The counts come from the progress held in memory, the perfect ones from the save read
    // afresh. The records are looked up by the folder's full resource path with a closing slash.
    vault_stats_->show_counts(VaultCatalog::_get_vault_stats(current_vault_folder, vault_progress));
    vault_stats_->show_perfect(LevelRecords::perfect_count(
        SaveDocument::read(), std::string(ResourcePaths::RES_PREFIX) + current_vault_folder + "/"));
}

void AndroidMainMenu::_on_vault_play_random(const std::string& state) {
    const std::string reference = VaultCatalog::_get_random_vault_level(current_vault_folder, state, vault_progress,
                                                                       tree()->service<Random>());
    // An empty reference means that no level was picked for this state, and the press then does
    // nothing.
    if (!reference.empty()) _load_vault_level(reference);
}

void AndroidMainMenu::_load_vault_level(const std::string& level_path) {
    last_menu_state = MenuState::VAULT_STATS;
    // The log line depends on the answer, so a launch refused because another is under way is not
    // reported as loading.
    if (start_level(LevelLaunch::file(level_path))) Log::info("Loading vault level: " + level_path);
}

// ---- Community -----------------------------------------------------------------------------------

void AndroidMainMenu::_clear_level_list() { community_->clear_list(); }

void AndroidMainMenu::_on_sort_changed(const std::string& sort) {
    _clear_level_list();
    _fetch_levels(sort);
}

void AndroidMainMenu::_on_search_submitted(const std::string& search_text) {
    _clear_level_list();
    // A search replaces the list and always asks for the newest posts, whatever sort was chosen
    // before.
    _fetch_levels("new", search_text);
}

// The panel says "Loading..." until the reply comes.
void AndroidMainMenu::_fetch_levels(const std::string& sort, const std::string& search) {
    // The panel enters its waiting state before the request goes out, so a reply finds it there
    // however soon it comes.
    community_->request_started();
    community_loader->fetch_levels(sort, "", search);
}

void AndroidMainMenu::_on_community_levels_loaded(const LevelDataList& levels) {
    community_->request_answered();
    // The old page button has to go before the items are added, or it would be left in the middle
    // of the list. The items already shown stay, so pages add up until a new sort, search or visit
    // clears them.
    community_->remove_page_buttons();
    for (const auto& level : levels) {
        // The reply's reading found the post's level texts already.
        if (level->level_texts.empty()) {
            Log::info("Skipping post '" + CommunityListItem::shown_text(level->title) + "' - no valid levels found");
            continue;
        }
        community_->add_item(level);
    }
    // Added even when every post of the page was skipped, so the player can still reach the next
    // page.
    community_->add_load_more_button();
}

// Logged, and said above the list with a Retry: an empty list alone would read as a quiet board.
void AndroidMainMenu::_on_community_load_failed(const std::string& error, const std::string& cause) {
    Log::error("Failed to load community levels: " + error);
    // The two texts have different readers: `error` goes to the log and `cause` to the player.
    community_->request_failed("Could not reach the community board: " + cause);
}

void AndroidMainMenu::_on_load_more_pressed() {
    if (Button* button = community_->first_load_more_button()) {
        button->set_text(CommunityPanel::LOADING_TEXT);
        // Disabled until the reply removes it, so a second tap cannot ask for another page
        // meanwhile.
        button->set_disabled(true);
    }
    community_->request_started();
    community_loader->get_next_page();
}

// A failed fetch left the client's paging as that fetch set it: the next page is the same request.
void AndroidMainMenu::_on_retry_pressed() {
    community_->request_started();
    community_loader->get_next_page();
}

void AndroidMainMenu::_on_community_level_selected(const std::shared_ptr<const LevelData>& level_data,
                                                   CommunityListItem& item) {
    // A second tap on the selected post plays it. The pointers are compared, not the contents, so
    // an equal post held in another object counts as a new selection.
    if (selected_community_level == level_data) {
        _on_community_play_pressed();
        return;
    }
    selected_community_level = level_data;
    community_->play_button().set_disabled(false);
    community_->show_selection(item);
}

void AndroidMainMenu::_on_community_play_pressed() {
    // Reached from the play button and from a second tap; without a selection there is nothing to
    // start.
    if (!selected_community_level) return;
    const LevelData& post = *selected_community_level;
    Log::info("Loading community post: " + CommunityListItem::shown_text(post.title));
    Log::info("Post body length: " + std::to_string(post.selftext.size()));
    Log::info("Found " + std::to_string(post.level_texts.size()) + " levels in post");
    // The pack goes into the save: what a post can hold is bounded before it is stored.
    LevelPack::Bounded pack = LevelPack::bounded(post.level_texts);
    // Levels beyond the bounds are reported in the log, and the rest of the pack is still played.
    if (pack.left_out > 0) Log::error(LevelPack::cut_line(pack));
    if (pack.texts.empty()) {
        Log::error("No valid levels found in post");
        community_->show_parse_error();
        return;
    }
    // The stored pack is replaced only after the new one is known to hold a level, so a post
    // without any leaves the earlier pack and its index standing.
    current_level_pack = std::move(pack.texts);
    current_pack_index = 0;
    Log::info("Starting pack of " + std::to_string(current_level_pack.size()) + " levels");
    _load_community_level_from_pack();
}

void AndroidMainMenu::_load_community_level_from_pack() {
    // A pack of three accepts the indexes 0 to 2. The size is cast to int so that a negative index
    // is compared as a negative number.
    if (current_pack_index < 0 || current_pack_index >= static_cast<int>(current_level_pack.size())) {
        Log::error("ERROR: Pack index out of bounds");
        return;
    }
    last_menu_state = MenuState::COMMUNITY;
    start_level(LevelLaunch::pack(current_level_pack, current_pack_index));
}

// ---- Paste ---------------------------------------------------------------------------------------

void AndroidMainMenu::_update_paste_button_state() {
    const bool valid = LevelLoader::is_valid_level_content(Clipboard::current().get_text());
    Button& paste = extra_->paste_button();
    paste.set_disabled(!valid);
    paste.set_text(valid ? ExtraPanel::PASTE_TEXT : ExtraPanel::NO_PASTE_TEXT);
    // The reason is asked for only when there is no valid level. With a valid one the empty text
    // is passed on, which replaces a refusal shown earlier.
    const std::string refusal = valid ? std::string() : Clipboard::current().refusal();
    if (!refusal.empty()) Log::info("Paste: " + refusal);
    extra_->show_paste_refusal(refusal);
}

void AndroidMainMenu::_on_paste_pressed() {
    // The clipboard can change while the panel is open, so the button's earlier verdict is not
    // relied on. If the level is gone, the button is brought up to date instead.
    if (!LevelLoader::is_valid_level_content(Clipboard::current().get_text())) {
        _update_paste_button_state();
        return;
    }
    last_menu_state = MenuState::EXTRA;
    // No text handed over: the play screen reads the clipboard itself as it starts.
    start_level(LevelLaunch::text(""));
}

// ---- Erase ---------------------------------------------------------------------------------------

void AndroidMainMenu::_on_erase_confirmed() {
    // The copies in memory are cleared along with the save, because the next _save_progress would
    // otherwise write the old progress back.
    SaveDocument::erase();
    level_progress.clear();
    vault_progress.clear();
    current_level_pack.clear();
    current_pack_index = 0;
    last_menu_state = MenuState::MAIN;
    Log::info("User data erased");
    // The perfect set is emptied before the grid is rebuilt, as both belong to the progress just
    // erased.
    campaign_->set_perfect_levels({});
    campaign_->build_grid(level_files, level_progress);
    // This reads the save itself, so it must come after the erase to show the daily level as not
    // done.
    _show_daily_state();
}

// The Daily button's check mark and the streak under it, from the save and today's date.
void AndroidMainMenu::_show_daily_state() {
    extra_->show_daily_done(ProgressRecord::is_daily_completed(today()));
    const DailyStreak streak = DailyStreak::of(SaveDocument::read(), DailyLevel::date_at(tree()->service<Clock>().now()));
    extra_->show_daily_streak(streak.current, streak.longest);
}

}  // namespace combrite

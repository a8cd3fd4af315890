// The menu's Settings panel as a player meets it: volume sliders and their percentages, the
// settings saved by the service and again by the menu, the theme button, and erasing all data.
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/ConfirmationDialog.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "LayoutCheck.hpp"
#include "menu/SaveNotice.hpp"
#include "menu/SettingsPanel.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "MenuSession.hpp"
#include "presentation/PlayTexts.hpp"
#include "ProjectVersion.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// Input goes through a MenuSession as presses, drags and keys, and the outcome is read back from
// the live settings, the controls' texts, the save file and the log. Tests open the panel with
// open_settings and then reach a control by its node path with settings_control: a null row means
// a direct child of the column, and inner goes one level deeper inside a row. press_slider_at
// turns a slider value into a screen point. Saved progress and starting volumes have to be in
// place before the menu opens, because the panel and the menu are checked against them.
Control& settings_control(MenuSession& s, const char* row, const char* name, const char* inner = nullptr) {
    if (!row) return s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", name});
    if (!inner) return s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", row, name});
    return s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", row, name, inner});
}

// The wait after the press lets the panel come up before a test looks for its controls. The
// returned menu belongs to the current scene, so a test that takes the scene down has to ask for
// s.menu() again.
AndroidMainMenu& open_settings(MenuSession& s) {
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "SettingsButton"}));
    s.wait(0.4);
    return menu;
}

// A press on the slider where its grabber stands for `value`.
void press_slider_at(MenuSession& s, HSlider& slider, double value) {
    const Rect2 r = slider.screen_rect();
    // Screen width over the slider's own width: 200 units drawn 300 pixels wide give 1.5.
    const double scale = r.size.x / slider.size().x;  // the panel's content is drawn scaled
    // The grabber's centre travels from half a grabber inside the left edge to half a grabber
    // inside the right one, not over the full width. With a width of 200 and a grabber of 20,
    // 0.295 gives 10 + 0.295 * 180 = 63.1.
    const double local = HSlider::GRABBER_SIZE / 2 + value * (slider.size().x - HSlider::GRABBER_SIZE);
    const Vec2 at{r.position.x + local * scale, r.position.y + r.size.y / 2};
    s.mouse(MouseButton::LEFT, at, true);
    // The release belongs to the press: the settings are saved when the button goes up, so without
    // it the save checks would find nothing new.
    s.mouse(MouseButton::LEFT, at, false);
}

TEST(MenuSettings, SlidersShowTheSettingsAndTruncatedPercentagesAndSaveThem) {
    MenuSession s;
    // Set before the panel opens, so the 50% below shows that the slider takes its value from the
    // settings. The sound volume is left at its starting 0.8.
    s.settings->music_volume = 0.5;
    open_settings(s);
    auto& music = dynamic_cast<HSlider&>(settings_control(s, "MusicVolumeContainer", "MusicSlider"));
    auto& music_value = dynamic_cast<Label&>(settings_control(s, "MusicVolumeContainer", "MusicCaption", "MusicValueLabel"));
    auto& sfx_value = dynamic_cast<Label&>(settings_control(s, "SFXVolumeContainer", "SFXCaption", "SFXValueLabel"));
    EXPECT_DOUBLE_EQ(music.value(), 0.5);
    EXPECT_EQ(music_value.text(), "50%");
    EXPECT_EQ(sfx_value.text(), "80%");

    // 0.295 is 29.5 percent, which tells the two ways apart: cutting gives 29, rounding up from
    // the half gives 30.
    press_slider_at(s, music, 0.295);
    // The value went to a screen position and back, so it is compared with a small tolerance.
    EXPECT_NEAR(s.settings->music_volume, 0.295, 1e-9);
    EXPECT_EQ(music_value.text(), "29%") << "cut toward zero, not rounded";
    EXPECT_NEAR(s.save()["music_volume"].get<double>(), 0.295, 1e-9);
    // The save made for the music holds the sound volume too, unchanged.
    EXPECT_EQ(s.save()["sfx_volume"], 0.8);
    // The prefix stops after two decimals, so the digits and fields that follow in the log line
    // are left open.
    EXPECT_TRUE(std::ranges::any_of(s.log.lines(), [](const std::string& l) {
        return l.starts_with("Settings saved: music=0.29");
    }));

    auto& sfx = dynamic_cast<HSlider&>(settings_control(s, "SFXVolumeContainer", "SFXSlider"));
    // The lowest value puts the press half a grabber from the left edge, and it has to come out as
    // zero without the tolerance used above.
    press_slider_at(s, sfx, 0.0);
    EXPECT_DOUBLE_EQ(s.settings->sfx_volume, 0.0);
    EXPECT_EQ(sfx_value.text(), "0%");
    EXPECT_EQ(s.save()["sfx_volume"], 0.0);
}

// While the button is held, the setting and the percentage follow the grabber, but the file is
// left alone until the release. Saving on each motion would show up as extra log lines.
TEST(MenuSettings, ADragIsHeardAndShownAsItGoesAndSavedOnceAtItsEnd) {
    MenuSession s;
    open_settings(s);
    auto& music = dynamic_cast<HSlider&>(settings_control(s, "MusicVolumeContainer", "MusicSlider"));
    auto& music_value =
        dynamic_cast<Label&>(settings_control(s, "MusicVolumeContainer", "MusicCaption", "MusicValueLabel"));
    const Rect2 r = music.screen_rect();
    const double y = r.position.y + r.size.y / 2;
    // Cleared here so that the count below covers the drag alone.
    s.log.clear();
    s.mouse(MouseButton::LEFT, {r.position.x + 2, y}, true);
    // Five moves, to 15, 30, 45, 60 and 75 percent of the slider's width. The release further down
    // is at the same 75 percent, so it ends the drag without moving the grabber.
    for (int i = 1; i <= 5; ++i) s.motion({r.position.x + r.size.x * 0.15 * i, y});
    // Compared with the slider's own value, so the test does not depend on the grabber's exact
    // place.
    EXPECT_NEAR(s.settings->music_volume, music.value(), 1e-9);
    EXPECT_EQ(music_value.text(), PlayTexts::volume_percent(music.value()));
    // Counts the log afresh at each call, so the same lambda serves before and after the release.
    auto saves = [&] {
        return std::ranges::count_if(s.log.lines(), [](const std::string& l) { return l.starts_with("Settings saved"); });
    };
    EXPECT_EQ(saves(), 0);
    s.mouse(MouseButton::LEFT, {r.position.x + r.size.x * 0.75, y}, false);
    EXPECT_EQ(saves(), 1);
    EXPECT_NEAR(s.save()["music_volume"].get<double>(), music.value(), 1e-9);
}

TEST(MenuSettings, TheMenuSavesTheSettingsAgainAndSaysWhenItCannot) {
    MenuSession s;
    open_settings(s);
    // A folder where the save file belongs: neither write can replace it.
    std::filesystem::create_directory(s.user.file("save_data.json"));
    // Only the lines of the three changes below may be counted, so what opening the menu logged is
    // dropped.
    s.log.clear();
    press_slider_at(s, dynamic_cast<HSlider&>(settings_control(s, "MusicVolumeContainer", "MusicSlider")), 0.5);
    press_slider_at(s, dynamic_cast<HSlider&>(settings_control(s, "SFXVolumeContainer", "SFXSlider")), 0.5);
    // The third change after the two sliders. Each slider press includes its release and so asks
    // for one save, which makes three error lines in all.
    s.press(settings_control(s, "LookRow", "ThemeToggleButton"));
    // One line from the menu's own save per change; the service's save fails silently.
    EXPECT_EQ(std::ranges::count(s.log.errors(), std::string("ERROR: Could not open save file for writing")), 3);
    // The success line must not appear for a write that failed.
    EXPECT_FALSE(std::ranges::any_of(s.log.lines(), [](const std::string& l) { return l.starts_with("Settings saved"); }));
    EXPECT_DOUBLE_EQ(s.settings->sfx_volume, 0.5) << "the values in force are kept";
}

// Follows the notice through its life: hidden, shown by a failed save, tapped away, shown again by
// a new menu, and hidden once a save goes through.
TEST(MenuSettings, ASaveThatFailsIsSaidOnTheMenuUntilASaveSucceeds) {
    MenuSession s;
    open_settings(s);
    EXPECT_FALSE(s.menu()->save_notice().is_visible_in_tree());
    // A folder under the save file's name makes the write fail, and its kind of failure gives the
    // reason quoted in the notice.
    std::filesystem::create_directory(s.user.file("save_data.json"));
    // The theme button serves here only as a quick way to set off a save.
    s.press(settings_control(s, "LookRow", "ThemeToggleButton"));
    SaveNotice& notice = s.menu()->save_notice();
    // An assertion that ends the test, since measuring and pressing a hidden notice would mean
    // nothing.
    ASSERT_TRUE(notice.is_visible_in_tree());
    EXPECT_EQ(notice.text(),
              "Progress not saved (Is a directory). The last save is kept; the game tries again at the next save.");
    // On the screen, readable and large enough to tap away.
    const auto problems = test::LayoutCheck(notice, ScreenDensity::of({1280, 720}, 1.0, false)).problems();
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    s.press(notice);
    EXPECT_FALSE(notice.is_visible_in_tree());

    // The menu a player comes back to says it again while saves still fail.
    s.runner.root().remove_child(s.scene());
    // No setting is changed after the menu comes back: opening it is enough to bring up the
    // notice, although it was tapped away before. The notice is fetched anew through s.menu(),
    // because the earlier reference belongs to the removed menu.
    open_settings(s);
    EXPECT_TRUE(s.menu()->save_notice().is_visible_in_tree());
    // This removes a folder only if it is empty, which also relies on the failed saves having left
    // nothing inside it.
    std::filesystem::remove(s.user.file("save_data.json"));
    s.press(settings_control(s, "LookRow", "ThemeToggleButton"));
    EXPECT_FALSE(s.menu()->save_notice().is_visible_in_tree());
    // The folder is gone by now, so what exists under this name was written by the last save.
    EXPECT_TRUE(s.user.exists("save_data.json"));
}

// The caption names the theme in force, not the one a press would bring. The change is then
// followed into the settings, the save file, the drawn picture and a label that was already on the
// screen.
TEST(MenuSettings, TheThemeButtonNamesTheThemeInForceAndSwitchesIt) {
    MenuSession s;
    AndroidMainMenu& menu = open_settings(s);
    auto& button = dynamic_cast<Button&>(settings_control(s, "LookRow", "ThemeToggleButton"));
    EXPECT_EQ(button.text(), "☀ Light");
    s.press(button);
    EXPECT_EQ(s.settings->theme, ThemeMode::DARK);
    EXPECT_EQ(button.text(), "☾ Dark");
    // The save holds the theme as a number, and dark is 0.
    EXPECT_EQ(s.save()["theme"], 0);
    s.step();
    // A pixel near the window's corner shows the background. The tolerance of 0.01 leaves room for
    // colours kept in 8 bits, where one step is about 0.004.
    const Color corner = s.runner.render().pixel(3, 3);
    EXPECT_NEAR(corner.r, AppTheme::DARK_BG_DARK.r, 0.01);
    EXPECT_NEAR(corner.b, AppTheme::DARK_BG_DARK.b, 0.01);
    // The title was built while the light theme was on, so its colour shows that the switch
    // repaints existing controls.
    EXPECT_EQ(dynamic_cast<Label&>(s.at(menu, {"SettingsPanel", "PanelBackground", "Column", "TopBar", "TitleLabel"}))
                  .get_theme_color_override(ColorSlot::FONT_COLOR),
              AppTheme::DARK_ACCENT_PRIMARY);
    s.press(button);
    EXPECT_EQ(button.text(), "☀ Light");
}

// The erase dialog gives its words and buttons room on every size: each stands well inside the
// frame, and each button's caption has room on both sides.
TEST(MenuSettings, TheEraseDialogGivesItsTextAndButtonsRoom) {
    for (Vec2i size : {Vec2i{360, 640}, Vec2i{1280, 720}, Vec2i{3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        MenuSession s(size);
        open_settings(s);
        s.press(settings_control(s, nullptr, "EraseDataButton"));
        s.step();
        auto& dialog = dynamic_cast<ConfirmationDialog&>(*s.menu()->settings_panel().find_child("EraseDataDialog"));
        const Rect2 frame = dialog.panel()->screen_rect();
        // A panel 400 units wide that covers 1200 pixels gives 3, and the margin of 16 units then
        // becomes 48 pixels.
        const double drawn = frame.size.x / dialog.panel()->size().x;  // the dialog is drawn at the menu's scale
        const double room = 16.0 * drawn;
        for (Control* part : std::initializer_list<Control*>{dialog.title_label(), dialog.text_label(),
                                                             dialog.ok_button(), dialog.cancel_button()}) {
            const Rect2 r = part->screen_rect();
            // Left, top, right and bottom in turn, all in screen pixels.
            EXPECT_GE(r.position.x - frame.position.x, room) << part->name();
            EXPECT_GE(r.position.y - frame.position.y, room) << part->name();
            EXPECT_GE(frame.end().x - r.end().x, room) << part->name();
            EXPECT_GE(frame.end().y - r.end().y, room) << part->name();
        }
        for (Button* button : {dialog.ok_button(), dialog.cancel_button()}) {
            // The size set on the button itself counts first, and the default applies only where
            // none is set.
            const int font = button->get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(Control::DEFAULT_FONT_SIZE);
            const double caption = Control::measure_text(button->text(), font).x * drawn;
            // The margin is for both sides together: a caption in the middle of its button has at
            // least 8 units on each side.
            EXPECT_GE(button->screen_rect().size.x - caption, room) << button->text();
        }
    }
}

TEST(MenuSettings, EraseAsksFirstAndCancelKeepsEverything) {
    MenuSession s;
    s.write_save({{"level_progress", {{"tutorial1.combrite", true}}}});
    AndroidMainMenu& menu = open_settings(s);
    s.press(settings_control(s, nullptr, "EraseDataButton"));
    // The dialog exists only once the erase button is pressed, so the pointer is checked before
    // use. After Cancel and a step it is out of the panel and must not be used again.
    ConfirmationDialog* dialog = menu.settings_panel().erase_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->is_open());
    EXPECT_EQ(dialog->title(), "Erase User Data");
    EXPECT_EQ(dialog->text(),
              "Are you sure you want to erase all progress, your records and best times and the daily "
              "streak?\n\nThis action cannot be undone!");
    EXPECT_EQ(dialog->ok_button()->text(), "Erase All Data");
    EXPECT_EQ(dialog->cancel_button()->text(), "Cancel");
    EXPECT_GE(dialog->panel()->size().x, 400.0);
    EXPECT_GE(dialog->panel()->size().y, 200.0);
    s.press(*dialog->cancel_button());
    s.step();
    EXPECT_EQ(menu.settings_panel().find_child("EraseDataDialog"), nullptr) << "discarded";
    // The file and the menu's loaded copy are checked apart, as either could lose the progress
    // alone.
    EXPECT_EQ(s.save()["level_progress"]["tutorial1.combrite"], true);
    EXPECT_EQ(menu.level_progress.size(), 1u);
}

TEST(MenuSettings, EraseConfirmedForgetsAllProgressButKeepsTheSettingsInForce) {
    MenuSession s;
    // One entry for each kind of data that the erase has to tell apart: campaign and vault
    // progress, the pack being played, the chosen folder and a setting.
    s.write_save({{"level_progress", {{"tutorial1.combrite", true}, {"simple1.combrite", true}}},
                  {"vault_progress", {{"res://vault/medium_11_1000/v001.combrite", "completed"}}},
                  {"current_level_pack", {"a", "b"}},
                  {"current_pack_index", 1},
                  {"current_vault_folder", "vault/medium_11_1000"},
                  {"music_volume", 0.3}});
    // The live settings get the same 0.3 as the file, because it is the value in force that must
    // outlast the file.
    s.settings->music_volume = 0.3;
    AndroidMainMenu& menu = open_settings(s);
    s.press(settings_control(s, nullptr, "EraseDataButton"));
    s.press(*menu.settings_panel().erase_dialog()->ok_button());
    s.step();
    EXPECT_FALSE(s.user.exists("save_data.json"));
    EXPECT_TRUE(s.log.contains("User data erased"));
    EXPECT_EQ(menu.settings_panel().find_child("EraseDataDialog"), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"settings"}) << "the panel stays open";
    // Removing the file is not enough: the menu loaded its own copies when it opened, and these
    // have to be emptied as well.
    EXPECT_TRUE(menu.level_progress.empty());
    EXPECT_TRUE(menu.vault_progress.empty());
    EXPECT_TRUE(menu.current_level_pack.empty());
    EXPECT_EQ(menu.current_pack_index, 0);
    EXPECT_EQ(menu.last_menu_state, "main");
    EXPECT_EQ(menu.current_vault_folder, "vault/medium_11_1000") << "the folder choice is not progress";
    EXPECT_DOUBLE_EQ(s.settings->music_volume, 0.3);

    // Back to the main column, then the campaign and the vault show a fresh start.
    s.key(Key::ESCAPE);
    s.wait(0.7);
    s.press(s.at(menu, {"MenuContainer", "CampaignButton"}));
    s.wait(0.4);
    EXPECT_FALSE(s.level_button(1).is_disabled());
    EXPECT_EQ(s.level_text(1), "1\nFirst Steps");
    // The second level was reachable with the saved progress, and has to be locked again now that
    // the first no longer counts as solved.
    EXPECT_EQ(s.level_text(2), "🔒");
    s.key(Key::ESCAPE);
    s.wait(0.7);
    s.go_to_small_vault();
    // One level of this folder was saved as completed, so a stale copy would show 1 here.
    EXPECT_EQ(dynamic_cast<Label&>(s.at(menu, {"VaultStatsPanel", "PanelBackground", "Column", "CompletedButton",
                                              "CountLabel"}))
                  .text(),
              "0 completed");
}

TEST(MenuSettings, TheAboutLineNamesTheProgramAndItsVersion) {
    MenuSession s;
    s.open_menu();
    s.press(s.at(*s.menu(), {"MenuContainer", "SettingsButton"}));
    s.wait(0.4);
    const auto& about = dynamic_cast<Label&>(s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", "AboutLabel"}));
    // Built from PROJECT_VERSION, so a new version needs no change here.
    EXPECT_EQ(about.text(), std::string("Combrite ") + PROJECT_VERSION);
    EXPECT_TRUE(about.is_visible_in_tree());
}

}  // namespace
}  // namespace combrite

// The controls around the board: action buttons, back request, pause menu and settings, the
// level-complete overlay, the info line and the description, the theme and the layout.
#include <gtest/gtest.h>

#include "Button.hpp"
#include "Control.hpp"
#include "HSlider.hpp"
#include "Label.hpp"
#include "PlaySession.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// The cells of five.combrite that these tests mark by hand. BLUE_A and BLUE_B have to be marked
// blue and the three BLACK ones black before a confirm finishes the level, which is what
// complete_five does.
constexpr Vec2i BLUE_A{2, 0}, BLUE_B{1, 1}, BLACK_A{4, 0}, BLACK_B{3, 1}, BLACK_C{0, 2};

// Starts at the UI root and resolves one name at a time, so {"MenuOverlay", "Centre"} looks up
// MenuOverlay first and then Centre beneath it. The paths mirror the node names of the screen, so
// renaming or re-nesting a control there has to be followed here. The reference points into the
// live screen and must not be kept past its closing.
Control& control(GameManager& game, std::initializer_list<const char*> path) {
    Node* node = &game.ui();
    for (const char* name : path) {
        node = node->find_child(name);
        EXPECT_NE(node, nullptr) << name;
    }
    return *dynamic_cast<Control*>(node);
}

// Pixels hold 8 bits a channel.
void expect_pixel(const Color& pixel, const Color& expected) {
    // One 8-bit step is 1/255, about 0.004, so 0.01 absorbs the rounding of a drawn colour while a
    // visibly different shade still fails. Alpha is not compared.
    EXPECT_NEAR(pixel.r, expected.r, 0.01);
    EXPECT_NEAR(pixel.g, expected.g, 0.01);
    EXPECT_NEAR(pixel.b, expected.b, 0.01);
}

// The point is worked out before the first event goes out, so a control that moves or hides in
// answer to the press does not shift the release that follows.
void press(PlaySession& s, Control& c) { s.click(MouseButton::LEFT, c.screen_rect().position + c.screen_rect().size / 2.0); }

// Marks the rest right (BLUE_A may already be marked blue) and confirms.
void complete_five(PlaySession& s) {
    // A left click steps blue, black, none. Clicking a BLUE_A that is already blue would turn it
    // black and make the confirm a mistake, hence the check.
    if (s.cell(BLUE_A)->mark_type != MarkType::MARKED_FULL) s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    // The completion overlay does not open in the frame of the confirm. One second is 60 stepped
    // frames, after which callers expect to find it open.
    s.wait(1.0);
}

TEST(ActionButtons, AppearWithABounceAndShrinkAwayWithTheLastMark) {
    PlaySession s;
    s.start_level("five.combrite");
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
    s.click_cell(BLUE_A);
    EXPECT_TRUE(s.game->ui().action_buttons_visible());
    // Six frames in, the bounce is past full size. By 0.4 s it must have settled on exactly 1, not
    // merely near it.
    s.wait(0.1);
    EXPECT_GT(s.game->ui().confirm_button_scale(), 1.0);
    s.wait(0.3);
    EXPECT_DOUBLE_EQ(s.game->ui().confirm_button_scale(), 1.0);
    // The first of these two clicks turns the cell from blue to black, which is still a mark. The
    // second one removes the last mark and starts the shrinking.
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_A);  // back to no mark
    s.wait(0.1);
    // The buttons stay visible while they shrink and are hidden when the animation ends, so
    // visibility alone does not tell whether a mark is left.
    EXPECT_TRUE(s.game->ui().action_buttons_visible());
    EXPECT_LT(s.game->ui().confirm_button_scale(), 1.0);
    s.wait(0.3);
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
}

TEST(ActionButtons, TheConfirmAndClearButtonsAct) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    // After 0.4 s the appearing bounce is over, as the test above shows, so the press is aimed at
    // a button at rest.
    s.wait(0.4);
    press(s, control(*s.game, {"ClearButton"}));
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    // Clearing put the cell back to no mark, so one click makes it blue again and brings the
    // buttons back for the confirm.
    s.click_cell(BLUE_A);
    s.wait(0.4);
    press(s, control(*s.game, {"ConfirmButton"}));
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
}

TEST(BackRequest, EscapeWalksSettingsPauseMenuAndBack) {
    PlaySession s;
    s.start_level("five.combrite");
    GameManager& g = *s.game;
    press(s, control(g, {"MenuButton"}));
    ASSERT_TRUE(g.ui().is_pause_menu_open());
    EXPECT_EQ(g.ui().level_info_text(), "Five\nby Tester");
    press(s, control(g, {"MenuOverlay", "Centre", "MenuPanel", "Column", "SettingsButton"}));
    ASSERT_TRUE(g.ui().is_settings_open());
    // Settings replace the pause menu instead of lying over it. Escape then goes back one level at
    // a time: settings, pause menu, game.
    EXPECT_FALSE(g.ui().is_pause_menu_open());
    s.key(Key::ESCAPE);
    EXPECT_FALSE(g.ui().is_settings_open());
    EXPECT_TRUE(g.ui().is_pause_menu_open());
    s.key(Key::ESCAPE);
    EXPECT_FALSE(g.ui().is_pause_menu_open());
    // The system's back request is handled like Escape. With nothing open, it opens the pause
    // menu.
    s.send(BackRequestEvent{});
    EXPECT_TRUE(g.ui().is_pause_menu_open());
}

TEST(BackRequest, ThePressBesideTheSettingsPanelReturnsStraightToTheGame) {
    PlaySession s;
    s.start_level("five.combrite");
    s.key(Key::ESCAPE);
    s.game->_on_menu_settings_pressed();
    // The point lies in the top left corner, well outside the centred panel. Unlike Escape, which
    // would bring the pause menu back, a press there closes settings and pause menu together.
    s.click(MouseButton::LEFT, {5, 5});
    EXPECT_FALSE(s.game->ui().is_settings_open());
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
}

TEST(Settings, VolumesShowTruncatedPercentAndTheThemeButtonNamesTheTheme) {
    PlaySession s;
    // Set before the screen exists, so the label has to take its text from the stored value and
    // not from a slider movement. 0.295 is 29.5 percent, shown as 29 because the fraction is cut.
    s.settings->set_sfx_volume(0.295);
    s.start_level("five.combrite");
    s.game->_on_menu_settings_pressed();
    auto& sfx_value = dynamic_cast<Label&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "SFXLabelRow", "SFXValueLabel"}));
    EXPECT_EQ(sfx_value.text(), "29%");
    auto& slider = dynamic_cast<HSlider&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "MusicSlider"}));
    // Setting the slider's value from code must reach the settings as well, without a drag or any
    // other input event.
    slider.set_value(0.5);
    EXPECT_DOUBLE_EQ(s.settings->music_volume, 0.5);

    auto& theme_button = dynamic_cast<Button&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "ThemeToggleButton"}));
    EXPECT_EQ(theme_button.text(), "☀ Light");
    s.wait(0.2);
    press(s, theme_button);
    EXPECT_EQ(s.settings->theme, ThemeMode::DARK);
    // The caption names the theme now in force, not the one a press would switch to, and it has to
    // change on the button that is already built.
    EXPECT_EQ(theme_button.text(), "☾ Dark");
}

TEST(Settings, TheAutoCountToggleSetsTheMode) {
    PlaySession s;
    s.start_level("five.combrite");
    s.game->_on_menu_settings_pressed();
    s.wait(0.2);
    press(s, control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "AutoCountToggle"}));
    EXPECT_TRUE(s.game->auto_count_mode);
    // The mode lives on the game, but each hint draws by its own flag. The toggle therefore has to
    // reach the hints of cells that were made before it was pressed.
    EXPECT_TRUE(s.cell({0, 0})->hint->use_auto_count);
}

TEST(Theme, AChangeRecoloursTheScreenButKeepsSizesAndTheBlackBackdrop) {
    PlaySession s;
    s.start_level("five.combrite");
    Control& menu = control(*s.game, {"MenuButton"});
    const Rect2 before = menu.rect();
    FrameImage light = s.runner.render();
    // Column 1919 is the last one of a 1920 pixel wide screen. At half height only the backdrop
    // shows there, so the pixel gives the plain background colour.
    expect_pixel(light.pixel(1919, 540), AppTheme::LIGHT_BG_DARK);
    s.settings->set_theme(ThemeMode::DARK);
    s.step();
    FrameImage dark = s.runner.render();
    expect_pixel(dark.pixel(1919, 540), AppTheme::DARK_BG_DARK);
    EXPECT_EQ(menu.rect(), before);
    // The theme reaches controls as overrides set on each of them, so a control left out of the
    // recolouring would keep its light colours. The checks sample a button, a panel, a number
    // label, the description and a dim layer.
    EXPECT_EQ(menu.get_theme_stylebox_override("normal")->bg_color, AppTheme::DARK_BG_LIGHT);
    EXPECT_EQ(*menu.get_theme_color_override("font_color"), AppTheme::DARK_TEXT_PRIMARY);
    auto& panel = control(*s.game, {"StatsContainer", "RemainingPanel"});
    EXPECT_EQ(panel.get_theme_stylebox_override("panel")->bg_color, AppTheme::DARK_BG_MEDIUM);
    auto& remaining = control(*s.game, {"StatsContainer", "RemainingPanel", "Column", "RemainingLabel"});
    EXPECT_EQ(*remaining.get_theme_color_override("font_color"), AppTheme::DARK_ACCENT_PRIMARY);
    EXPECT_EQ(s.game->level_description_label().font_color(), AppTheme::DARK_TEXT_MUTED);
    auto& dim = control(*s.game, {"MenuOverlay", "Background"});
    EXPECT_EQ(dim.modulate, AppTheme::DARK_BG_MEDIUM.with_alpha(0.95));
    auto& backdrop = control(*s.game, {"LevelCompleteOverlay", "Background"});
    // The backdrop behind the completion panel is plain black at 0.7 in both themes, whereas the
    // pause menu's dim layer above takes the theme's colour at 0.95.
    EXPECT_EQ(backdrop.modulate, (Color{0, 0, 0, 0.7}));
}

TEST(Theme, AChangeAfterAResizeTakesTheScalersFontsOfThatMoment) {
    PlaySession s;
    s.start_level("five.combrite");
    Control& menu = control(*s.game, {"MenuButton"});
    Control& remaining = control(*s.game, {"StatsContainer", "RemainingPanel", "Column", "RemainingLabel"});
    const Rect2 before = menu.rect();
    // On 1920x1080 the control scale is 1.8, so the font size 20 becomes 36.
    EXPECT_EQ(menu.get_theme_font_size_override("font_size"), 36);
    s.runner.resize({1280, 720});
    // The font sizes are read from the scaler when the theme is applied, so it must hold the new
    // screen's sizes before set_theme runs.
    s.scaler.compute_dimensions({1280, 720});
    s.settings->set_theme(ThemeMode::DARK);
    s.step();
    // F = font_size(20) x control scale = 13 x 1.2; stat numbers font_size(32) = 21.
    EXPECT_EQ(menu.get_theme_font_size_override("font_size"), 15);
    EXPECT_EQ(remaining.get_theme_font_size_override("font_size"), 21);
    EXPECT_EQ(menu.rect(), before) << "the layout is made once";
}

TEST(Settings, TheSliderKnobStandsOutOnTheLightPanel) {
    PlaySession s;
    s.settings->set_music_volume(0.5);  // the knob sits at the slider's centre
    s.start_level("five.combrite");
    s.game->_on_menu_settings_pressed();
    s.step();
    const Rect2 slider = control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "MusicSlider"})
                             .screen_rect();
    const Vec2 centre = slider.position + slider.size / 2.0;
    const Color knob = s.runner.render().pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const Color panel = AppTheme::LIGHT_BG_MEDIUM;
    // The sum of the three channel differences runs from 0 for equal colours to 3 for black
    // against white. More than 0.5 means a knob that can be told from the panel at a glance.
    EXPECT_GT(std::abs(knob.r - panel.r) + std::abs(knob.g - panel.g) + std::abs(knob.b - panel.b), 0.5);
}

TEST(LevelComplete, ALongNextCaptionKeepsClearOfTheButtonBorder) {
    PlaySession s;
    // A pack level with a single cell: one left click marks it blue and Enter completes it. The
    // empty lines are its two unused description lines.
    const std::string text = "Combrite level v1\nPack\nMe\n\n\nx.\n";
    s.start([&](GameManager& g) {
        g.load_from_clipboard = true;
        g.clipboard_content = text;
        g.is_level_pack = true;
        // The index counts from 0, so 9 is the tenth level and the caption offers the eleventh,
        // "Next Level (11/12)". Two-digit numbers make the caption long enough to come near the
        // border.
        g.pack_current_index = 9;
        g.pack_total_count = 12;
    });
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_EQ(s.game->ui().next_level_text(), "Next Level (11/12)");
    const Rect2 button =
        control(*s.game, {"LevelCompleteOverlay", "Centre", "CompletePanel", "Column", "NextLevelButton"})
            .screen_rect();
    const FrameImage frame = s.runner.render();
    // Walk the caption's middle row inward from each side, past the border, to the first dark ink.
    const int y = static_cast<int>(button.position.y + button.size.y / 2.0);
    // The end of the rectangle is one past its last pixel, so the scan from the right starts at
    // end minus 1.
    const int left = static_cast<int>(button.position.x), right = static_cast<int>(button.end().x) - 1;
    // The caption is dark on a light button face, so a low red channel marks a pixel of a letter.
    auto ink = [&](int x) { return frame.pixel(x, y).r < 0.4; };
    // Both scans begin 6 pixels in. Starting at 0 they would stop at once on the dark border and
    // report that as the caption.
    int from_left = 6, from_right = 6;  // the border and its feather
    while (from_left < button.size.x && !ink(left + from_left)) ++from_left;
    while (from_right < button.size.x && !ink(right - from_right)) ++from_right;
    EXPECT_GE(from_left, 14);
    EXPECT_GE(from_right, 14);
}

TEST(LevelComplete, ShowsTimeMistakesAndTheNextCampaignLevel) {
    PlaySession s;
    s.start_level("five.combrite");
    // A right click marks an unmarked cell black. BLUE_A is blue, so the confirm counts one
    // mistake.
    s.click_cell(BLUE_A, MouseButton::RIGHT);
    s.key(Key::ENTER);  // one mistake
    s.wait(0.6);
    s.click_cell(BLUE_A, MouseButton::RIGHT);  // black -> blue
    // Loaded 3725 s ago; finishing takes under a second more.
    s.game->level_start_time = s.clock.now() - 3725.0;
    complete_five(s);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    // 3725 s is 62 x 60 + 5. The minutes run on past 59 instead of turning into hours.
    EXPECT_EQ(s.game->ui().time_text(), "Time: 62:05");
    EXPECT_EQ(s.game->ui().complete_mistakes_text(), "Mistakes: 1");
    EXPECT_FALSE(s.game->ui().next_level_shown()) << "five.combrite is no campaign level";
}

TEST(LevelComplete, NextLevelTextsForCampaignAndPacks) {
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("tutorial1.combrite"), "simple1.combrite");
    // An empty string means that no level follows.
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("thanks.combrite"), "");
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("split1.combrite"), "collapse.combrite");

    PlaySession s;
    const std::string text = "Combrite level v1\nPack\nMe\n\n\nx.\n";
    s.start([&](GameManager& g) {
        g.load_from_clipboard = true;
        g.clipboard_content = text;
        g.is_level_pack = true;
        g.pack_total_count = 3;
        // The index is left as it starts, at the first level, so the caption offers number 2 of 3.
        g.pack_levels = {text, text, text};
    });
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    EXPECT_TRUE(s.game->ui().next_level_shown());
    EXPECT_EQ(s.game->ui().next_level_text(), "Next Level (2/3)");
    // A back request while the overlay shows opens the pause menu.
    s.key(Key::ESCAPE);
    EXPECT_TRUE(s.game->ui().is_pause_menu_open());
}

TEST(LevelComplete, ReplayHidesTheOverlayAndRestarts) {
    PlaySession s;
    s.start_level("thanks.combrite");
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    EXPECT_FALSE(s.game->ui().next_level_shown());
    press(s, control(*s.game, {"LevelCompleteOverlay", "Centre", "CompletePanel", "Column", "ReplayButton"}));
    EXPECT_FALSE(s.game->ui().is_level_complete_open());
    // Replay has to put the board back too, not merely close the overlay: the cell that was
    // revealed on completion is hidden again.
    EXPECT_FALSE(s.cell({0, 0})->revealed);
}

TEST(LevelComplete, EscapeOverItOpensAPauseMenuThatTakesThePresses) {
    PlaySession s;
    s.start_level("thanks.combrite");
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    s.key(Key::ESCAPE);
    s.wait(0.2);
    // The pause menu shows on top: its buttons are drawn undimmed and answer presses.
    Control& settings = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "SettingsButton"});
    const Rect2 r = settings.screen_rect();
    // A tenth of the width in from the left, at half height, the pixel falls on the button's face,
    // clear of the centred caption. Were the completion's black backdrop drawn over the menu, the
    // colour would come out far darker.
    const Color face = s.runner.render().pixel(static_cast<int>(r.position.x + r.size.x * 0.1),
                                               static_cast<int>(r.position.y + r.size.y / 2));
    expect_pixel(face, AppTheme::LIGHT_BG_LIGHT);
    press(s, settings);
    EXPECT_TRUE(s.game->ui().is_settings_open());
    // Escape leaves the settings for the pause menu, which is why its Continue button can be
    // pressed next.
    s.key(Key::ESCAPE);
    press(s, control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "ContinueButton"}));
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
    EXPECT_TRUE(s.game->ui().is_level_complete_open()) << "the completion stays until one of its buttons acts";
}

TEST(InfoLine, DesktopAndMobileTextsAndOnePairOfMobileButtons) {
    PlaySession desk;
    desk.start_level("five.combrite");
    EXPECT_EQ(desk.game->ui().info_text(),
              "Click cell: cycle blue→black→none | Swipe up/down on background: confirm/clear | Enter: reveal | "
              "A: auto-count | Z: undo");
    // The first screen is taken down before the second session starts, because that session
    // installs its own clipboard and audio server as the current ones.
    desk.close();

    PlaySession phone;
    // The feature is set before the screen is made, so the help line and the buttons are built for
    // a phone from the start.
    Screen::current().set_feature("mobile", true);
    phone.start_level("five.combrite");
    EXPECT_EQ(phone.game->ui().info_text(),
              "Tap cell to cycle blue→black→none | Swipe up: confirm | Swipe down: clear | 2-finger: zoom/pan");
    const int buttons = phone.game->ui().editor_button_count();
    EXPECT_EQ(buttons, 2);
    // The label is refreshed more than once in a screen's life. Running the update again must not
    // add a second pair of buttons.
    phone.game->_update_info_label();
    EXPECT_EQ(phone.game->ui().editor_button_count(), buttons);
    Screen::current().set_feature("mobile", false);
}

TEST(Description, OnlyTheNonEmptyLinesUnderTheBoard) {
    PlaySession s;
    s.start_level("marker.combrite");  // info1 empty, info2 "second line"
    Label2D& label = s.game->level_description_label();
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.text(), "second line");
    // Lowest item (0, 6) at y 150: the label's top is 60 below it, centred on x 0.
    EXPECT_EQ(label.position, (Vec2{-500, 210}));
    s.close();
    s.start_level("wordy.combrite");
    // This refers to the text inside the live label, so it must not be read after the close below.
    const std::string& wrapped = s.game->level_description_label().text();
    EXPECT_NE(wrapped.find('\n'), std::string::npos) << "a long line wraps between words";
    EXPECT_EQ(wrapped.find("  "), std::string::npos);
    s.close();
    s.start_level("row.combrite");
    EXPECT_FALSE(s.game->level_description_label().visible);
    EXPECT_EQ(s.game->level_description_label().text(), "");
}

TEST(Layout, PortraitPhoneSizesPauseButtonsAndScalesTheirColumn) {
    PlaySession s({1080, 2400});
    s.start_level("five.combrite");
    Control& cont = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "ContinueButton"});
    // The base size 160 x 48 times the control scale 1.0125, which is 1.8 x 1080/1920.
    EXPECT_NEAR(cont.custom_minimum_size().x, 162, 1e-9);
    EXPECT_NEAR(cont.custom_minimum_size().y, 48.6, 1e-9);
    Control& column = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column"});
    EXPECT_NEAR(column.scale.x, 1.0125, 1e-9);
    Control& confirm = control(*s.game, {"ConfirmButton"});
    // Offsets are measured from the right edge, so they are negative. The right side sits one
    // margin in, 20 x 1.0125 = 20.25, and the left side a button width of 109.35 further.
    EXPECT_NEAR(confirm.offset(Control::Side::RIGHT), -20.25, 1e-9);
    EXPECT_NEAR(confirm.offset(Control::Side::LEFT), -109.35 - 20.25, 1e-9);
}

}  // namespace
}  // namespace combrite

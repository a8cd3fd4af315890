// The controls around the board: action buttons, back request, pause menu and settings, the
// level-complete overlay, the info line and the description, the theme and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/Control.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "play/LevelCompleteOverlay.hpp"
#include "PlaySession.hpp"
#include "play/HelpOverlay.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/PlayTexts.hpp"
#include "services/SaveDocument.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Cells of five.combrite that the tests mark: the BLUE_ ones are right when marked blue (a left
// click), the BLACK_ ones when marked black (a right click). Marking all five this way and
// confirming solves the level.
constexpr Vec2i BLUE_A{2, 0}, BLUE_B{1, 1}, BLACK_A{4, 0}, BLACK_B{3, 1}, BLACK_C{0, 2};

// Walks down from the UI root, looking each name up from the node found just before it, so a path
// lists the names in order from the outside in. A name that is not found is printed with the
// failure. The last node must be a Control, because the result is cast to one and returned by
// reference.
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
    // One step of an 8-bit channel is 1/255, about 0.004, so 0.01 allows for rounding by two steps
    // but not for a different theme colour. Alpha is not compared.
    EXPECT_NEAR(pixel.r, expected.r, 0.01);
    EXPECT_NEAR(pixel.g, expected.g, 0.01);
    EXPECT_NEAR(pixel.b, expected.b, 0.01);
}

// Clicks the centre of the control's rectangle as it stands at this moment. Tests therefore let an
// opening animation or a layout step pass first where the rectangle may still be moving.
void press(PlaySession& s, Control& c) { s.click(MouseButton::LEFT, c.screen_rect().position + c.screen_rect().size / 2.0); }

// Marks the rest right (BLUE_A may already be marked blue) and confirms.
void complete_five(PlaySession& s) {
    // Left clicks cycle a cell through blue, black and no mark, so a second click on a BLUE_A that
    // is already blue would turn it black and spoil the solution.
    if (s.cell(BLUE_A)->mark_type != MarkType::MARKED_FULL) s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    // Long enough for the cells to be revealed and for the overlay to open after its delay;
    // callers check the overlay right after this returns.
    s.wait(2.5);
}

// Follows the confirm button's scale through both animations: above 1 at 0.1 s and exactly 1 by
// 0.4 s when it appears, then below 1 at 0.1 s and hidden by 0.4 s when it goes.
TEST(ActionButtons, AppearWithABounceAndShrinkAwayWithTheLastMark) {
    PlaySession s;
    s.start_level("five.combrite");
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
    s.click_cell(BLUE_A);
    EXPECT_TRUE(s.game->ui().action_buttons_visible());
    s.wait(0.1);
    EXPECT_GT(s.game->ui().confirm_button_scale(), 1.0);
    s.wait(0.3);
    EXPECT_DOUBLE_EQ(s.game->ui().confirm_button_scale(), 1.0);
    // The first click made the mark blue; these two take it through black to none, which leaves
    // the board without marks and starts the shrinking.
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_A);  // back to no mark
    s.wait(0.1);
    // The buttons must stay visible while they shrink; hiding them together with the last mark
    // would cut the animation off.
    EXPECT_TRUE(s.game->ui().action_buttons_visible());
    EXPECT_LT(s.game->ui().confirm_button_scale(), 1.0);
    s.wait(0.3);
    EXPECT_FALSE(s.game->ui().action_buttons_visible());
}

TEST(ActionButtons, TheConfirmAndClearButtonsAct) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    // Lets the bounce end, so that the press lands on a button at its full size.
    s.wait(0.4);
    press(s, control(*s.game, {"ClearButton"}));
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    // Clearing removed the only mark and with it the action buttons, so a new mark is needed to
    // bring the confirm button back.
    s.click_cell(BLUE_A);
    s.wait(0.4);
    press(s, control(*s.game, {"ConfirmButton"}));
    // The confirm is observed through the sound it plays, which must be heard exactly once.
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
}

// Each back request closes one layer: settings to pause menu, pause menu to board. On the bare
// board the same request opens the pause menu, and BackRequestEvent has to act there just as the
// Escape key does.
TEST(BackRequest, EscapeWalksSettingsPauseMenuAndBack) {
    PlaySession s;
    s.start_level("five.combrite");
    GameManager& g = *s.game;
    press(s, control(g, {"MenuButton"}));
    ASSERT_TRUE(g.ui().is_pause_menu_open());
    EXPECT_EQ(g.ui().level_info_text(), "Five\nby Tester");
    press(s, control(g, {"MenuOverlay", "Centre", "MenuPanel", "Column", "SettingsButton"}));
    ASSERT_TRUE(g.ui().is_settings_open());
    // The settings take the pause menu's place instead of lying over it, so just one of the two
    // counts as open at a time.
    EXPECT_FALSE(g.ui().is_pause_menu_open());
    s.key(Key::ESCAPE);
    EXPECT_FALSE(g.ui().is_settings_open());
    EXPECT_TRUE(g.ui().is_pause_menu_open());
    s.key(Key::ESCAPE);
    EXPECT_FALSE(g.ui().is_pause_menu_open());
    s.send(BackRequestEvent{});
    EXPECT_TRUE(g.ui().is_pause_menu_open());
}

// Builds up all the state a restart has to drop: a confirmed mistake, marks and undo steps. It
// then checks each of them after pressing the button.
TEST(PauseMenu, RestartStartsTheLevelAgainAndClosesTheMenu) {
    PlaySession s;
    s.start_level("five.combrite");
    GameManager& g = *s.game;
    s.click_cell(BLUE_A);
    s.click_cell(BLACK_A);  // marked blue: a wrong mark, and a mistake when confirmed
    s.key(Key::ENTER);
    // Gives the confirm time to work through the marks, so that the mistake is counted before the
    // menu is opened.
    s.wait(0.6);
    ASSERT_EQ(g.ui().mistakes_text(), "1");
    press(s, control(g, {"MenuButton"}));
    ASSERT_TRUE(g.ui().is_pause_menu_open());
    press(s, control(g, {"MenuOverlay", "Centre", "MenuPanel", "Column", "RestartButton"}));
    EXPECT_FALSE(g.ui().is_pause_menu_open());
    EXPECT_EQ(g.ui().mistakes_text(), "0");
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    EXPECT_EQ(s.cell(BLACK_A)->mark_type, MarkType::NONE);
    // An undo step kept from before the restart would let the player bring back marks of the
    // earlier attempt.
    EXPECT_TRUE(g.undo_stack.empty());
}

TEST(BackRequest, ThePressBesideTheSettingsPanelReturnsStraightToTheGame) {
    PlaySession s;
    s.start_level("five.combrite");
    s.key(Key::ESCAPE);
    s.open_settings();
    // The point (5, 5) is in the screen's corner, outside the panel. Unlike Escape, which goes
    // back one layer to the pause menu, this press closes both layers.
    s.click(MouseButton::LEFT, {5, 5});
    EXPECT_FALSE(s.game->ui().is_settings_open());
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
}

TEST(Settings, VolumesShowTruncatedPercentAndTheThemeButtonNamesTheTheme) {
    PlaySession s;
    // 0.295 is 29.5 percent, which rounding would show as 30%; the expected 29% proves that the
    // value is cut off. It is set before the level starts, so the panel has to pick it up from the
    // settings.
    s.settings->set_sfx_volume(0.295);
    s.start_level("five.combrite");
    s.open_settings();
    auto& sfx_value = dynamic_cast<Label&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "SFXLabelRow", "SFXValueLabel"}));
    EXPECT_EQ(sfx_value.text(), "29%");
    auto& slider = dynamic_cast<HSlider&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "MusicSlider"}));
    // Setting the slider from code must reach the settings as well, with no mouse drag involved.
    slider.set_value(0.5);
    EXPECT_DOUBLE_EQ(s.settings->music_volume, 0.5);

    auto& theme_button = dynamic_cast<Button&>(
        control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "ThemeToggleButton"}));
    // The caption names the theme in force, not the one that a press would switch to: it reads
    // Light now and Dark after the press.
    EXPECT_EQ(theme_button.text(), "☀ Light");
    s.wait(0.2);
    press(s, theme_button);
    EXPECT_EQ(s.settings->theme, ThemeMode::DARK);
    EXPECT_EQ(theme_button.text(), "☾ Dark");
}

// Counts saves by their log lines, so the result covers the time since the log was last cleared.
int settings_saves(const PlaySession& s) {
    return static_cast<int>(std::ranges::count_if(
        s.log.lines(), [](const std::string& line) { return line.starts_with("Settings saved:"); }));
}

TEST(Settings, DraggingAVolumeSliderShowsItLiveAndSavesOnceWhenTheDragEnds) {
    PlaySession s;
    s.start_level("five.combrite");
    s.open_settings();
    s.wait(0.2);
    auto& slider = dynamic_cast<HSlider&>(control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column",
                                                            "MusicSlider"}));
    auto& value = dynamic_cast<Label&>(control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column",
                                                         "MusicLabelRow", "MusicValueLabel"}));
    const Rect2 r = slider.screen_rect();
    const double y = r.position.y + r.size.y / 2;
    // Drops the lines logged while the level and the panel were opened, so the counts below start
    // from zero.
    s.log.clear();
    s.motion({r.position.x + 5, y});
    s.mouse(MouseButton::LEFT, {r.position.x + 5, y});
    // With the button held down, the pointer moves to 10, 20, 30, 40 and 50 percent of the
    // slider's width. Each move may change the volume, but none may write the save.
    for (int i = 1; i <= 5; ++i) s.motion({r.position.x + r.size.x * 0.1 * i, y});
    EXPECT_NEAR(s.settings->music_volume, slider.value(), 1e-9) << "heard while dragging";
    EXPECT_EQ(value.text(), PlayTexts::volume_percent(slider.value())) << "shown while dragging";
    EXPECT_EQ(settings_saves(s), 0);
    // The release ends the drag, and this is the moment when the single save is due.
    s.mouse(MouseButton::LEFT, {r.position.x + r.size.x * 0.5, y}, false);
    EXPECT_EQ(settings_saves(s), 1);
    // Reads the document back from storage, so the check covers the value written and not just the
    // one in memory.
    const nlohmann::json saved = SaveDocument::read();
    EXPECT_DOUBLE_EQ(saved["music_volume"].get<double>(), slider.value());
    s.click(MouseButton::LEFT, {r.position.x + r.size.x * 0.9, y});
    // The log was not cleared in between, so 2 means one save for the drag and one for this click.
    EXPECT_EQ(settings_saves(s), 2) << "a click saves once";
}

// Pixels of the frame inside a control's rectangle that differ from the panel fill behind it.
int ink_in(const FrameImage& frame, const Rect2& r, const Color& fill) {
    // Counts from the top left pixel up to but not including the right and bottom edges, so
    // neighbouring rectangles share no pixels.
    int ink = 0;
    for (int y = int(r.position.y); y < int(r.end().y); ++y) {
        for (int x = int(r.position.x); x < int(r.end().x); ++x) {
            const Color p = frame.pixel(x, y);
            // The three channel differences are added up before the comparison. A pixel off by
            // 0.05 in each channel sums to 0.15 and is ignored as soft edge, while one off by 0.2
            // in each sums to 0.6 and counts as ink.
            ink += std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) > 0.3 ? 1 : 0;
        }
    }
    return ink;
}

TEST(AutoCount, TheStatsShowItWhileOnAndTheNextScreenStartsWithIt) {
    PlaySession s;
    s.start_level("five.combrite");
    Control& line = control(*s.game, {"StatsContainer", "RemainingPanel", "Column", "AutoCountLabel"});
    EXPECT_FALSE(s.game->ui().auto_count_shown());
    s.key(Key::A);
    // The label has just been shown; this frame lays it out, so that its rectangle and the
    // rendered picture below are up to date.
    s.step();
    ASSERT_TRUE(s.game->ui().auto_count_shown());
    EXPECT_EQ(dynamic_cast<Label&>(line).text(), "AUTO-COUNT ON");
    const Rect2 r = line.screen_rect();
    EXPECT_LE(r.end().x, 1920.0);
    EXPECT_GE(r.position.y, 0.0);
    // Visibility alone would also hold for a label that is covered or has the colour of its panel,
    // so the test asks for more than 20 pixels that stand out from the fill.
    EXPECT_GT(ink_in(s.runner.render(), r, AppTheme::LIGHT_BG_MEDIUM), 20) << "drawn on the screen";
    EXPECT_EQ(SaveDocument::read()["auto_count"], true);

    // A fresh screen (the next level, a replay) starts in the mode the player left.
    s.close();
    s.start_level("five.combrite");
    EXPECT_TRUE(s.game->auto_count_mode);
    EXPECT_TRUE(s.game->ui().auto_count_shown());
    // The mode also has to reach the hints of the newly built cells, not only the flag and the
    // stats line; the cell at (0, 0) stands for them.
    EXPECT_TRUE(s.cell({0, 0})->hint->use_auto_count);
    s.key(Key::A);
    EXPECT_FALSE(s.game->ui().auto_count_shown());
    // Switching off is saved like switching on; otherwise the next screen would start in a mode
    // the player had left.
    EXPECT_EQ(SaveDocument::read()["auto_count"], false);
}

// The toggle in the settings must lead to the same state as the A key: the game's flag and the
// hints on the cells.
TEST(Settings, TheAutoCountToggleSetsTheMode) {
    PlaySession s;
    s.start_level("five.combrite");
    s.open_settings();
    s.wait(0.2);
    press(s, control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "AutoCountToggle"}));
    EXPECT_TRUE(s.game->auto_count_mode);
    EXPECT_TRUE(s.cell({0, 0})->hint->use_auto_count);
}

TEST(Theme, AChangeRecoloursTheScreenButKeepsSizesAndTheCompletionBackdrop) {
    PlaySession s;
    s.start_level("five.combrite");
    Control& menu = control(*s.game, {"MenuButton"});
    const Rect2 before = menu.rect();
    FrameImage light = s.runner.render();
    // The pixel at the right edge, at half height, shows the plain background, so it tells the
    // theme's background colour without any control in the way.
    expect_pixel(light.pixel(1919, 540), AppTheme::LIGHT_BG_DARK);
    s.settings->set_theme(ThemeMode::DARK);
    // The new colours are checked after one frame, on the same screen; the level is not started
    // again.
    s.step();
    FrameImage dark = s.runner.render();
    expect_pixel(dark.pixel(1919, 540), AppTheme::DARK_BG_DARK);
    // The theme change must replace colours only. Rebuilding the styles at another size would move
    // or resize the button.
    EXPECT_EQ(menu.rect(), before);
    EXPECT_EQ(menu.get_theme_stylebox_override(StyleSlot::NORMAL)->bg_color, AppTheme::DARK_BG_LIGHT);
    EXPECT_EQ(*menu.get_theme_color_override(ColorSlot::FONT_COLOR), AppTheme::DARK_TEXT_PRIMARY);
    auto& panel = control(*s.game, {"StatsContainer", "RemainingPanel"});
    EXPECT_EQ(panel.get_theme_stylebox_override(StyleSlot::PANEL)->bg_color, AppTheme::DARK_BG_MEDIUM);
    auto& remaining = control(*s.game, {"StatsContainer", "RemainingPanel", "Column", "RemainingLabel"});
    EXPECT_EQ(*remaining.get_theme_color_override(ColorSlot::FONT_COLOR), AppTheme::DARK_ACCENT_PRIMARY);
    EXPECT_EQ(s.game->level_description_label().font_color(), AppTheme::DARK_TEXT_MUTED);
    auto& dim = control(*s.game, {"MenuOverlay", "Background"});
    EXPECT_EQ(dim.modulate, AppTheme::DARK_BG_MEDIUM.with_alpha(0.95));
    auto& backdrop = control(*s.game, {"LevelCompleteOverlay", "Background"});
    // The dimming behind the pause menu follows the theme, but this backdrop keeps its one fixed
    // colour, also in the dark theme.
    EXPECT_EQ(backdrop.modulate, LevelCompleteOverlay::COMPLETE_BACKDROP);
}

TEST(Resize, LaysTheControlsOutAgainAndRefitsAnUntouchedCamera) {
    PlaySession s;
    s.start_level("five.combrite");
    Control& menu = control(*s.game, {"MenuButton"});
    Control& stats = control(*s.game, {"StatsContainer"});
    Control& remaining = control(*s.game, {"StatsContainer", "RemainingPanel", "Column", "RemainingLabel"});
    EXPECT_EQ(menu.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 32);
    // The camera is held by reference and shows later changes, while position and zoom are copied
    // here to be compared at the end, when the screen is back at this size.
    const Camera2D& camera = s.game->camera();
    const Vec2 wide_position = camera.position, wide_zoom = camera.zoom;
    s.runner.resize({1280, 720});
    s.step();
    // F = 24 units of 57.6 / 64 pixels; the stat numbers are 40 units.
    EXPECT_EQ(menu.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 21);
    // 40 units of 57.6 / 64 pixels give 36. The menu button's 24 units give 21.6, which is cut to
    // 21.
    EXPECT_EQ(remaining.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 36);
    EXPECT_NEAR(menu.custom_minimum_size().x, 2.2 * 57.6, 1e-9);
    EXPECT_LE(stats.screen_rect().end().x, 1280.0) << "the stats stay on the screen";
    s.runner.resize({540, 1200});  // a small phone upright: the stats are drawn smaller than laid out
    s.step();
    EXPECT_LE(stats.screen_rect().end().x, 540.0);
    // Returns to a size already seen before the camera is compared, so the fit has been redone
    // through several resizes and not just one.
    s.runner.resize({1280, 720});
    s.step();
    // The camera stands where F would put it on this screen.
    const Vec2 small_position = camera.position, small_zoom = camera.zoom;
    // Nobody has moved the camera yet, so pressing F must change nothing: the resize has already
    // fitted the view.
    s.key(Key::F);
    EXPECT_EQ(camera.position, small_position);
    EXPECT_EQ(camera.zoom, small_zoom);

    // Once the player has zoomed, a resize leaves the camera alone; F fits again.
    s.mouse(MouseButton::WHEEL_DOWN, s.background());
    // The rest proves nothing unless the wheel really changed the zoom, so the test stops here if
    // it did not.
    ASSERT_NE(camera.zoom, small_zoom);
    const Vec2 zoomed = s.game->camera().zoom;
    s.runner.resize({1920, 1080});
    s.step();
    // The controls still follow the new size although the camera now stays where the player put
    // it.
    EXPECT_EQ(menu.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), 32);
    EXPECT_EQ(s.game->camera().zoom, zoomed);
    s.key(Key::F);
    // The fit depends only on the board and the screen size, so going back to 1920 x 1080 gives
    // exactly the values copied at the start.
    EXPECT_EQ(camera.position, wide_position);
    EXPECT_EQ(camera.zoom, wide_zoom);
}

TEST(Settings, TheSliderKnobStandsOutOnTheLightPanel) {
    PlaySession s;
    s.settings->set_music_volume(0.5);  // the knob sits at the slider's centre
    s.start_level("five.combrite");
    s.open_settings();
    s.step();
    const Rect2 slider = control(*s.game, {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "MusicSlider"})
                             .screen_rect();
    const Vec2 centre = slider.position + slider.size / 2.0;
    const Color knob = s.runner.render().pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const Color panel = AppTheme::LIGHT_BG_MEDIUM;
    // The differences of the three channels are added, so 0.5 means about 0.17 a channel on
    // average, enough to see the knob against the panel.
    EXPECT_GT(std::abs(knob.r - panel.r) + std::abs(knob.g - panel.g) + std::abs(knob.b - panel.b), 0.5);
}

TEST(LevelComplete, ALongNextCaptionKeepsClearOfTheButtonBorder) {
    PlaySession s;
    const std::string text = "Combrite level v1\nPack\nMe\n\n\nx.\n";
    // The index counts from 0 and the caption from 1: index 9 is the tenth level, so the next one
    // is 11 of 12. Two digits on both sides make the caption long. One blue mark at (0, 0) solves
    // each of these levels.
    s.start(LevelLaunch::pack(std::vector<std::string>(12, text), 9));
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(2.5);
    ASSERT_EQ(s.game->ui().next_level_text(), "Next Level (11/12)");
    const Rect2 button =
        control(*s.game, {"LevelCompleteOverlay", "Centre", "CompletePanel", "Column", "NextLevelButton"})
            .screen_rect();
    const FrameImage frame = s.runner.render();
    // Walk the caption's middle row inward from each side, past the border, to the first dark ink.
    const int y = static_cast<int>(button.position.y + button.size.y / 2.0);
    const int left = static_cast<int>(button.position.x), right = static_cast<int>(button.end().x) - 1;
    // The caption is dark on a light button, so a low red value is enough to recognise it.
    auto ink = [&](int x) { return frame.pixel(x, y).r < 0.4; };
    int from_left = 6, from_right = 6;  // the border and its feather
    while (from_left < button.size.x && !ink(left + from_left)) ++from_left;
    while (from_right < button.size.x && !ink(right - from_right)) ++from_right;
    // Both sides are measured in pixels from the button's outer edge, so a caption that is off
    // centre fails on the side where it comes too close.
    EXPECT_GE(from_left, 14);
    EXPECT_GE(from_right, 14);
}

TEST(LevelComplete, ShowsTimeMistakesAndTheNextCampaignLevel) {
    PlaySession s;
    s.start_level("five.combrite");
    // A black mark on a blue cell is wrong, so the confirm that follows counts one mistake.
    s.click_cell(BLUE_A, MouseButton::RIGHT);
    s.key(Key::ENTER);  // one mistake
    s.wait(0.6);
    s.click_cell(BLUE_A, MouseButton::RIGHT);  // black -> blue
    // Loaded 3725 s ago; finishing takes under a second more.
    s.game->level_start_time = s.clock.now() - 3725.0;
    // BLUE_A is already blue again here, and complete_five leaves it alone.
    complete_five(s);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    // 3725 s are 62 minutes and 5 seconds. The minutes run on past 60 instead of turning into
    // hours.
    EXPECT_EQ(s.game->ui().time_text(), "Time: 62:05");
    EXPECT_EQ(s.game->ui().complete_mistakes_text(), "Mistakes: 1");
    EXPECT_FALSE(s.game->ui().next_level_shown()) << "five.combrite is no campaign level";
}

// Steps the game frame by frame and notes when the last cell is revealed, when the completion is
// first found in the save, and when the overlay opens. The order and the distance of these moments
// are the subject of the test.
TEST(LevelComplete, TheOverlayFollowsTheLastPopAfterAPauseWithTheBoardShowingAroundIt) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    s.click_cell(BLUE_B);
    for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    // The value -1 stands for "not seen yet". The loop gives up after 5 s, and the assertions
    // after it turn a moment that never came into a failure.
    double t = 0, all_revealed = -1, overlay = -1;
    bool saved_before_overlay = false;
    while (overlay < 0 && t < 5.0) {
        const bool revealed = std::ranges::all_of(s.game->board().cells, [](HexCell* c) { return c->revealed; });
        // Only the first frame with every cell revealed is kept; later frames must not move the
        // time forward.
        if (all_revealed < 0 && revealed) all_revealed = t;
        if (s.game->ui().is_level_complete_open()) {
            // The overlay is asked about before the save, so a save that first shows up together
            // with the overlay does not count as coming before it.
            overlay = t;
        } else if (!saved_before_overlay && SaveDocument::read()["level_progress"].contains("five.combrite")) {
            saved_before_overlay = true;
            s.key(Key::Z);  // the solved board takes no more moves
            // The key press is counted as a frame of its own, besides the step below, to keep t in
            // line with the game's time.
            t += PlaySession::FRAME;
        }
        s.step();
        t += PlaySession::FRAME;
    }
    ASSERT_GE(all_revealed, 0.0);
    ASSERT_GE(overlay, 0.0);
    // Both moments are read once a frame, so the measured distance may fall short of the delay by
    // a frame or two.
    EXPECT_GE(overlay - all_revealed, GameManager::COMPLETE_OVERLAY_DELAY - 2 * PlaySession::FRAME)
        << "the solved board is seen first";
    EXPECT_LE(overlay - all_revealed, GameManager::COMPLETE_OVERLAY_DELAY + 0.2);
    EXPECT_TRUE(saved_before_overlay) << "the completion is saved at once";
    // Had the undo key acted on the solved board, the cells might no longer all be revealed.
    EXPECT_TRUE(std::ranges::all_of(s.game->board().cells, [](HexCell* c) { return c->revealed; }));

    s.wait(0.5);  // the overlay has faded in
    const Rect2 panel = control(*s.game, {"LevelCompleteOverlay", "Centre", "CompletePanel"}).screen_rect();
    // (0, 0) is none of the three candidates, so it can stand for "no cell found".
    Vec2i outside{0, 0};
    for (Vec2i c : {BLACK_A, BLACK_C, BLUE_A}) {
        if (!panel.has_point(s.screen_of(c))) outside = c;
    }
    ASSERT_NE(outside, (Vec2i{0, 0})) << "some cell lies beside the panel";
    const Vec2 p = s.screen_of(outside);
    const Color face = s.runner.render().pixel(static_cast<int>(p.x), static_cast<int>(p.y + 10));
    const Color cell = s.cell(outside)->cell_type == CellType::FULL ? HexCellVisual::COLOR_BLUE
                                                                     : HexCellVisual::COLOR_BLACK;
    // A black backdrop with alpha a leaves 1 - a of the colour below it. At an alpha of 0.5, for
    // example, a channel of 0.8 would show as 0.4.
    const Color dimmed = cell.lerp(Color{0, 0, 0, 1}, LevelCompleteOverlay::COMPLETE_BACKDROP.a);
    expect_pixel(face, dimmed);
}

// Takes the clock through every kind of cover: 20 s on the board, 300 s in the pause menu, 200 s
// in the settings, 100 s in the pause menu again and 20 s on the board. Only 20 + 20 = 40 s may
// count.
TEST(LevelComplete, TheTimeCountsOnlyWhileTheBoardIsShown) {
    PlaySession s;
    s.start_level("five.combrite");
    s.clock.advance(20.0);
    s.key(Key::ESCAPE);  // the pause menu
    s.clock.advance(300.0);
    s.open_settings();
    s.clock.advance(200.0);
    // Going from the settings back to the pause menu still leaves the board covered, so this step
    // must not start the time again.
    s.key(Key::ESCAPE);  // back to the pause menu
    s.clock.advance(100.0);
    s.key(Key::ESCAPE);  // back to the board
    ASSERT_FALSE(s.game->ui().is_board_covered());
    s.clock.advance(20.0);
    complete_five(s);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    // 40 s of play and the few seconds of marking; the 600 s behind the menus do not count.
    EXPECT_EQ(s.game->ui().time_text(), "Time: 00:40");
}

TEST(LevelComplete, NextLevelTextsForCampaignAndPacks) {
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("tutorial1.combrite"), "simple1.combrite");
    // An empty name means that the campaign ends here; the overlay then offers no next level.
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("thanks.combrite"), "");
    EXPECT_EQ(LevelSequence::_get_next_campaign_level("split1.combrite"), "collapse.combrite");

    PlaySession s;
    const std::string text = "Combrite level v1\nPack\nMe\n\n\nx.\n";
    // All three levels have the same text, so only the index can tell them apart. Index 0 is the
    // first level, and the caption names the second of three.
    s.start(LevelLaunch::pack({text, text, text}, 0));
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(2.5);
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
    s.wait(2.5);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    // thanks.combrite has no successor in the campaign, so there is nothing for the button to lead
    // to.
    EXPECT_FALSE(s.game->ui().next_level_shown());
    press(s, control(*s.game, {"LevelCompleteOverlay", "Centre", "CompletePanel", "Column", "ReplayButton"}));
    EXPECT_FALSE(s.game->ui().is_level_complete_open());
    EXPECT_FALSE(s.cell({0, 0})->revealed);
}

TEST(LevelComplete, EscapeOverItOpensAPauseMenuThatTakesThePresses) {
    PlaySession s;
    s.start_level("thanks.combrite");
    s.click_cell({0, 0});
    s.key(Key::ENTER);
    s.wait(2.5);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
    s.key(Key::ESCAPE);
    s.wait(0.2);
    // The pause menu shows on top: its buttons are drawn undimmed and answer presses.
    Control& settings = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "SettingsButton"});
    const Rect2 r = settings.screen_rect();
    // Taken at a tenth of the button's width, beside the centred caption, so the pixel shows the
    // button's fill. If the completion's backdrop lay on top, the colour would be darker than the
    // theme's.
    const Color face = s.runner.render().pixel(static_cast<int>(r.position.x + r.size.x * 0.1),
                                               static_cast<int>(r.position.y + r.size.y / 2));
    expect_pixel(face, AppTheme::LIGHT_BG_LIGHT);
    press(s, settings);
    EXPECT_TRUE(s.game->ui().is_settings_open());
    // Leads from the settings back to the pause menu, where the Continue button can then be
    // pressed.
    s.key(Key::ESCAPE);
    press(s, control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "ContinueButton"}));
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
    EXPECT_TRUE(s.game->ui().is_level_complete_open()) << "the completion stays until one of its buttons acts";
}

TEST(InfoLine, OneShortLineForTheDeviceAndEveryControlInTheHelp) {
    PlaySession desk;
    desk.start_level("five.combrite");
    EXPECT_EQ(desk.game->ui().info_text(), PlayTexts::DESKTOP_HELP);
    // Every control by name in the help, and the confirm button's own word for Enter.
    const std::string all = desk.game->ui().help_overlay().controls_text();
    for (const char* part : {"Left click", "Right click", "Swipe", "Enter: confirm", "Z: undo", "H: hint",
                             "A: auto-count", "Wheel: zoom", "Middle drag: pan", "F: fit view", "0: zoom 100%",
                             "Ctrl+O/Ctrl+S", "F1 or ?: this help", "Esc: menu"}) {
        EXPECT_NE(all.find(part), std::string::npos) << part;
    }
    // The help must not list a reveal control on the desktop, just as the button for it is missing
    // there.
    EXPECT_EQ(all.find("reveal"), std::string::npos);
    EXPECT_FALSE(desk.game->ui().editor_button("RevealButton"));
    // A finger on the screen: the line is worded for touch from then on.
    desk.touch(0, desk.background());
    desk.touch(0, desk.background(), false);
    EXPECT_EQ(desk.game->ui().info_text(), PlayTexts::TOUCH_HELP);
    EXPECT_EQ(desk.game->ui().help_overlay().controls_text(), PlayTexts::TOUCH_CONTROLS);
    desk.close();

    PlaySession phone;
    // Set before the level starts, because the screen must already come up with the touch wording
    // and the mobile buttons, before any finger has touched it.
    phone.runner.screen().set_feature("mobile", true);
    phone.start_level("five.combrite");
    EXPECT_EQ(phone.game->ui().info_text(), PlayTexts::TOUCH_HELP);
    EXPECT_EQ(phone.game->ui().help_overlay().controls_text(), PlayTexts::TOUCH_CONTROLS);
    const int buttons = phone.game->ui().editor_button_count();
    EXPECT_EQ(buttons, 14);  // the twelve editor buttons, then the two mobile ones
    EXPECT_TRUE(phone.game->ui().editor_button("RevealButton"));
    EXPECT_TRUE(phone.game->ui().editor_button("ClearButton"));
    // Leaving the editor words the help again; the mobile buttons are still added only once.
    phone.close();
    phone.start(LevelLaunch::file("five.combrite"), GameManager::Mode::EDITOR);
    // Switches from the editor to playing on the same screen. This runs the set-up for the
    // player's mode again, and a second pair of mobile buttons would show in the count.
    phone.press(phone.at(phone.game->ui(), {"EditorButtons", "ModeButton"}));
    ASSERT_EQ(phone.game->mode, GameManager::Mode::PLAYER);
    EXPECT_EQ(phone.game->ui().editor_button_count(), buttons);
    phone.runner.screen().set_feature("mobile", false);
}

TEST(HelpOverlay, OpensByItsButtonF1AndQuestionMarkAndClosesEveryWayWhileTheBoardWaits) {
    PlaySession s;
    s.start_level("five.combrite");
    HelpOverlay& help = s.game->ui().help_overlay();
    // Runs one way of opening the help, lets a frame pass and tells whether the help is visible,
    // so that every way is judged alike.
    const auto opened_by = [&](const std::function<void()>& open) {
        open();
        s.step();
        return help.is_visible_in_tree();
    };
    EXPECT_TRUE(opened_by([&] { press(s, control(*s.game, {"HelpButton"})); }));
    EXPECT_TRUE(s.game->ui().is_board_covered()) << "the level's clock stands still while the help is read";
    s.click_cell(BLUE_A);  // under the help: the board takes nothing
    // The click went to a cell's place on the screen while the help was open, and it must not
    // reach the cell.
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    press(s, help.close_button());
    EXPECT_FALSE(help.is_visible_in_tree());
    EXPECT_FALSE(s.game->ui().is_board_covered());

    EXPECT_TRUE(opened_by([&] { s.key(Key::F1); }));
    s.key(Key::F1);
    EXPECT_FALSE(help.is_visible_in_tree()) << "F1 again closes it";
    EXPECT_TRUE(opened_by([&] {
        KeyEvent question;
        // On many keyboards the question mark is typed as Shift with the slash key, so this form
        // must work as well as the QUESTION key tried further down.
        question.key = Key::SLASH;
        question.modifiers.shift = true;
        s.send(question);
    }));
    s.key(Key::ESCAPE);
    EXPECT_FALSE(help.is_visible_in_tree());
    EXPECT_FALSE(s.game->ui().is_pause_menu_open()) << "the back request closes the help first";
    EXPECT_TRUE(opened_by([&] { s.key(Key::QUESTION); }));
    s.click(MouseButton::LEFT, {20, 540});  // a press beside the panel
    EXPECT_FALSE(help.is_visible_in_tree());
    // The same click that was ignored under the help must now mark the cell, which shows that
    // closing gives the input back to the board.
    s.click_cell(BLUE_A);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL) << "the board plays again";
}

TEST(InfoLine, WrapsAtBodySizeBetweenTheButtonsAndStaysOnTheScreen) {
    // Two wide screens and an upright phone; on the narrow one the line has the least room beside
    // the buttons.
    for (Vec2i size : {Vec2i{1920, 1080}, Vec2i{1280, 720}, Vec2i{1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlaySession s(size);
        s.start_level("five.combrite");
        // The mark matters: without it the action buttons are hidden, and the line would have no
        // neighbours to keep clear of.
        s.click_cell(BLUE_A);  // the action buttons show
        s.wait(0.4);
        auto& info = dynamic_cast<Label&>(control(*s.game, {"InfoLabel"}));
        // The text may not be made smaller to fit: its size is at least 20 units at this screen's
        // scale, so a long text has to wrap.
        EXPECT_GE(info.get_theme_font_size_override(FontSizeSlot::FONT_SIZE), s.scaler.font_size(20));
        const Rect2 line = info.screen_rect();
        EXPECT_GE(line.size.y, info.get_combined_minimum_size().y) << "every wrapped line fits";
        EXPECT_LE(line.end().y, size.y);
        EXPECT_GE(line.position.x, 0.0);
        EXPECT_LE(line.end().x, size.x);
        for (const char* name : {"ClearButton", "ConfirmButton"}) {
            const Rect2 overlap = line.intersection(control(*s.game, {name}).screen_rect());
            // Rectangles that only touch meet in an area of zero width or height, and this is
            // allowed.
            EXPECT_TRUE(overlap.size.x == 0 || overlap.size.y == 0) << name;
        }
    }
}

TEST(Description, OnlyTheNonEmptyLinesUnderTheBoard) {
    PlaySession s;
    s.start_level("marker.combrite");  // info1 empty, info2 "second line"
    Label2D& label = s.game->level_description_label();
    EXPECT_TRUE(label.visible);
    EXPECT_EQ(label.text(), "second line");
    // Below the lowest item (0, 6) at y 150, centred on the board's middle (x 0).
    EXPECT_GT(label.position.y, 150.0);
    // The label's left edge plus half its width gives its middle, which must lie at x 0 whatever
    // the length of the text.
    EXPECT_NEAR(label.position.x + label.box().size.x / 2, 0.0, 1e-6);
    s.close();
    s.start_level("wordy.combrite");
    const std::string& wrapped = s.game->level_description_label().text();
    EXPECT_NE(wrapped.find('\n'), std::string::npos) << "a long line wraps between words";
    // Two spaces in a row would show that the wrapping had added one while joining words or lines.
    EXPECT_EQ(wrapped.find("  "), std::string::npos);
    s.close();
    s.start_level("row.combrite");
    // A level without any description hides the label and also empties its text.
    EXPECT_FALSE(s.game->level_description_label().visible);
    EXPECT_EQ(s.game->level_description_label().text(), "");
}

// Zoomed in or panned, the description moves down onto the help line: it is not drawn there,
// and it is back once the view leaves it room (here the fitted view, F).
TEST(Description, ZoomedOntoTheHelpLineItStepsOutOfSight) {
    PlaySession s({1280, 720});
    s.start_level("wordy.combrite");
    const Label2D& label = s.game->level_description_label();
    // Works out where the text ends on the screen, apart from the label's own decision to hide.
    // Each line break adds a line, so one break makes two lines; their height is added below the
    // label's position on the board and the sum turned into screen pixels.
    const auto reaches_help = [&] {
        const std::string& text = label.text();
        const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
        const Vec2 bottom = s.runner.viewport().world_to_screen(
            s.game->board().position + label.position + Vec2{0, lines * Control::measure_text("Ag", label.font_size()).y});
        return bottom.y > s.game->ui().help_top();
    };
    // The fitted view must leave room to begin with, or the later change to hidden would show
    // nothing.
    ASSERT_FALSE(reaches_help());
    EXPECT_DOUBLE_EQ(label.modulate.a, 1.0);
    for (int i = 0; i < 3; ++i) s.mouse(MouseButton::WHEEL_UP, s.background());
    // A middle drag down pulls the board and its description after it.
    Vec2 at{640, 200};
    s.mouse(MouseButton::MIDDLE, at, true);
    // Pulls 10 pixels at a time and stops as soon as the text reaches the help line. Forty steps
    // take the pointer from y 200 to 600 at most, which is still inside the 720 pixel high screen.
    for (int i = 0; i < 40 && !reaches_help(); ++i) s.motion(at += Vec2{0, 10});
    s.mouse(MouseButton::MIDDLE, at, false);
    ASSERT_TRUE(reaches_help()) << "the view took the description onto the help line";
    // The label is hidden through its alpha, so its text and position can still be measured by
    // reaches_help.
    EXPECT_DOUBLE_EQ(label.modulate.a, 0.0);
    s.key(Key::F);
    s.step();
    EXPECT_FALSE(reaches_help());
    EXPECT_DOUBLE_EQ(label.modulate.a, 1.0);
}

// Corners and borders grow with the screen as the buttons do: on a 4K screen the menu button's
// rounded corner cuts away the same share of its corner, and its border is twice as thick, as
// on a 1920 x 1080 one.
TEST(Layout, CornerRadiiAndBordersGrowWithTheScreen) {
    struct Look {
        double corner_cut;  // share of background pixels in the corner square
        int border;         // pixels of border colour from the left edge inward, at mid height
    };
    const auto look_at = [](Vec2i size) {
        PlaySession s(size);
        s.start_level("five.combrite");
        const FrameImage frame = s.runner.render();
        const Rect2 r = control(*s.game, {"MenuButton"}).screen_rect();
        // A pixel near the left edge at half height is taken as the background colour that shows
        // where the corner is cut away.
        const Color background = frame.pixel(1, size.y / 2);
        const auto near = [](Color a, Color b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.08;
        };
        // The square is a fifth of the button's height, so it grows with the button and the shares
        // from the two screens can be compared directly.
        const int side = static_cast<int>(0.2 * r.size.y);
        int cut = 0;
        for (int y = 0; y < side; ++y) {
            // near gives a bool, which adds 1 for each background pixel and 0 for the rest.
            for (int x = 0; x < side; ++x) cut += near(frame.pixel(int(r.position.x) + x, int(r.position.y) + y), background);
        }
        const Color edge = s.theme.COLOR_ACCENT_SECONDARY();
        int border = 0;
        const int mid = static_cast<int>(r.position.y + r.size.y / 2);
        // Skips pixels before the border, such as a blended outer edge, then counts the first
        // unbroken run in the border's colour and stops where it ends. The limit of 40 ends the
        // count if the colour goes on inside the button.
        for (int x = int(r.position.x); x < int(r.end().x) && border < 40; ++x) {
            if (near(frame.pixel(x, mid), edge)) ++border;
            else if (border > 0) break;
        }
        return Look{static_cast<double>(cut) / (side * side), border};
    };
    const Look hd = look_at({1920, 1080});
    const Look uhd = look_at({3840, 2160});
    EXPECT_GT(hd.corner_cut, 0.05);
    EXPECT_NEAR(uhd.corner_cut, hd.corner_cut, 0.1);  // unscaled radii would cut away a third of it
    EXPECT_GE(hd.border, 2);
    // The second screen has twice the pixels in each direction. A border of 3 pixels should become
    // about 6, and blended edges may shift the count by up to 2.
    EXPECT_NEAR(uhd.border, 2 * hd.border, 2);
}

TEST(Layout, PortraitPhoneSizesPauseButtonsFromTheScreen) {
    // The screen's diagonal is about 2631.8 pixels; over 6 inches that makes 438.6 pixels an inch,
    // and 7 mm of it are 120.88 pixels.
    PlaySession s({1080, 2400});
    s.start_level("five.combrite");
    Control& cont = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column", "ContinueButton"});
    // 320 x 64 units, 7 mm of a 6-inch phone (120.88 pixels) per 64 units.
    EXPECT_NEAR(cont.custom_minimum_size().x, 320 * 120.883 / 64, 1e-2);
    // The height is the full 64 units, hence exactly one 7 mm measure; the width of 320 units is
    // five of them, about 604.4 pixels.
    EXPECT_NEAR(cont.custom_minimum_size().y, 120.883, 1e-3);
    Control& column = control(*s.game, {"MenuOverlay", "Centre", "MenuPanel", "Column"});
    EXPECT_DOUBLE_EQ(column.scale.x, 1.0) << "sized, not drawn larger";
    Control& confirm = control(*s.game, {"ConfirmButton"});
    // 12 units of 120.883 / 64 pixels give 22.666. The offset is negative because the button's
    // right side lies that far inward from the edge it is measured from.
    EXPECT_NEAR(confirm.offset(Control::Side::RIGHT), -22.666, 1e-3);
    // The left side lies one button width further in: 2.2 times 120.883 is 265.943, the same 2.2
    // that sets the menu button's minimum width in the resize test.
    EXPECT_NEAR(confirm.offset(Control::Side::LEFT), -265.943 - 22.666, 1e-3);
}

}  // namespace
}  // namespace combrite

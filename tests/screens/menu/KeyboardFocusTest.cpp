// Menus by keyboard: Tab and the arrow keys move a visible focus through the buttons of what is
// showing (the panel, or the pause menu over the board), Enter presses the one focused, and a
// button behind an overlay or a disabled one is never reached.
#include <gtest/gtest.h>

#include "gui/Button.hpp"
#include "gui/GuiInput.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/ExtraPanel.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"
#include "sdl/FrameImage.hpp"

namespace combrite::test {
namespace {

// Gives the name of the focused control, or an empty string when nothing has the focus, so a test
// can check for "no focus" by comparing with "".
std::string focused(MenuSession& s) {
    const Control* f = s.runner.tree().service<GuiInput>().focused();
    return f ? f->name() : "";
}

void shift_tab(MenuSession& s) {
    KeyEvent e;
    e.key = Key::TAB;
    e.modifiers.shift = true;
    s.send(e);
}

// Pixels along a button's edge that differ between two frames.
int changed_edge(const FrameImage& a, const FrameImage& b, const Rect2& r) {
    // Looks at two rows only, one pixel inside the top and bottom edges; the left and right sides
    // are not sampled. A button from x = 100 to 400 has columns 101 to 398 read, so at most 2 *
    // 298 = 596 pixels can count.
    int count = 0;
    for (int x = static_cast<int>(r.position.x) + 1; x < static_cast<int>(r.end().x) - 1; ++x) {
        for (int y : {static_cast<int>(r.position.y) + 1, static_cast<int>(r.end().y) - 2}) {
            count += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
        }
    }
    return count;
}

TEST(KeyboardFocus, TabAndArrowsWalkTheMenusButtonsAndEnterPressesTheFocusedOne) {
    MenuSession s({1280, 720});
    AndroidMainMenu& menu = s.open_menu();
    s.wait(0.5);
    const Rect2 campaign = s.at(menu, {"MenuContainer", "CampaignButton"}).screen_rect();
    // The reference frame with nothing focused. Both later comparisons use it: Tab must change the
    // button's edge, and moving on must bring back exactly these pixels.
    const FrameImage before = s.runner.render();
    s.key(Key::TAB);
    EXPECT_EQ(focused(s), "CampaignButton");
    EXPECT_GT(changed_edge(before, s.runner.render(), campaign), 100) << "the focus is seen around the button";
    s.key(Key::DOWN);
    EXPECT_EQ(focused(s), "ExtraButton");
    EXPECT_EQ(changed_edge(before, s.runner.render(), campaign), 0) << "the focus left no ring behind";
    s.key(Key::TAB);
    EXPECT_EQ(focused(s), "SettingsButton");
    // Up twice from the last button passes Extra and lands on Campaign, which Shift+Tab then needs
    // as its start.
    s.key(Key::UP);
    s.key(Key::UP);
    EXPECT_EQ(focused(s), "CampaignButton");
    shift_tab(s);
    EXPECT_EQ(focused(s), "SettingsButton") << "Shift+Tab from the first goes round to the last";
    // From Settings this moves to Extra, so the Enter below opens the Extra panel.
    s.key(Key::UP);
    s.key(Key::ENTER);
    s.wait(0.5);
    EXPECT_EQ(menu.last_menu_state, "extra");
    EXPECT_TRUE(menu.extra_panel().is_visible_in_tree());

    // The Extra panel's buttons now, the disabled Paste passed over and the hidden column's gone.
    std::vector<std::string> walked;
    // Five buttons can be reached, so the sixth Tab shows the walk going round. It also leaves the
    // focus on BackButton, which the Enter after the loop presses.
    for (int i = 0; i < 6; ++i) {
        s.key(Key::TAB);
        walked.push_back(focused(s));
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"BackButton", "VaultButton", "CommunityButton", "DailyButton",
                                                "RandomButton", "BackButton"}));
    s.key(Key::ENTER);
    s.wait(0.7);
    EXPECT_EQ(menu.last_menu_state, "main");
}

TEST(KeyboardFocus, OverTheBoardThePauseMenusButtonsAloneAreReached) {
    MenuSession s({1280, 720});
    s.start_level("five.combrite");
    s.key(Key::ESCAPE);
    ASSERT_TRUE(s.game->ui().is_pause_menu_open());
    s.key(Key::TAB);
    EXPECT_EQ(focused(s), "ContinueButton") << "the Menu button behind the pause menu is not reached";
    // Each Down starts from the button reached before, so the order matters; the last leaves
    // SettingsButton focused for Enter.
    for (const char* next : {"PauseHintButton", "PauseUndoButton", "SettingsButton"}) {
        s.key(Key::DOWN);
        EXPECT_EQ(focused(s), next);
    }
    s.key(Key::ENTER);
    EXPECT_TRUE(s.game->ui().is_settings_open());
}

TEST(KeyboardFocus, OnTheBoardEnterPressesTheFocusedButtonInsteadOfConfirming) {
    MenuSession s({1280, 720});
    s.start_level("five.combrite");
    // Leaves a mark that is not yet confirmed, so an Enter that reached the board would show in
    // the cell.
    s.click_cell({2, 0});
    s.key(Key::TAB);
    ASSERT_EQ(focused(s), "MenuButton");
    s.key(Key::ENTER);
    EXPECT_TRUE(s.game->ui().is_pause_menu_open());
    EXPECT_EQ(s.cell({2, 0})->mark_type, MarkType::MARKED_FULL) << "the mark was not confirmed";
}

TEST(KeyboardFocus, APointerPressElsewhereDropsTheFocus) {
    MenuSession s({1280, 720});
    AndroidMainMenu& menu = s.open_menu();
    s.key(Key::TAB);
    ASSERT_EQ(focused(s), "CampaignButton");
    s.click(MouseButton::LEFT, {20, 700});
    EXPECT_EQ(focused(s), "");
    // Had the focus stayed on CampaignButton, this would open the campaign and the state would no
    // longer be "main".
    s.key(Key::ENTER);
    s.wait(0.5);
    EXPECT_EQ(menu.last_menu_state, "main") << "Enter pressed nothing";
}

}  // namespace
}  // namespace combrite::test

// The menu's background motion as a player meets it: it comes to rest when the player leaves
// the menu alone (the loop then sleeps until the next input) and picks up at the next input; the
// "Reduce motion" switch of either settings panel, or the browser's own preference, keeps it
// still, and the setting is kept in the save file.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Screen.hpp"
#include "gui/ToggleSwitch.hpp"
#include "menu/MenuHexagons.hpp"
#include "menu/SettingsPanel.hpp"
#include "MenuSession.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// Nothing due but an event: the loop sleeps, waking no one.
bool loop_rests(MenuSession& s) { return std::isinf(s.runner.loop().time_to_next_frame()); }

ToggleSwitch& menu_switch(MenuSession& s) {
    return dynamic_cast<ToggleSwitch&>(
        s.at(*s.menu(), {"SettingsPanel", "PanelBackground", "Column", "LookRow", "ReduceMotionToggle"}));
}

TEST(MenuRest, LeftAloneTheHexagonsFadeOutAndTheLoopSleepsUntilTheNextInput) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.wait(MenuHexagons::HEX_REST_AFTER - 1.0);
    EXPECT_TRUE(menu.hexagons().is_spawning());
    EXPECT_FALSE(loop_rests(s));
    s.wait(2.0);
    EXPECT_FALSE(menu.hexagons().is_spawning()) << "no more are born after a rest of 20 s";
    EXPECT_GT(menu.hexagons().alive(), 0u) << "the ones alive fade out as they would";
    s.wait(MenuHexagons::HEX_LIFETIME + 0.5);
    EXPECT_EQ(menu.hexagons().alive(), 0u);
    EXPECT_TRUE(menu.hexagons().children().empty());
    EXPECT_TRUE(loop_rests(s));

    s.motion({300, 300});
    s.wait(1.0);
    EXPECT_TRUE(menu.hexagons().is_spawning()) << "the next input starts them again";
    EXPECT_EQ(menu.hexagons().alive(), 1u);
    EXPECT_FALSE(loop_rests(s));
}

TEST(MenuRest, TheMenusReduceMotionSwitchStopsTheHexagonsAtOnceAndIsKept) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "SettingsButton"}));
    s.wait(3.0);
    ASSERT_GT(menu.hexagons().alive(), 0u);
    ToggleSwitch& still = menu_switch(s);
    EXPECT_EQ(still.text(), "Reduce motion");
    EXPECT_FALSE(still.is_pressed());

    const Rect2 r = still.screen_rect();
    s.touch(0, r.position + r.size / 2.0, true);  // by touch, as on a phone
    s.touch(0, r.position + r.size / 2.0, false);
    s.wait(0.5);
    EXPECT_TRUE(still.is_pressed());
    EXPECT_EQ(menu.hexagons().alive(), 0u);
    s.wait(1.0);
    EXPECT_TRUE(loop_rests(s)) << "nothing moves, however the player comes and goes";
    s.motion({300, 300});
    s.wait(2.0);
    EXPECT_EQ(menu.hexagons().alive(), 0u);
    EXPECT_EQ(s.save().value("reduce_motion", false), true);

    // A new menu screen (and a new run of the program) starts still.
    s.runner.root().remove_child(s.scene());
    s.settings.reset();
    s.start_settings_again();
    AndroidMainMenu& again = s.open_menu();
    s.wait(3.0);
    EXPECT_TRUE(again.hexagons().is_still());
    EXPECT_EQ(again.hexagons().alive(), 0u);

    s.press(s.at(again, {"MenuContainer", "SettingsButton"}));
    s.wait(0.5);
    EXPECT_TRUE(menu_switch(s).is_pressed());
    s.press(menu_switch(s));
    s.wait(1.0);
    EXPECT_FALSE(again.hexagons().is_still());
    EXPECT_EQ(again.hexagons().alive(), 1u) << "moving again from the switch on";
    EXPECT_EQ(s.save().value("reduce_motion", true), false);
}

TEST(MenuRest, TheBrowsersReducedMotionPreferenceKeepsTheMenuStill) {
    MenuSession s;
    s.runner.screen().set_feature(Screen::REDUCED_MOTION_FEATURE, true);
    AndroidMainMenu& menu = s.open_menu();
    s.wait(3.0);
    s.runner.screen().set_feature(Screen::REDUCED_MOTION_FEATURE, false);
    EXPECT_TRUE(menu.hexagons().is_still());
    EXPECT_EQ(menu.hexagons().alive(), 0u);
    EXPECT_TRUE(loop_rests(s));
}

TEST(MenuRest, TheInGameSettingsCarryTheReduceMotionSwitchToo) {
    MenuSession s;
    s.start_level("five.combrite");
    s.open_settings();
    s.wait(0.2);
    auto& still = dynamic_cast<ToggleSwitch&>(
        s.at(s.game->ui(), {"SettingsOverlay", "Centre", "SettingsPanel", "Column", "ReduceMotionToggle"}));
    EXPECT_FALSE(still.is_pressed());
    s.press(still);
    EXPECT_TRUE(s.settings->reduce_motion);
    EXPECT_EQ(s.save().value("reduce_motion", false), true);
}

}  // namespace
}  // namespace combrite

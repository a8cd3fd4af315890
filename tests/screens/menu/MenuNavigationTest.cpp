// The menu screen as a player moves through it: the main column first, panels in and out with
// their fades, the back request through every panel and out of the program, the restored panel
// after a level, and the hexagons behind it all.
#include <gtest/gtest.h>

#include "menu/ExtraPanel.hpp"
#include "menu/MenuHexagons.hpp"
#include "menu/SettingsPanel.hpp"
#include "menu/VaultPanel.hpp"
#include "menu/VaultStatsPanel.hpp"
#include "MenuSession.hpp"
#include "scene/Polygon2D.hpp"

namespace combrite {
namespace {

using test::MenuSession;
using States = std::vector<std::string>;

TEST(MenuNavigation, AFreshStartShowsTheMainColumnAlone) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    EXPECT_EQ(s.visible(), States{"main"});
    EXPECT_EQ(menu.last_menu_state, "main");
    // The column is drawn: its title in the accent colour at the middle of the screen's top half.
    const Rect2 title = s.at(menu.main_column(), {"TitleLabel"}).screen_rect();
    EXPECT_GT(title.size.x, 200.0);
    EXPECT_GT(title.position.y, 0.0);
    EXPECT_LT(title.position.y + title.size.y, 360.0);
}

// Each step is a press (a path of names from the controller) or a back request; after it and
// its fades, exactly `after` shows.
struct Step {
    std::vector<const char*> press;  // empty: Escape
    States after;
    std::string state;
};

TEST(MenuNavigation, ForwardAndBackThroughEveryPanelThenOutOfTheProgram) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    const std::vector<Step> steps = {
        {{"MenuContainer", "CampaignButton"}, {"campaign"}, "campaign"},
        {{}, {"main"}, "main"},
        {{"MenuContainer", "SettingsButton"}, {"settings"}, "settings"},
        {{"SettingsPanel", "PanelBackground", "Column", "TopBar", "BackButton"}, {"main"}, "main"},
        {{"MenuContainer", "ExtraButton"}, {"extra"}, "extra"},
        {{"ExtraPanel", "PanelBackground", "Column", "VaultButton"}, {"vault"}, "vault"},
        {{"VaultPanel", "PanelBackground", "Column", "LargeButton"}, {"vault_stats"}, "vault_stats"},
        {{}, {"vault"}, "vault"},
        {{}, {"extra"}, "extra"},
        {{}, {"main"}, "main"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.press.empty()) {
            s.key(Key::ESCAPE);
        } else {
            Node* node = &menu;
            for (const char* name : step.press) node = node->find_child(name);
            ASSERT_NE(node, nullptr) << "step " << i;
            s.press(dynamic_cast<Control&>(*node));
        }
        EXPECT_EQ(menu.last_menu_state, step.state) << "step " << i;
        s.wait(0.7);  // a return to the column fades out, then in
        EXPECT_EQ(s.visible(), step.after) << "step " << i;
    }
    EXPECT_FALSE(s.quit_requested());
    s.send(BackRequestEvent{});
    EXPECT_TRUE(s.quit_requested()) << "back from the main column ends the program";
}

TEST(MenuNavigation, PanelsFadeAndTheColumnReturnsOnlyAfterThePanelHasGone) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    Control& extra = menu.extra_panel().content();
    s.wait(0.15);
    EXPECT_GT(extra.modulate.a, 0.2);
    EXPECT_LT(extra.modulate.a, 0.8);
    EXPECT_GT(menu.main_column().modulate.a, 0.2);
    s.wait(0.3);
    EXPECT_DOUBLE_EQ(extra.modulate.a, 1.0);
    EXPECT_FALSE(menu.main_column().is_visible());
    s.key(Key::ESCAPE);
    s.wait(0.2);
    EXPECT_FALSE(menu.main_column().is_visible()) << "the column waits for the panel";
    s.wait(0.25);
    EXPECT_TRUE(menu.main_column().is_visible());
    EXPECT_LT(menu.main_column().modulate.a, 1.0);
    s.wait(0.3);
    EXPECT_DOUBLE_EQ(menu.main_column().modulate.a, 1.0);
}

TEST(MenuNavigation, TwoQuickBacksInVaultStatsEndOnTheVaultPanel) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    menu.last_menu_state = "vault_stats";
    menu.current_vault_folder = "vault/medium_11_1000";
    menu.restore_last_state();
    s.step();
    s.key(Key::ESCAPE);
    s.wait(0.1);
    EXPECT_EQ(s.visible(), (States{"vault", "vault_stats"})) << "a cross-fade shows both";
    s.key(Key::ESCAPE);  // still Vault stats: it goes back again, not the Vault
    EXPECT_EQ(menu.last_menu_state, "vault");
    s.wait(1.0);
    EXPECT_EQ(s.visible(), States{"vault"});
    EXPECT_DOUBLE_EQ(menu.vault_panel().content().modulate.a, 1.0);
    EXPECT_TRUE(menu.vault_panel().content().is_visible());
}

TEST(MenuNavigation, GoingBackDuringACrossFadeKeepsThePanelThatReturns) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    s.wait(0.5);
    s.press(menu.extra_panel().vault_button());
    s.wait(0.1);
    s.key(Key::ESCAPE);  // the Vault goes back while Extra is still fading out
    s.wait(1.0);
    EXPECT_EQ(s.visible(), States{"extra"});
    EXPECT_TRUE(menu.extra_panel().content().is_visible());
    EXPECT_DOUBLE_EQ(menu.extra_panel().content().modulate.a, 1.0);
}

struct Restore {
    std::string saved;
    States shown;
};

TEST(MenuNavigation, TheSavedStateIsRestoredAtOnceAfterALevel) {
    const Restore cases[] = {
        {"campaign", {"campaign"}}, {"extra", {"extra"}},       {"vault", {"vault"}},
        {"vault_stats", {"vault_stats"}}, {"settings", {"main"}}, {"community", {"community"}},
        {"nonsense", {"main"}},     {"main", {"main"}},
    };
    for (const Restore& c : cases) {
        MenuSession s;
        s.write_save({{"last_menu_state", c.saved}, {"current_vault_folder", "vault/medium_11_1000"}});
        AndroidMainMenu& menu = s.open_menu();
        EXPECT_EQ(s.visible(), States{"main"}) << "the loaded state is not shown at start-up";
        menu.restore_last_state();
        EXPECT_EQ(s.visible(), c.shown) << c.saved;
        if (c.shown != States{"main"}) {
            EXPECT_DOUBLE_EQ(menu.panel(c.saved)->content().modulate.a, 1.0) << "no fade: " << c.saved;
        }
    }
}

TEST(MenuNavigation, EscapeOverTheEraseDialogClosesOnlyTheDialog) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    menu.show_state_at_once("settings");
    s.press(s.at(menu, {"SettingsPanel", "PanelBackground", "Column", "EraseDataButton"}));
    ASSERT_TRUE(s.at(menu, {"SettingsPanel", "EraseDataDialog"}).is_visible());
    s.key(Key::ESCAPE);
    s.wait(0.5);
    EXPECT_EQ(menu.settings_panel().find_child("EraseDataDialog"), nullptr);
    EXPECT_EQ(s.visible(), States{"settings"});
}

TEST(MenuNavigation, HexagonsComeAndGoAboutTenAtATime) {
    MenuSession s;
    AndroidMainMenu& menu = s.open_menu();
    s.wait(4.85);  // the first was born at 0.8 s
    ASSERT_EQ(menu.hexagons().alive(), 6u);
    Polygon2D* first = menu.hexagons().hex_particles.front();
    EXPECT_GT(first->modulate.a, 0.28) << "near its brightest at half its life";
    EXPECT_LE(first->modulate.a, MenuHexagons::HEX_ALPHA_VISIBLE + 1e-9);
    for (int i = 0; i < 4; ++i) {
        s.motion({100.0 + i, 100.0});  // a player at the menu: it does not come to rest
        s.wait(5.0);
    }
    EXPECT_GE(menu.hexagons().alive(), 9u);
    EXPECT_LE(menu.hexagons().alive(), 11u);
    EXPECT_EQ(menu.hexagons().children().size(), menu.hexagons().alive()) << "the old ones are released";
}

}  // namespace
}  // namespace combrite

// The campaign grid and the campaign's level sequence as a player meets them: locks and titles,
// a level started from the grid, completed, recorded and followed by the next one, and the way
// back to the grid.
#include <gtest/gtest.h>

#include "menu/MenuHexagons.hpp"
#include "MenuSession.hpp"
#include "scene/Polygon2D.hpp"
#include "play/PlayScreenUi.hpp"

namespace combrite {
namespace {

using test::MenuSession;

AndroidMainMenu& open_campaign(MenuSession& s) {
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "CampaignButton"}));
    s.wait(0.4);
    return menu;
}

TEST(CampaignGrid, WithoutProgressOnlyTheFirstLevelIsOpen) {
    MenuSession s;
    open_campaign(s);
    ASSERT_EQ(s.menu()->campaign_panel().grid().children().size(), 36u);
    EXPECT_EQ(s.level_text(1), "1\nFirst Steps") << "the title line, trimmed";
    EXPECT_FALSE(s.level_button(1).is_disabled());
    for (int position = 2; position <= 36; ++position) {
        EXPECT_EQ(s.level_text(position), "🔒") << position;
        EXPECT_TRUE(s.level_button(position).is_disabled()) << position;
    }
    // A locked button does nothing when pressed.
    s.press(s.level_button(2));
    EXPECT_NE(s.menu(), nullptr);
}

// The decorative hexagons drift behind the panels: at their most visible, one under a locked
// tile and one under a main button leave both looking as they do over the plain background.
TEST(CampaignGrid, TheBackgroundHexagonsStayHiddenBehindTilesAndButtons) {
    for (ThemeMode theme : {ThemeMode::DARK, ThemeMode::LIGHT}) {
        MenuSession s;
        s.settings->set_theme(theme);
        AndroidMainMenu& menu = s.open_menu();
        s.wait(3 * MenuHexagons::HEX_SPAWN_INTERVAL);
        ASSERT_GE(menu.hexagons().hex_particles.size(), 2u);
        const auto sample_with_hexagon = [&](Control& over, Control& plain) {
            // Below the middle, clear of the caption.
            const auto spot = [](Control& c) {
                const Rect2 r = c.screen_rect();
                return r.position + Vec2{r.size.x / 2, r.size.y * 0.85};
            };
            for (Polygon2D* hex : menu.hexagons().hex_particles) {
                hex->position = spot(over);
                hex->modulate.a = MenuHexagons::HEX_ALPHA_VISIBLE;
            }
            s.step();
            const FrameImage frame = s.runner.render();
            const Vec2 a = spot(over), b = spot(plain);
            const Color with = frame.pixel(int(a.x), int(a.y)), without = frame.pixel(int(b.x), int(b.y));
            EXPECT_NEAR(with.r, without.r, 0.01) << over.name();
            EXPECT_NEAR(with.g, without.g, 0.01) << over.name();
            EXPECT_NEAR(with.b, without.b, 0.01) << over.name();
        };
        sample_with_hexagon(s.at(menu, {"MenuContainer", "ExtraButton"}), s.at(menu, {"MenuContainer", "SettingsButton"}));
        menu.show_state_at_once("campaign");
        s.step(2);
        sample_with_hexagon(s.level_button(9), s.level_button(10));
    }
}

TEST(CampaignGrid, ButtonsNameTheirLevelByTitleOrFileName) {
    MenuSession s;
    nlohmann::json done = nlohmann::json::object();
    for (std::string_view f : GameSettings::CAMPAIGN_LEVELS) done[std::string(f)] = true;
    s.write_save({{"level_progress", done}});
    open_campaign(s);
    struct Case {
        int position;
        std::string text;
    };
    const Case cases[] = {
        {2, "2\nLevel simple1\n✓"},
        {3, "3\nsimple2\n✓"},   // a blank title line
        {4, "4\nsimple3\n✓"},   // no header: the title line is not read
        {5, "5\nsimple4_pre\n✓"},  // no such file
    };
    for (const Case& c : cases) EXPECT_EQ(s.level_text(c.position), c.text);
}

TEST(CampaignGrid, ACompletedLevelOpensItsSuccessorAndTheListedTwiceLevelOpensBothFollowers) {
    MenuSession s;
    s.write_save({{"level_progress", {{"split1.combrite", true}}}});
    open_campaign(s);
    EXPECT_EQ(s.level_text(21), "🔒") << "its own predecessor is not done";
    EXPECT_EQ(s.level_text(22), "22\ncollapse");
    EXPECT_EQ(s.level_text(31), "🔒");
    EXPECT_EQ(s.level_text(32), "32\nhard1");
    EXPECT_FALSE(s.level_button(32).is_disabled());

    s.write_save({{"level_progress", {{"split1.combrite", true}, {"flowerpower.combrite", true}}}});
    s.close();
    MenuSession again;
    again.write_save({{"level_progress", {{"split1.combrite", true}, {"flowerpower.combrite", true}}}});
    open_campaign(again);
    EXPECT_EQ(again.level_text(31), "31\nLevel split1\n✓");
}

TEST(CampaignGrid, ColumnCountFollowsTheWidth) {
    struct Case {
        double scroll_width, viewport_width;
        int columns;
    };
    const Case cases[] = {
        {1000, 1920, 5}, {100, 1920, 1}, {0, 1000, 4}, {-5, 1000, 4}, {1855, 1920, 10}, {5000, 5000, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampaignPanel::column_count(c.scroll_width, c.viewport_width), c.columns) << c.scroll_width;
    }
    // The buttons follow the screen: no more of them in a row than fit.
    EXPECT_EQ(CampaignPanel::fitting_columns(10, 1000, 200, 10), 4);
    EXPECT_EQ(CampaignPanel::fitting_columns(3, 1000, 200, 10), 3);
    EXPECT_EQ(CampaignPanel::fitting_columns(10, 100, 200, 10), 1);
    MenuSession s({1920, 1080});
    open_campaign(s);
    // Buttons 150 units of 86.4 / 64 pixels: 8 of them fill the 1855 pixels the margins leave.
    EXPECT_EQ(s.menu()->campaign_panel().grid().columns(), 8);
    s.runner.resize({1000, 700});
    s.step();
    // 1000 less the margins (42) less 40 holds 5 columns of 165, and 5 buttons of 131 fit.
    EXPECT_EQ(s.menu()->campaign_panel().grid().columns(), 5);
    EXPECT_TRUE(s.log.contains("Level grid columns updated to: 5 (viewport width: 1000)"));
    const Rect2 grid = s.menu()->campaign_panel().grid().screen_rect();
    EXPECT_GE(grid.position.x, 0.0);
    EXPECT_LE(grid.position.x + grid.size.x, 1000.0);
}

TEST(CampaignPlay, CompletingALevelRecordsItOffersTheNextAndTheGridShowsIt) {
    MenuSession s;
    open_campaign(s);
    s.press(s.level_button(1));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    EXPECT_EQ(s.play()->launch().selected_level_file, "tutorial1.combrite");
    EXPECT_TRUE(s.play()->launch().came_from_campaign);
    EXPECT_EQ(s.runner.root().children().size(), 1u) << "the menu screen is gone";
    EXPECT_EQ(s.save()["last_menu_state"], "campaign") << "the menu saved its progress first";
    s.finish_level();
    ASSERT_TRUE(s.play()->ui().is_level_complete_open());
    EXPECT_EQ(s.save()["level_progress"]["tutorial1.combrite"], true);
    EXPECT_EQ(s.play()->ui().next_level_text(), "Next Level >");

    // Replay: the level starts over, its completion stays recorded.
    s.press(s.overlay_button("ReplayButton"));
    EXPECT_FALSE(s.play()->ui().is_level_complete_open());
    EXPECT_FALSE(s.play()->board().cells.front()->revealed);
    EXPECT_EQ(s.save()["level_progress"]["tutorial1.combrite"], true);
    s.finish_level();

    s.press(s.overlay_button("MainMenuButton"));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"campaign"});
    EXPECT_EQ(s.level_text(1), "1\nFirst Steps\n✓ ★") << "solved without a mistake";
    EXPECT_EQ(s.level_text(2), "2\nLevel simple1");
    EXPECT_FALSE(s.level_button(2).is_disabled());
    EXPECT_EQ(s.level_text(3), "🔒");
}

TEST(CampaignPlay, NextLevelOpensTheFollowingEntryOnAFreshPlayScreen) {
    MenuSession s;
    open_campaign(s);
    s.press(s.level_button(1));
    s.step();
    GameManager* first = s.play();
    s.finish_level();
    s.press(s.overlay_button("NextLevelButton"));
    s.step();
    ASSERT_NE(s.play(), nullptr);
    EXPECT_NE(s.play(), first);
    EXPECT_EQ(s.play()->launch().selected_level_file, "simple1.combrite");
    EXPECT_EQ(s.play()->launch().campaign_index, 1);
    EXPECT_TRUE(s.play()->launch().came_from_campaign);
    EXPECT_EQ(s.play()->board().cells.size(), 1u);
    EXPECT_EQ(s.runner.root().children().size(), 1u);
}

// The campaign lists split1 at positions 21 and 31: each leads to the entry after itself.
TEST(CampaignPlay, NextLevelFollowsThePositionTheLevelWasStartedAt) {
    struct Case {
        int index;  // from 0
        std::string level;
        std::string next;  // "" for no Next Level button
    };
    const Case cases[] = {
        {20, "split1.combrite", "collapse.combrite"},
        {30, "split1.combrite", "hard1.combrite"},
        {-1, "split1.combrite", "collapse.combrite"},  // position unknown: its first place
        {34, "mega1.combrite", "thanks.combrite"},  // the second-to-last still leads on
        {35, "thanks.combrite", ""},
        {-1, "thanks.combrite", ""},
    };
    for (const Case& c : cases) {
        MenuSession s;
        s.start(LevelLaunch::campaign(c.level, c.index));
        s.finish_level();
        ASSERT_TRUE(s.play()->ui().is_level_complete_open());
        EXPECT_EQ(s.play()->ui().next_level_shown(), !c.next.empty()) << c.index;
        if (c.next.empty()) continue;
        s.press(s.overlay_button("NextLevelButton"));
        s.step();
        EXPECT_EQ(s.play()->launch().selected_level_file, c.next) << c.index;
    }
}

TEST(CampaignPlay, QuittingACampaignLevelReturnsToTheGridWhateverTheSaveSays) {
    MenuSession s;
    open_campaign(s);
    s.press(s.level_button(1));
    s.step();
    nlohmann::json document = s.save();
    document["last_menu_state"] = "vault";
    s.write_save(document);
    s.key(Key::ESCAPE);  // the pause menu
    s.press(s.button(s.play()->ui(), {"MenuOverlay", "Centre", "MenuPanel", "Column", "QuitButton"}));
    s.step();
    ASSERT_NE(s.menu(), nullptr);
    EXPECT_EQ(s.visible(), std::vector<std::string>{"campaign"});
    EXPECT_EQ(s.menu()->campaign_panel().grid().children().size(), 36u) << "built one frame after the restore";
}

}  // namespace
}  // namespace combrite

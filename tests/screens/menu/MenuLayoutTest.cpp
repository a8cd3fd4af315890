// The menu at every screen size and shape, phones in portrait first: on each panel every control
// lies on the screen clear of the others, fingers can hit every button, text is readable and the
// main buttons keep to their share of the screen; after a resize as well as from the start.
#include <gtest/gtest.h>

#include <optional>

#include "core/Screen.hpp"
#include "LayoutCheck.hpp"
#include "menu/CommunityPanel.hpp"
#include "menu/SettingsPanel.hpp"
#include "MenuSession.hpp"
#include "presentation/ScreenDensity.hpp"
#include "scene/CanvasLayer.hpp"

namespace combrite {
namespace {

using test::LayoutCheck;
using test::MenuSession;

const Vec2i SIZES[] = {{360, 640},   {540, 1200},  {720, 1280},  {1080, 2400}, {1280, 720},
                       {1366, 768},  {1920, 1080}, {2560, 1440}, {3840, 2160}};
// The menu states, and the Settings panel with its erase dialog open.
const char* const STATES[] = {"main", "campaign", "extra", "vault", "vault_stats", "community", "settings", "erase"};

void show(MenuSession& s, const std::string& state) {
    AndroidMainMenu& menu = *s.menu();
    menu.show_state_at_once(state == "erase" ? "settings" : state);
    if (state == "erase") menu.settings_panel().open_erase_dialog();
    if (state == "community") {
        // A page of posts as the board lists them, with its page button.
        auto& community = dynamic_cast<CommunityPanel&>(*menu.panel("community"));
        for (int i = 0; i < 3; ++i) {
            auto post = std::make_shared<LevelData>();
            post->title = "A level with a rather long title that needs room " + std::to_string(i);
            post->author = "someone";
            post->difficulty = "Hard";
            post->level_texts = {"a", "b"};
            community.add_item(post);
        }
        // Texts from outside of any length: they keep to their item and leave the buttons on screen.
        auto huge = std::make_shared<LevelData>();
        for (int i = 0; i < 200; ++i) huge->title += "Overlong" + std::to_string(i) + " ";
        huge->author = std::string(300, 'a');
        huge->level_texts = {"a"};
        community.add_item(huge);
        community.add_load_more_button();
    }
    s.step(2);  // the grid is built a frame after the campaign shows
}

std::string size_name(Vec2i size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

void expect_good_layout(MenuSession& s, Vec2i size, const std::string& state,
                        std::optional<ScreenDensity> density = std::nullopt) {
    AndroidMainMenu& menu = *s.menu();
    LayoutCheck check(menu, density.value_or(ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false)));
    std::vector<const Control*> main;
    for (const char* name : {"CampaignButton", "ExtraButton", "SettingsButton"}) {
        main.push_back(&s.at(menu, {"MenuContainer", name}));
    }
    check.main_buttons(main);
    EXPECT_GT(check.checked(), 3u) << state;
    for (const std::string& problem : check.problems()) ADD_FAILURE() << size_name(size) << " " << state << ": " << problem;
}

// The check itself: it sees overlaps, controls off the edge, small buttons and small text.
TEST(MenuLayout, TheCheckFindsWhatAPlayerWouldNotManage) {
    MenuSession s({400, 800});
    auto* layer = s.runner.root().add_child(std::make_unique<CanvasLayer>("Layer"));
    auto place = [&](const char* name, Rect2 r, int font) {
        auto* b = layer->add_child(std::make_unique<Button>(name, "Tap"));
        b->set_position(r.position);
        b->set_custom_minimum_size(r.size);
        b->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, font);
    };
    place("Wide", {{10, 10}, {200, 80}}, 30);
    place("OnTop", {{100, 50}, {200, 80}}, 30);
    place("Outside", {{300, 300}, {200, 80}}, 30);
    place("Tiny", {{10, 500}, {200, 20}}, 14);
    place("Small", {{10, 600}, {200, 80}}, 8);
    s.step();
    const auto problems = LayoutCheck(*layer, ScreenDensity::of({400, 800}, 1.0, false)).problems();
    const auto has = [&](const std::string& part) {
        return std::ranges::any_of(problems, [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("Layer/Wide overlaps Layer/OnTop"));
    EXPECT_TRUE(has("Layer/Outside is off the screen"));
    EXPECT_TRUE(has("Layer/Tiny is 2"));  // about 20 px, its text being small enough
    EXPECT_TRUE(has("below a finger"));
    EXPECT_TRUE(has("Layer/Small has text of 8"));
    EXPECT_EQ(problems.size(), 4u);
}

TEST(MenuLayout, EveryPanelFitsEveryScreen) {
    for (Vec2i size : SIZES) {
        for (const char* state : STATES) {
            MenuSession s(size);
            s.write_save({{"current_vault_folder", "vault/medium_11_1000"}});
            s.open_menu();
            show(s, state);
            expect_good_layout(s, size, state);
        }
    }
}

// In a phone's browser a CSS pixel has the same size upright and turned, so the buttons do too:
// 44 CSS px, a finger, at the least.
TEST(MenuLayout, InAPhonesBrowserEveryButtonIsAFingerHighUprightAndTurned) {
    for (const test::BrowserPhone& phone : test::BROWSER_PHONES) {
        for (const char* state : STATES) {
            MenuSession s(phone.screen_size());
            phone.apply(s.runner.screen());
            const ScreenDensity density = phone.density();
            ASSERT_GE(density.touch_px() / phone.pixel_ratio, test::FINGER_CSS_PX);
            s.write_save({{"current_vault_folder", "vault/medium_11_1000"}});
            s.open_menu();
            show(s, state);
            expect_good_layout(s, phone.screen_size(), state, density);
            test::BrowserPhone::reset(s.runner.screen());
        }
    }
}

TEST(MenuLayout, AResizeLaysTheMenuOutForTheNewScreen) {
    for (auto [from, to] : {std::pair{Vec2i{1920, 1080}, Vec2i{540, 1200}}, {Vec2i{360, 640}, Vec2i{2560, 1440}}}) {
        for (const char* state : STATES) {
            MenuSession s(from);
            s.write_save({{"current_vault_folder", "vault/medium_11_1000"}});
            s.open_menu();
            show(s, state);
            s.runner.resize(to);
            s.step(2);
            expect_good_layout(s, to, state);
        }
    }
}

// Leaving the grid and coming back lays it out just as the first time, on a scaled display too.
TEST(MenuLayout, TheCampaignGridLooksTheSameOnEveryVisit) {
    MenuSession s({1280, 720});
    s.runner.screen().set_display_scale(1.5);
    AndroidMainMenu& menu = s.open_menu();
    auto first_level = [&] {
        s.press(s.at(menu, {"MenuContainer", "CampaignButton"}));
        s.wait(0.7);
        const Rect2 r = s.at(menu, {"CampaignPanel", "PanelBackground", "Column", "LevelScroll", "GridCentre",
                                    "LevelGrid", "Level1"})
                            .screen_rect();
        s.key(Key::ESCAPE);
        s.wait(0.7);
        return r;
    };
    const Rect2 first = first_level();
    const Rect2 second = first_level();
    s.runner.screen().set_display_scale(1.0);
    EXPECT_EQ(second.position, first.position);
    EXPECT_EQ(second.size, first.size);
}

}  // namespace
}  // namespace combrite

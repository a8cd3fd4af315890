// The menu at every screen size and shape, phones in portrait first: on each panel every control
// lies on the screen clear of the others, fingers can hit every button, text is readable and the
// main buttons keep to their share of the screen; after a resize as well as from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>

#include "core/Screen.hpp"
#include "LayoutCheck.hpp"
#include "menu/CommunityListItem.hpp"
#include "menu/CommunityPanel.hpp"
#include "menu/MenuHexagons.hpp"
#include "menu/MenuMetrics.hpp"
#include "menu/SettingsPanel.hpp"
#include "MenuSession.hpp"
#include "presentation/ScreenDensity.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Polygon2D.hpp"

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

// How round a box's top-left corner is and how thick its left border, read from the frame: the
// share of the corner square (20 menu units on a side) that shows neither the box's fill nor its
// border, and the run of pixels nearer the border's colour than the fill's from the left edge at
// mid-height.
struct BoxLook {
    double corner_cut = 0;
    int border = 0;
};

BoxLook look_of(const FrameImage& frame, const Rect2& box, const StyleBoxFlat& style, double unit) {
    const auto distance = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    const auto near = [&](Color a, Color b) { return distance(a, b) < 0.08; };
    const int left = static_cast<int>(std::ceil(box.position.x)), top = static_cast<int>(std::ceil(box.position.y));
    const int side = static_cast<int>(20 * unit);
    int cut = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Color c = frame.pixel(x, y);
            cut += !near(c, style.bg_color) && !near(c, style.border_color);
        }
    }
    BoxLook look{static_cast<double>(cut) / (side * side), 0};
    const int mid = static_cast<int>(box.position.y + box.size.y / 2);
    for (int x = left; x < left + side; ++x) {
        const Color c = frame.pixel(x, mid);
        if (distance(c, style.border_color) < distance(c, style.bg_color)) ++look.border;
        else if (look.border > 0) break;
    }
    return look;
}

// The campaign grid and the community list are laid out in screen pixels, not drawn at the
// menu's scale: their tiles' and items' corners and borders still grow with the screen, so on a
// 4K screen they are as round, and their borders three times as thick, as at 1280 x 720.
TEST(MenuLayout, TilesAndListItemsKeepTheirCornersAndBordersOnEverySize) {
    struct Looks {
        BoxLook tile;
        BoxLook item;
    };
    const auto looks_at = [](Vec2i size) {
        MenuSession s(size);
        AndroidMainMenu& menu = s.open_menu();
        Looks looks;
        for (const char* state : {"campaign", "community"}) {
            show(s, state);
            for (Polygon2D* hex : menu.hexagons().hex_particles) hex->modulate.a = 0;  // nothing drifts behind
            s.step();
            const FrameImage frame = s.runner.render();
            const double unit = MenuMetrics::unit(s.runner.screen());
            if (std::string_view(state) == "campaign") {
                const Button& tile = s.level_button(1);
                looks.tile = look_of(frame, tile.screen_rect(), *tile.get_theme_stylebox_override(StyleSlot::NORMAL), unit);
            } else {
                const auto& community = dynamic_cast<CommunityPanel&>(*menu.panel("community"));
                const CommunityListItem& item = *community.items().front();
                looks.item = look_of(frame, item.screen_rect(), *item.get_theme_stylebox_override(StyleSlot::PANEL), unit);
            }
        }
        return looks;
    };
    const Looks hd = looks_at({1280, 720});
    const Looks uhd = looks_at({3840, 2160});
    for (const auto& [what, small, large] : {std::tuple{"tile", hd.tile, uhd.tile}, std::tuple{"item", hd.item, uhd.item}}) {
        SCOPED_TRACE(what);
        EXPECT_GT(small.corner_cut, 0.02);
        EXPECT_NEAR(large.corner_cut, small.corner_cut, 0.35 * small.corner_cut);  // unscaled: a ninth of it
        EXPECT_GE(small.border, 2);
        EXPECT_GE(large.border, 2 * small.border);
        EXPECT_LE(large.border, 4 * small.border);
    }
}

}  // namespace
}  // namespace combrite

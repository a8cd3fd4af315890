// The play screen at every screen size and shape, phones in portrait first, with the default
// level and the campaign's largest: every control on the screen and clear of the others, buttons
// a finger can hit, readable text, the board filling the room the controls leave it, and a zoom
// range that reaches cells a finger can hit; after a resize as well as from the start.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "core/Screen.hpp"
#include "gui/CutLabel.hpp"
#include "gui/Label.hpp"
#include "LayoutCheck.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"
#include "PlaySession.hpp"
#include "presentation/CameraFit.hpp"
#include "presentation/ScreenDensity.hpp"
#include "presentation/TouchGesture.hpp"
#include "scene/Camera2D.hpp"

namespace combrite {
namespace {

using test::LayoutCheck;
using test::PlaySession;

const Vec2i SIZES[] = {{360, 640},   {540, 1200},  {720, 1280},  {1080, 2400}, {1280, 720},
                       {1366, 768},  {1920, 1080}, {2560, 1440}, {3840, 2160}};
const char* const LEVELS[] = {"minicascade.combrite", "mega1.combrite"};
constexpr double LEAST_FILL = 0.85;
// Of the screen's side that limits the board: the controls leave the board most of the screen.
constexpr double LEAST_BOARD_SHARE = 0.6;

std::string shipped_level(const std::string& name) {
    std::ifstream in(std::string(COMBRITE_SOURCE_DIR) + "/levels/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void start(PlaySession& s, const std::string& level) {
    const std::string text = shipped_level(level);
    ASSERT_FALSE(text.empty()) << level;
    s.start(LevelLaunch::text(text));
    // A mark brings the confirm and clear buttons up, so they are checked too.
    s.click_cell(s.game->board().cells.front()->coord);
    s.wait(0.5);
}

Control& named(GameManager& game, const char* name) { return dynamic_cast<Control&>(*game.ui().find_child(name)); }

// The board as drawn: the box of every pixel that is not background above the description.
Rect2 drawn_board(PlaySession& s, const Rect2& area) {
    const FrameImage frame = s.runner.render();
    const Color background = s.theme.COLOR_BG_DARK();
    const Label2D& description = s.game->level_description_label();
    double bottom = area.position.y + area.size.y;
    if (description.visible) {
        bottom = s.runner.viewport().world_to_screen().apply(s.game->board().position + description.position).y;
    }
    int min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
    for (int y = static_cast<int>(area.position.y); y < static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.position.x + area.size.x); ++x) {
            const Color c = frame.pixel(x, y);
            if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) < 0.1) continue;
            min_x = std::min(min_x, x), max_x = std::max(max_x, x);
            min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        }
    }
    if (max_x < 0) return {};
    return {{double(min_x), double(min_y)}, {double(max_x - min_x + 1), double(max_y - min_y + 1)}};
}

void expect_good_play_screen(PlaySession& s, Vec2i size, const std::string& level,
                             std::optional<ScreenDensity> given = std::nullopt) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << level);
    GameManager& game = *s.game;
    const ScreenDensity density = given.value_or(ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false));
    LayoutCheck check(game.ui(), density);
    check.main_buttons({&named(game, "MenuButton"), &named(game, "ClearButton"), &named(game, "ConfirmButton")});
    EXPECT_TRUE(named(game, "ConfirmButton").is_visible_in_tree());
    for (const std::string& problem : check.problems()) ADD_FAILURE() << problem;

    // The board fills the free area's width or its height above the description.
    const Rect2 area = game.ui().free_area();
    const Rect2 board = drawn_board(s, area);
    const Label2D& description = game.level_description_label();
    double height = area.size.y;
    if (description.visible) {
        height = s.runner.viewport().world_to_screen().apply(game.board().position + description.position).y -
                 area.position.y;
        EXPECT_GE(description.font_size() * game.camera().zoom.x, density.min_text_px() - 1.0) << "description";
        const Vec2 end = s.runner.viewport().world_to_screen().apply(
            game.board().position + description.position + description.box().size);
        EXPECT_LE(end.x, size.x + 0.5) << "description";
    }
    const double fill = std::max(board.size.x / area.size.x, board.size.y / height);
    EXPECT_GE(fill, LEAST_FILL) << "board " << board.size.x << "x" << board.size.y << " in " << area.size.x << "x"
                                << height;

    // Zoomed in all the way, a cell is at least a finger high.
    for (int i = 0; i < 40; ++i) s.mouse(MouseButton::WHEEL_UP, s.background());
    const double cell_height = (s.screen_of({0, 2}) - s.screen_of({0, 0})).length();
    EXPECT_GE(cell_height, density.touch_px());
    s.key(Key::F);  // back to the fitted view
}

// The board as drawn over the whole screen, along the side that limits it.
double board_share(PlaySession& s, Vec2i size) {
    const Rect2 board = drawn_board(s, s.game->ui().free_area());
    return std::max(board.size.x / size.x, board.size.y / size.y);
}

TEST(PlayLayout, TheBoardTakesMostOfTheScreenAndTheHelpOneLineOnEverySize) {
    for (Vec2i size : SIZES) {
        for (const char* level : LEVELS) {
            PlaySession s(size);
            start(s, level);
            EXPECT_GE(board_share(s, size), LEAST_BOARD_SHARE) << size.x << "x" << size.y << " " << level;
            const auto& info = dynamic_cast<const Label&>(named(*s.game, "InfoLabel"));
            const int font = info.get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(0);
            EXPECT_EQ(Label::wrap_text(info.text(), info.size().x, font).size(), 1u)
                << "the help is one line: " << Control::measure_text(info.text(), font).x << " in " << info.size().x;
        }
    }
}

TEST(PlayLayout, EveryScreenHoldsTheControlsAndTheBoard) {
    for (Vec2i size : SIZES) {
        for (const char* level : LEVELS) {
            PlaySession s(size);
            start(s, level);
            expect_good_play_screen(s, size, level);
        }
    }
}

// The level-complete panel stands beside the solved board (below it on a tall screen): once it
// has come up, no cell of the board lies under it. The campaign's largest level is solved in one
// confirmation of every hidden cell, the largest reveal there is.
TEST(PlayLayout, TheLevelCompletePanelStandsBesideTheSolvedBoard) {
    for (Vec2i size : SIZES) {
        for (const char* level : LEVELS) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << level);
            test::MenuSession s(size);
            s.start(LevelLaunch::text(shipped_level(level)));
            s.finish_level();
            for (int i = 0; i < 300 && !s.game->ui().is_level_complete_open(); ++i) s.step();
            ASSERT_TRUE(s.game->ui().is_level_complete_open());
            s.wait(GameManager::CAMERA_GLIDE + 0.1);
            const Rect2 panel =
                s.at(s.game->ui(), {"LevelCompleteOverlay", "Centre", "CompletePanel"}).screen_rect();
            const double radius = CameraFit::HEX_RADIUS * s.game->camera().zoom.x;
            int under = 0;
            for (HexCell* cell : s.game->board().cells) {
                const Vec2 c = s.screen_of(cell->coord);
                const Rect2 hex{c - Vec2{radius, radius}, Vec2{2 * radius, 2 * radius}};
                const Rect2 common = hex.intersection(panel);
                if (common.size.x > 0 && common.size.y > 0) ++under;
            }
            EXPECT_EQ(under, 0);
        }
    }
}

// Texts from outside of any length: a title and a description of two thousand letters and more
// and an author of three hundred leave the controls and the board their room on every size. The
// status line keeps to its lines, the description under the board shows what fits with "…",
// and the pause menu shows the title and author cut to fit and the whole description.
TEST(PlayLayout, HugeTextsFromOutsideKeepToTheirPlaces) {
    std::string words;
    for (int i = 0; words.size() < 2100; ++i) words += "Endless" + std::to_string(i) + " ";
    words.pop_back();
    std::istringstream shipped(shipped_level("minicascade.combrite"));
    std::string text, line, second_line;
    for (int i = 0; std::getline(shipped, line); ++i) {
        if (i == 1 || i == 3) line = words;
        if (i == 4) second_line = line;
        if (i == 2) line = std::string(300, 'a');
        text += line + "\n";
    }
    for (Vec2i size : SIZES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlaySession s(size);
        s.start(LevelLaunch::text(text));
        s.click_cell(s.game->board().cells.front()->coord);
        s.wait(0.5);
        expect_good_play_screen(s, size, "huge texts");
        EXPECT_GE(board_share(s, size), LEAST_BOARD_SHARE);
        EXPECT_LE(dynamic_cast<const CutLabel&>(named(*s.game, "StatusLabel")).shown_lines().size(),
                  PlayScreenUi::STATUS_LINES);
        const Label2D& description = s.game->level_description_label();
        const std::string shown = description.text();
        EXPECT_LE(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1,
                  GameManager::DESCRIPTION_LINES);
        EXPECT_TRUE(shown.ends_with(CutLabel::ELLIPSIS)) << shown;

        s.press(named(*s.game, "MenuButton"));
        ASSERT_TRUE(s.game->ui().is_pause_menu_open());
        EXPECT_EQ(s.game->ui().pause_description_text(), second_line.empty() ? words : words + "\n" + second_line);
        const std::string info = s.game->ui().level_info_text();
        EXPECT_TRUE(info.ends_with(CutLabel::ELLIPSIS)) << info;
        EXPECT_NE(info.find("\nby aaa"), std::string::npos) << info;
        const ScreenDensity density = ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false);
        for (const std::string& p : LayoutCheck(*s.game->ui().find_child("MenuOverlay"), density).problems()) {
            ADD_FAILURE() << "MenuOverlay: " << p;
        }
    }
}

TEST(PlayLayout, InAPhonesBrowserEveryButtonIsAFingerHighUprightAndTurned) {
    for (const test::BrowserPhone& phone : test::BROWSER_PHONES) {
        for (const char* level : LEVELS) {
            PlaySession s(phone.screen_size());
            phone.apply(s.runner.screen());
            start(s, level);
            expect_good_play_screen(s, phone.screen_size(), level, phone.density());
            test::BrowserPhone::reset(s.runner.screen());
        }
    }
}

// What covers the board: the pause menu, the settings, the level-complete overlay, the help and the error
// dialog for a text that is no level. Each alone is what the player sees then.
TEST(PlayLayout, EveryOverlayFitsEveryScreen) {
    for (Vec2i size : SIZES) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const ScreenDensity density = ScreenDensity::of({double(size.x), double(size.y)}, 1.0, false);
        PlaySession s(size);
        start(s, "minicascade.combrite");
        PlayScreenUi& ui = s.game->ui();
        const auto check = [&](const char* overlay) {
            for (const std::string& p : LayoutCheck(*ui.find_child(overlay), density).problems()) {
                ADD_FAILURE() << overlay << ": " << p;
            }
        };
        ui.open_pause_menu();
        s.step();
        check("MenuOverlay");
        ui.open_settings(0.5, 0.5, false);
        s.step();
        check("SettingsOverlay");
        ui.close_settings_to_game();
        ui.show_level_complete("Time: 01:05", "Mistakes: 2", "Next Level (2/3)");
        s.step();
        check("LevelCompleteOverlay");
        ui.hide_level_complete();
        ui.open_help();
        s.step();
        check("HelpOverlay");
        ui.close_help();
        ui.show_clipboard_error("Failed to load level from clipboard.\n\nClipboard contents:\nnot a level");
        s.step();
        check("ClipboardErrorDialog");
    }
}

TEST(PlayLayout, AResizeLaysTheScreenOutAndFitsTheBoardAgain) {
    for (auto [from, to] : {std::pair{Vec2i{1920, 1080}, Vec2i{540, 1200}}, {Vec2i{540, 1200}, Vec2i{2560, 1440}}}) {
        for (const char* level : LEVELS) {
            PlaySession s(from);
            start(s, level);
            s.runner.resize(to);
            s.scaler.compute_dimensions({double(to.x), double(to.y)});
            s.step(2);
            expect_good_play_screen(s, to, level);
        }
    }
}

}  // namespace
}  // namespace combrite

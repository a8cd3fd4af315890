// What the board shows back: flower outlines, hint lines, fades after a reveal and after undo,
// auto-count numbers, the camera on a one-cell board, a screen configured for the editor.
#include <gtest/gtest.h>

#include "PlaySession.hpp"
#include "core/Screen.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Checks what the play board shows back to the player, by reading flags on the drawn cells and
// markers and pixels of rendered frames. Each test starts its own PlaySession, loads a small
// level, sends mouse, touch or key input and then reads the result. A reveal takes three steps in
// order: mark the cell, press Enter, and wait before reading fades or new counts. Pixel checks
// convert board coordinates through the current camera, so they hold at the zoom the level was
// fitted to.
HexCellVisual& drawn(HexCell* cell) { return dynamic_cast<HexCellVisual&>(*cell); }

TEST(BoardFeedback, ALeftClickOnANumberedBlueCellTogglesItsFlowerAndNothingElse) {
    PlaySession s;
    s.start_level("five.combrite");
    HexCellVisual& numbered = drawn(s.cell({0, 0}));
    s.click_cell({0, 0});
    EXPECT_TRUE(numbered.flower_visible);
    // The right click falls between the two left ones, while the flower is open, so a right click
    // that toggled it would be caught.
    s.click_cell({0, 0}, MouseButton::RIGHT);
    EXPECT_TRUE(numbered.flower_visible);
    s.click_cell({0, 0});
    EXPECT_FALSE(numbered.flower_visible);
    EXPECT_TRUE(s.game->undo_stack.empty());
    EXPECT_FALSE(s.game->input().swipe.is_potential_swipe) << "a revealed cell starts no swipe";
}

TEST(BoardFeedback, TouchesOnARevealedCellOrAMarkerStartNoSwipe) {
    PlaySession s;
    s.start_level("marker.combrite");
    s.touch(0, s.screen_of({0, 6}));  // revealed
    EXPECT_FALSE(s.game->input().swipe.is_potential_swipe);
    // The finger must lift before the next touch: two fingers down make a two-finger gesture,
    // which clears the swipe by itself and would let the next check pass for the wrong reason.
    s.touch(0, s.screen_of({0, 6}), false);
    s.touch(0, s.screen_of({0, 0}));  // the marker's slot
    EXPECT_FALSE(s.game->input().swipe.is_potential_swipe);
    s.touch(0, s.screen_of({0, 0}), false);
    s.mouse(MouseButton::LEFT, s.screen_of({0, 0}));
    EXPECT_FALSE(s.game->input().swipe.is_potential_swipe);
}

TEST(BoardFeedback, AMarkerClickTogglesItsLineAndALoadHidesIt) {
    PlaySession s;
    s.start_level("marker.combrite");
    auto& marker = dynamic_cast<HexColumnVisual&>(*s.game->board().columns.front());
    s.click(MouseButton::LEFT, s.runner.viewport().world_to_screen(marker.position + Vec2{0, 15}));
    EXPECT_TRUE(marker.line_visible);
    // The line runs past its last cell (0,6) by one cell, and stops short of the description.
    const FrameImage frame = s.runner.render();
    auto at = [&](double board_y) {
        const Vec2 p = s.runner.viewport().world_to_screen({0, board_y});
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Color bg = AppTheme::LIGHT_BG_DARK;
    // 185 and 205 lie on either side of the line's end. The gap between blue and red shows the
    // line's tint without naming its exact colour.
    EXPECT_GT(std::abs(at(185).b - at(185).r), 0.1) << "the blue line below the last cell";
    EXPECT_NEAR(at(205).r, bg.r, 0.01) << "nothing one cell further on";
    EXPECT_NEAR(at(205).b, bg.b, 0.01);
    s.restart();
    // The column is fetched again after the restart, so the check does not rely on `marker`
    // outliving the reload.
    EXPECT_FALSE(dynamic_cast<HexColumnVisual&>(*s.game->board().columns.front()).line_visible);
}

TEST(BoardFeedback, HintsWithoutHiddenMembersFadeAfterTheRevealAndUnfadeOnUndo) {
    PlaySession s;
    // A marker over (0,2) blue and (0,4) revealed black, which counts (0,2); (4,0) stays hidden.
    s.start_level("fadeline.combrite");
    auto& marker = dynamic_cast<HexColumnVisual&>(*s.game->board().columns.front());
    s.click_cell({0, 2});
    s.key(Key::ENTER);
    s.wait(1.0);
    EXPECT_TRUE(marker.is_faded);
    EXPECT_TRUE(drawn(s.cell({0, 4})).is_faded);
    s.key(Key::Z);
    EXPECT_FALSE(marker.is_faded);
    EXPECT_FALSE(drawn(s.cell({0, 4})).is_faded);
}

// The brightest green within a cell's face on screen: its number's ink over the dark face.
double number_brightness(PlaySession& s, Vec2i coord) {
    const FrameImage frame = s.runner.render();
    const Vec2 centre = s.screen_of(coord);
    // The square reaches 10 board units each way, so it covers the same part of the cell at any
    // zoom: at 3.5, half is 35 and 71 by 71 pixels are read.
    const int half = static_cast<int>(10 * s.game->camera().zoom.x);
    double brightest = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            brightest = std::max(brightest, frame.pixel(int(centre.x) + dx, int(centre.y) + dy).g);
        }
    }
    return brightest;
}

TEST(BoardFeedback, AFadedNumberLooksTheSameAfterAnUndoRedrawsIt) {
    PlaySession s;
    s.start_level("fade.combrite");  // (0,0) counts its one neighbour (1,1); (4,0) stays hidden
    const double unfaded = number_brightness(s, {0, 0});
    s.click_cell({1, 1});
    s.key(Key::ENTER);
    s.wait(1.0);
    ASSERT_TRUE(drawn(s.cell({0, 0})).is_faded);
    const double faded = number_brightness(s, {0, 0});
    // The gap of 0.2 is ten times the 0.02 allowed below, so a number drawn unfaded cannot pass
    // the later checks.
    EXPECT_LT(faded, unfaded - 0.2) << "the fade shows";
    // Marking an unrelated cell and undoing it redraws the board while (1,1) stays revealed, so
    // (0,0) still counts nothing hidden and must stay faded.
    s.click_cell({4, 0}, MouseButton::RIGHT);
    s.key(Key::Z);
    s.wait(1.0);
    EXPECT_NEAR(number_brightness(s, {0, 0}), faded, 0.02);
    s.settings->set_theme(ThemeMode::DARK);
    s.step();
    EXPECT_NEAR(number_brightness(s, {0, 0}), faded, 0.02);
}

TEST(BoardFeedback, TheDesktopPointerLightsTheHiddenCellUnderItButAFingerDoesNot) {
    PlaySession s;
    s.start_level("five.combrite");
    const Vec2i hidden{2, 0}, revealed{0, 0};
    auto face = [&](Vec2i c) {
        // Samples 10 board units below the centre, clear of the number on (0,0). Each call renders
        // a new frame, so it sees the latest input.
        const Vec2 p = s.screen_of(c) + Vec2{0, 10 * s.game->camera().zoom.y};
        return s.runner.render().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    auto expect_face = [](const Color& pixel, const Color& expected) {
        EXPECT_NEAR(pixel.g, expected.g, 0.01);
        EXPECT_NEAR(pixel.b, expected.b, 0.01);
    };
    s.motion(s.screen_of(hidden));
    expect_face(face(hidden), HexCellVisual::COLOR_YELLOW_HOVER);
    s.motion(s.screen_of(revealed));
    expect_face(face(hidden), HexCellVisual::COLOR_YELLOW);
    expect_face(face(revealed), HexCellVisual::COLOR_BLUE);
    s.motion(s.screen_of(hidden));
    s.motion(s.background());
    expect_face(face(hidden), HexCellVisual::COLOR_YELLOW);

    s.touch(0, s.screen_of(hidden));  // the finger also arrives as a left press and motion
    s.drag(0, s.screen_of(hidden) + Vec2{2, 0});
    expect_face(face(hidden), HexCellVisual::COLOR_YELLOW);
    s.touch(0, s.screen_of(hidden), false);

    // With this feature on, even plain pointer motion must not light a cell. The steps above left
    // (4,0) untouched, so its face starts unlit.
    s.runner.screen().set_feature("mobile", true);
    s.motion(s.screen_of({4, 0}));
    expect_face(face({4, 0}), HexCellVisual::COLOR_YELLOW);
    s.runner.screen().set_feature("mobile", false);
}

TEST(BoardFeedback, AutoCountShowsTheHiddenRemainderAndOffShowsTheFullCount) {
    PlaySession s;
    s.start_level("five.combrite");  // the numbered cell's flower holds two hidden blue cells
    HexCell* numbered = s.cell({0, 0});
    s.key(Key::A);
    EXPECT_EQ(numbered->get_display_text(), "2");
    // Before this reveal both modes give 2. Revealing one of the two blue cells parts them: 2 - 1
    // = 1 with auto-count on, 2 with it off.
    s.click_cell({2, 0});
    s.key(Key::ENTER);
    s.wait(1.0);
    EXPECT_EQ(numbered->get_display_text(), "1");
    s.key(Key::A);
    EXPECT_EQ(numbered->get_display_text(), "2");
}

TEST(BoardFeedback, TheCameraFitsAOneCellBoardAtItsClamp) {
    PlaySession s;
    s.start_level("thanks.combrite");
    EXPECT_DOUBLE_EQ(s.game->camera().zoom.x, 3.5);
    // The one cell stands in the middle of the area the controls leave free.
    const Rect2 area = s.game->ui().free_area();
    const Vec2 cell = s.screen_of({0, 0});
    EXPECT_NEAR(cell.x, area.position.x + area.size.x / 2, 1e-6);
    EXPECT_NEAR(cell.y, area.position.y + area.size.y / 2, 1e-6);
    EXPECT_TRUE(std::ranges::any_of(s.log.lines(), [](const std::string& l) {
        return l.starts_with("Camera centred at") && l.ends_with("zoom 3.500000 box 70.000000x70.000000");
    }));
}

TEST(BoardFeedback, AScreenConfiguredForTheEditorHidesThePlayControls) {
    PlaySession s;
    s.start(LevelLaunch::file("five.combrite"), GameManager::Mode::EDITOR);
    EXPECT_EQ(s.game->ui().status_text(), "Mode: EDITOR | Five by Tester");
    EXPECT_FALSE(s.game->ui().stats_shown());
    s.click_cell({2, 0});
    EXPECT_EQ(s.cell({2, 0})->show_info, 1);  // an editor click, not a mark cycle
    // In play, H pushes a snapshot and Escape opens the pause menu; the empty stack and the closed
    // menu below show that neither happens here.
    s.key(Key::H);
    s.key(Key::ESCAPE);
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
    EXPECT_TRUE(s.game->undo_stack.empty());
}

TEST(BoardFeedback, EscapeWhileTheClipboardErrorShowsLeavesThePauseMenuClosed) {
    PlaySession s;
    s.start(LevelLaunch::text(""));
    // On a running level Escape opens the pause menu, so the check below means something only
    // while the error is really showing.
    ASSERT_TRUE(s.game->ui().is_clipboard_error_open());
    s.key(Key::ESCAPE);
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
}

}  // namespace
}  // namespace combrite

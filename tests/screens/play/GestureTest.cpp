// Swipes, touches, pinch, wheel and keys on a running play screen.
#include <gtest/gtest.h>

#include "PlaySession.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Drives swipes, taps, pinches, the wheel and keys through a running play screen and checks marks,
// sounds, the undo stack and the camera. Small helpers build the gestures from single events, and
// another checks that an overlay blocks board input. A press on a hidden cell acts at once,
// marking it and pushing a snapshot, and a swipe adds to that, so many checks separate the press
// from what follows. A confirm sounds at once but its reveal needs time, hence the waits before
// `revealed` is read. The coordinates are hidden cells of five.combrite, named by their true
// colour.
constexpr Vec2i BLUE_A{2, 0}, BLACK_A{4, 0}, BLUE_B{1, 1}, BLACK_B{3, 1}, BLACK_C{0, 2};

// Presses at `from`, then moves in `steps` equal motions to `from + delta`, `frames_between` apart.
void mouse_swipe(PlaySession& s, Vec2 from, Vec2 delta, int steps = 4, int frames_between = 0) {
    s.motion(from);
    s.mouse(MouseButton::LEFT, from, true);
    for (int i = 1; i <= steps; ++i) {
        s.step(frames_between);
        // The cast keeps i / steps from being an integer division, which would give 0 until the
        // last step. A delta of 60 in 4 steps moves to 15, 30, 45 and 60.
        s.motion(from + delta * (static_cast<double>(i) / steps));
    }
    s.mouse(MouseButton::LEFT, from + delta, false);
}

TEST(CellSwipe, RightSwipeMarksBlueAndConfirmsWithTwoSnapshots) {
    PlaySession s;
    s.start_level("five.combrite");
    mouse_swipe(s, s.screen_of(BLUE_A), {60, 0});
    EXPECT_EQ(s.game->undo_stack.size(), 2u);  // the press and the swipe
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
    s.wait(1.0);
    EXPECT_TRUE(s.cell(BLUE_A)->revealed);
}

TEST(CellSwipe, LeftSwipeOnUnmarkedCellMarksBlackThenConfirms) {
    PlaySession s;
    s.start_level("five.combrite");
    // The press marks the cell blue, so the left swipe has to replace that mark with black before
    // it confirms; zero mistakes shows that the confirm read the new mark.
    mouse_swipe(s, s.screen_of(BLACK_A), {-80, 10});
    s.wait(1.0);
    EXPECT_TRUE(s.cell(BLACK_A)->revealed);
    EXPECT_EQ(s.game->mistake_count, 0);
}

TEST(CellSwipe, ShortLateOrSteepSwipesDoNothingBeyondThePress) {
    PlaySession s;
    s.start_level("five.combrite");
    struct Case {
        const char* name;
        Vec2 delta;
        int frames_between;
    };
    // The first falls one pixel short of the 60 that confirms in the right-swipe test; the second
    // is long enough but arrives after 35 frames; the third is about 92 pixels long but 77 degrees
    // off the horizontal.
    const Case cases[] = {{"59 px", {59, 0}, 0}, {"after 0.5 s", {200, 0}, 35}, {"steep", {20, 90}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.key(Key::Z);  // takes back the mark of the case before
        s.game->undo_stack.clear();
        // A slow case makes one motion, so its 35 frames pass once; the quick cases make four
        // motions with no frames between them.
        mouse_swipe(s, s.screen_of(BLUE_A), c.delta, c.frames_between ? 1 : 4, c.frames_between);
        EXPECT_EQ(s.game->undo_stack.size(), 1u);
        EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL);  // the press alone
        EXPECT_EQ(s.plays_of("sitarchord.wav") + s.plays_of("fail.wav"), 0);
    }
}

TEST(BackgroundSwipe, UpConfirmsDownClearsAtOneHundredPixelsWithinHalfASecond) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    mouse_swipe(s, s.background(), {0, 99});
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL) << "99 px is short";
    mouse_swipe(s, s.background(), {0, 300}, 1, 35);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL) << "too slow";
    // Goes the full 100 pixels down but 120 sideways, about 40 degrees from the horizontal.
    mouse_swipe(s, s.background(), {120, 100});
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL) << "flatter than the band";
    mouse_swipe(s, s.background(), {0, 100});
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE) << "down clears";
    EXPECT_EQ(s.game->undo_stack.size(), 1u) << "clearing pushes nothing";

    s.click_cell(BLUE_A);
    mouse_swipe(s, s.background(), {0, -100});
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1) << "up confirms";
}

TEST(BackgroundSwipe, AVerticalDragFromACellDoesNothing) {
    PlaySession s;
    s.start_level("five.combrite");
    // A marked cell gives a background swipe something to confirm or clear, so if the drag counted
    // as one, the sounds or this mark would show it.
    s.click_cell(BLUE_B);
    mouse_swipe(s, s.screen_of(BLUE_A), {0, -150});
    EXPECT_EQ(s.plays_of("sitarchord.wav") + s.plays_of("fail.wav"), 0);
    EXPECT_EQ(s.cell(BLUE_B)->mark_type, MarkType::MARKED_FULL);
}

TEST(Touch, SecondFingerCancelsTheSwipeAndLiftingItLeavesNone) {
    PlaySession s;
    s.start_level("five.combrite");
    const Vec2 start = s.screen_of(BLUE_A);
    s.touch(0, start);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL) << "the first finger is also a left press";
    EXPECT_TRUE(s.game->input().swipe.is_potential_swipe);
    s.touch(1, start + Vec2{300, 300});
    EXPECT_FALSE(s.game->input().swipe.is_potential_swipe);
    EXPECT_TRUE(s.game->input().touches.is_two_finger_gesture);
    s.touch(1, start + Vec2{300, 300}, false);
    EXPECT_FALSE(s.game->input().touches.is_two_finger_gesture);
    // Moves 100 pixels right, enough to confirm if the swipe were still live.
    s.drag(0, start + Vec2{100, 0});
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 0);
    EXPECT_EQ(s.game->undo_stack.size(), 1u);
}

TEST(Touch, AFingerSwipedRightAcrossACellMarksItAndConfirms) {
    PlaySession s;
    s.start_level("five.combrite");
    const Vec2 start = s.screen_of(BLUE_A);
    s.touch(0, start);
    s.drag(0, start + Vec2{30, 0});
    s.drag(0, start + Vec2{70, 5});
    s.touch(0, start + Vec2{70, 5}, false);
    // The finger also arrives as a left mouse press and motion, so exactly one sound shows that
    // the swipe is not confirmed twice.
    EXPECT_EQ(s.plays_of("sitarchord.wav"), 1);
    s.wait(1.0);
    EXPECT_TRUE(s.cell(BLUE_A)->revealed);
}

TEST(Touch, PinchZoomsWithinItsClampAndPans) {
    PlaySession s;
    s.start_level("five.combrite");
    Camera2D& camera = s.game->camera();
    camera.zoom = {1, 1};
    s.touch(0, s.background());
    s.touch(1, s.background() + Vec2{100, 0});
    // Starting at zoom 1, spreading the fingers from 100 to 250 pixels apart gives 250 / 100 =
    // 2.5.
    s.drag(1, s.background() + Vec2{250, 0});
    EXPECT_NEAR(camera.zoom.x, 2.5, 1e-9);
    // Twenty times the first distance would ask for zoom 20; the clamp stops it at 3.5, just as 5
    // pixels apart stops at 0.2 below.
    s.drag(1, s.background() + Vec2{2000, 0});
    EXPECT_DOUBLE_EQ(camera.zoom.x, 3.5);
    EXPECT_DOUBLE_EQ(camera.zoom.y, 3.5);
    s.drag(1, s.background() + Vec2{5, 0});
    EXPECT_DOUBLE_EQ(camera.zoom.x, 0.2);
    s.touch(0, s.background(), false);
    EXPECT_FALSE(s.game->input().touches.is_two_finger_gesture) << "lifting the first finger ends it too";
    s.drag(1, s.background() + Vec2{500, 0});
    EXPECT_DOUBLE_EQ(camera.zoom.x, 0.2);
}

// Both fingers down on the background, then up, one frame apart each; `spread` moves the second.
void two_finger_tap(PlaySession& s, double spread = 0) {
    const Vec2 a = s.background(), b = s.background() + Vec2{0, 80};
    s.touch(0, a);
    s.touch(1, b);
    // Still taps send no drag at all. With a spread of 60 the fingers go from 80 to 140 pixels
    // apart, a pinch by 1.75.
    if (spread > 0) s.drag(1, b + Vec2{0, spread});
    s.touch(1, b + Vec2{0, spread}, false);
    s.touch(0, a, false);
}

TEST(Touch, ADoubleTapWithTwoFingersFitsTheBoardAgain) {
    const struct {
        const char* name;
        double pause;
        double spread;
        bool fits;
    } cases[] = {
        {"quick and still", 0.1, 0, true},
        {"too slow", 0.6, 0, false},
        {"fingers travel", 0.1, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case keeps the last tap of one case from pairing with the first
        // tap of the next.
        PlaySession s({1280, 720});
        s.start_level("row.combrite");  // fitted below the zoom's upper clamp
        const double fitted = s.game->camera().zoom.x;
        // Moves the zoom off its fitted value; otherwise a refit could not be told from nothing
        // happening.
        s.mouse(MouseButton::WHEEL_DOWN, s.background());
        s.mouse(MouseButton::WHEEL_DOWN, s.background());
        const Vec2 zoomed = s.game->camera().zoom;
        two_finger_tap(s, c.spread);
        s.wait(c.pause);
        two_finger_tap(s, c.spread);
        if (c.fits) {
            EXPECT_DOUBLE_EQ(s.game->camera().zoom.x, fitted);
        } else if (c.spread == 0) {
            EXPECT_EQ(s.game->camera().zoom, zoomed);
        } else {
            EXPECT_NE(s.game->camera().zoom.x, fitted) << "the pinch zoomed, nothing refitted";
        }
    }
}

TEST(Camera, TenWheelStepsAndTheZeroKey) {
    PlaySession s;
    s.start_level("five.combrite");
    Camera2D& camera = s.game->camera();
    camera.zoom = {1, 1};
    for (int i = 0; i < 10; ++i) s.mouse(MouseButton::WHEEL_UP, s.background());
    // Each step multiplies the zoom by 1.1, and 1.1 to the tenth power is 2.5937. Ten more would
    // reach about 6.7, so the clamp holds it at 3.5.
    EXPECT_NEAR(camera.zoom.x, 2.5937, 1e-4);
    for (int i = 0; i < 10; ++i) s.mouse(MouseButton::WHEEL_UP, s.background());
    EXPECT_DOUBLE_EQ(camera.zoom.x, 3.5);
    for (int i = 0; i < 40; ++i) s.mouse(MouseButton::WHEEL_DOWN, s.background());
    EXPECT_DOUBLE_EQ(camera.zoom.x, 0.2);
    s.key(Key::NUM_0);
    EXPECT_EQ(camera.zoom, (Vec2{1, 1}));
    EXPECT_TRUE(s.log.contains("Camera zoom set to 100% (1.0, 1.0)"));
}

TEST(Camera, MiddleButtonDragPansByTheZoomedDistance) {
    PlaySession s;
    s.start_level("five.combrite");
    Camera2D& camera = s.game->camera();
    camera.zoom = {2, 2};
    const Vec2 before = camera.position;
    s.motion({500, 500});
    s.mouse(MouseButton::MIDDLE, {500, 500});
    s.motion({600, 440});
    s.mouse(MouseButton::MIDDLE, {600, 440}, false);
    s.motion({900, 900});
    // The pointer moved by (100, -60); at zoom 2 that is (50, -30) board units, and the camera
    // goes the opposite way so that the board follows the pointer.
    EXPECT_EQ(camera.position, (before - Vec2{50, -30}));
}

TEST(Camera, FitsTheBoardAndItsDescriptionOneFrameAfterTheLoad) {
    PlaySession s;
    s.start(LevelLaunch::file("five.combrite"));
    // Where the camera stands after the load is where F puts it once the player has zoomed away.
    const Vec2 fitted_position = s.game->camera().position;
    const double zoom = s.game->camera().zoom.x;
    s.mouse(MouseButton::WHEEL_DOWN, s.background());
    ASSERT_NE(s.game->camera().zoom.x, zoom);
    s.key(Key::F);
    EXPECT_EQ(s.game->camera().position, fitted_position);
    EXPECT_DOUBLE_EQ(s.game->camera().zoom.x, zoom);
    // The description hangs below the lowest cell, as wide as the free area and at the
    // description size on the screen; the board keeps the room above it.
    const Label2D& label = s.game->level_description_label();
    EXPECT_TRUE(label.visible);
    const Rect2 area = s.game->ui().free_area();
    // The label's font size is in board units, so multiplying by the zoom gives its size on
    // screen. The tolerance is half a board unit, room for a size rounded to a whole number.
    EXPECT_NEAR(label.font_size() * zoom, s.game->ui().description_font(), zoom / 2 + 1e-9);
    const Vec2 top_left = s.runner.viewport().world_to_screen().apply(s.game->board().position + label.position);
    EXPECT_NEAR(top_left.x, area.position.x, 1e-6);
    EXPECT_GT(top_left.y, s.screen_of({0, 2}).y) << "below the lowest cell";
    EXPECT_LT(top_left.y, area.position.y + area.size.y);
}

TEST(Keys, TheKeyTableInPlayMode) {
    PlaySession s;
    s.start_level("five.combrite");
    s.click_cell(BLUE_A);
    s.key(Key::Z);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    s.click_cell(BLUE_A);
    s.key(Key::Z, true);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);
    s.key(Key::A);
    EXPECT_TRUE(s.game->auto_count_mode);
    EXPECT_EQ(s.game->ui().auto_count_text(), "Auto-Count: ON");
    s.key(Key::A, true);
    EXPECT_FALSE(s.game->auto_count_mode);
}

// The board keys and the wheel, pressed under an overlay, leave board, sounds and camera alone.
void expect_board_input_ignored(PlaySession& s) {
    const MarkType mark = s.cell(BLUE_A)->mark_type;
    const bool revealed = s.cell(BLUE_A)->revealed;
    const double zoom = s.game->camera().zoom.x;
    s.audio.clear_play_record();
    for (Key k : {Key::ENTER, Key::Z, Key::H, Key::A, Key::F}) s.key(k);
    // The wheel comes after F: the other way round, a working F would refit the camera and hide
    // the zoom.
    s.mouse(MouseButton::WHEEL_DOWN, s.background());
    s.wait(1.0);
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, mark);
    EXPECT_EQ(s.cell(BLUE_A)->revealed, revealed);
    EXPECT_FALSE(s.game->auto_count_mode);
    EXPECT_TRUE(s.audio.play_record().empty());
    EXPECT_EQ(s.game->camera().zoom.x, zoom);
}

TEST(Keys, BoardKeysDoNothingUnderThePauseMenuTheSettingsOrTheCompletion) {
    {
        SCOPED_TRACE("pause menu");
        PlaySession s;
        s.start_level("five.combrite");
        // The mark gives Enter something to confirm and Z something to take back, should the
        // overlay let them through.
        s.click_cell(BLUE_A);
        s.key(Key::ESCAPE);
        ASSERT_TRUE(s.game->ui().is_pause_menu_open());
        expect_board_input_ignored(s);
        s.key(Key::ESCAPE);
        EXPECT_FALSE(s.game->ui().is_pause_menu_open()) << "Escape still closes it";
    }
    {
        SCOPED_TRACE("settings");
        PlaySession s;
        s.start_level("five.combrite");
        s.click_cell(BLUE_A);
        s.key(Key::ESCAPE);
        s.open_settings();
        ASSERT_TRUE(s.game->ui().is_settings_open());
        expect_board_input_ignored(s);
        s.key(Key::ESCAPE);
        EXPECT_TRUE(s.game->ui().is_pause_menu_open());
    }
    {
        SCOPED_TRACE("level complete");
        PlaySession s;
        s.start_level("five.combrite");
        s.click_cell(BLUE_A);
        s.click_cell(BLUE_B);
        // With these, all five hidden cells carry the right mark, so a single Enter reveals them
        // and completes the level.
        for (Vec2i c : {BLACK_A, BLACK_B, BLACK_C}) s.click_cell(c, MouseButton::RIGHT);
        s.key(Key::ENTER);
        s.wait(3.0);
        ASSERT_TRUE(s.game->ui().is_level_complete_open());
        expect_board_input_ignored(s);
        s.key(Key::ESCAPE);
        EXPECT_TRUE(s.game->ui().is_pause_menu_open());
    }
}

}  // namespace
}  // namespace combrite

// Swipe thresholds, direction bands and the time limit, as the tracker sees motion.
#include <gtest/gtest.h>

#include "core/SceneTree.hpp"
#include "model/HexCell.hpp"
#include "play/SwipeTracker.hpp"
#include "presentation/TouchGesture.hpp"

namespace combrite {
namespace {

// One motion as the tracker sees it: delta is added to a start at (500, 500) and elapsed to a
// start time of 10.0. The two results are kept apart because a motion can fail to trigger and
// still not be given up.
struct SwipeCase {
    const char* name;
    bool on_cell;
    Vec2 delta;
    double elapsed;
    bool triggers;
    bool still_potential;  // after the test
};

// On a cell 60 px trigger and 59 do not; off a cell it takes 100. Too short or too late leaves the
// swipe potential, but a wrong angle cancels it: {30, 46} lies about 57 degrees from the
// horizontal and is dropped, while {60, 70}, at about 49 degrees, goes through.
const SwipeCase CASES[] = {
    {"cell right at threshold", true, {60, 0}, 0.1, true, true},
    {"cell 59 px", true, {59, 0}, 0.1, false, true},
    {"cell late", true, {200, 0}, 0.51, false, true},
    {"cell steep cancels", true, {30, 46}, 0.1, false, false},
    {"cell 50 degrees passes the test", true, {60, 70}, 0.1, true, true},
    {"background up at threshold", false, {0, -100}, 0.1, true, true},
    {"background 99 px", false, {0, -99}, 0.1, false, true},
    {"background late", false, {0, 300}, 0.6, false, true},
    {"background flat cancels", false, {160, 100}, 0.1, false, false},
};

TEST(SwipeTracker, ThresholdsAnglesAndTimeLimit) {
    SceneTree tree;
    auto* cell = tree.root().add_child(std::make_unique<HexCell>());
    for (const SwipeCase& c : CASES) {
        SCOPED_TRACE(c.name);
        SwipeTracker swipe;
        swipe.start(c.on_cell ? cell : nullptr, {500, 500}, 10.0);
        auto result = swipe.test(Vec2{500, 500} + c.delta, 10.0 + c.elapsed);
        EXPECT_EQ(result.has_value(), c.triggers);
        if (result) {
            EXPECT_EQ(*result, c.delta);
        }
        EXPECT_EQ(swipe.is_potential_swipe, c.still_potential);
        EXPECT_EQ(swipe.swipe_triggered, c.triggers);
    }
}

TEST(SwipeTracker, ActsOnceAndForgetsAFreedCell) {
    SceneTree tree;
    auto* cell = tree.root().add_child(std::make_unique<HexCell>());
    SwipeTracker swipe;
    swipe.start(cell, {0, 0}, 0.0);
    EXPECT_TRUE(swipe.test({80, 0}, 0.1));
    // Further along and still early, but this swipe has already triggered, so it stays quiet until
    // start is called again.
    EXPECT_FALSE(swipe.test({160, 0}, 0.2));
    swipe.start(cell, {0, 0}, 1.0);
    tree.root().remove_child(cell);
    EXPECT_EQ(swipe.swipe_start_cell.get(), nullptr);
}

TEST(TouchGesture, PinchZoomsClampedAndPansFromTouchDownCentre) {
    const Vec2 screen{1280, 720};
    TouchGesture touches;
    touches.press(0, {100, 100});
    touches.press(1, {200, 100});
    // Zoom 1 and position (10, 20) are the board's state as the gesture begins. Together with the
    // 100 px between the fingers they are the base the steps below are measured from.
    touches.start_two_finger_gesture({1, 1}, {10, 20});
    touches.touch_points.at(1).position = {300, 100};  // distance 100 -> 200
    auto step = touches.two_finger_step(screen);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->zoom, (Vec2{2, 2}));
    // The centre moved from 150 to 200: the board follows the fingers.
    EXPECT_EQ(step->position, (Vec2{10 - 50.0 / 2, 20}));

    // 1900 px over the starting 100 would be a zoom of 19, held at 3.5; the 1 px further down
    // would give 0.01, held at 0.2.
    touches.touch_points.at(1).position = {2000, 100};
    EXPECT_EQ(touches.two_finger_step(screen)->zoom, (Vec2{3.5, 3.5}));
    touches.touch_points.at(1).position = {101, 100};
    EXPECT_EQ(touches.two_finger_step(screen)->zoom, (Vec2{0.2, 0.2}));

    touches.press(2, {400, 400});
    EXPECT_FALSE(touches.two_finger_step(screen)) << "a third finger pauses the gesture";
}

}  // namespace
}  // namespace combrite

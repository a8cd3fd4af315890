// The flower outline's points and its show and hide animations.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardScene.hpp"
#include "presentation/FlowerOverlay.hpp"

namespace combrite {
namespace {

using test::BoardScene;

TEST(FlowerOverlay, OutlineRunsClockwiseThroughThirtyThreePoints) {
    const std::vector<Vec2> points = FlowerOverlay::outline_points();
    ASSERT_EQ(points.size(), 33u);
    EXPECT_NEAR(points.front().x, -14.375, 1e-3);
    EXPECT_NEAR(points.front().y, -124.898, 1e-3);
    EXPECT_NEAR(points.back().x, -28.926, 1e-3);
    EXPECT_NEAR(points.back().y, -99.898, 1e-3);
    // Corner 6 followed by corner 0 names one point twice, three times round the outline.
    int repeats = 0;
    for (std::size_t i = 1; i < points.size(); ++i) repeats += (points[i] - points[i - 1]).length() < 1e-9;
    EXPECT_EQ(repeats, 3);
    // Clockwise on screen (y down) means a positive shoelace sum.
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(area, 0);
    // Every point lies outside the drawn cells of the flower's outer ring: farther than 100 from the centre.
    for (const Vec2& p : points) EXPECT_GT(p.length(), 100.0);
}

TEST(FlowerOverlay, StartsHiddenAboveTheCells) {
    BoardScene scene({"X+"});
    const FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    EXPECT_EQ(overlay.z_index, 100);
    EXPECT_EQ(overlay.modulate.a, 0.0);
    EXPECT_EQ(overlay.scale, (Vec2{0.0, 0.0}));
    const std::vector<Vec2> outline = FlowerOverlay::outline_points();
    EXPECT_EQ(overlay.flower_border->points(), outline);
    EXPECT_EQ(overlay.flower_polygon->polygon(), outline);
}

// A board has an outline for each blue cell and shows few: one at rest hidden is not drawn at all.
TEST(FlowerOverlay, AtRestHiddenItIsLeftOutOfDrawingAndShowsAgainWhenAsked) {
    BoardScene scene({"X+"});
    FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    EXPECT_FALSE(overlay.visible);
    overlay.show_flower();
    EXPECT_TRUE(overlay.visible);
    scene.run(0.35);
    overlay.hide_flower();
    scene.run(0.1);
    EXPECT_TRUE(overlay.visible) << "drawn while it shrinks";
    overlay.show_flower();  // before the hide ends: the hide's end must not hide it
    scene.run(0.35);
    EXPECT_TRUE(overlay.visible);
    overlay.hide_flower();
    scene.run(0.25);
    EXPECT_FALSE(overlay.visible);
}

TEST(FlowerOverlay, ShowTwiceStartsOneAnimationAndHideOfHiddenDoesNothing) {
    BoardScene scene({"X+"});
    FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    overlay.hide_flower();
    EXPECT_EQ(scene.running_tweens(), 0u);
    overlay.show_flower();
    overlay.show_flower();
    EXPECT_EQ(scene.running_tweens(), 1u);
    scene.run(0.35);
    EXPECT_NEAR(overlay.scale.x, 1.0, 1e-9);
    EXPECT_NEAR(overlay.modulate.a, 1.0, 1e-9);
}

TEST(FlowerOverlay, ShowFadesInFasterThanItGrowsAndHideTakesBoth02Seconds) {
    BoardScene scene({"X+"});
    FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    overlay.show_flower();
    scene.loop.step(0.2);
    EXPECT_NEAR(overlay.modulate.a, 1.0, 1e-9);
    EXPECT_GT(std::abs(overlay.scale.x - 1.0), 1e-3);  // still overshooting toward 1
    scene.loop.step(0.1);
    EXPECT_NEAR(overlay.scale.x, 1.0, 1e-9);
    overlay.hide_flower();
    scene.loop.step(0.2);
    EXPECT_NEAR(overlay.scale.x, 0.0, 1e-9);
    EXPECT_NEAR(overlay.modulate.a, 0.0, 1e-9);
}

TEST(FlowerOverlay, FadedShowStopsAtFadedStrength) {
    BoardScene scene({"X+"});
    FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    overlay.is_faded = true;
    overlay.show_flower();
    scene.run(0.35);
    EXPECT_NEAR(overlay.modulate.a, 0.3, 1e-9);
}

TEST(FlowerOverlay, ToggleDuringShowHidesFromTheCurrentScale) {
    BoardScene scene({"X+"});
    FlowerOverlay& overlay = *scene.cell({0, 0}).flower_overlay;
    overlay.show_flower();
    scene.run(0.1);
    const Vec2 partway = overlay.scale;
    ASSERT_GT(partway.x, 0.0);
    overlay.toggle_flower();
    EXPECT_FALSE(overlay.is_visible);
    scene.loop.step(BoardScene::FRAME);
    EXPECT_LT(std::abs(overlay.scale.x - partway.x), 0.2);  // no jump
    scene.run(0.25);
    EXPECT_NEAR(overlay.scale.x, 0.0, 1e-9);
    EXPECT_NEAR(overlay.modulate.a, 0.0, 1e-9);
    EXPECT_EQ(scene.running_tweens(), 0u);
}

}  // namespace
}  // namespace combrite

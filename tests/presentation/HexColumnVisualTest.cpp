// The drawn line marker: its wedge and turn, the number and the theme, the hint line and fades.
#include <gtest/gtest.h>

#include <numbers>

#include "BoardScene.hpp"

namespace combrite {
namespace {

using test::BoardScene;

// Checks the drawn line marker through a running scene: the wedge and its turn, the number above
// it, the hint line, fades and the link to the theme. Geometry is compared in the marker's own
// space or carried through its transform and measured along the board's line direction. The theme
// tests change the mode and read the label straight away, with no redraw call, so the colour has
// to arrive through the theme's signal. Fades are given time to finish before their resting alpha
// is read.
void expect_color(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

// The default tolerance suits expected values written with four decimals; comparisons of computed
// points pass a tighter one.
void expect_near(Vec2 actual, Vec2 expected, double tolerance = 1e-4) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(HexColumnVisual, WedgeCornersAndFill) {
    BoardScene scene({"|+", "..", "x."});
    const HexColumnVisual& marker = scene.column({0, 0});
    const std::vector<Vec2>& wedge = marker.polygon->polygon();
    ASSERT_EQ(wedge.size(), 4u);
    // The wide edge lies 3.5 below the marker's centre and the narrow one 31.5 below, so at angle
    // 0 the wedge points straight down.
    expect_near(wedge[0], {-19.3333, 3.5});
    expect_near(wedge[1], {19.3333, 3.5});
    expect_near(wedge[2], {11.6, 31.5});
    expect_near(wedge[3], {-11.6, 31.5});
    EXPECT_EQ(marker.polygon->color(), HexColumnVisual::COLOR_BACKGROUND);
    // Clicks are taken on the wedge itself; the number above it is outside the clickable shape.
    EXPECT_EQ(marker.click_area->polygon, wedge);
}

// With no cells on the line it ends one pitch out, 0 + 50 = 50. In the second case the last member
// sits four rows down, at 100, so the end is 150. That member is an o cell, so empty cells count
// toward the line's length just as full ones do.
TEST(HexColumnVisual, TurnsTowardTheCellsItCountsAndItsLineEndsOneCellPastThem) {
    const struct {
        std::vector<std::string_view> rows;
        Vec2i marker;
        int angle;
        double line_end;  // the last member's distance plus one cell pitch
    } cases[] = {
        {{"|+"}, {0, 0}, 0, 50.0},
        {{"|+", "..", "x.", "..", "o."}, {0, 0}, 0, 150.0},
        {{"..../+", "..x.", "x."}, {2, 0}, 60, 150.0},
        {{"\\+", "..x.", "....o."}, {0, 0}, -60, 150.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.size());
        BoardScene scene(c.rows);
        HexColumnVisual& marker = scene.column(c.marker);
        marker.toggle_hint_line();
        EXPECT_NEAR(marker.rotation, c.angle * std::numbers::pi / 180.0, 1e-12);
        // The hint line's far end lies on the marker's line, one board step after another.
        const Vec2i step = HexGrid::line_step(c.angle);
        // Dividing by its own length makes the direction a unit vector, so multiplying by a
        // distance gives a point that far along the line.
        const Vec2 direction = HexGrid::hex_to_pixel(step) / HexGrid::hex_to_pixel(step).length();
        const Transform2D turn = marker.local_transform();
        // The transform includes the marker's position; subtracting it leaves the offset from the
        // marker, which can be compared with the direction.
        const Vec2 far_end = turn.apply(marker.hint_line->points().back()) - marker.position;
        expect_near(far_end, direction * c.line_end, 1e-6);
        const Vec2 near_end = turn.apply(marker.hint_line->points().front()) - marker.position;
        // The line starts 29 from the marker, slightly before the wedge's narrow edge at 31.5, so
        // the two overlap without a gap.
        expect_near(near_end, direction * 29.0, 1e-9);
        // The wedge's narrow edge turns with it: its midpoint lies 31.5 along the line.
        const std::vector<Vec2>& wedge = marker.polygon->polygon();
        const Vec2 tip = turn.apply((wedge[2] + wedge[3]) / 2.0) - marker.position;
        expect_near(tip, direction * 31.5, 1e-9);
    }
}

TEST(HexColumnVisual, NumberShownOnlyWithInfo) {
    BoardScene scene({"|+..|.", "....", "x...x."});
    EXPECT_EQ(scene.column({0, 0}).label->text(), "1");
    EXPECT_EQ(scene.column({2, 0}).label->text(), "");
    // The marker without a number still draws its full wedge; just the text is left out.
    EXPECT_EQ(scene.column({2, 0}).polygon->polygon().size(), 4u);
    EXPECT_EQ(scene.column({0, 0}).label->font_size(), 20);
    // Negative y is up on screen, which puts the number on the side away from the unturned wedge.
    EXPECT_EQ(scene.column({0, 0}).label->position, (Vec2{0.0, -HexColumnVisual::NUMBER_DISTANCE}));
}

TEST(HexColumnVisual, NumberTakesTheThemeTextColour) {
    BoardScene scene({"|+"});
    EXPECT_EQ(scene.column({0, 0}).label->modulate, AppTheme::LIGHT_TEXT_PRIMARY);
    scene.theme.set_theme(ThemeMode::DARK);
    EXPECT_EQ(scene.column({0, 0}).label->modulate, AppTheme::DARK_TEXT_PRIMARY);
}

TEST(HexColumnVisual, ThemeChangeRecoloursAFadedNumberAndKeepsItFaded) {
    BoardScene scene({"|+"});
    HexColumnVisual& marker = scene.column({0, 0});
    marker.fade_hint();
    scene.run(0.6);
    scene.theme.set_theme(ThemeMode::DARK);
    // The new theme supplies the colour while the alpha stays at 0.3. Taking over the theme's
    // colour whole would bring the number back to full strength.
    expect_color(marker.label->modulate, AppTheme::DARK_TEXT_PRIMARY.with_alpha(0.3));
    scene.theme.set_theme(ThemeMode::LIGHT);
    expect_color(marker.label->modulate, AppTheme::LIGHT_TEXT_PRIMARY.with_alpha(0.3));
}

TEST(HexColumnVisual, HintLineOfAFadedMarkerShowsAtOnceFaded) {
    BoardScene scene({"|+"});
    HexColumnVisual& marker = scene.column({0, 0});
    EXPECT_FALSE(marker.hint_line->visible);
    marker.fade_hint();
    scene.run(0.6);
    marker.toggle_hint_line();
    EXPECT_TRUE(marker.hint_line->visible);
    // Read with no frame in between, so the line has to appear at its faded strength at once.
    EXPECT_NEAR(marker.hint_line->modulate.a, 0.3, 1e-9);
    marker.hide_hint_line();
    EXPECT_FALSE(marker.line_visible);
    EXPECT_FALSE(marker.hint_line->visible);
}

TEST(HexColumnVisual, FadeTwiceRunsOnceAndRestoreOfUnfadedDoesNothing) {
    BoardScene scene({"|+"});
    HexColumnVisual& marker = scene.column({0, 0});
    marker.unfade_hint();
    EXPECT_EQ(scene.running_tweens(), 0u);
    // Shows the hint line first, so that the fade has both the line and the number to act on.
    marker.toggle_hint_line();
    marker.fade_hint();
    marker.fade_hint();
    // One tween carries the number and the hint line together, and the second fade call adds none.
    EXPECT_EQ(scene.running_tweens(), 1u);
    scene.run(0.6);
    EXPECT_NEAR(marker.label->modulate.a, 0.3, 1e-9);
    EXPECT_NEAR(marker.hint_line->modulate.a, 0.3, 1e-9);
    EXPECT_EQ(marker.polygon->modulate.a, 1.0);  // the wedge never fades
    marker.unfade_hint();
    scene.run(0.35);
    EXPECT_NEAR(marker.label->modulate.a, 1.0, 1e-9);
    EXPECT_NEAR(marker.hint_line->modulate.a, 1.0, 1e-9);
}

TEST(HexColumnVisual, ThemeSubscriptionEndsWithTheMarker) {
    BoardScene scene({"|+"});
    // One marker on the board accounts for the single connection.
    EXPECT_EQ(scene.theme.theme_changed.connection_count(), 1u);
    scene.board->clear();
    scene.loop.step(BoardScene::FRAME);
    // A connection that outlived its marker would let the next theme change call into a destroyed
    // object.
    EXPECT_EQ(scene.theme.theme_changed.connection_count(), 0u);
}

}  // namespace
}  // namespace combrite

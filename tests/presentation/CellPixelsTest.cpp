// Cells and markers as they appear on screen: colours read back from an offscreen frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardText.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/BoardVisuals.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"
#include "scene/PolygonMath.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

// Without a camera the board's space is the screen's, one pixel a unit.
class CellPixelsTest : public testing::Test {
protected:
    // Puts a new board under the runner's root and points the fixture at it. The visuals go in
    // before parsing so that the parsed items are the drawn kinds. An earlier board is not removed
    // here; a test that loads twice has to free the old one itself.
    void load(const std::vector<std::string_view>& rows) {
        board = runner.root().add_child(std::make_unique<HexGrid>());
        // Moves the cell at {0, 0} away from the screen corner, so points to its left and above it
        // still fall inside the frame.
        board->position = {100, 100};
        BoardVisuals::install(*board, theme);
        LevelLoader::parse_level(test::level_text(rows), *board);
    }
    HexCellVisual& cell(Vec2i coord) const { return dynamic_cast<HexCellVisual&>(*board->get_cell(coord)); }
    // Reads the pixel at an offset from a cell's centre, cutting the position to whole pixels.
    // With the board at {100, 100}, cell {0, 0} and offset {-21, 0} give pixel (79, 100).
    Color pixel_at(const FrameImage& frame, Vec2i coord, Vec2 offset) const {
        const Vec2 p = board->position + HexGrid::hex_to_pixel(coord) + offset;
        return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Allows two steps of an 8-bit channel for rounding in the frame. Alpha is left out, as what
    // is compared is the blended result.
    static void expect_pixel(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 2.0 / 255);
        EXPECT_NEAR(actual.g, expected.g, 2.0 / 255);
        EXPECT_NEAR(actual.b, expected.b, 2.0 / 255);
    }

    HeadlessRunner runner{{400, 300}};
    AppTheme theme;
    HexGrid* board = nullptr;
};

// Points well inside the rim ring (radius 17.76 to 24) and inside the face, clear of any number.
constexpr Vec2 RIM{-21, 0};
// The x axis runs through a corner of both hexagons, so distances along it compare directly with
// the radii: 14 < 17.76 < 21 < 24.
constexpr Vec2 FACE{-14, 0};

TEST_F(CellPixelsTest, RimAndFaceByStateAndMark) {
    // Two characters describe one cell, so the character at index 2 of the second row belongs to
    // cell {1, 1}. Lower-case cells come up unrevealed and yellow, upper-case ones revealed.
    load({"x...x...X.", "..o...O."});
    // The mark contradicts the cell: an o cell marked full still gets the blue rim, so the rim
    // shows the player's guess and does not give away the answer.
    cell({1, 1}).mark_type = MarkType::MARKED_FULL;
    cell({2, 0}).mark_type = MarkType::MARKED_EMPTY;
    // Writing the mark field changes no colours by itself; the redraw carries it to the polygons.
    for (HexCell* c : board->cells) c->update_display();
    runner.step();
    const FrameImage frame = runner.render();
    const struct {
        Vec2i coord;
        Color rim;
        Color face;
    } cases[] = {
        {{0, 0}, HexCellVisual::COLOR_YELLOW_BORDER, HexCellVisual::COLOR_YELLOW},
        {{1, 1}, HexCellVisual::COLOR_MARK_BLUE, HexCellVisual::COLOR_YELLOW},
        {{2, 0}, HexCellVisual::COLOR_MARK_BLACK, HexCellVisual::COLOR_YELLOW},
        {{3, 1}, HexCellVisual::COLOR_BLACK_BORDER, HexCellVisual::COLOR_BLACK},
        {{4, 0}, HexCellVisual::COLOR_BLUE_BORDER, HexCellVisual::COLOR_BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.coord.x << ", " << c.coord.y);
        expect_pixel(pixel_at(frame, c.coord, RIM), c.rim);
        expect_pixel(pixel_at(frame, c.coord, FACE), c.face);
    }
    // Between two cells the background shows: cells stand apart.
    expect_pixel(pixel_at(frame, {0, 0}, {0, 24}), runner.viewport().clear_color);
}

// The brightest green near a cell's centre: its number's colour, since the face is darker.
double brightest_near_centre(const FrameImage& frame, Vec2 centre) {
    double brightest = 0;
    // The window of 13 by 17 pixels stays within the face, so neither rim nor background can
    // supply the brightest value.
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            brightest = std::max(brightest, frame.pixel(int(centre.x) + dx, int(centre.y) + dy).g);
        }
    }
    return brightest;
}

TEST_F(CellPixelsTest, NumbersAreWhiteAndFadedNumbersStayFadedWhenRedrawn) {
    const double face = HexCellVisual::COLOR_BLACK.g;
    // Ordinary alpha blending of white over the face: at a faded alpha of 0.3 the pixel keeps 70
    // percent of the face's green and takes 30 percent of white's.
    const double white_at_fade = face + (1.0 - face) * HexCellVisual::FADED_ALPHA;
    const struct {
        const char* name;
        std::vector<std::string_view> rows;
        bool fade;
        bool redraw;
        double brightest;
    } cases[] = {
        {"number", {"O+", "....", "x."}, false, false, 1.0},
        {"question mark", {"O.", "....", "x."}, false, false, HexCellVisual::COLOR_QUESTION_TEXT.g},
        {"faded number", {"O+", "....", "x."}, true, false, white_at_fade},
        {"faded number redrawn", {"O+", "....", "x."}, true, true, white_at_fade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own board. The pointer is null just on the first pass, since the
        // fixture is built anew for the test.
        if (board) board->queue_free();
        load(c.rows);
        if (c.fade) cell({0, 0}).fade_hint();
        // Long enough for the fade to finish, so the reading is its resting strength and not a
        // value on the way.
        runner.run_for(0.6);
        // A redraw sets the number's tint again, which is the moment a faded number could jump
        // back to full strength.
        if (c.redraw) cell({0, 0}).update_display();
        runner.step();
        const double brightest = brightest_near_centre(runner.render(), board->position);
        // Wider than the 2/255 (about 0.008) used on flat fills, because this reads the strokes of
        // a glyph.
        EXPECT_NEAR(brightest, c.brightest, 0.04);
    }
}

TEST_F(CellPixelsTest, MarkerWedgeIsItsBlueOverTheBackgroundAndTurnsWithTheMarker) {
    load({"|+"});
    runner.step();
    const FrameImage frame = runner.render();
    const Color bg = runner.viewport().clear_color;
    const Color fill = HexColumnVisual::COLOR_BACKGROUND;
    // The wedge is translucent, so the screen shows a mix: the background moved toward the opaque
    // fill by the fill's alpha. With a background of 0.5, a fill of 1 and an alpha of 0.3, a
    // channel would read 0.65.
    const Color expected = bg.lerp(fill.with_alpha(1.0), fill.a);
    expect_pixel(pixel_at(frame, {0, 0}, {0, 20}), expected);
    // Turned by 60 degrees, the same point of the wedge lies down and to the left.
    board->get_column({0, 0})->angle = 60;
    // Assigning the angle does not turn the marker; this call applies it.
    board->get_column({0, 0})->update_display();
    runner.step();
    const FrameImage turned = runner.render();
    // Turning {0, 20} by 60 degrees with y pointing down gives about {-17.3, 10}, which lands on
    // pixel (82, 110).
    expect_pixel(pixel_at(turned, {0, 0}, Vec2{0, 20}.rotated(std::numbers::pi / 3)), expected);
    expect_pixel(pixel_at(turned, {0, 0}, {0, 20}), bg);
}

// Over a mid-grey ground, the darkest and brightest green of a marker's number above its wedge.
std::pair<double, double> number_extremes(const FrameImage& frame, Vec2 marker) {
    // Each extreme starts at the opposite end of the range, so the first pixel read replaces both.
    double darkest = 1, brightest = 0;
    // Stops at the marker's centre. The unturned wedge begins 3.5 below it, so its blue cannot
    // affect the extremes.
    for (int dy = -20; dy <= 0; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            const double g = frame.pixel(int(marker.x) + dx, int(marker.y) + dy).g;
            darkest = std::min(darkest, g);
            brightest = std::max(brightest, g);
        }
    }
    return {darkest, brightest};
}

TEST_F(CellPixelsTest, ThemeChangeRecoloursAFadedMarkerNumberAtFadedStrength) {
    // Mid-grey leaves room on both sides: the light theme's dark text can darken it and the dark
    // theme's pale text can brighten it, so the two extremes tell the themes apart.
    const Color ground{0.5, 0.5, 0.5, 1};
    runner.viewport().clear_color = ground;
    load({"|+"});
    dynamic_cast<HexColumnVisual&>(*board->get_column({0, 0})).fade_hint();
    runner.run_for(0.6);
    const Vec2 marker = board->position + HexGrid::hex_to_pixel({0, 0});
    const auto [light_darkest, light_brightest] = number_extremes(runner.render(), marker);
    // Faded text covers 30 percent of the ground. With a text green of 0.1 that is 0.5 - 0.4 * 0.3
    // = 0.38.
    EXPECT_NEAR(light_darkest, ground.lerp(AppTheme::LIGHT_TEXT_PRIMARY, 0.3).g, 0.04);
    // Dark text can only lower the ground's value, so the brightest pixel has to be bare ground.
    EXPECT_NEAR(light_brightest, ground.g, 2.0 / 255);

    // No redraw is requested here: the marker has to pick up the new colour from the theme's
    // announcement alone.
    theme.set_theme(ThemeMode::DARK);
    runner.step();
    const auto [dark_darkest, dark_brightest] = number_extremes(runner.render(), marker);
    // The extremes swap roles: a pale text green of 0.95 gives 0.5 + 0.45 * 0.3 = 0.635 as the
    // brightest, and the ground is now the darkest.
    EXPECT_NEAR(dark_brightest, ground.lerp(AppTheme::DARK_TEXT_PRIMARY, 0.3).g, 0.04);
    EXPECT_NEAR(dark_darkest, ground.g, 2.0 / 255);
}

TEST_F(CellPixelsTest, FlowerOutlineAppearsAroundATappedBlueCell) {
    // The empty rows push the cell down so that its flower fits the frame. Row 4 lies 100 below
    // row 0, at y = 200, which puts the outline's top edge, 124.9 higher, at about y = 75. From
    // row 0 it would be off the screen.
    load({"....", "....", "....", "....", "X+"});
    const std::vector<Vec2> outline = FlowerOverlay::outline_points();
    const Vec2 on_border = (outline[1] + outline[2]) / 2.0;  // the top cell's flat top edge
    runner.step();
    const Color bg = runner.viewport().clear_color;
    // Reads the point before the tap as well, so the later match with the border colour can only
    // come from the flower.
    expect_pixel(pixel_at(runner.render(), {0, 4}, on_border), bg);

    cell({0, 4}).toggle_flower();
    runner.run_for(0.5);
    const Color border = FlowerOverlay::BORDER_COLOR;
    expect_pixel(pixel_at(runner.render(), {0, 4}, on_border), bg.lerp(border.with_alpha(1.0), border.a));

    cell({0, 4}).toggle_flower();
    // Outlasts the hide animation, after which the point has to be plain background again.
    runner.run_for(0.5);
    expect_pixel(pixel_at(runner.render(), {0, 4}, on_border), bg);
}

// Shortest distance from a point to the closed outline, taken over its segments. An empty outline
// yields the starting value of 1e9.
double distance_to_outline(const std::vector<Vec2>& outline, Vec2 p) {
    double nearest = 1e9;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point to the first, so the closing edge is measured too.
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vec2 ab = b - a;
        // Projects the point on the segment and clamps to its ends. For a segment from {0, 0} to
        // {10, 0} and the point {13, 4}, t is 1.3, clamped to 1, and the distance is 5. The
        // outline repeats some points, which makes segments of zero length; the condition avoids
        // dividing by zero for them.
        const double t = ab.dot(ab) > 0 ? std::clamp((p - a).dot(ab) / ab.dot(ab), 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, (p - (a + ab * t)).length());
    }
    return nearest;
}

// Every pixel of the flower area takes the fill once (no gap, no doubled seam); none outside does.
TEST_F(CellPixelsTest, FlowerFillCoversItsWholeAreaOnceAndNothingOutside) {
    runner.viewport().clear_color = AppTheme::DARK_BG_DARK;  // a dark ground shows the pale fill best
    load({"X+"});
    // Has to follow the load, which sets its own position. Centred in the 400 by 300 frame, the
    // flower's reach of 124.9 upward fits in the 150 available.
    board->position = {200, 150};
    cell({0, 0}).toggle_flower();
    runner.run_for(0.5);
    const FrameImage frame = runner.render();
    const std::vector<Vec2> outline = FlowerOverlay::outline_points();
    const Color bg = runner.viewport().clear_color;
    const Color fill = FlowerOverlay::FILL_COLOR;
    const Color filled = bg.lerp(fill.with_alpha(1.0), fill.a);
    int wrong_inside = 0, wrong_outside = 0, inside = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Judges each pixel by its centre, hence the 0.5, relative to the cell in the flower's
            // middle.
            const Vec2 p = Vec2{x + 0.5, y + 0.5} - board->position;
            // Clear of the border stroke, its feathering and the cell itself.
            if (distance_to_outline(outline, p) < 4.0 || p.length() < 26.0) continue;
            const Color seen = frame.pixel(x, y);
            const bool in_flower = PolygonMath::contains(outline, p);
            const Color expected = in_flower ? filled : bg;
            // A doubled seam would take the translucent fill twice and end up closer to the fill
            // colour than this tolerance allows; a gap would show the plain background.
            const bool matches = std::abs(seen.r - expected.r) <= 2.0 / 255 &&
                                 std::abs(seen.g - expected.g) <= 2.0 / 255 &&
                                 std::abs(seen.b - expected.b) <= 2.0 / 255;
            inside += in_flower;
            (in_flower ? wrong_inside : wrong_outside) += !matches;
        }
    }
    // Guards the two checks below: if no pixels counted as inside, there would be no wrong ones
    // either and they would pass without proving anything.
    EXPECT_GT(inside, 30000);
    EXPECT_EQ(wrong_inside, 0);
    EXPECT_EQ(wrong_outside, 0);
}

}  // namespace
}  // namespace combrite

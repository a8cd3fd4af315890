// The drawn cell as the player meets it: colours by state and mark, numbers and their tints,
// fades, flower outlines, the mark bounce and clicks.
#include <gtest/gtest.h>

#include "BoardScene.hpp"

namespace combrite {
namespace {

using test::BoardScene;

// Drives drawn cells through a small running scene and checks what they show: hexagon sizes, rim
// and face colours, number texts and tints, fades, flower outlines, the mark bounce and clicks.
// The tests call a cell's methods or set its fields, advance the loop, then read the child nodes'
// colours, scales and points directly instead of rendering. A field set by hand needs an explicit
// redraw before the colours follow. Counting running tweens shows whether a repeated call started
// a second animation or a finished one left something behind.
void expect_color(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

TEST(HexCellVisual, HexagonsHaveTheCornerRuleRadii) {
    BoardScene scene({"x."});
    const HexCellVisual& cell = scene.cell({0, 0});
    const std::vector<Vec2> outer = cell.polygon->polygon();
    const std::vector<Vec2> inner = cell.inner_polygon->polygon();
    // Corners run clockwise on screen from the upper left. For radius 24 they come from 24 * cos
    // 60 = 12 and 24 * sin 60 = 20.7846.
    const Vec2 expected_outer[] = {{-12, -20.7846}, {12, -20.7846}, {24, 0}, {12, 20.7846}, {-12, 20.7846}, {-24, 0}};
    // The same corners at 0.74 of the size: 24 * 0.74 = 17.76, with 17.76 * sin 60 = 15.3806.
    const Vec2 expected_inner[] = {{-8.88, -15.3806}, {8.88, -15.3806}, {17.76, 0},
                                   {8.88, 15.3806},   {-8.88, 15.3806}, {-17.76, 0}};
    ASSERT_EQ(outer.size(), 6u);
    ASSERT_EQ(inner.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(outer[k].x, expected_outer[k].x, 1e-4) << k;
        EXPECT_NEAR(outer[k].y, expected_outer[k].y, 1e-4) << k;
        EXPECT_NEAR(inner[k].x, expected_inner[k].x, 1e-4) << k;
        EXPECT_NEAR(inner[k].y, expected_inner[k].y, 1e-4) << k;
    }
    // The clickable shape is the outer hexagon, so a press on the rim counts as a press on the
    // cell.
    EXPECT_EQ(cell.click_area->polygon, outer);
}

// Marks colour the rim of an unrevealed cell and leave its face yellow. Once a cell is revealed
// the mark has no effect, which the last two cases check by setting one on a black and a blue
// cell.
TEST(HexCellVisual, RimAndFaceFollowStateAndMark) {
    const struct {
        const char* row;
        MarkType mark;
        Color rim;
        Color face;
    } cases[] = {
        {"x.", MarkType::NONE, HexCellVisual::COLOR_YELLOW_BORDER, HexCellVisual::COLOR_YELLOW},
        {"x.", MarkType::MARKED_FULL, HexCellVisual::COLOR_MARK_BLUE, HexCellVisual::COLOR_YELLOW},
        {"o.", MarkType::MARKED_EMPTY, HexCellVisual::COLOR_MARK_BLACK, HexCellVisual::COLOR_YELLOW},
        {"O.", MarkType::NONE, HexCellVisual::COLOR_BLACK_BORDER, HexCellVisual::COLOR_BLACK},
        {"O.", MarkType::MARKED_FULL, HexCellVisual::COLOR_BLACK_BORDER, HexCellVisual::COLOR_BLACK},
        {"X.", MarkType::MARKED_EMPTY, HexCellVisual::COLOR_BLUE_BORDER, HexCellVisual::COLOR_BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        BoardScene scene({c.row});
        HexCellVisual& cell = scene.cell({0, 0});
        cell.mark_type = c.mark;
        cell.update_display();
        expect_color(cell.polygon->color(), c.rim);
        expect_color(cell.inner_polygon->color(), c.face);
    }
}

// A revealed black cell without a number shows a question mark, a blue one shows nothing, and an
// unrevealed cell keeps its number hidden. The x in {{"O+..x.", ".."}} is two columns away and not
// counted, so the text is 0. In the last case the full cells at {1, 1} and {0, 2} touch each
// other, and the c asks for the braces that mark such a run.
TEST(HexCellVisual, LabelTextsAndTints) {
    const struct {
        std::vector<std::string_view> rows;
        Vec2i coord;
        const char* text;
        Color tint;
    } cases[] = {
        {{"O.", ".."}, {0, 0}, "?", HexCellVisual::COLOR_QUESTION_TEXT},
        {{"X.", ".."}, {0, 0}, "", HexCellVisual::COLOR_WHITE},
        {{"x+", ".."}, {0, 0}, "", HexCellVisual::COLOR_DARK_TEXT},
        {{"O+..x.", ".."}, {0, 0}, "0", HexCellVisual::COLOR_WHITE},
        {{"O+..", "..x."}, {0, 0}, "1", HexCellVisual::COLOR_WHITE},
        {{"Oc..", "..x.", "x."}, {0, 0}, "{2}", HexCellVisual::COLOR_WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[0]);
        BoardScene scene(c.rows);
        const HexCellVisual& cell = scene.cell(c.coord);
        EXPECT_EQ(cell.label->text(), c.text);
        expect_color(cell.label->modulate, c.tint);
    }
}

TEST(HexCellVisual, AFadedNumberStaysFadedThroughRedraws) {
    const struct {
        std::vector<std::string_view> rows;
        double faded;
    } cases[] = {
        {{"O+..", "..x."}, HexCellVisual::FADED_ALPHA},
        {{"X+..", "..x."}, HexCellVisual::FADED_ALPHA_ON_BLUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[0]);
        BoardScene scene(c.rows);
        HexCellVisual& cell = scene.cell({0, 0});
        cell.fade_hint();
        scene.run(0.6);
        const Color faded = HexCellVisual::COLOR_WHITE.with_alpha(c.faded);
        expect_color(cell.label->modulate, faded);
        cell.update_display();
        // The second redraw catches a tint that is multiplied instead of set: at 0.3, one such
        // redraw would leave 0.09.
        cell.update_display();
        expect_color(cell.label->modulate, faded);
        cell.unfade_hint();
        scene.run(0.4);
        // Redraws once more after the restore, so a leftover faded state would show as a number
        // that dims again.
        cell.update_display();
        expect_color(cell.label->modulate, HexCellVisual::COLOR_WHITE);
    }
}

TEST(HexCellVisual, FadeAndRestoreRunOnce) {
    BoardScene scene({"O+..", "..x."});
    HexCellVisual& cell = scene.cell({0, 0});
    // Restoring a cell that was never faded must not start an animation.
    cell.unfade_hint();
    EXPECT_EQ(scene.running_tweens(), 0u);

    cell.fade_hint();
    cell.fade_hint();
    EXPECT_EQ(scene.running_tweens(), 1u);
    // Stops partway, where alpha has to lie strictly between its two ends; a change made in one
    // jump would fail here.
    scene.run(0.25);
    EXPECT_GT(cell.label->modulate.a, 0.3);
    EXPECT_LT(cell.label->modulate.a, 1.0);
    // Brings the total to at least 0.55 s, by which time the fade must have ended and its tween
    // must be gone.
    scene.run(0.3);
    EXPECT_NEAR(cell.label->modulate.a, 0.3, 1e-9);
    EXPECT_EQ(scene.running_tweens(), 0u);

    cell.unfade_hint();
    cell.unfade_hint();
    EXPECT_EQ(scene.running_tweens(), 1u);
    scene.run(0.35);
    EXPECT_NEAR(cell.label->modulate.a, 1.0, 1e-9);
    EXPECT_FALSE(cell.is_faded);
}

TEST(HexCellVisual, FlowerOfAFadedCellShowsAtOnceAtFadedStrength) {
    BoardScene scene({"X+"});
    HexCellVisual& cell = scene.cell({0, 0});
    cell.fade_hint();
    scene.run(0.6);
    cell.toggle_flower();
    EXPECT_TRUE(cell.flower_overlay->is_visible);
    // Read with no step after the toggle: alpha is at its faded value from the start and stays
    // there, while the scale still grows to 1.
    EXPECT_NEAR(cell.flower_overlay->modulate.a, 0.3, 1e-9);
    scene.run(0.4);
    EXPECT_NEAR(cell.flower_overlay->modulate.a, 0.3, 1e-9);
    EXPECT_NEAR(cell.flower_overlay->scale.x, 1.0, 1e-9);

    // Restored: the next showing goes all the way to full strength.
    cell.unfade_hint();
    // The flower is still showing, so this toggle hides it; the second one shows it again. Each
    // wait of 0.4 s outlasts its animation.
    cell.toggle_flower();
    scene.run(0.4);
    cell.toggle_flower();
    scene.run(0.4);
    EXPECT_NEAR(cell.flower_overlay->modulate.a, 1.0, 1e-9);
}

TEST(HexCellVisual, FlowerIgnoresUnrevealedAndBlackCells) {
    BoardScene scene({"x+..O+"});
    for (Vec2i coord : {Vec2i{0, 0}, Vec2i{2, 0}}) {
        HexCellVisual& cell = scene.cell(coord);
        cell.toggle_flower();
        EXPECT_FALSE(cell.flower_visible);
        // The null test comes first, so a cell that has no overlay passes without being
        // dereferenced.
        EXPECT_TRUE(!cell.flower_overlay || !cell.flower_overlay->is_visible);
    }
    EXPECT_EQ(scene.cell({2, 0}).flower_overlay, nullptr) << "a black cell shows no flower: it has no outline";
    EXPECT_EQ(scene.running_tweens(), 0u);
}

TEST(HexCellVisual, ABlackCellTurnedBlueShowsItsFlower) {
    BoardScene scene({"O+"});
    HexCellVisual& cell = scene.cell({0, 0});
    cell.cell_type = CellType::FULL;  // as the editor changes it
    // Until now the cell had no overlay, being black when the board was built. The toggle has to
    // create one and start showing it in the same call.
    cell.toggle_flower();
    ASSERT_NE(cell.flower_overlay, nullptr);
    EXPECT_TRUE(cell.flower_overlay->is_visible);
    scene.run(0.35);
    EXPECT_NEAR(cell.flower_overlay->scale.x, 1.0, 1e-9);
}

TEST(HexCellVisual, MarkBounceAndItsRestart) {
    BoardScene scene({"x."});
    HexCellVisual& cell = scene.cell({0, 0});
    cell.play_mark_animation();
    scene.run(0.1);
    const double mid = cell.scale.x;
    EXPECT_GT(mid, 1.0);
    // Restarts in mid-bounce. The scale has to go back to 1 at once, or the new bounce would build
    // on the enlarged cell.
    cell.play_mark_animation();
    EXPECT_EQ(cell.scale, (Vec2{1.0, 1.0}));
    scene.loop.step(BoardScene::FRAME);
    // Just the new bounce may be running. Had the old one survived, two tweens would be writing
    // the same scale.
    EXPECT_EQ(scene.running_tweens(), 1u);
    EXPECT_LT(cell.scale.x, mid);
    scene.run(0.3);
    EXPECT_NEAR(cell.scale.x, 1.0, 1e-9);
    EXPECT_EQ(scene.running_tweens(), 0u);
}

TEST(HexCellVisual, MarkBouncePeaksAtItsHalfAndSettlesAtItsEnd) {
    BoardScene scene({"x."});
    HexCellVisual& cell = scene.cell({0, 0});
    cell.play_mark_animation();
    // One step of exactly half the bounce. Frames of 1/60 s would miss the peak, since 0.125 s is
    // 7.5 frames.
    scene.loop.step(0.125);
    EXPECT_NEAR(cell.scale.x, 1.15, 1e-9);
    EXPECT_NEAR(cell.scale.y, 1.15, 1e-9);
    scene.loop.step(0.125);
    EXPECT_NEAR(cell.scale.x, 1.0, 1e-9);
    EXPECT_EQ(scene.running_tweens(), 0u);
}

TEST(HexCellVisual, StartUpKeepsTheBoardPosition) {
    BoardScene scene({"....", "....x."});
    const HexCellVisual& cell = scene.cell({2, 1});
    EXPECT_EQ(cell.original_position, HexGrid::hex_to_pixel({2, 1}));
}

// Builds a press from its button and position, leaving the event's other fields at their defaults.
MouseButtonEvent press(MouseButton button, Vec2 position) {
    MouseButtonEvent event;
    event.button = button;
    event.position = position;
    return event;
}

TEST(HexCellVisual, PressInsideTheHexagonReportsTheCell) {
    BoardScene scene({"....", "....x."});
    std::vector<std::pair<HexCell*, MouseButton>> clicks;
    scene.board->cell_clicked.connect([&](HexCell* c, MouseButton b) { clicks.emplace_back(c, b); });
    const Vec2 centre = HexGrid::hex_to_pixel({2, 1});  // no camera: board space is screen space
    // Twenty to the right is inside the hexagon, whose corner reaches 24 on that axis. Both
    // presses wait in the queue until the step below delivers them.
    scene.loop.push_event(press(MouseButton::RIGHT, centre + Vec2{20, 0}));
    scene.loop.push_event(press(MouseButton::LEFT, centre + Vec2{26, 0}));  // outside: beyond the right corner
    scene.loop.step(BoardScene::FRAME);
    // Fatal on a mismatch, because the next lines index the first entry.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, &scene.cell({2, 1}));
    EXPECT_EQ(clicks[0].second, MouseButton::RIGHT);
}

}  // namespace
}  // namespace combrite

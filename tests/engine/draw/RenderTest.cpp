// What the offscreen frame shows: filled hexagons with blended edges at every zoom, boxes, text
// with its fallback fonts, draw order, and frames that cost nothing when nothing changed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw/Painter.hpp"
#include "HexagonPoints.hpp"
#include "scene/Camera2D.hpp"
#include "scene/CanvasItem.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Label2D.hpp"
#include "scene/Polygon2D.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

using test::hexagon;

// Builds small scenes in a HeadlessRunner and checks what ends up in the frame. The pixel tests
// share one path: add nodes, call step to run a frame, call render to get the image, then compare
// pixels by red, green and blue within a tolerance, leaving alpha out. A change to the scene needs
// another step before its pixels are read. The result of step tells whether the frame was drawn
// anew, and some text tests look at the font pages or the draw list instead of pixels.
bool near(const Color& a, const Color& b, double tolerance = 1.5 / 255.0) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

const Color BACKGROUND{0.1, 0.1, 0.1, 1};
const Color YELLOW{1.0, 0.686, 0.161, 1};

class RenderTest : public ::testing::Test {
protected:
    RenderTest() { runner.viewport().clear_color = BACKGROUND; }
    Polygon2D* add_hexagon(Vec2 at, double radius, Color color, Node* parent = nullptr) {
        // The tree owns the new node, so the returned pointer is good only while the node stays in
        // it.
        auto* p = (parent ? parent : &runner.root())->add_child(std::make_unique<Polygon2D>());
        p->position = at;
        p->set_polygon(hexagon(radius));
        p->set_color(color);
        return p;
    }
    // The view is 200 by 200, which puts its centre at (100, 100), the point many checks read.
    HeadlessRunner runner{{200, 200}};
};

TEST_F(RenderTest, HexagonCentreHasItsFillAndItsSlantedEdgeIsBlended) {
    add_hexagon({100, 100}, 40, YELLOW);
    runner.step();
    const FrameImage frame = runner.render();
    EXPECT_TRUE(near(frame.pixel(100, 100), YELLOW));
    EXPECT_TRUE(near(frame.pixel(5, 5), BACKGROUND));
    // Along a slanted edge every row has one pixel between the two colours.
    int blended_rows = 0;
    for (int y = 70; y < 95; ++y) {
        for (int x = 100; x < 150; ++x) {
            const Color c = frame.pixel(x, y);
            // The tolerance of 0.05 keeps a pixel that is almost pure in either colour from
            // counting as blended.
            if (!near(c, YELLOW, 0.05) && !near(c, BACKGROUND, 0.05)) {
                ++blended_rows;
                break;
            }
        }
    }
    // Rows 70 to 94 make 25, and the break counts a row once, so each of them must hold a blended
    // pixel.
    EXPECT_EQ(blended_rows, 25);
}

TEST_F(RenderTest, EdgesStayBlendedAtEveryCameraZoom) {
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    camera->make_current();
    add_hexagon({0, 0}, 24, YELLOW);
    // On screen the radius of 24 runs from 4.8 pixels at zoom 0.2 to 84 at zoom 3.5, which still
    // fits in the 100 pixels from the centre to the border of the view.
    for (double zoom : {0.2, 0.5, 1.0, 2.0, 3.5}) {
        camera->zoom = {zoom, zoom};
        runner.step();
        const FrameImage frame = runner.render();
        // Walk out from the centre along a line through the slanted upper-right edge.
        int blended = 0;
        bool reached_background = false;
        // (0.5, -0.866) has length one and points up and to the right, since y grows downwards.
        // Steps of a quarter pixel do not jump over a thin edge, and the limit is the radius on
        // screen plus 4 pixels.
        for (double d = 0; d < 24 * zoom + 4; d += 0.25) {
            const Color c = frame.pixel(static_cast<int>(100 + d * 0.5), static_cast<int>(100 - d * 0.866));
            if (near(c, BACKGROUND, 0.02)) {
                reached_background = true;
                break;
            }
            // Several steps can land in the same pixel, so the count says only whether there was
            // any blending, not how wide it is.
            if (!near(c, YELLOW, 0.02)) ++blended;
        }
        EXPECT_TRUE(reached_background) << zoom;
        EXPECT_GT(blended, 0) << "a hard step at zoom " << zoom;
        EXPECT_TRUE(near(frame.pixel(100, 100), YELLOW)) << zoom;
    }
}

TEST_F(RenderTest, ChildrenInheritTransformAndTintAndZOrdersDrawing) {
    auto* parent = runner.root().add_child(std::make_unique<Node2D>());
    parent->position = {100, 100};
    parent->scale = {2, 2};
    parent->modulate = {1, 1, 1, 0.5};
    auto* top = add_hexagon({0, 0}, 10, {0, 0, 1, 1}, parent);  // drawn first, but above
    // Without this the red hexagon, added later, would cover the blue one.
    top->z_index = 1;
    add_hexagon({0, 0}, 30, {1, 0, 0, 1}, parent);
    runner.step();
    const FrameImage frame = runner.render();
    // Half-transparent blue over half-transparent red over the background.
    const Color red_over = BACKGROUND.lerp({1, 0, 0, 1}, 0.5);
    // Red over the background gives (0.55, 0.05, 0.05), and blue over that (0.275, 0.025, 0.525).
    // The opposite order would give (0.525, 0.025, 0.275), so the check also proves which one is
    // on top.
    EXPECT_TRUE(near(frame.pixel(100, 100), red_over.lerp({0, 0, 1, 1}, 0.5), 3 / 255.0));
    // At 40 pixels out the point is past the blue hexagon, whose radius is 10 * 2 = 20, but well
    // within the red one.
    EXPECT_TRUE(near(frame.pixel(100 + 40, 100), red_over, 3 / 255.0));  // radius 30 scaled by 2
    EXPECT_TRUE(near(frame.pixel(100 + 70, 100), BACKGROUND));
}

struct RectItem : Node, CanvasItem {
    Rect2 rect;
    Color color;
    void draw(Painter& p) override { p.fill_rect(rect, color); }
};

TEST_F(RenderTest, LargeOpaqueAndTranslucentAreasCoverEveryPixelOnce) {
    runner.resize({640, 360});
    auto* under = runner.root().add_child(std::make_unique<RectItem>());
    under->rect = {{0, 0}, {640, 360}};
    under->color = {0.2, 0.4, 0.6, 1};
    auto* veil = runner.root().add_child(std::make_unique<RectItem>());
    // The veil covers x from 10 to 630 and y from 10 to 350. These are whole pixels, so no edge
    // pixel is partly covered and the plain range test below is exact.
    veil->rect = {{10, 10}, {620, 340}};
    veil->color = {1, 1, 1, 0.5};
    runner.step();
    const FrameImage frame = runner.render();
    // Half white over the base gives (0.6, 0.7, 0.8). A pixel covered twice would come out as
    // (0.8, 0.85, 0.9), far outside the tolerance.
    const Color veiled = Color{0.2, 0.4, 0.6, 1}.lerp({1, 1, 1, 1}, 0.5);
    int wrong = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= 10 && x < 630 && y >= 10 && y < 350;
            // Wrong pixels are counted and checked once, since a failure message for each of
            // 230,400 pixels would be unreadable.
            wrong += near(frame.pixel(x, y), inside ? veiled : Color{0.2, 0.4, 0.6, 1}, 3 / 255.0) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);  // a crack would show the clear colour, an overlap a double veil
}

struct BoxItem : Node, CanvasItem {
    StyleBoxFlat style;
    Rect2 rect;
    void draw(Painter& p) override { p.draw_box(rect, style); }
};

TEST_F(RenderTest, FlatBoxHasFillBordersPerSideAndRoundCorners) {
    auto* box = runner.root().add_child(std::make_unique<BoxItem>());
    // The box spans x from 20 to 180 and y from 20 to 140; the sample points below follow from
    // these numbers.
    box->rect = {{20, 20}, {160, 120}};
    box->style.bg_color = {0, 0, 1, 1};
    box->style.border_color = {1, 1, 1, 1};
    box->style.border_width_left = 10;
    box->style.border_width_top = 2;
    box->style.set_corner_radius_all(30);
    runner.step();
    const FrameImage frame = runner.render();
    EXPECT_TRUE(near(frame.pixel(100, 80), {0, 0, 1, 1}));
    EXPECT_TRUE(near(frame.pixel(25, 80), {1, 1, 1, 1}));   // left border, 10 wide
    EXPECT_TRUE(near(frame.pixel(35, 80), {0, 0, 1, 1}));
    EXPECT_TRUE(near(frame.pixel(100, 20), {1, 1, 1, 1}));  // top border, 2 wide
    EXPECT_TRUE(near(frame.pixel(100, 24), {0, 0, 1, 1}));
    EXPECT_TRUE(near(frame.pixel(175, 80), {0, 0, 1, 1}));  // no right border
    // The right side of the box is at x = 180. Blue has no red in it and the background has 0.1,
    // so a blend of the two stays at or below 0.1, and only the white border colour could push red
    // higher.
    for (int x = 176; x < 184; ++x) EXPECT_LE(frame.pixel(x, 80).r, BACKGROUND.r + 0.02) << "border colour at " << x;
    // The centre of this corner's arc is (50, 50), about 39.6 away from (22, 22) and so outside
    // the radius of 30. The next check mirrors it at the opposite corner.
    EXPECT_TRUE(near(frame.pixel(22, 22), BACKGROUND));     // the rounded corner is cut away
    EXPECT_TRUE(near(frame.pixel(178, 138), BACKGROUND));
    // The inner edge of the border, round in the corner, is blended from border to fill: most rows
    // across it hold a pixel between the two (whole pixels snap a few to one side).
    int rows = 0, blended_rows = 0;
    // These 24 rows lie beside the top left arc, which runs from y = 20 to 50.
    for (int y = 26; y < 50; ++y, ++rows) {
        bool blended = false;
        for (int x = 25; x < 70; ++x) {
            const Color c = frame.pixel(x, y);
            // White and blue both have full blue, so a high blue value rules out a mix with the
            // background, and a middling red value then marks a mix of border and fill.
            blended = blended || (c.b > 0.95 && c.r > 0.15 && c.r < 0.85);
        }
        blended_rows += blended ? 1 : 0;
    }
    EXPECT_GT(blended_rows, rows / 2);
}

// A bordered box at fractional positions and scales, as scaled panels land: every row of its
// straight left and right sides shows the border, with no notch where a segment ends.
TEST_F(RenderTest, FlatBoxBordersHaveNoNotchAtFractionalPlacements) {
    runner.resize({320, 240});
    const Color border{0.4, 0.5, 0.6, 1};
    auto* holder = runner.root().add_child(std::make_unique<Node2D>());
    auto* box = holder->add_child(std::make_unique<BoxItem>());
    box->style.bg_color = {0.96, 0.96, 0.96, 0.98};
    box->style.border_color = border;
    box->style.set_border_width_all(4);
    box->style.set_corner_radius_all(30);
    struct Case {
        Vec2 position, size;
        double scale;
    };
    const Case cases[] = {{{20, 20}, {150, 150}, 1.0},         {{20.6, 30.9}, {150.3, 140.7}, 1.0},
                          {{30.45, 143.9}, {186.3, 154.6}, 0.667}, {{12.3, 17.8}, {101.1, 80.25}, 1.5},
                          {{40.7, 25.2}, {90.6, 81.3}, 2.0}};
    for (const Case& c : cases) {
        holder->scale = {c.scale, c.scale};
        box->rect = {c.position, c.size};
        // rect is a plain field that tells the item nothing when it is written, so the redraw has
        // to be asked for.
        box->queue_redraw();
        runner.step();
        const FrameImage frame = runner.render();
        // The radius is limited to half the shorter side. In the cases listed it stays at 30, as
        // the smallest half side is 80.25 / 2 = 40.125.
        const double s = c.scale, r = std::min(30.0, std::min(c.size.x, c.size.y) / 2);
        // The border is 4 wide, so 2 inside the outer edge is its middle. Box coordinates are
        // multiplied by the holder's scale to get screen pixels: in the last case left is (40.7 +
        // 2) * 2 = 85.4, so column 85.
        const int left = static_cast<int>((c.position.x + 2) * s), right = static_cast<int>((c.position.x + c.size.x - 2) * s);
        // Only the straight part between the corner arcs is walked, a pixel clear of each end. For
        // the first case that is rows 51 to 139.
        const int top = static_cast<int>(std::ceil((c.position.y + r) * s)) + 1;
        const int bottom = static_cast<int>((c.position.y + c.size.y - r) * s) - 1;
        // An empty range would let the loop pass without checking anything.
        ASSERT_LT(top, bottom);
        int notches = 0;
        for (int y = top; y <= bottom; ++y) {
            notches += near(frame.pixel(left, y), border, 3 / 255.0) ? 0 : 1;
            notches += near(frame.pixel(right, y), border, 3 / 255.0) ? 0 : 1;
        }
        EXPECT_EQ(notches, 0) << "box at " << c.position.x << ", " << c.position.y << " scale " << s;
    }
    // Boxes no taller than two radii: the corner arcs meet at mid-height, border unbroken there.
    holder->scale = {1, 1};
    // Each height is at most 60, twice the radius of 30, so no straight side is left between the
    // arcs.
    for (const double height : {60.0, 47.3, 58.65}) {
        box->rect = {{30.4, 40.7}, {200, height}};
        box->queue_redraw();
        runner.step();
        const FrameImage frame = runner.render();
        const int mid = static_cast<int>(40.7 + height / 2);
        // The left border covers x from 30.4 to 34.4 and the right one from 226.4 to 230.4, so
        // columns 32 and 228 lie wholly inside them.
        EXPECT_TRUE(near(frame.pixel(32, mid), border, 3 / 255.0)) << height;
        EXPECT_TRUE(near(frame.pixel(228, mid), border, 3 / 255.0)) << height;
    }
}

TEST_F(RenderTest, UnchangedFramesDoNotRedrawAndChangesDo) {
    auto* hex = add_hexagon({100, 100}, 20, YELLOW);
    EXPECT_TRUE(runner.step());
    EXPECT_FALSE(runner.step());
    // The position is written directly with no request to redraw, and step still has to notice the
    // move.
    hex->position.x += 1;
    EXPECT_TRUE(runner.step());
    EXPECT_FALSE(runner.step());
    hex->set_color({0, 0, 1, 1});
    EXPECT_TRUE(runner.step());
    hex->queue_free();
    EXPECT_FALSE(runner.step());  // still drawn in the frame it was freed in
    // The node is gone by now, and its absence alone must count as a change.
    EXPECT_TRUE(runner.step());
    EXPECT_TRUE(near(runner.render().pixel(100, 100), BACKGROUND));
    auto* later = add_hexagon({50, 50}, 10, YELLOW);
    EXPECT_TRUE(runner.step());
    EXPECT_TRUE(near(runner.render().pixel(50, 50), YELLOW));
    later->visible = false;
    EXPECT_TRUE(runner.step());
    EXPECT_TRUE(near(runner.render().pixel(50, 50), BACKGROUND));
}

// Counts pixels of a glyph box that differ from the background.
int inked_pixels(const FrameImage& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        // The upper bounds are exclusive. With a tolerance of 0.1, the faintest edge pixels of a
        // glyph do not count as ink.
        for (int x = x0; x < x1; ++x) n += near(frame.pixel(x, y), BACKGROUND, 0.1) ? 0 : 1;
    }
    return n;
}

TEST(Text, EverySymbolTheGameShowsDraws) {
    HeadlessRunner runner{{120, 80}};
    runner.viewport().clear_color = BACKGROUND;
    auto* label = runner.root().add_child(std::make_unique<Label2D>());
    label->set_font_size(40);
    label->set_box({{0, 0}, {120, 80}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    struct Symbol {
        const char* text;
        char32_t code_point;
        bool colour;
    };
    const Symbol symbols[] = {{"☾", U'☾', false},  {"☀", U'☀', false}, {"⬡", U'⬡', false}, {"⬢", U'⬢', false},
                              {"📦", U'📦', true}, {"▲", U'▲', false},  {"💬", U'💬', true}, {"🔒", U'🔒', true},
                              {"✓", U'✓', false},  {"◎", U'◎', false}, {"→", U'→', false}};
    for (const Symbol& symbol : symbols) {
        // A missing glyph would still ink its empty box, so first ask which font has it.
        const SdlFonts::Face face = runner.fonts().face_for(symbol.code_point);
        EXPECT_NE(face, SdlFonts::Face::NONE) << symbol.text;
        // Symbols marked as colour must come from the emoji face, and the others must not, or they
        // would ignore the label's font colour.
        EXPECT_EQ(face == SdlFonts::Face::EMOJI, symbol.colour) << symbol.text;
        label->set_text(symbol.text);
        runner.step();
        EXPECT_GT(inked_pixels(runner.render(), 0, 0, 120, 80), 40) << symbol.text << " drew nothing";
    }
    EXPECT_EQ(runner.fonts().face_for(U'\U000F0000'), SdlFonts::Face::NONE);  // private use: nobody has it
}

TEST(Text, ColourEmojiKeepTheirColoursWhileTextTakesTheTint) {
    HeadlessRunner runner{{120, 80}};
    runner.viewport().clear_color = BACKGROUND;
    auto* label = runner.root().add_child(std::make_unique<Label2D>());
    label->set_font_size(40);
    label->set_box({{0, 0}, {120, 80}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    // Pure green has no red, so any strong red in the emoji's picture must be the emoji's own.
    label->set_font_color({0, 1, 0, 1});
    label->set_text("📦");
    runner.step();
    const FrameImage box = runner.render();
    bool non_green = false;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Color c = box.pixel(x, y);
            if (c.r > 0.4 && !near(c, BACKGROUND, 0.1)) non_green = true;
        }
    }
    EXPECT_TRUE(non_green);
    label->set_text("8");
    runner.step();
    const FrameImage digit = runner.render();
    for (int y = 0; y < 80; ++y) {
        // Green text over the background can only lower red from 0.1 towards 0, so a higher value
        // would mean the tint was not applied.
        for (int x = 0; x < 120; ++x) EXPECT_LE(digit.pixel(x, y).r, BACKGROUND.r + 0.01);
    }
}

TEST(Text, BoardLabelsAreRasterisedAtTheirOnScreenSize) {
    HeadlessRunner runner{{400, 200}};
    runner.viewport().clear_color = BACKGROUND;
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    camera->make_current();
    camera->position = {0, 0};
    auto* label = runner.root().add_child(std::make_unique<Label2D>());
    label->set_font_size(24);
    label->set_text("8");
    // The box is centred on the camera's position, so the digit stays in the middle of the view
    // when the zoom grows.
    label->set_box({{-50, -50}, {100, 100}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    runner.step();
    const int small = inked_pixels(runner.render(), 0, 0, 400, 200);
    camera->zoom = {3, 3};
    runner.step();
    const int large = inked_pixels(runner.render(), 0, 0, 400, 200);
    // Nine times the area; a bitmap blown up from 24 px would blur into far more partial pixels.
    EXPECT_GT(large, small * 6);
    EXPECT_LT(large, small * 11);
}

TEST(Text, GlyphsOfABoardLabelLandOnWholePixelsUnderAFractionalCamera) {
    HeadlessRunner runner{{400, 200}};
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    camera->make_current();
    // The camera, the label and its box all sit at fractional places, so whole pixels cannot come
    // about by chance.
    camera->position = {10.37, -4.81};
    camera->zoom = {1.5, 1.5};  // 20-point text rasterised at exactly 30 pixels
    auto* label = runner.root().add_child(std::make_unique<Label2D>());
    label->position = {3.3, 7.45};
    label->set_font_size(20);
    label->set_text("12");
    label->set_box({{-20.1, -20.2}, {40, 40}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    runner.step();
    // The positions are read from the draw list, as pixels would not show a vertex that is
    // slightly off.
    const DrawList& list = runner.loop().draw_list();
    int glyph_vertices = 0;
    for (const DrawCommand& cmd : list.commands) {
        // Glyphs are drawn from a texture, so commands without one are passed over.
        if (cmd.texture == NO_TEXTURE) continue;
        // Going through the indices reaches just the vertices this command uses; one shared by two
        // triangles is checked twice, which does no harm.
        for (std::uint32_t i = cmd.first_index; i < cmd.first_index + cmd.index_count; ++i) {
            const DrawVertex& v = list.vertices[list.indices[i]];
            EXPECT_NEAR(v.x, std::round(v.x), 1e-3);
            EXPECT_NEAR(v.y, std::round(v.y), 1e-3);
            ++glyph_vertices;
        }
    }
    // Without this the test would pass if no glyph had been drawn.
    EXPECT_GT(glyph_vertices, 0);
}

TEST(Text, AFullAtlasIsRebuiltBetweenFramesAndLabelsDrawAgain) {
    HeadlessRunner runner{{200, 120}};
    runner.viewport().clear_color = BACKGROUND;
    auto* label = runner.root().add_child(std::make_unique<Label2D>());
    label->set_text("8");
    label->set_font_size(60);
    label->position = {20, 10};
    runner.step();
    const int ink_before = inked_pixels(runner.render(), 0, 0, 200, 120);
    const unsigned generation = runner.fonts().generation();
    // Each round uses a new size, so the letters have to be rasterised again and take more room.
    // The loop goes one page past the limit, which makes a rebuild due.
    for (int size = 300; runner.fonts().pages().size() <= SdlFonts::MAX_PAGES; size += 7) {
        runner.fonts().layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", size);  // big glyphs fill pages fast
    }
    EXPECT_EQ(runner.fonts().generation(), generation);  // never in the middle of a frame
    // The rebuild happens in this step, and the label must be laid out again because the places of
    // its old glyphs are no longer good.
    runner.step();
    EXPECT_NE(runner.fonts().generation(), generation);
    EXPECT_LE(runner.fonts().pages().size(), 1u);
    // The count must match exactly: the same glyph at the same place, not merely some ink.
    EXPECT_EQ(inked_pixels(runner.render(), 0, 0, 200, 120), ink_before);
}

// Layout needs sizes long before anything is drawn: measuring gives layout's size, before and
// after the glyphs are drawn, and rasterises only colour glyphs (whose width is their bitmap's).
TEST(Text, MeasuringGivesTheLaidOutSizeWithoutRasterisingText) {
    // The texts cover line breaks, symbols from fallback fonts, a code point no font has, a byte
    // that is not valid UTF-8, and no text at all. The emoji is added later because measuring it
    // does rasterise.
    std::vector<std::string> texts = {"Level", "Two\nlines, the second longer", "☾ Dark ⬢", "\U000F0000?", "é\xff!", ""};
    HeadlessRunner runner;
    SdlFonts& fonts = runner.fonts();
    std::vector<Vec2> measured;
    for (const std::string& text : texts) measured.push_back(fonts.measure(text, 24));
    // This has to be checked before the emoji is measured, which takes the first page.
    EXPECT_TRUE(fonts.pages().empty()) << "nothing drawn, nothing rasterised";
    texts.emplace_back("Box 📦\nhere");
    measured.push_back(fonts.measure(texts.back(), 24));
    EXPECT_EQ(fonts.pages().size(), 1u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextLayout laid_out = fonts.layout(texts[i], 24);
        EXPECT_EQ(measured[i], (Vec2{laid_out.width(), laid_out.height()})) << texts[i];
        // Measuring again after layout must not give another answer now that the glyphs exist, or
        // a laid out scene would shift once drawn.
        EXPECT_EQ(fonts.measure(texts[i], 24), measured[i]) << texts[i] << ", rasterised";
    }
}

TEST(Text, MeasuresAndSplitsLines) {
    HeadlessRunner runner;
    FontBackend& fonts = runner.fonts();
    const Vec2 one = fonts.measure("Level", 20);
    const Vec2 two = fonts.measure("Level\nLevel", 20);
    EXPECT_GT(one.x, 30);
    // The width is that of the longest line, so repeating the same line leaves it unchanged.
    EXPECT_EQ(one.x, two.x);
    EXPECT_NEAR(two.y, 2 * one.y, 1e-9);
    // Twice the size should give about twice the width; 1.8 allows for glyph widths being fitted
    // separately at each size.
    EXPECT_GT(fonts.measure("Level", 40).x, 1.8 * one.x);
}

}  // namespace

// The drawer copies what did not change from its last list: the list it makes is the one a
// drawer starting afresh makes, through moves, recolouring, hiding, z changes, clips and text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "gui/ColorRect.hpp"
#include "gui/GuiInput.hpp"
#include "gui/Label.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "HexagonPoints.hpp"
#include "scene/Camera2D.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Label2D.hpp"
#include "scene/Line2D.hpp"
#include "scene/Polygon2D.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

using test::hexagon;

// The vertices are compared byte by byte, so even a tiny rounding difference between a copied and
// a newly built item fails. The ASSERTs on sizes come first because memcmp and the loop below
// would otherwise read past the shorter list.
void expect_same_list(const DrawList& a, const DrawList& b, const std::string& what) {
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << what;
    EXPECT_EQ(std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(DrawVertex)), 0) << what;
    EXPECT_EQ(a.indices, b.indices) << what;
    ASSERT_EQ(a.commands.size(), b.commands.size()) << what;
    for (std::size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand &x = a.commands[i], &y = b.commands[i];
        EXPECT_EQ(x.texture, y.texture) << what << " command " << i;
        EXPECT_EQ(x.clipped, y.clipped) << what << " command " << i;
        EXPECT_EQ(x.clip, y.clip) << what << " command " << i;
        EXPECT_EQ(x.first_index, y.first_index) << what << " command " << i;
        EXPECT_EQ(x.index_count, y.index_count) << what << " command " << i;
    }
}

TEST(SceneDrawer, CopyingUnchangedItemsGivesTheListADrawerStartingAfreshGives) {
    HeadlessRunner runner{{400, 300}};
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    camera->make_current();
    std::vector<Polygon2D*> cells;
    // Twelve cells with differing places, turns and colours: x runs from -160 to 170 and y cycles
    // through -40, -10 and 20. Items that differ make a copy taken from the wrong place show up.
    for (int i = 0; i < 12; ++i) {
        auto* cell = runner.root().add_child(std::make_unique<Polygon2D>());
        cell->position = {i * 30.0 - 160, (i % 3) * 30.0 - 40};
        cell->rotation = i * 0.2;
        cell->set_polygon(hexagon(14));
        cell->set_color({0.1 * (i % 10), 0.5, 0.9, 1});
        cells.push_back(cell);
    }
    // The number is a child of cell 4, so it is placed by its cell's transform, and text is drawn
    // in among the polygons.
    auto* number = cells[4]->add_child(std::make_unique<Label2D>());
    number->set_text("{3}");
    number->set_font_size(18);
    number->set_box({{-14, -14}, {28, 28}});
    // The layer holds a clipped list beside the camera's scene, so the comparison also covers clip
    // rectangles and scrolling.
    auto* layer = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));
    auto* scroll = layer->add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll->set_position({10, 200});
    scroll->set_size({120, 60});
    auto* column = scroll->add_child(std::make_unique<VBoxContainer>("Column"));
    for (const char* text : {"one", "two", "three", "four", "five"}) column->add_child(std::make_unique<Label>(text, text));

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up on one tree: the raised cell stays raised and the scrolled list stays
    // scrolled while the later ones are applied.
    const Change changes[] = {
        {"nothing", [] {}},
        {"one cell moved", [&] { cells[5]->position.x += 3; }},
        {"one cell recoloured", [&] { cells[0]->set_color({1, 0, 0, 1}); }},
        {"one cell hidden", [&] { cells[7]->visible = false; }},
        {"it shows again", [&] { cells[7]->visible = true; }},
        {"a cell raised above the rest", [&] { cells[2]->z_index = 3; }},
        {"the number changed", [&] { number->set_text("-4-"); }},
        {"the list scrolled", [&] { scroll->set_scroll_vertical(20); }},
        {"the camera moved", [&] { camera->position.x += 7; }},
        {"a cell removed", [&] { cells[9]->queue_free(); }},
    };
    // Frames run before the first change, so the loop's drawer has an earlier list to copy from.
    runner.step(2);
    for (const Change& change : changes) {
        runner.step();  // the fresh drawer of the last round drew into the caches: own them again
        change.apply();
        runner.step();
        runner.step();  // the removal of a freed cell shows in the frame after it
        // A new drawer has no earlier list and must build every item, which makes its result the
        // reference for the loop's list.
        SceneDrawer fresh;
        fresh.draw(runner.tree());
        expect_same_list(runner.loop().draw_list(), fresh.list(), change.what);
    }
}

TEST(SceneDrawer, AnItemThatDrawsNothingDoesNotMakeEveryFrameANewOne) {
    HeadlessRunner runner{{200, 100}};
    auto* cell = runner.root().add_child(std::make_unique<Polygon2D>());
    cell->position = {100, 50};
    cell->set_polygon(hexagon(20));
    cell->set_color({1, 0.6, 0, 1});
    auto* faded = runner.root().add_child(std::make_unique<Line2D>());
    faded->set_points({{0, 0}, {200, 100}});
    faded->set_width(3);
    faded->set_default_color({1, 1, 1, 0});  // there, but nothing to see
    // step() returns true when the frame differs from the last one. The invisible line yields
    // nothing to draw, and that must not be taken for a change on each frame; moving the cell must
    // still count as one.
    EXPECT_TRUE(runner.step());
    EXPECT_FALSE(runner.step());
    EXPECT_FALSE(runner.step());
    cell->position.x += 1;
    EXPECT_TRUE(runner.step());
    EXPECT_FALSE(runner.step());
}

}  // namespace

namespace {

// A scrolling column of `count` coloured rows, 40 pixels each, in a view 200 pixels tall.
struct RowList {
    // Both point into the runner's tree and are valid only as long as the runner lives.
    ScrollContainer* scroll;
    VBoxContainer* column;
};
// With no separation, five rows of 40 fill the 200 pixel view exactly. The last row is red so that
// the end of the list can be told from the rest. A frame runs before returning, so the callers
// find the rows laid out and the scroll range known.
RowList add_rows(HeadlessRunner& runner, int count) {
    auto* layer = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));
    auto* scroll = layer->add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll->set_position({50, 50});
    scroll->set_size({200, 200});
    auto* column = scroll->add_child(std::make_unique<VBoxContainer>("Column"));
    column->set_separation(0);
    for (int i = 0; i < count; ++i) {
        auto* row = column->add_child(std::make_unique<ColorRect>("Row" + std::to_string(i)));
        row->set_custom_minimum_size({0, 40});
        row->set_color(i == count - 1 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    }
    runner.step();
    return {scroll, column};
}

}  // namespace

TEST(SceneDrawer, AListDrawsOnlyTheRowsItsClipShowsWhereverItIsScrolled) {
    HeadlessRunner short_runner{{400, 300}};
    // Eight rows are 320 pixels tall and already overflow the view, so both lists scroll and
    // differ only in how many rows lie out of sight.
    add_rows(short_runner, 8);
    HeadlessRunner long_runner{{400, 300}};
    const RowList rows = add_rows(long_runner, 400);
    EXPECT_EQ(long_runner.loop().draw_list().vertices.size(), short_runner.loop().draw_list().vertices.size())
        << "the rows below the view cost nothing";

    // 400 rows are 16000 pixels tall, so the end lies at offset 15800, where row 395 starts
    // exactly at the top of the view. Again five whole rows show, and the vertex counts can be
    // equal.
    rows.scroll->set_scroll_vertical(rows.scroll->max_scroll_vertical());
    long_runner.step();
    EXPECT_EQ(long_runner.loop().draw_list().vertices.size(), short_runner.loop().draw_list().vertices.size())
        << "nor do the rows above it";
    const FrameImage frame = long_runner.render();
    // The view covers y 50 to 250, so the last row lies at 210 to 250 and y 230 is its middle; y
    // 60 falls in row 395, which is blue.
    EXPECT_GT(frame.pixel(100, 230).r, 0.9) << "the last row shows at the bottom of the view";
    EXPECT_GT(frame.pixel(100, 60).b, 0.9);
    EXPECT_LT(frame.pixel(100, 270).b, 0.5) << "nothing shows below the view";
    SceneDrawer fresh;
    fresh.draw(long_runner.tree());
    expect_same_list(long_runner.loop().draw_list(), fresh.list(), "scrolled to the end");
}

TEST(SceneDrawer, AScrolledColumnShowsAndHitsEveryRowItsViewCrossesAtAnyOffset) {
    // 300 rows 30 pixels tall, 6 apart, coloured red, green, blue in turn; one hidden row that the
    // layout closes up over.
    constexpr double ROW = 30, GAP = 6;
    constexpr int HIDDEN = 150;
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    HeadlessRunner runner{{400, 300}};
    auto* layer = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));
    auto* scroll = layer->add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll->set_position({50, 50});
    scroll->set_size({200, 200});
    auto* column = scroll->add_child(std::make_unique<VBoxContainer>("Column"));
    column->set_separation(GAP);
    // Holds only the visible rows, so its index is the place in the layout: place 150 belongs to
    // Row151, because the hidden row takes up no space.
    std::vector<ColorRect*> shown;
    for (int i = 0; i < 300; ++i) {
        auto* row = column->add_child(std::make_unique<ColorRect>("Row" + std::to_string(i)));
        row->set_custom_minimum_size({0, ROW});
        row->set_color(colours[i % 3]);
        if (i == HIDDEN) row->hide();
        else shown.push_back(row);
    }
    runner.step();
    // A row and its gap take 36 pixels. Offset 17.5 starts inside the first row; 5300 starts 8
    // pixels into place 147 and shows up to place 152, so the view crosses the spot where the
    // hidden row was left out; 5303.25 adds a fraction of a pixel. The maximum is read once, after
    // the frame above has laid the column out.
    for (const double offset : {0.0, 17.5, 5300.0, 5303.25, scroll->max_scroll_vertical()}) {
        scroll->set_scroll_vertical(offset);
        runner.step();
        const FrameImage frame = runner.render();
        GuiInput& gui = runner.tree().service<GuiInput>();
        for (int y = 50; y < 250; ++y) {
            // Turns the centre of a screen pixel into a height within the column. For y 60 at
            // offset 17.5 that is 60.5 - 50 + 17.5 = 28, which is 28 into place 0 and so still in
            // the first row.
            const double content_y = y + 0.5 - 50 + offset;
            const double into_pitch = std::fmod(content_y, ROW + GAP);
            if (into_pitch < 1 || std::fabs(into_pitch - ROW) < 1 || into_pitch > ROW + GAP - 1) continue;  // an edge
            // The height is always positive here, so the cast rounds down to the place the pixel
            // falls in.
            const auto k = static_cast<std::size_t>(content_y / (ROW + GAP));
            const Color seen = frame.pixel(100, y);
            Control* hit = gui.control_at({100, y + 0.5});
            if (into_pitch > ROW) {
                EXPECT_TRUE(seen.r < 0.5 && seen.g < 0.5 && seen.b < 0.5) << "a gap at offset " << offset << " y " << y;
                // In a gap the hit may be nothing, the column itself or something behind it, but
                // not a row, and rows are the children of the column.
                EXPECT_NE(hit ? hit->parent() : nullptr, column) << "a gap at offset " << offset << " y " << y;
                continue;
            }
            // Must stop the test here, since shown[k] does not check its index.
            ASSERT_LT(k, shown.size());
            // The colour comes from the row and not from k % 3, because the hidden row shifts the
            // cycle for the rows after it.
            const Color& want = shown[k]->color();
            EXPECT_TRUE(std::fabs(seen.r - want.r) < 0.1 && std::fabs(seen.g - want.g) < 0.1 && std::fabs(seen.b - want.b) < 0.1)
                << shown[k]->name() << " at offset " << offset << " y " << y;
            // Asks for the very same row the pixel showed, so drawing and hit testing cannot
            // disagree on which rows are in view.
            EXPECT_EQ(hit, shown[k]) << "offset " << offset << " y " << y;
        }
    }
}

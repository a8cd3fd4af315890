// The board's lists, pixel mapping, bounds and click forwarding.
#include <gtest/gtest.h>

#include "BoardText.hpp"
#include "core/SceneTree.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

// Keeps the order of the list, so comparing the result with an expected vector checks the sequence
// as well as the members.
std::vector<Vec2i> coords(const std::vector<HexCell*>& cells) {
    std::vector<Vec2i> out;
    for (const HexCell* c : cells) out.push_back(c->coord);
    return out;
}

// The board takes ownership through add_cell. The returned pointer is borrowed, so it must not be
// deleted here. The type is set first, so the cell is complete when the board receives it.
HexCell* put_cell(HexGrid& g, Vec2i at, CellType type = CellType::EMPTY) {
    auto c = std::make_unique<HexCell>();
    c->cell_type = type;
    return g.add_cell(std::move(c), at);
}

// The angle is set before add_column, since the tests read the member list straight after this
// call and that list depends on the ray's direction.
HexColumn* put_marker(HexGrid& g, Vec2i at, int angle) {
    auto m = std::make_unique<HexColumn>();
    m->angle = angle;
    return g.add_column(std::move(m), at);
}

// Cells go in as offsets 5, 2, 0, 1 but are expected back as 0, 1, 2, 5, so the list follows the
// offset table and not the order of insertion. Missing neighbours leave no null entries.
TEST(HexGrid, RimNeighboursCloseUpInOffsetOrder) {
    HexGrid g;
    HexCell* centre = put_cell(g, {5, 5});
    // Offsets 0, 1, 2 and 5 exist; 3 and 4 do not; a marker at the lower left is no neighbour.
    for (Vec2i d : {Vec2i{-1, -1}, Vec2i{1, 1}, Vec2i{0, -2}, Vec2i{1, -1}}) put_cell(g, Vec2i{5, 5} + d);
    put_marker(g, {4, 6}, 0);
    EXPECT_EQ(coords(centre->neighbors),
              (std::vector<Vec2i>{{5, 3}, {6, 4}, {6, 6}, {4, 4}}));
}

// Six of the offsets are the touching cells and twelve lie two steps out. The order is part of the
// contract, because it is compared element by element.
TEST(HexGrid, FlowerOrderIsTheEighteenOffsetsAndExcludesTheCentre) {
    const std::vector<Vec2i> expected{{0, -2}, {0, -4}, {1, -3}, {1, -1}, {2, -2}, {2, 0},
                                      {1, 1},  {2, 2},  {1, 3},  {0, 2},  {0, 4},  {-1, 3},
                                      {-1, 1}, {-2, 2}, {-2, 0}, {-1, -1}, {-2, -2}, {-1, -3}};
    EXPECT_EQ(std::vector<Vec2i>(HexGrid::flower_offsets().begin(), HexGrid::flower_offsets().end()), expected);

    HexGrid g;
    const Vec2i centre{10, 10};
    put_cell(g, centre, CellType::FULL);
    for (Vec2i d : expected) put_cell(g, centre + d);
    for (Vec2i d : {Vec2i{0, -6}, Vec2i{3, 3}}) put_cell(g, centre + d);  // three steps away
    std::vector<Vec2i> want;
    for (Vec2i d : expected) want.push_back(centre + d);
    EXPECT_EQ(coords(g.get_cell(centre)->flower_neighbors), want);
}

// Angle 0 looks down the column two rows at a time. The ray from (3, 0) meets a cell at 2, nothing
// at 4, a cell at 6, a marker at 8 and a cell at 10. It must run on past the gap and the marker.
TEST(HexGrid, MarkerCountsPastHolesAndOtherMarkers) {
    HexGrid g;
    for (int y : {2, 6, 10}) put_cell(g, {3, y});
    put_marker(g, {3, 8}, 0);
    HexColumn* m = put_marker(g, {3, 0}, 0);
    EXPECT_EQ(coords(m->members), (std::vector<Vec2i>{{3, 2}, {3, 6}, {3, 10}}));
}

TEST(HexGrid, MarkerDirectionsFollowTheirAngle) {
    struct Case { int angle; std::vector<Vec2i> expected; };
    // One step is (0, 2) for angle 0, (-1, 1) for 60 and (1, 1) for -60, starting one step away
    // from the marker. The cell at (5, 3) lies above the marker and belongs to no case, which
    // shows that a ray runs one way.
    const Case cases[] = {
        {0, {{5, 7}, {5, 9}}},
        {60, {{4, 6}, {3, 7}}},
        {-60, {{6, 6}, {7, 7}}},
    };
    for (const Case& c : cases) {
        HexGrid g;
        for (Vec2i at : {Vec2i{5, 7}, Vec2i{5, 9}, Vec2i{4, 6}, Vec2i{3, 7}, Vec2i{6, 6}, Vec2i{7, 7}, Vec2i{5, 3}})
            put_cell(g, at);
        HexColumn* m = put_marker(g, {5, 5}, c.angle);
        EXPECT_EQ(coords(m->members), c.expected) << "angle " << c.angle;
    }
}

// A marker created with its defaults has a hint, so an empty line counts as 0 and shows "0". An
// item without a hint would answer -1 and an empty text instead.
TEST(HexGrid, MarkerWithoutCellsShowsZero) {
    HexGrid g;
    HexColumn* m = put_marker(g, {0, 0}, 60);
    EXPECT_TRUE(m->members.empty());
    EXPECT_EQ(m->get_value(), 0);
    EXPECT_EQ(m->get_display_text(), "0");
}

TEST(HexGrid, MembersStopAtTheCoordinateBound) {
    // Each ray passes a cell just inside the bound, then one on it.
    struct Case { Vec2i marker; int angle; Vec2i inside; Vec2i on_bound; };
    // A coordinate of 50 or more in size is outside on either axis and with either sign. From (47,
    // 1) at angle -60 the ray visits (48, 2) and (49, 3), then stops before (50, 4) because x has
    // reached 50.
    const Case cases[] = {
        {{1, 1}, 0, {1, 49}, {1, 51}},
        {{0, 0}, 0, {0, 48}, {0, 50}},
        {{47, 1}, -60, {49, 3}, {50, 4}},
        {{-47, 1}, 60, {-49, 3}, {-50, 4}},
    };
    for (const Case& c : cases) {
        HexGrid g;
        put_cell(g, c.inside, CellType::FULL);
        put_cell(g, c.on_bound, CellType::FULL);
        HexColumn* m = put_marker(g, c.marker, c.angle);
        EXPECT_EQ(coords(m->members), std::vector<Vec2i>{c.inside}) << "angle " << c.angle;
    }
}

TEST(HexGrid, ReplacingAndRemovingItemsKeepsListsTrue) {
    HexGrid g;
    put_cell(g, {0, 2});
    put_marker(g, {0, 4}, 0);
    HexColumn* m = put_marker(g, {0, 0}, 0);
    put_cell(g, {0, 6});
    // Brings the member lists up to date explicitly before the count: cells at 2 and 6, with the
    // marker at 4 left out.
    g._update_all_columns();
    EXPECT_EQ(m->members.size(), 2u);

    put_cell(g, {0, 4});  // replaces the marker standing there
    EXPECT_EQ(g.get_column({0, 4}), nullptr);
    // Only the marker at the origin is left, so replacing an item also takes it out of the board's
    // own column list.
    EXPECT_EQ(g.columns.size(), 1u);
    g._update_all_columns();
    EXPECT_EQ(m->members.size(), 3u);

    // No explicit update follows here, so the removal itself must refresh both the marker's
    // members and the neighbour list of the cell at (0, 4).
    g.remove_cell({0, 2});
    EXPECT_EQ(coords(m->members), (std::vector<Vec2i>{{0, 4}, {0, 6}}));
    EXPECT_EQ(coords(g.get_cell({0, 4})->neighbors), (std::vector<Vec2i>{{0, 6}}));
}

TEST(HexGrid, PixelMappingRoundsEachAxisHalvesAwayFromZero) {
    struct Case { Vec2 pixel; Vec2i hex; };
    // Columns are 43.30127 px apart and rows 25 px, so 12.5 px down is 0.5 rows and rounds to 1,
    // and -12.5 rounds to -1. Each axis rounds by itself, so the answer can be a slot between
    // cells, such as (0, 1).
    const Case cases[] = {
        {{0, 12.5}, {0, 1}},
        {{0, -12.5}, {0, -1}},
        {{0, 15}, {0, 1}},  // 15 px below a cell's centre is the empty slot under it
        {{43.30127 * 2, 50}, {2, 2}},
        {{HexGrid::COS30 * HexGrid::HEX_SIZE * -0.5, 0}, {-1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(HexGrid::pixel_to_hex(c.pixel), c.hex) << c.pixel.x << "," << c.pixel.y;
    // The way back is a plain scaling: 3 * 43.30127 = 129.9038 and -4 * 25 = -100.
    const Vec2 p = HexGrid::hex_to_pixel({3, -4});
    EXPECT_NEAR(p.x, 129.9038, 1e-4);
    EXPECT_DOUBLE_EQ(p.y, -100.0);
}

TEST(HexGrid, BoundsSpanCellsAndMarkers) {
    HexGrid g;
    EXPECT_EQ(g.get_bounds(), (Rect2i{{0, 0}, {0, 0}}));
    put_marker(g, {0, 0}, 0);
    put_cell(g, {2, 4});
    put_cell(g, {1, 3});
    // The size counts slots inclusively: x runs from 0 to 2, giving 3, and y from 0 to 4, giving
    // 5. An empty board gives a zero rectangle instead of a size of one.
    EXPECT_EQ(g.get_bounds(), (Rect2i{{0, 0}, {3, 5}}));
}

TEST(HexGrid, ForwardsClicksOfItemsOnTheBoardOnly) {
    HexGrid g;
    HexCell* a = put_cell(g, {0, 0});
    HexColumn* m = put_marker(g, {1, 1}, 0);
    std::vector<std::pair<HexCell*, MouseButton>> cell_clicks;
    int marker_clicks = 0;
    g.cell_clicked.connect([&](HexCell* c, MouseButton b) { cell_clicks.emplace_back(c, b); });
    g.column_clicked.connect([&](HexColumn*, MouseButton) { ++marker_clicks; });

    a->cell_clicked.emit(a, MouseButton::RIGHT);
    m->column_clicked.emit(m, MouseButton::WHEEL_UP);
    ASSERT_EQ(cell_clicks.size(), 1u);
    EXPECT_EQ(cell_clicks[0].first, a);
    EXPECT_EQ(cell_clicks[0].second, MouseButton::RIGHT);
    EXPECT_EQ(marker_clicks, 1);

    // Taking the item off the board must also cut the forwarding. The pointer stays usable for the
    // emit below because the cell is not destroyed at once.
    g.remove_item({0, 0});
    a->cell_clicked.emit(a, MouseButton::LEFT);  // still alive until the frame ends, but off the board
    EXPECT_EQ(cell_clicks.size(), 1u);
}

TEST(HexGrid, ACellThatOutlivesItsBoardForwardsNothing) {
    auto g = std::make_unique<HexGrid>();
    HexCell* cell = put_cell(*g, {0, 0});
    put_marker(*g, {1, 1}, 0);
    // remove_child hands ownership back, and holding it in kept lets the cell live longer than the
    // board. Unlike remove_item, it leaves the forwarding connection in place, as the count of 1
    // below shows.
    std::unique_ptr<Node> kept = g->remove_child(cell);
    ASSERT_EQ(cell->cell_clicked.connection_count(), 1u);
    // Destroying the board must drop the connection it still holds on the detached cell, or the
    // emit below would call into freed memory.
    g.reset();
    EXPECT_EQ(cell->cell_clicked.connection_count(), 0u);
    cell->cell_clicked.emit(cell, MouseButton::LEFT);  // must not reach the destroyed board
}

TEST(HexGrid, ClearEmptiesTheBoardAndReleasesItemsAtTheEndOfTheFrame) {
    SceneTree tree;
    auto* g = tree.root().add_child(std::make_unique<HexGrid>());
    LevelLoader::parse_level(test::level_text({"x+..o...|."}), *g);
    ASSERT_EQ(g->cells.size(), 2u);
    // The handle tests true while its node exists and false after release, so it can be checked
    // where a raw pointer would dangle.
    NodeHandle<Node> cell = g->cells[0]->handle();
    g->clear();
    EXPECT_TRUE(g->cells.empty() && g->columns.empty() && g->grid.empty());
    EXPECT_TRUE(cell);  // released at the end of the frame, not at once
    // Called by hand to stand for the end of the frame. Until then the cleared items still exist,
    // although the board's lists are already empty.
    tree.release_freed();
    EXPECT_FALSE(cell);
    EXPECT_TRUE(g->children().empty());
}

}  // namespace
}  // namespace combrite

// Marker numbers as a player reads them: upright at every angle, behind their wedges, and never
// overlapping a neighbour's, on a crowded board and on the shipped one that crowded most.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/ResourcePaths.hpp"
#include "BoardText.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/BoardVisuals.hpp"
#include "presentation/HexColumnVisual.hpp"
#include "presentation/MarkerNumberLayout.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

class MarkerNumbersTest : public testing::Test {
protected:
    HexGrid& load(const std::vector<std::string_view>& rows) {
        if (board) board->queue_free();
        runner.step();
        board = runner.root().add_child(std::make_unique<HexGrid>());
        board->position = {150, 120};
        runner.viewport().clear_color = AppTheme::LIGHT_BG_DARK;
        BoardVisuals::install(*board, theme);
        LevelLoader::parse_level(test::level_text(rows), *board);
        MarkerNumberLayout::arrange(*board);
        runner.step();
        return *board;
    }
    HexColumnVisual& marker(Vec2i coord) const { return dynamic_cast<HexColumnVisual&>(*board->get_column(coord)); }

    HeadlessRunner runner{{400, 300}};
    AppTheme theme;
    HexGrid* board = nullptr;
};

struct InkBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The pixels near `centre` that carry the number's own colour (the wedge's blue does not).
InkBox ink_around(const FrameImage& frame, Vec2 centre, Color ink) {
    InkBox box;
    for (int y = int(centre.y) - 22; y <= int(centre.y) + 22; ++y) {
        for (int x = int(centre.x) - 26; x <= int(centre.x) + 26; ++x) {
            const Color p = frame.pixel(x, y);
            if (std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) > 0.45) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// A marker of each angle with its line of three cells, the number "-2-".
struct AngleCase {
    const char* name;
    std::vector<std::string_view> rows;
    Vec2i marker;
};
const AngleCase ANGLE_CASES[] = {
    {"0", {"|n", "..", "x.", "..", "o.", "..", "x."}, {0, 0}},
    {"60", {"......../n", "......x.", "....o.", "..x."}, {4, 0}},
    {"-60", {"\\n", "..x.", "....o.", "......x."}, {0, 0}},
};

// "-2-" is far wider than tall: turned with its wedge, its ink box would show it.
TEST_F(MarkerNumbersTest, NumbersStandUprightBehindTheirWedgesAtEveryAngle) {
    InkBox upright;
    for (const AngleCase& c : ANGLE_CASES) {
        SCOPED_TRACE(c.name);
        load(c.rows);
        const HexColumnVisual& m = marker(c.marker);
        ASSERT_EQ(m.label->text(), "-2-");
        const Vec2 centre = board->position + m.number_centre() - m.position + HexGrid::hex_to_pixel(c.marker);
        const InkBox box = ink_around(runner.render(), centre, AppTheme::LIGHT_TEXT_PRIMARY);
        ASSERT_GE(box.right, 0) << "the number is drawn";
        EXPECT_GT(box.width(), box.height() * 1.3) << "upright: turned by 60 degrees it would stand taller than wide";
        if (upright.right < 0) upright = box;
        EXPECT_NEAR(box.width(), upright.width(), 1);
        EXPECT_NEAR(box.height(), upright.height(), 1);
        // Behind the wedge: the number's centre lies against the marker's line.
        const Vec2 line = HexGrid::hex_to_pixel(HexGrid::line_step(m.angle));
        EXPECT_LT((m.number_centre() - m.position).dot(line), 0.0);
    }
}

// The widest numbers a line shows beside a turned wedge: no pixel of the wedge lies in the
// number's box.
TEST_F(MarkerNumbersTest, WideNumbersStandClearOfTheirWedgeAtEveryAngle) {
    for (const AngleCase& c : ANGLE_CASES) {
        load(c.rows);
        for (const char* number : {"-10-", "-12-", "{12}"}) {
            SCOPED_TRACE(std::string(c.name) + " " + number);
            HexColumnVisual& m = marker(c.marker);
            m.label->set_text(number);
            m.set_number_font_size(HexColumnVisual::LABEL_FONT_SIZE);
            runner.step();
            const FrameImage frame = runner.render();
            const Rect2 box = MarkerNumberLayout::number_box(m);
            ASSERT_GT(box.size.x, 0.0);
            int wedge_pixels = 0;
            for (int y = int(box.position.y); y < int(box.end().y); ++y) {
                for (int x = int(box.position.x); x < int(box.end().x); ++x) {
                    const Color p = frame.pixel(int(board->position.x) + x, int(board->position.y) + y);
                    const Color w = HexColumnVisual::COLOR_BACKGROUND;
                    if (std::abs(p.r - w.r) + std::abs(p.g - w.g) + std::abs(p.b - w.b) < 0.15) ++wedge_pixels;
                }
            }
            EXPECT_EQ(wedge_pixels, 0);
        }
    }
}

void expect_apart(const HexGrid& board) {
    std::vector<const HexColumnVisual*> markers;
    for (HexColumn* c : board.columns) markers.push_back(dynamic_cast<const HexColumnVisual*>(c));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        for (std::size_t j = i + 1; j < markers.size(); ++j) {
            const Rect2 common = MarkerNumberLayout::number_box(*markers[i])
                                     .intersection(MarkerNumberLayout::number_box(*markers[j]));
            EXPECT_TRUE(common.size.x <= 0 || common.size.y <= 0)
                << markers[i]->label->text() << " at " << markers[i]->coord.x << "," << markers[i]->coord.y << " and "
                << markers[j]->label->text() << " at " << markers[j]->coord.x << "," << markers[j]->coord.y;
        }
    }
}

// The tightest neighbours: a marker at 60 degrees with one at 0 down to its right, and one at
// -60 up to its right, all three carrying the widest numbers a line can have. Standing clear of
// their wedges they stand apart at full size. Numbers wider than any line has (as a font that
// draws wider would make them) meet on a pair facing each other across a slot, and shrink until
// apart, while a lone one keeps its size.
TEST_F(MarkerNumbersTest, WideNumbersOfNeighbouringMarkersStandApartAndCrowdedOnesShrinkUntilApart) {
    load({"....\\+", "../+", "....|+", "", "", "", "......................../+"});
    for (Vec2i c : {Vec2i{2, 0}, Vec2i{1, 1}, Vec2i{2, 2}}) marker(c).label->set_text("{12}");
    MarkerNumberLayout::arrange(*board);
    expect_apart(*board);
    for (Vec2i c : {Vec2i{2, 0}, Vec2i{1, 1}, Vec2i{2, 2}}) {
        EXPECT_EQ(marker(c).label->font_size(), HexColumnVisual::LABEL_FONT_SIZE) << c.x << "," << c.y;
    }

    load({"..../+..\\+", "..x.......x.", "x...........x.", "", "", "", "......................../+"});
    for (Vec2i c : {Vec2i{2, 0}, Vec2i{4, 0}, Vec2i{12, 6}}) marker(c).label->set_text("{120}");
    MarkerNumberLayout::arrange(*board);
    expect_apart(*board);
    const int crowded = std::min(marker({2, 0}).label->font_size(), marker({4, 0}).label->font_size());
    EXPECT_LT(crowded, HexColumnVisual::LABEL_FONT_SIZE);
    EXPECT_GE(crowded, MarkerNumberLayout::MIN_FONT_SIZE);
    EXPECT_EQ(marker({12, 6}).label->font_size(), HexColumnVisual::LABEL_FONT_SIZE) << "no neighbour crowds it";
}

TEST_F(MarkerNumbersTest, TheShippedLevelsNumbersStandApart) {
    const std::filesystem::path previous_root = ResourcePaths::resource_root();
    ResourcePaths::set_resource_root(COMBRITE_SOURCE_DIR);
    for (const char* level : {"jolly.combrite", "minicascade.combrite", "mega1.combrite", "flowerpower.combrite"}) {
        SCOPED_TRACE(level);
        if (board) board->queue_free();
        runner.step();
        board = runner.root().add_child(std::make_unique<HexGrid>());
        BoardVisuals::install(*board, theme);
        ASSERT_FALSE(LevelLoader::load_level(std::string("res://levels/") + level, *board).empty());
        MarkerNumberLayout::arrange(*board);
        expect_apart(*board);
    }
    ResourcePaths::set_resource_root(previous_root);
}

}  // namespace
}  // namespace combrite

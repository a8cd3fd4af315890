// Hint numbers, togetherness and displayed text.
#include <gtest/gtest.h>

#include "BoardText.hpp"
#include "model/HexGrid.hpp"
#include "model/HintGroup.hpp"
#include "model/LevelLoader.hpp"
#include "model/TransientHint.hpp"

namespace combrite {
namespace {

// Uses EXPECT and not ASSERT because gtest's fatal assertions need a function returning void. A
// failed load is reported, and the test then goes on with the board as it is.
HexGrid& load(HexGrid& g, const std::vector<std::string_view>& rows) {
    EXPECT_FALSE(LevelLoader::parse_level(test::level_text(rows), g).empty());
    return g;
}

TEST(Hint, WithoutANumberItHasNothingToShow) {
    TransientHint h;
    HexCell c;
    // The hint does have a member, so the -1 answers come from the missing number and not from an
    // empty list.
    h.members = {&c};
    EXPECT_EQ(h.get_value(), -1);
    EXPECT_EQ(h.get_remaning_value(), -1);
    EXPECT_EQ(h.get_display_value(), -1);
    EXPECT_FALSE(h.has_unrevealed_members());
    EXPECT_EQ(h.get_display_text(), "");
}

TEST(Hint, StoredTogethernessWinsOverContents) {
    // Centre (1,3) black; blue at up (1,1) and upper right (2,2): they touch, yet "n" says apart.
    HexGrid touching;
    // A row holds two characters per slot, so "..On" in row 3 puts the centre at (1, 3). The "n"
    // is kept with the hint and overrides what the contents would give. Dashes mark apart and
    // braces mark together.
    load(touching, {"..", "..x.", "....x.", "..On"});
    HexCell* centre = touching.get_cell({1, 3});
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->get_value(), 2);
    EXPECT_FALSE(centre->is_together());
    EXPECT_EQ(centre->get_display_text(), "-2-");

    // Blue up (1,1) and down (1,5): apart, yet "c" says together.
    HexGrid apart;
    load(apart, {"..", "..x.", "....o.", "..Oc", "..", "..x."});
    HexCell* c2 = apart.get_cell({1, 3});
    ASSERT_EQ(c2->get_value(), 2);
    EXPECT_TRUE(c2->is_together());
    EXPECT_EQ(c2->get_display_text(), "{2}");
}

// Computed togetherness (no stored state) of a black cell at (2,4) with blue cells around.
struct RingCase {
    const char* name;
    std::vector<Vec2i> blue;
    std::vector<Vec2i> black;
    bool together;
};

TEST(Hint, BlackCellRingTogethernessFromContents) {
    const Vec2i centre{2, 4};
    // The ring runs up, upper right, lower right, down, lower left, upper left and closes on
    // itself, so upper left and up touch. A missing slot breaks a run just as a black cell does,
    // even though the neighbour list closes up over it. None or one blue cell counts as together.
    const RingCase cases[] = {
        {"up, upper right, lower right", {{2, 2}, {3, 3}, {3, 5}}, {}, true},
        {"up and lower right, upper right black", {{2, 2}, {3, 5}}, {{3, 3}}, false},
        {"up and lower right, upper right missing", {{2, 2}, {3, 5}}, {}, false},
        {"upper left and up wrap the ring start", {{1, 3}, {2, 2}}, {}, true},
        {"single blue", {{2, 6}}, {{2, 2}}, true},
        {"no blue", {}, {{2, 2}}, true},
    };
    for (const RingCase& c : cases) {
        HexGrid g;
        auto centre_cell = std::make_unique<HexCell>();
        centre_cell->cell_type = CellType::EMPTY;
        centre_cell->revealed = true;
        // Must be set before the board takes the cell, since a hint keeps the show_info it was
        // made with and a later change on the cell does not reach it.
        centre_cell->show_info = 2;
        HexCell* owner = g.add_cell(std::move(centre_cell), centre);
        for (Vec2i at : c.blue) {
            auto cell = std::make_unique<HexCell>();
            cell->cell_type = CellType::FULL;
            g.add_cell(std::move(cell), at);
        }
        for (Vec2i at : c.black) {
            auto cell = std::make_unique<HexCell>();
            cell->cell_type = CellType::EMPTY;
            g.add_cell(std::move(cell), at);
        }
        EXPECT_EQ(owner->is_together(), c.together) << c.name;
        // The text stays the plain count in each case, together or apart: without a stored state,
        // show_info 2 adds no braces or dashes.
        EXPECT_EQ(owner->get_display_text(), std::to_string(c.blue.size())) << c.name;
    }
}

TEST(Hint, LineTogethernessNeedsAdjacentSlots) {
    struct Case { const char* name; std::vector<std::string_view> rows; bool together; };
    // Marker at (3,0) angle 0; rows list slots (3, y).
    const Case cases[] = {
        {"adjacent", {"......|+", "", "......x.", "", "......x."}, true},
        {"black between", {"......|+", "", "......x.", "", "......o.", "", "......x."}, false},
        {"empty slot between", {"......|+", "", "......x.", "", "", "", "......x."}, false},
        {"marker between", {"......|+", "", "......x.", "", "......|+", "", "......x."}, false},
    };
    for (const Case& c : cases) {
        HexGrid g;
        load(g, c.rows);
        HexColumn* m = g.get_column({3, 0});
        ASSERT_NE(m, nullptr) << c.name;
        // The "+" in the row gave the hint show_info 1. The change is made on the hint itself,
        // because changing the marker's field would not reach it.
        m->hint->show_info = 2;  // computed from contents: no stored state
        EXPECT_EQ(m->is_together(), c.together) << c.name;
    }
}

TEST(Hint, DiagonalLinesJudgeTogethernessAlongTheirDirection) {
    struct Case { int angle; std::vector<Vec2i> blue; bool together; };
    // From (5, 1), angle 60 passes (4, 2), (3, 3) and (2, 4), and angle -60 passes (6, 2), (7, 3)
    // and (8, 4). Leaving out the middle slot makes the cells apart, while the value still counts
    // them both.
    const Case cases[] = {
        {60, {{4, 2}, {3, 3}}, true},
        {60, {{4, 2}, {2, 4}}, false},
        {-60, {{6, 2}, {7, 3}, {8, 4}}, true},
        {-60, {{6, 2}, {8, 4}}, false},
    };
    for (const Case& c : cases) {
        HexGrid g;
        for (Vec2i at : c.blue) {
            auto cell = std::make_unique<HexCell>();
            cell->cell_type = CellType::FULL;
            g.add_cell(std::move(cell), at);
        }
        auto marker = std::make_unique<HexColumn>();
        marker->angle = c.angle;
        HexColumn* m = g.add_column(std::move(marker), {5, 1});
        m->hint->show_info = 2;
        EXPECT_EQ(m->get_value(), static_cast<int>(c.blue.size()));
        EXPECT_EQ(m->is_together(), c.together) << "angle " << c.angle;
    }
}

TEST(Hint, AutoCountShowsWhatIsStillHidden) {
    HexGrid g;
    load(g, {"..", "..X.", "....X.", "..Oc", "....X."});
    HexCell* centre = g.get_cell({1, 3});
    EXPECT_EQ(centre->get_display_text(), "{3}");
    // All three blue neighbours are already revealed, so the shown number drops from 3 to 0. The
    // braces stay, since they come from the stored state and not from the count.
    centre->hint->use_auto_count = true;
    EXPECT_EQ(centre->get_display_text(), "{0}");
    EXPECT_FALSE(centre->has_unrevealed_members());
}

TEST(Hint, FlowerCountsEighteenCellsAtMostAndNeverItsOwnCell) {
    // A full 5-row block of blue cells around a revealed blue centre at (2,4).
    HexGrid g;
    // The block holds 23 cells: five in each of the columns 0, 2 and 4 and four in each of 1 and
    // 3. Without the centre and the four corners, which lie three steps away, 18 remain.
    for (int x = 0; x <= 4; ++x) {
        for (int y = 0; y <= 8; ++y) {
            // Cells stand where x + y is even; the other slots lie half a row off and stay empty.
            if ((x + y) % 2) continue;
            auto cell = std::make_unique<HexCell>();
            cell->cell_type = CellType::FULL;
            const bool centre = x == 2 && y == 4;
            cell->revealed = centre;
            // Only the centre gets a number. As a blue cell it counts the flower of two steps
            // around it, where a black cell counts the ring of six.
            cell->show_info = centre ? 1 : 0;
            g.add_cell(std::move(cell), {x, y});
        }
    }
    HexCell* centre = g.get_cell({2, 4});
    EXPECT_EQ(centre->get_value(), 18);
    EXPECT_EQ(centre->hint->get_unrevealed_members().size(), 18u);
}

TEST(Hint, ItemsWithoutAHintAnswerTheDefaults) {
    HexGrid g;
    // The "." after each kind character stores no number, so neither item gets a hint and the
    // getters must cope with a null one.
    load(g, {"X...o.", "..|."});
    const HexCell* cell = g.get_cell({0, 0});
    const HexColumn* marker = g.get_column({1, 1});
    ASSERT_TRUE(cell && marker && !cell->hint && !marker->hint);
    EXPECT_EQ(cell->get_value(), -1);
    EXPECT_FALSE(cell->has_unrevealed_members());
    EXPECT_TRUE(cell->is_together());
    EXPECT_EQ(cell->get_display_text(), "");
    EXPECT_EQ(marker->get_value(), -1);
    EXPECT_FALSE(marker->has_unrevealed_members());
    EXPECT_TRUE(marker->is_together());
    EXPECT_EQ(marker->get_display_text(), "");
    // The revealed cell shows its content, while the hidden one answers UNKNOWN and so does not
    // give its content away.
    EXPECT_EQ(cell->get_display_type(), DisplayType::FULL);
    EXPECT_EQ(g.get_cell({2, 0})->get_display_type(), DisplayType::UNKNOWN);
}

TEST(Hint, KeepsTheShowInfoItWasMadeWith) {
    HexGrid g;
    load(g, {"X+..o.", "..x."});
    HexCell* numbered = g.get_cell({0, 0});
    HexCell* bare = g.get_cell({2, 0});
    // From here on the fields of the cells and their hints disagree. The number and its text
    // follow the hint, and a cell loaded without a hint does not gain one by a later change.
    numbered->show_info = 2;
    bare->show_info = 1;
    EXPECT_EQ(numbered->hint->show_info, 1);
    EXPECT_EQ(numbered->get_display_text(), "1");
    EXPECT_EQ(bare->hint, nullptr);
}

TEST(Hint, AnOwnerWithoutContentHasNoMembers) {
    HexGrid g;
    load(g, {"o+", "..x.", "x."});
    HexCell* owner = g.get_cell({0, 0});
    owner->cell_type = CellType::UNKNOWN;  // an editor cell not yet given a content
    EXPECT_TRUE(owner->hint->get_members().empty());
    // The hint still exists, so the value is a count of 0 and not the -1 of an item without a
    // hint.
    EXPECT_EQ(owner->get_value(), 0);
    owner->cell_type = CellType::FULL;  // members follow the content at every call
    // As a blue cell the owner looks at its flower, which holds the cells at (1, 1) and (0, 2).
    EXPECT_EQ(owner->hint->get_members().size(), 2u);
}

TEST(HintGroup, AddsEachHintOnce) {
    TransientHint a, b;
    HintGroup group;
    group.add_hint(&a);
    EXPECT_FALSE(group.has_interactions());
    // Hints are told apart by address, so adding the same one again changes nothing. Interactions
    // need two different hints in the group.
    group.add_hint(&a);
    EXPECT_EQ(group.hints.size(), 1u);
    group.add_hint(&b);
    EXPECT_TRUE(group.has_interactions());
}

}  // namespace
}  // namespace combrite

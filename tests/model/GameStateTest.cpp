// Undo snapshots restored onto a board that changed since.
#include <gtest/gtest.h>

#include "BoardText.hpp"
#include "model/GameState.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {
namespace {

// Records a hex grid in a GameState, changes the grid and checks what restoring brings back. Cells
// are matched by grid position: one without a record is left alone, and a record without a cell is
// skipped. This cell counts its redraws, so a test can tell which cells restoring touched.
class CountingCell : public HexCell {
public:
    void update_display() override { ++redraws; }
    int redraws = 0;
};

TEST(GameState, RestoresRecordedCellsOnlyAndRedrawsThem) {
    HexGrid g;
    // Has to be set before parsing, so that the level's own cells are CountingCells and the casts
    // below hold.
    g.make_cell = [] { return std::make_unique<CountingCell>(); };
    LevelLoader::parse_level(test::level_text({"x...o...x.", "..X+.."}), g);
    GameState snapshot;
    snapshot.save_state(g);
    ASSERT_EQ(snapshot.cell_states.size(), 4u);

    HexCell* a = g.get_cell({0, 0});
    a->mark_type = MarkType::MARKED_FULL;
    a->revealed = true;
    a->cell_type = CellType::EMPTY;
    a->display_type = DisplayType::FULL;
    g.get_cell({2, 0})->show_info = 1;
    g.remove_cell({4, 0});  // a record without a cell
    auto extra = std::make_unique<CountingCell>();
    extra->mark_type = MarkType::MARKED_EMPTY;
    CountingCell* added = static_cast<CountingCell*>(g.add_cell(std::move(extra), {3, 3}));  // no record
    auto* counted = static_cast<CountingCell*>(a);
    // Taken after all the changes, so that the difference is down to restore_state alone.
    const int before = counted->redraws;

    snapshot.restore_state(g);
    EXPECT_EQ(a->mark_type, MarkType::NONE);
    EXPECT_FALSE(a->revealed);
    EXPECT_EQ(a->cell_type, CellType::FULL);
    EXPECT_EQ(a->display_type, DisplayType::UNKNOWN);
    EXPECT_EQ(g.get_cell({2, 0})->show_info, 0);
    EXPECT_EQ(added->mark_type, MarkType::MARKED_EMPTY);
    EXPECT_EQ(added->redraws, 0);
    EXPECT_EQ(counted->redraws, before + 1);
    EXPECT_TRUE(g.get_cell({1, 1})->revealed);
}

TEST(GameState, SavingAgainReplacesTheRecord) {
    HexGrid g;
    LevelLoader::parse_level(test::level_text({"x...o."}), g);
    GameState s;
    s.save_state(g);
    g.remove_cell({2, 0});
    s.save_state(g);
    // Two cells were saved at first; one left shows that the old record is dropped, not merged.
    EXPECT_EQ(s.cell_states.size(), 1u);
}

}  // namespace
}  // namespace combrite

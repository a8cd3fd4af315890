// The rules of play apart from the screen: the mark cycles and what a confirmation finds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/HexGrid.hpp"
#include "play/PlayRules.hpp"

namespace combrite {
namespace {

// MARKED_FULL claims a cell is blue, MARKED_EMPTY that it is black. Each right click undoes a left
// click, so the two buttons walk one ring in opposite directions.
TEST(PlayRules, LeftWalksNoneBlueBlackAndRightWalksBack) {
    struct Step {
        MarkType from;
        MouseButton button;
        MarkType to;
    };
    // Three marks times two buttons: the six rows are the whole table.
    const Step steps[] = {
        {MarkType::NONE, MouseButton::LEFT, MarkType::MARKED_FULL},
        {MarkType::MARKED_FULL, MouseButton::LEFT, MarkType::MARKED_EMPTY},
        {MarkType::MARKED_EMPTY, MouseButton::LEFT, MarkType::NONE},
        {MarkType::NONE, MouseButton::RIGHT, MarkType::MARKED_EMPTY},
        {MarkType::MARKED_EMPTY, MouseButton::RIGHT, MarkType::MARKED_FULL},
        {MarkType::MARKED_FULL, MouseButton::RIGHT, MarkType::NONE},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(PlayRules::marks_with(s.button));
        EXPECT_EQ(PlayRules::next_mark(s.from, s.button), s.to) << static_cast<int>(s.from);
    }
    // next_mark is not asked about these buttons; marks_with is the question to put first.
    for (MouseButton other : {MouseButton::MIDDLE, MouseButton::WHEEL_UP, MouseButton::WHEEL_DOWN}) {
        EXPECT_FALSE(PlayRules::marks_with(other));
    }
}

// Four hidden cells in board order: black, blue, blue, black; one revealed blue cell.
struct Board {
    // The grid owns the cells; the pointers below only borrow them and are valid as long as this
    // grid lives.
    HexGrid grid;
    std::vector<HexCell*> hidden;
    HexCell* revealed = nullptr;

    Board() {
        const CellType types[] = {CellType::EMPTY, CellType::FULL, CellType::FULL, CellType::EMPTY};
        int y = 0;
        for (CellType type : types) {
            auto cell = std::make_unique<HexCell>();
            cell->cell_type = type;
            // The pointer is taken from add_cell, since the unique_ptr is empty after the move.
            hidden.push_back(grid.add_cell(std::move(cell), {0, y}));
            // Neighbours in a column are two rows apart, so the cells stand at y = 0, 2, 4, 6 and
            // the revealed one at 8.
            y += 2;
        }
        auto cell = std::make_unique<HexCell>();
        cell->cell_type = CellType::FULL;
        cell->revealed = true;
        revealed = grid.add_cell(std::move(cell), {0, y});
    }
};

// The second argument of confirm tells which cells are already being revealed; this one says that
// none is.
bool none(const HexCell*) { return false; }

TEST(PlayRules, AConfirmationRevealsBlueMarksFirstOrShakesEveryMarkForOneWrongOne) {
    Board b;
    b.revealed->mark_type = MarkType::MARKED_EMPTY;  // a mark on a revealed cell counts for nothing
    EXPECT_EQ(PlayRules::confirm(b.grid, none).verdict, PlayRules::Confirmation::Verdict::NOTHING_MARKED);
    EXPECT_FALSE(PlayRules::has_marked_cells(b.grid));

    b.hidden[0]->mark_type = MarkType::MARKED_EMPTY;
    b.hidden[2]->mark_type = MarkType::MARKED_FULL;
    b.hidden[3]->mark_type = MarkType::MARKED_EMPTY;
    PlayRules::Confirmation right = PlayRules::confirm(b.grid, none);
    EXPECT_EQ(right.verdict, PlayRules::Confirmation::Verdict::ALL_RIGHT);
    // Blue comes first although hidden[0] stands earlier on the board; the black cells follow in
    // board order.
    EXPECT_EQ(right.cells, (std::vector<HexCell*>{b.hidden[2], b.hidden[0], b.hidden[3]}));

    b.hidden[1]->mark_type = MarkType::MARKED_EMPTY;  // wrong: it is blue
    // The marks from before are still there: confirm only reports a verdict and cells, and
    // revealing them is left to the caller.
    PlayRules::Confirmation wrong = PlayRules::confirm(b.grid, none);
    EXPECT_EQ(wrong.verdict, PlayRules::Confirmation::Verdict::SOME_WRONG);
    // One wrong mark puts every marked cell in the list, the right ones too, now in plain board
    // order.
    EXPECT_EQ(wrong.cells, (std::vector<HexCell*>{b.hidden[0], b.hidden[1], b.hidden[2], b.hidden[3]}));

    // Cells already on their way to being revealed are left out, the wrong one with them here.
    PlayRules::Confirmation rest =
        PlayRules::confirm(b.grid, [&](const HexCell* c) { return c == b.hidden[0] || c == b.hidden[1]; });
    EXPECT_EQ(rest.verdict, PlayRules::Confirmation::Verdict::ALL_RIGHT);
    EXPECT_EQ(rest.cells, (std::vector<HexCell*>{b.hidden[2], b.hidden[3]}));
}

TEST(PlayRules, TheLevelIsSolvedOnlyOnceTheBlackCellsAreRevealedToo) {
    Board b;
    // Two, not three: the blue cell that starts out revealed is not counted.
    EXPECT_EQ(PlayRules::remaining_blue_count(b.grid), 2);
    // Indices 1 and 2 are the hidden blue cells. With them revealed the count is 0, yet the black
    // cells at 0 and 3 still keep the level open, so a count of 0 must not be taken for a solved
    // level.
    for (int i : {1, 2}) b.hidden[static_cast<std::size_t>(i)]->revealed = true;
    EXPECT_EQ(PlayRules::remaining_blue_count(b.grid), 0);
    EXPECT_FALSE(PlayRules::is_solved(b.grid));
    // Being revealed is enough; no cell here ever carried a mark.
    for (HexCell* c : b.hidden) c->revealed = true;
    EXPECT_TRUE(PlayRules::is_solved(b.grid));
}

}  // namespace
}  // namespace combrite

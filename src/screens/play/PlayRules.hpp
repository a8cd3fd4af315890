// The rules of play on a board, apart from how the screen shows them: the mark a press gives,
// what a confirmation finds, the blue cells still hidden and whether the level is solved. A mark
// counts only on a hidden cell.
#pragma once

#include <functional>
#include <vector>

#include "input/MouseButton.hpp"
#include "model/HexGrid.hpp"

namespace combrite {

class PlayRules {
public:
    // What confirming the marks found.
    struct Confirmation {
        enum class Verdict { NOTHING_MARKED, ALL_RIGHT, SOME_WRONG };
        Verdict verdict = Verdict::NOTHING_MARKED;
        // All right: the cells to reveal, blue-marked first, each part in board order. Some
        // wrong: every marked cell, right and wrong alike, in board order.
        std::vector<HexCell*> cells;
    };

    // Whether a press with this button changes a hidden cell's mark (left and right do).
    static bool marks_with(MouseButton button);
    // The mark such a press gives: left walks none, blue, black, none; right the other way.
    static MarkType next_mark(MarkType mark, MouseButton button);
    // Every hidden cell carrying a mark, in board order.
    static std::vector<HexCell*> marked_cells(const HexGrid& board);
    static bool has_marked_cells(const HexGrid& board);
    // All or nothing: one wrong mark keeps every right one hidden. Cells `left_out` names (those
    // already on their way to being revealed) are not confirmed again.
    static Confirmation confirm(const HexGrid& board, const std::function<bool(const HexCell*)>& left_out);
    static int remaining_blue_count(const HexGrid& board);
    // Every cell revealed, black ones as well as blue.
    static bool is_solved(const HexGrid& board);
};

}  // namespace combrite

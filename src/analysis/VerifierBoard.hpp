// A flat copy of a board for exact reasoning: cells by index, hints as member lists with
// the adjacency that decides their togetherness. The verifier and generator work on it.
#pragma once

#include <cstdint>
#include <vector>

#include "math/Vec2i.hpp"
#include "model/HexGrid.hpp"

namespace combrite {

enum class Togetherness { NONE, TOGETHER, APART };

class VerifierBoard {
public:
    struct Cell {
        Vec2i coord;
        bool blue = false;
        bool revealed = false;
        int hint = -1;  // index into hints, or -1 when the cell has no hint
    };

    struct HintInfo {
        int owner = -1;   // cell index of a cell hint, -1 for a line marker
        int marker = -1;  // index of the marker in the board's columns
        Vec2i coord;
        bool shown = true;  // false while the generator has taken the number away
        Togetherness togetherness = Togetherness::NONE;
        std::vector<int> members;          // cell indices in member order
        std::vector<std::uint64_t> links;  // per member: the members it touches for togetherness
        int value = 0;                     // blue members in the true solution
    };

    explicit VerifierBoard(const HexGrid& board);

    std::vector<Cell> cells;
    std::vector<HintInfo> hints;
    std::vector<std::vector<int>> hints_of_cell;  // the hints each cell is a member of

    // A hint the player can read now: a shown marker, or a shown hint of a revealed cell.
    bool visible(int hint) const;
    int total_blue() const;
    // Togetherness of a set of members, given as a bit mask over member positions.
    static bool connected(const HintInfo& hint, std::uint64_t blue);
    // The first hint whose stored togetherness the true contents contradict, or -1.
    int first_false_togetherness() const;
    // The largest member list; masks hold at most 64 members.
    std::size_t largest_hint() const;
};

}  // namespace combrite

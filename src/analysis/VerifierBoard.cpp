// Copying a board into index form and judging togetherness on member bit masks.
#include "analysis/VerifierBoard.hpp"

#include "model/ShowInfo.hpp"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace combrite {

namespace {

// Turns a HexGrid into index-linked arrays and answers togetherness questions on them. The
// constructor numbers the cells first, then adds the cell hints and after them the line hints, and
// last fills each hint's value and the reverse table hints_of_cell. Bit j of a mask or link word
// stands for position j in that hint's own member list, not for a cell index. connected() walks
// the link words, and first_false_togetherness() feeds it the true contents to compare with the
// stored answer.
Togetherness stored_togetherness(const Hint& hint) {
    if (!hint.has_togetherness_info()) return Togetherness::NONE;
    if (hint._togetherness_state == TogethernessState::CONSECUTIVE) return Togetherness::TOGETHER;
    if (hint._togetherness_state == TogethernessState::NON_CONSECUTIVE) return Togetherness::APART;
    return Togetherness::NONE;  // no stored answer: the player is shown a plain number
}

}  // namespace

VerifierBoard::VerifierBoard(const HexGrid& board) {
    std::unordered_map<const HexCell*, int> index;
    // The index is complete before a hint is read, because a hint may name cells that come later
    // in the board. A member the board does not list makes at() in to_indices throw.
    for (const HexCell* c : board.cells) {
        index[c] = static_cast<int>(cells.size());
        cells.push_back({c->coord, c->cell_type == CellType::FULL, c->revealed, -1});
    }
    hints_of_cell.resize(cells.size());
    auto to_indices = [&](const std::vector<HexCell*>& list) {
        std::vector<int> out;
        for (const HexCell* c : list) out.push_back(index.at(c));
        return out;
    };
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        const HexCell* c = board.cells[i];
        if (!c->hint || c->show_info <= ShowInfo::NO_NUMBER || c->cell_type == CellType::UNKNOWN) continue;
        cells[i].hint = static_cast<int>(hints.size());
        // A cell hint has an owner and marker -1, a line hint the reverse; visible() tells them
        // apart by the owner. The value starts at 0 and is summed in the last loop.
        HintInfo h{static_cast<int>(i), -1, c->coord, true, stored_togetherness(*c->hint),
                   to_indices(c->hint->get_members()), {}, 0};
        // Cell hints join members that are neighbours of each other.
        const auto& members = c->hint->get_members();
        for (const HexCell* m : members) {
            std::uint64_t links = 0;
            for (std::size_t j = 0; j < members.size(); ++j) {
                if (std::find(m->neighbors.begin(), m->neighbors.end(), members[j]) != m->neighbors.end()) {
                    // The & 63 keeps the shift count below the word's width. Beyond 64 members
                    // positions would share bits, so the masks hold meaning only up to that size.
                    links |= std::uint64_t{1} << (j & 63);
                }
            }
            h.links.push_back(links);
        }
        hints.push_back(std::move(h));
    }
    for (std::size_t k = 0; k < board.columns.size(); ++k) {
        const HexColumn* col = board.columns[k];
        if (!col->hint || col->show_info <= ShowInfo::NO_NUMBER) continue;
        HintInfo h{-1, static_cast<int>(k), col->coord, true, stored_togetherness(*col->hint),
                   to_indices(col->members), {}, 0};
        // Line hints join members exactly one step apart along the line.
        const Vec2i step = HexGrid::line_step(col->angle);
        for (const HexCell* a : col->members) {
            std::uint64_t links = 0;
            for (std::size_t j = 0; j < col->members.size(); ++j) {
                const Vec2i d = col->members[j]->coord - a->coord;
                // Testing both directions makes the links mutual. A gap breaks the chain: of
                // members at steps 0, 1 and 3 only the first two are linked.
                if (d == step || d == Vec2i{-step.x, -step.y}) links |= std::uint64_t{1} << (j & 63);
            }
            h.links.push_back(links);
        }
        hints.push_back(std::move(h));
    }
    for (std::size_t h = 0; h < hints.size(); ++h) {
        for (int m : hints[h].members) {
            hints[h].value += cells[m].blue;
            hints_of_cell[m].push_back(static_cast<int>(h));
        }
    }
}

bool VerifierBoard::visible(int hint) const {
    const HintInfo& h = hints[hint];
    // The owner test comes first so that -1 is not used as an index into cells.
    return h.shown && (h.owner < 0 || cells[h.owner].revealed);
}

int VerifierBoard::total_blue() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return c.blue; }));
}

bool VerifierBoard::connected(const HintInfo& hint, std::uint64_t blue) {
    // No blue member or a single one counts as together, so a hint stored as APART needs at least
    // two blue members to be true.
    if (std::popcount(blue) <= 1) return true;
    std::uint64_t reached = blue & (~blue + 1);  // the lowest member of the set
    std::uint64_t frontier = reached;
    // A flood fill from the lowest blue member; each round keeps only links to blue members not
    // yet reached, so it must end. With four members in a row and blue 1011, it reaches 0001, then
    // 0011; bit 2 is not blue, so bit 3 stays unreached and the answer is false.
    while (frontier) {
        std::uint64_t next = 0;
        for (std::uint64_t f = frontier; f; f &= f - 1) next |= hint.links[std::countr_zero(f)];
        next &= blue & ~reached;
        reached |= next;
        frontier = next;
    }
    return reached == blue;
}

std::size_t VerifierBoard::largest_hint() const {
    std::size_t n = 0;
    for (const HintInfo& h : hints) n = std::max(n, h.members.size());
    return n;
}

int VerifierBoard::first_false_togetherness() const {
    for (std::size_t h = 0; h < hints.size(); ++h) {
        const HintInfo& hint = hints[h];
        if (hint.togetherness == Togetherness::NONE) continue;
        std::uint64_t blue = 0;
        for (std::size_t j = 0; j < hint.members.size(); ++j) {
            if (cells[hint.members[j]].blue) blue |= std::uint64_t{1} << j;
        }
        if (connected(hint, blue) != (hint.togetherness == Togetherness::TOGETHER)) return static_cast<int>(h);
    }
    return -1;
}

}  // namespace combrite

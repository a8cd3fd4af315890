// Small boards and free-standing member lists for the solver tests.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/HexCell.hpp"
#include "model/HexColumn.hpp"
#include "model/HexGrid.hpp"
#include "solver/SolutionEntry.hpp"

namespace combrite {
inline void PrintTo(MarkType m, std::ostream* os) {
    *os << (m == MarkType::MARKED_FULL ? "FULL" : m == MarkType::MARKED_EMPTY ? "EMPTY" : "NONE");
}
}  // namespace combrite

namespace combrite::test {

// A board built item by item. kind: 'o' black, 'x' blue, upper case revealed.
// value: '.' no number, '+' a number, 'c' together, 'n' apart.
struct SolverBoard {
    HexGrid grid;

    HexCell* cell(int x, int y, char kind, char value = '.') {
        auto c = std::make_unique<HexCell>();
        c->cell_type = (kind == 'x' || kind == 'X') ? CellType::FULL : CellType::EMPTY;
        c->revealed = kind == 'X' || kind == 'O';
        c->show_info = show_info(value);
        HexCell* added = grid.add_cell(std::move(c), {x, y});
        set_state(added->hint.get(), value);
        return added;
    }

    HexColumn* marker(int x, int y, int angle, char value = '+') {
        auto m = std::make_unique<HexColumn>();
        m->angle = angle;
        m->show_info = show_info(value);
        HexColumn* added = grid.add_column(std::move(m), {x, y});
        set_state(added->hint.get(), value);
        return added;
    }

    // Markers placed before cells count them only once their lines are collected again.
    void collect_lines() {
        for (HexColumn* m : grid.columns) grid._update_column_members(m);
    }

    static int show_info(char value) { return value == '+' ? 1 : (value == 'c' || value == 'n') ? 2 : 0; }

    static void set_state(Hint* hint, char value) {
        if (!hint) return;
        if (value == 'c') hint->set_togetherness_state(TogethernessState::CONSECUTIVE);
        if (value == 'n') hint->set_togetherness_state(TogethernessState::NON_CONSECUTIVE);
    }
};

// Cells that belong to no board, laid out from a pattern: '#' revealed black, 'b' revealed blue,
// '.' unrevealed and unmarked, '_' a slot without a cell (a null member).
struct PatternMembers {
    std::vector<std::unique_ptr<HexCell>> cells;
    std::vector<HexCell*> members;

    explicit PatternMembers(const std::string& pattern) {
        for (char ch : pattern) {
            if (ch == '_') {
                members.push_back(nullptr);
                continue;
            }
            auto c = std::make_unique<HexCell>();
            c->revealed = ch == '#' || ch == 'b';
            c->cell_type = ch == 'b' ? CellType::FULL : CellType::EMPTY;
            members.push_back(c.get());
            cells.push_back(std::move(c));
        }
    }

    // Entries as (member index, mark), for comparison with expected tables.
    std::vector<std::pair<int, MarkType>> indexed(const SolutionList& list) const {
        std::vector<std::pair<int, MarkType>> out;
        for (const SolutionEntry& e : list) {
            int index = -1;
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i] == e.cell) index = static_cast<int>(i);
            }
            out.emplace_back(index, e.mark_type);
        }
        return out;
    }
};

constexpr MarkType FULL = MarkType::MARKED_FULL;
constexpr MarkType EMPTY = MarkType::MARKED_EMPTY;

}  // namespace combrite::test

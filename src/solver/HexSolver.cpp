// The solve step, the exact-count rule, applying marks, and the four togetherness rule sets.
#include "solver/HexSolver.hpp"

#include <algorithm>

#include "model/CellHint.hpp"
#include "model/ColumnHint.hpp"
#include "model/HexCell.hpp"
#include "model/HexColumn.hpp"
#include "model/HexGrid.hpp"
#include "solver/HexSolverAdvanced.hpp"
#include "solver/HexSolverUtil.hpp"

namespace combrite {

namespace {

using Indices = HexSolverUtil::Indices;
using Members = HexSolver::Members;

// What the togetherness rules know of a hint's members.
struct Classified {
    Indices blue;        // revealed FULL members, ascending
    Indices black;       // revealed EMPTY members and slots without a cell, ascending
    Members unrevealed;  // in member order
    int needed = 0;
};

// The indices are positions in the list passed in and fit only that list, since a slot list with
// null entries numbers its cells differently from the plain member list. Pencil marks are ignored:
// a marked cell still counts as unrevealed. With target 3 and one revealed blue member, needed is
// 2.
Classified classify(const Members& members, int target) {
    Classified c;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const HexCell* m = members[i];
        // The null test has to come first, because the branches after it dereference m.
        if (!m) c.black.push_back(i);
        else if (!m->revealed) c.unrevealed.push_back(members[i]);
        else if (m->cell_type == CellType::FULL) c.blue.push_back(i);
        else if (m->cell_type == CellType::EMPTY) c.black.push_back(i);
    }
    c.needed = target - static_cast<int>(c.blue.size());
    return c;
}

bool is_open(const HexCell* cell) { return cell && !cell->revealed && cell->mark_type == MarkType::NONE; }

// Looks at the board and not at what out already holds, so a cell reached by two rules is listed
// twice; apply_solutions then marks and counts it once.
void mark_if_open(SolutionList& out, HexCell* cell, MarkType mark) {
    if (is_open(cell)) out.push_back({cell, mark});
}

// Both ends are inclusive, and a from above to marks nothing. Callers lean on that for two
// adjacent blue members and for ranges already clamped to a section's edge. The indices themselves
// are not checked.
void mark_range_if_open(SolutionList& out, const Members& members, int from, int to, MarkType mark) {
    for (int i = from; i <= to; ++i) mark_if_open(out, members[i], mark);
}

bool contains(const Indices& indices, int i) { return std::find(indices.begin(), indices.end(), i) != indices.end(); }

// A rule of one hint: its entries came from that hint alone.
SolutionList from_hint(SolutionList list, const Hint& hint, HintRule rule) {
    for (SolutionEntry& e : list) {
        e.rule = rule;
        e.sources = {&hint};
    }
    return list;
}

}  // namespace

// In the first two stages only revealed cells count as known; a pencil mark merely keeps its cell
// from being listed again. Once a step's marks are applied, the same deductions therefore yield no
// entries, and a later call can get through to the next stage.
SolutionList HexSolver::solve_step(const HexGrid& board) {
    const Hints hints = _build_hint_list(board);
    SolutionList out = _solve_exact_counts(hints);
    if (out.empty()) out = _solve_togetherness_constraints(hints);
    if (out.empty()) out = HexSolverAdvanced::solve_hint_interactions(hints);
    return out;
}

int HexSolver::apply_solutions(const SolutionList& list) {
    int count = 0;
    for (const SolutionEntry& e : list) {
        // Tested at the moment of marking, so of several entries for one cell the first wins:
        // three entries over two open cells return 2.
        if (!is_open(e.cell)) continue;
        e.cell->mark_type = e.mark_type;
        e.cell->update_display();
        ++count;
    }
    return count;
}

// The pointers are borrowed from the board's cells and columns, so the list must not outlive them.
// A cell's hint takes part only once the cell is revealed, while a column's hint has no such
// condition. Cells come before columns, and the first two stages list their entries in this order.
HexSolver::Hints HexSolver::_build_hint_list(const HexGrid& board) {
    Hints hints;
    for (HexCell* cell : board.cells) {
        Hint* hint = cell->hint.get();
        if (cell->revealed && hint && hint->get_value() >= 0 && hint->has_unrevealed_members()) {
            hints.push_back(hint);
        }
    }
    for (HexColumn* column : board.columns) {
        Hint* hint = column->hint.get();
        if (hint && hint->get_value() >= 0 && hint->has_unrevealed_members()) hints.push_back(hint);
    }
    return hints;
}

SolutionList HexSolver::_solve_exact_counts(const Hints& hints) {
    SolutionList out;
    for (const Hint* hint : hints) {
        SolutionList part = _solve_constraint(*hint);
        out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return out;
}

// Compares the blue members still missing with the unrevealed ones. Value 3 with one revealed blue
// and two unrevealed members leaves needed at 2, so both must be blue; with three unrevealed
// members nothing follows and the result is empty. Members are dereferenced unchecked, so this
// works on the hint's own list and not on slots with null entries.
SolutionList HexSolver::_solve_constraint(const Hint& hint) {
    const int target = hint.get_value();
    if (target < 0) return {};
    int blue = 0;
    Members unrevealed;
    for (HexCell* m : hint.get_members()) {
        if (!m->revealed) unrevealed.push_back(m);
        else if (m->cell_type == CellType::FULL) ++blue;
    }
    const int needed = target - blue;
    SolutionList out;
    // Also taken when more blue members are revealed than the value asks for, which makes needed
    // negative.
    if (needed <= 0) {
        _add_marks(out, unrevealed, MarkType::MARKED_EMPTY);
        return from_hint(std::move(out), hint, HintRule::COUNT_REACHED);
    }
    if (needed == static_cast<int>(unrevealed.size())) _add_marks(out, unrevealed, MarkType::MARKED_FULL);
    return from_hint(std::move(out), hint, HintRule::COUNT_NEEDS_ALL);
}

// Tests only the mark and not whether the cell is revealed, so callers must pass unrevealed cells.
void HexSolver::_add_marks(SolutionList& list, const Members& cells, MarkType mark) {
    for (HexCell* cell : cells) {
        if (cell->mark_type == MarkType::NONE) list.push_back({cell, mark});
    }
}

SolutionList HexSolver::_solve_togetherness_constraints(const Hints& hints) {
    SolutionList out;
    for (const Hint* hint : hints) {
        if (!hint->has_togetherness_info()) continue;
        SolutionList part = _solve_hint_togetherness(*hint);
        out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return out;
}

// Expects a hint that has togetherness information, as the caller checks: any state other than
// CONSECUTIVE is handled as apart.
SolutionList HexSolver::_solve_hint_togetherness(const Hint& hint) {
    const bool together = hint._togetherness_state == TogethernessState::CONSECUTIVE;
    return from_hint(_solve_hint_rule_set(hint), hint, together ? HintRule::TOGETHER : HintRule::APART);
}

SolutionList HexSolver::_solve_hint_rule_set(const Hint& hint) {
    const bool together = hint._togetherness_state == TogethernessState::CONSECUTIVE;
    const int target = hint.get_value();
    // The together rules read the member list as it is: blue members together on the board are
    // also one stretch of the list. The apart rules need the slots: across a missing slot the list
    // closes up where the board does not, so members next to each other in it may lie apart.
    if (const auto* cell_hint = dynamic_cast<const CellHint*>(&hint)) {
        if (!together) return _solve_cell_hint_discontinuous(hint, _ring_slots(hint), target);
        // A flower's blue members may touch across its ring (the first and the fourth member are
        // board neighbours), so together on the board is not one stretch of the ring: no rule of
        // the ring reading holds for a together flower.
        const bool flower = cell_hint->_cell && cell_hint->_cell->cell_type == CellType::FULL;
        return flower ? SolutionList{} : _solve_cell_hint_continuous(hint, hint.get_members(), target);
    }
    if (dynamic_cast<const ColumnHint*>(&hint)) {
        return together ? _solve_column_hint_continuous(hint, hint.get_members(), target)
                        : _solve_column_hint_discontinuous(hint, _line_slots(hint), target);
    }
    return {};
}

// Walks the offsets with a single cursor into the members, which must therefore be in offset
// order; one out of place would stop the cursor and turn the remaining slots into nulls. Members
// at offsets 0, 1 and 3 give m0, m1, null, m2, and nulls for the rest. Without an owner cell there
// is nothing to measure from, and the plain list is returned.
HexSolver::Members HexSolver::_ring_slots(const Hint& hint) {
    const auto* cell_hint = dynamic_cast<const CellHint*>(&hint);
    if (!cell_hint || !cell_hint->_cell) return hint.get_members();
    const HexCell& owner = *cell_hint->_cell;
    const Members& members = hint.get_members();
    auto lay_out = [&](const auto& offsets) {
        Members slots;
        std::size_t next = 0;
        for (const Vec2i& d : offsets) {
            const bool here = next < members.size() && members[next]->coord == owner.coord + d;
            slots.push_back(here ? members[next++] : nullptr);
        }
        return slots;
    };
    if (owner.cell_type == CellType::FULL) return lay_out(HexGrid::flower_offsets());
    return lay_out(HexGrid::NEIGHBOR_OFFSETS);
}

// Needs the members in order along the line. With cells 0, 1 and 4 steps along it the result is
// m0, m1, null, m2, so positions tell which cells touch but not how far apart they lie.
HexSolver::Members HexSolver::_line_slots(const Hint& hint) {
    const auto* column_hint = dynamic_cast<const ColumnHint*>(&hint);
    const Members& members = hint.get_members();
    if (!column_hint || !column_hint->_column) return members;
    const Vec2i step = HexGrid::line_step(column_hint->_column->angle);
    Members slots;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // One null entry is enough to break the line where its cells stop following each other.
        if (i > 0 && members[i]->coord - members[i - 1]->coord != step) slots.push_back(nullptr);
        slots.push_back(members[i]);
    }
    return slots;
}

SolutionList HexSolver::_solve_cell_hint_continuous(const Hint& /*hint*/, const Members& members, int target) {
    const Classified c = classify(members, target);
    const int n = static_cast<int>(members.size());
    // With nothing missing, the remaining members are black by the exact-count rule, which has
    // already run when solve_step gets here.
    if (c.needed <= 0 || n == 0) return {};
    const auto sections = HexSolverUtil::_get_continuous_sections_circular(members, c.black);
    const bool has_black = !c.black.empty();
    SolutionList out;
    for (const auto& s : sections) {
        const Indices stretch = HexSolverUtil::_get_circular_range(s.start, s.end, n);
        // The whole group must fit into one section, so the length is compared with target and not
        // with needed.
        if (s.length < target) {
            for (int i : stretch) mark_if_open(out, members[i], MarkType::MARKED_EMPTY);
            continue;
        }
        // Cells covered by every placement of the group are blue: a section of 5 with target 3
        // leaves 2 * 3 - 5 = 1 such cell, the middle one. This needs a black member, since an
        // unbroken ring has no ends to push the group against, and a single section, since
        // otherwise the group could lie in another.
        if (sections.size() == 1 && has_black && s.length < 2 * target) {
            for (int i : HexSolverUtil::_get_circular_overlap_positions(s.start, s.end, 2 * target - s.length, n)) {
                mark_if_open(out, members[i], MarkType::MARKED_FULL);
            }
        }
        Indices blue_here;
        for (int i : c.blue) {
            if (HexSolverUtil::_index_in_circular_section(i, s.start, s.end, n)) blue_here.push_back(i);
        }
        // A section may run past the end of the list, where ascending order is wrong. In a ring of
        // 6 with a section from 4 to 1, blue members 0 and 5 have to be read as 5, 0.
        const Indices blue = HexSolverUtil::_sort_circular_indices(blue_here, s.start, n);
        // Between two blue members of a section all must be blue. Without a black member the ring
        // is closed and the group could join them either way round, so nothing is filled.
        if (blue.size() >= 2 && has_black) {
            for (std::size_t k = 0; k + 1 < blue.size(); ++k) {
                for (int i : HexSolverUtil::_get_circular_gap(blue[k], blue[k + 1], n)) {
                    mark_if_open(out, members[i], MarkType::MARKED_FULL);
                }
            }
        }
        if (!blue.empty()) {
            // The group reaches at most needed members beyond its outermost blue ones; whatever in
            // the section lies farther out is black.
            const Indices possible = HexSolverUtil::_get_circular_possible_range(blue.front(), blue.back(), c.needed,
                                                                                 s.start, s.end, n);
            for (int i : stretch) {
                if (!contains(possible, i)) mark_if_open(out, members[i], MarkType::MARKED_EMPTY);
            }
        }
    }
    return out;
}

// Follows the same reasoning as the ring version, but a line has two ends of its own, so the
// overlap and the filling of gaps need no black member.
SolutionList HexSolver::_solve_column_hint_continuous(const Hint& /*hint*/, const Members& members, int target) {
    const Classified c = classify(members, target);
    if (c.needed <= 0 || members.empty()) return {};
    const auto sections = HexSolverUtil::_get_continuous_sections(members, c.black);
    SolutionList out;
    for (const auto& section : sections) {
        const int s = section.start, e = section.end, length = section.length();
        if (length < target) {
            mark_range_if_open(out, members, s, e, MarkType::MARKED_EMPTY);
            continue;
        }
        // Pushing the group against either end leaves the overlap: for s = 0, length 5 and target
        // 3 the range is 2 to 2. At length 6 it would be 3 to 2, which is empty, hence the limit
        // of twice the target.
        if (sections.size() == 1 && length < 2 * target) {
            mark_range_if_open(out, members, std::max(s, s + length - target), std::min(e, s + target - 1),
                               MarkType::MARKED_FULL);
        }
        Indices blue;
        for (int i : c.blue) {
            if (s <= i && i <= e) blue.push_back(i);
        }
        for (std::size_t k = 0; k + 1 < blue.size(); ++k) {
            mark_range_if_open(out, members, blue[k] + 1, blue[k + 1] - 1, MarkType::MARKED_FULL);
        }
        if (!blue.empty()) {
            // A bound that may be wider than necessary but never too narrow. Blue at 2 and 4 with
            // target 4 leaves needed at 2 and gives 0 to 6 before clamping, although the gap at 3
            // already uses up one of the two.
            const int from = std::max(s, blue.front() - c.needed);
            const int to = std::min(e, blue.back() + c.needed);
            mark_range_if_open(out, members, s, from - 1, MarkType::MARKED_EMPTY);
            mark_range_if_open(out, members, to + 1, e, MarkType::MARKED_EMPTY);
        }
    }
    return out;
}

SolutionList HexSolver::_solve_cell_hint_discontinuous(const Hint& hint, const Members& members, int target) {
    if (target <= 0 || hint.is_together() || members.empty()) return {};
    const Classified c = classify(members, target);
    const int n = static_cast<int>(members.size());
    SolutionList out;
    if (c.needed > 0) {
        // An arc of target + 1 cells holding all candidates has exactly one black cell. Were that
        // an end, the others would form one unbroken run, which an apart hint forbids, so both
        // ends are blue. For target 3, only the two middle cells of an arc of 4 can be black. As
        // target is at least 1 here, the size test also ensures that front and back exist.
        const Indices arc = HexSolverUtil::_find_continuous_unknowns_and_full_arc(members, c.unrevealed, c.blue);
        // Only when the arc holds every member that can be blue: otherwise the blue members
        // may lie apart in separate arcs and say nothing about this one's ends.
        if (static_cast<int>(arc.size()) == target + 1 && arc.size() == c.unrevealed.size() + c.blue.size()) {
            mark_if_open(out, members[arc.front()], MarkType::MARKED_FULL);
            mark_if_open(out, members[arc.back()], MarkType::MARKED_FULL);
        }
    }
    // One blue member is missing. If all the others form a single run, a cell touching it would
    // complete a forbidden group: with target 3 and blue at 2 and 3, slots 1 and 4 are black. The
    // neighbours wrap round the ring, and one that is a null slot is passed over by mark_if_open.
    if (static_cast<int>(c.blue.size()) == target - 1) {
        for (const Indices& span : HexSolverUtil::_find_continuous_spans_circular(c.blue, n)) {
            if (static_cast<int>(span.size()) != target - 1) continue;
            mark_if_open(out, members[HexSolverUtil::_circular_subtract(span.front(), 1, n)], MarkType::MARKED_EMPTY);
            mark_if_open(out, members[HexSolverUtil::_circular_add(span.back(), 1, n)], MarkType::MARKED_EMPTY);
        }
    }
    return out;
}

SolutionList HexSolver::_solve_column_hint_discontinuous(const Hint& hint, const Members& members, int target) {
    if (target <= 0 || hint.is_together() || members.empty()) return {};
    const Classified c = classify(members, target);
    const int n = static_cast<int>(members.size());
    SolutionList out;
    if (c.needed > 0) {
        const auto segments =
            HexSolverUtil::_find_continuous_segments_with_unknowns_and_full(members, c.unrevealed, c.blue);
        // As on the ring: only a segment holding every member that can be blue tells its ends.
        if (segments.size() == 1 && segments.front().length == target + 1) {
            mark_if_open(out, members[segments.front().start], MarkType::MARKED_FULL);
            mark_if_open(out, members[segments.front().end], MarkType::MARKED_FULL);
        }
    }
    if (static_cast<int>(c.blue.size()) == target - 1) {
        for (const Indices& span : HexSolverUtil::_find_continuous_spans(c.blue)) {
            if (static_cast<int>(span.size()) != target - 1) continue;
            // A line does not wrap, so a run at its first or last slot has a neighbour on one side
            // only; without these tests the index would leave the list.
            if (span.front() > 0) mark_if_open(out, members[span.front() - 1], MarkType::MARKED_EMPTY);
            if (span.back() < n - 1) mark_if_open(out, members[span.back() + 1], MarkType::MARKED_EMPTY);
        }
    }
    return out;
}

}  // namespace combrite

// The step solver: finds the unrevealed cells whose colour follows from the hints on the board,
// in three stages (exact counts, togetherness, interacting hints), and pencil-marks them on request.
// Holds no state; reads the board and changes nothing but marks in apply_solutions.
#pragma once

#include <vector>

#include "solver/SolutionEntry.hpp"

namespace combrite {

class HexGrid;
class Hint;

class HexSolver {
public:
    using Hints = std::vector<Hint*>;
    using Members = std::vector<HexCell*>;

    // One step: the entries of the first stage that finds any, or the empty list.
    static SolutionList solve_step(const HexGrid& board);
    // Marks each entry's cell when it is unrevealed and unmarked; returns the number of cells marked.
    static int apply_solutions(const SolutionList& list);

    // The stages, public so that tools can tell which stage produced a step; solve_step calls
    // them in this order, each only when the ones before it found nothing.
    static Hints _build_hint_list(const HexGrid& board);
    static SolutionList _solve_exact_counts(const Hints& hints);
    static SolutionList _solve_togetherness_constraints(const Hints& hints);
    // The third stage is HexSolverAdvanced::solve_hint_interactions.

    static SolutionList _solve_constraint(const Hint& hint);
    static void _add_marks(SolutionList& list, const Members& cells, MarkType mark);

    static SolutionList _solve_hint_togetherness(const Hint& hint);
    // The entries of the rule set the hint's kind and state choose, before they are told their rule.
    static SolutionList _solve_hint_rule_set(const Hint& hint);
    // The four rule sets over a member list; in the lists the apart rules get, a null entry stands
    // for a slot without a cell: it breaks a stretch like a revealed black member and is never marked.
    static SolutionList _solve_cell_hint_continuous(const Hint& hint, const Members& members, int target);
    static SolutionList _solve_cell_hint_discontinuous(const Hint& hint, const Members& members, int target);
    static SolutionList _solve_column_hint_continuous(const Hint& hint, const Members& members, int target);
    static SolutionList _solve_column_hint_discontinuous(const Hint& hint, const Members& members, int target);

    // The members laid out on their slots: the owner's offset ring for a cell hint, the ray for a
    // line marker, with a null entry wherever a slot along it holds no cell (one for each gap of a line).
    static Members _ring_slots(const Hint& hint);
    static Members _line_slots(const Hint& hint);
};

}  // namespace combrite

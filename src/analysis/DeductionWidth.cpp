// Growing and cutting down the set of hints that forces one cell.
#include "analysis/DeductionWidth.hpp"

#include <algorithm>

#include "analysis/SatOracle.hpp"

namespace combrite {

namespace {

bool forces(const VerifierBoard& board, const std::vector<int>& hints, int cell, bool with_count) {
    SatOracle sat(board);
    for (std::size_t c = 0; c < board.cells.size(); ++c) {
        if (board.cells[c].revealed) sat.fix_cell(static_cast<int>(c), board.cells[c].blue);
    }
    for (int h : hints) sat.add_hint(h);
    std::vector<int> assumptions;
    if (with_count) {
        sat.add_total_count(board.total_blue());
        assumptions = sat.count_assumptions();
    }
    assumptions.push_back(SatOracle::literal(cell, !board.cells[cell].blue));
    return !sat.solve(assumptions);
}

// Hints in view by distance from the cell: those holding it first, then those sharing a
// hidden cell with an earlier one.
std::vector<std::vector<int>> layers_from(const VerifierBoard& board, int cell) {
    std::vector<char> taken(board.hints.size(), 0);
    std::vector<char> reached(board.cells.size(), 0);
    std::vector<std::vector<int>> layers;
    std::vector<int> frontier{cell};
    reached[cell] = 1;
    while (!frontier.empty()) {
        std::vector<int> layer, next;
        for (int c : frontier) {
            for (int h : board.hints_of_cell[c]) {
                if (taken[h] || !board.visible(h)) continue;
                taken[h] = 1;
                layer.push_back(h);
                for (int m : board.hints[h].members) {
                    if (!board.cells[m].revealed && !reached[m]) {
                        reached[m] = 1;
                        next.push_back(m);
                    }
                }
            }
        }
        if (!layer.empty()) layers.push_back(std::move(layer));
        frontier = std::move(next);
    }
    return layers;
}

}  // namespace

int DeductionWidth::of(const VerifierBoard& board, int cell, bool with_count) {
    std::vector<int> set;
    bool forced = with_count && forces(board, set, cell, with_count);
    for (const auto& layer : layers_from(board, cell)) {
        if (forced) break;
        set.insert(set.end(), layer.begin(), layer.end());
        forced = forces(board, set, cell, with_count);
    }
    if (!forced) return -1;
    // The farthest hints are the likeliest to be spare: try them first.
    for (std::size_t i = set.size(); i-- > 0;) {
        std::vector<int> fewer = set;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        if (forces(board, fewer, cell, with_count)) set = std::move(fewer);
    }
    return static_cast<int>(set.size()) + (with_count ? 1 : 0);
}

}  // namespace combrite

// The oracle: on many random small boards, every entry of every stage must agree with the true
// content of its cell, at every point of a game played by the solver alone.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "model/CellHint.hpp"
#include "model/ColumnHint.hpp"
#include "model/LevelLoader.hpp"
#include "solver/HexSolver.hpp"
#include "solver/HexSolverAdvanced.hpp"
#include "SolverBoard.hpp"

namespace combrite::test {
namespace {

// Random contents, revealed cells, holes, numbers with and without togetherness, and line markers
// above the board and in its holes. Togetherness is stored as the true contents give it.
struct BoardSize {
    int min_width, max_width, min_height, max_height;
};

void build_random_board(SolverBoard& b, std::mt19937& rng, BoardSize size) {
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    const int width = pick(size.min_width, size.max_width);
    const int height = pick(size.min_height, size.max_height);
    const double blue = 0.3 + 0.4 * std::uniform_real_distribution<double>(0, 1)(rng);
    std::vector<Vec2i> holes;
    for (int y = 1; y <= height; ++y) {
        for (int x = (y % 2); x < width; x += 2) {
            if (chance(0.15)) {
                holes.push_back({x, y});
                continue;
            }
            const bool full = chance(blue);
            const bool revealed = chance(0.35);
            const char kind = full ? (revealed ? 'X' : 'x') : (revealed ? 'O' : 'o');
            const char values[] = {'.', '+', '+', 'c', 'c'};
            b.cell(x, y, kind, values[rng() % 5]);
        }
    }
    const int angles[] = {0, 60, -60};
    for (int x = -1; x <= width; ++x) {
        if (chance(0.5)) b.marker(x, (x % 2 == 0) ? 0 : -1, angles[rng() % 3], chance(0.5) ? '+' : 'c');
    }
    for (Vec2i h : holes) {
        if (chance(0.3)) b.marker(h.x, h.y, angles[rng() % 3], chance(0.5) ? '+' : 'c');
    }
    auto store_truth = [](Hint* hint) {
        if (!hint || !hint->has_togetherness_info()) return;
        hint->set_togetherness_state(TogethernessState::UNKNOWN);
        hint->set_togetherness_state(hint->is_together() ? TogethernessState::CONSECUTIVE
                                                         : TogethernessState::NON_CONSECUTIVE);
    };
    for (HexCell* c : b.grid.cells) store_truth(c->hint.get());
    for (HexColumn* m : b.grid.columns) store_truth(m->hint.get());
}

bool agrees(const SolutionEntry& e) {
    if (!e.cell || e.cell->revealed) return false;
    return (e.mark_type == MarkType::MARKED_FULL) == (e.cell->cell_type == CellType::FULL) &&
           e.mark_type != MarkType::NONE;
}

std::string describe(const HexGrid& grid, const char* stage, const SolutionEntry& e) {
    std::ostringstream out;
    out << stage << " stage marks (" << e.cell->coord.x << ", " << e.cell->coord.y << ") "
        << (e.mark_type == MarkType::MARKED_FULL ? "blue" : "black") << " on\n"
        << LevelLoader::save_level(grid, "oracle", "test");
    return out.str();
}

// The first wrong entry of any stage at the board's current state, or the empty text.
std::string first_wrong_entry(const HexGrid& grid) {
    const HexSolver::Hints hints = HexSolver::_build_hint_list(grid);
    const std::pair<const char*, SolutionList> stages[] = {
        {"exact-count", HexSolver::_solve_exact_counts(hints)},
        {"togetherness", HexSolver::_solve_togetherness_constraints(hints)},
        {"interaction", HexSolverAdvanced::solve_hint_interactions(hints)},
    };
    for (const auto& [name, entries] : stages) {
        for (const SolutionEntry& e : entries) {
            if (!agrees(e)) return describe(grid, name, e);
        }
    }
    return {};
}

void reveal_marked(HexGrid& grid) {
    for (HexCell* c : grid.cells) {
        if (c->revealed || c->mark_type == MarkType::NONE) continue;
        c->revealed = true;
        c->mark_type = MarkType::NONE;
    }
}

struct Totals {
    int steps = 0;
    int togetherness_entries = 0;
};

// Plays each board with solve_step alone, checking every stage before every step.
Totals check_boards(unsigned first_seed, unsigned count, BoardSize size) {
    Totals t;
    for (unsigned seed = first_seed; seed < first_seed + count; ++seed) {
        std::mt19937 rng(seed);
        SolverBoard b;
        build_random_board(b, rng, size);
        for (;;) {
            const std::string wrong = first_wrong_entry(b.grid);
            EXPECT_EQ(wrong, "") << "seed " << seed;
            if (!wrong.empty()) return t;
            t.togetherness_entries += static_cast<int>(
                HexSolver::_solve_togetherness_constraints(HexSolver::_build_hint_list(b.grid)).size());
            const SolutionList step = HexSolver::solve_step(b.grid);
            if (HexSolver::apply_solutions(step) == 0) break;
            reveal_marked(b.grid);
            ++t.steps;
        }
    }
    return t;
}

TEST(SolverOracle, NoStageEverDeducesAWrongColourOnSmallBoards) {
    const Totals t = check_boards(1, 1500, {3, 6, 6, 11});
    // The boards must exercise the later stages, or the property says little.
    EXPECT_GT(t.steps, 1500);
    EXPECT_GT(t.togetherness_entries, 500);
}

// Long lines and whole flowers occur only on larger boards.
TEST(SolverOracle, NoStageEverDeducesAWrongColourOnMediumBoards) {
    const Totals t = check_boards(5001, 150, {9, 14, 16, 24});
    EXPECT_GT(t.steps, 150);
    EXPECT_GT(t.togetherness_entries, 100);
}

}  // namespace
}  // namespace combrite::test

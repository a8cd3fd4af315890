// Makes fair levels: a board shape and colours, numbers and line markers chosen at random,
// starting cells added until the verifier solves it, then information taken away while the
// level stays fair and within the grade asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/BoardFigure.hpp"
#include "analysis/LevelGrade.hpp"
#include "analysis/LevelVerifier.hpp"
#include "math/Vec2i.hpp"

namespace combrite {

struct GeneratorOptions {
    int size = 11;  // columns of the board
    std::uint64_t seed = 1;
    std::optional<LevelGrade> grade;  // the grade the level must have; any grade when absent
    // The most hints one deduction may need together (the widest step); no bound when absent.
    std::optional<int> widest_step;
    // The most conflicts of the solver one whole-board question of the proofs may take: at the
    // first question past it the seed gives up, making no level, so that it takes bounded work.
    // Within it, the levels are those made without the bound. No bound when absent.
    std::optional<int> question_conflicts;
    // Cells to use instead of a random shape, with their colours unless recolour is set.
    std::vector<std::pair<Vec2i, bool>> shape;
    std::optional<Figure> figure;  // the outline of a random board; a ragged rectangle when absent
    bool recolour = true;
    double blue_share = 0.45;
    double flower_share = 0.18;        // blue cells that show a flower number
    double marker_share = 0.45;        // possible line markers that are placed
    double togetherness_share = 0.3;  // numbers that also show togetherness
    // Cells revealed at the start and kept so; when absent, one in forty, which may be taken away.
    std::optional<double> reveal_share;
    int attempts = 40;
    // The solver work (SolverWork) that all attempts may spend together; once it is spent,
    // generation gives up as after the last attempt. Unbounded when absent.
    std::optional<std::int64_t> solver_work;
    std::string title = "Generated";
    std::string author = "Combrite";
    std::string info1;
    std::string info2;
};

struct GeneratedLevel {
    std::string text;
    VerifyReport report;
    int attempt = 0;
};

class LevelGenerator {
public:
    static std::optional<GeneratedLevel> generate(const GeneratorOptions& options);
};

}  // namespace combrite

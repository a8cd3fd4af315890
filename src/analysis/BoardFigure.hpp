// The outlines a generated board can take, so that a folder of levels does not look alike.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/LevelGrade.hpp"
#include "analysis/SeededRandom.hpp"
#include "math/Vec2i.hpp"

namespace combrite {

// Beside these, the generator's own ragged rectangle, which draws its colours as it goes.
enum class Figure { HEXAGON, RING, ISLANDS, DIAGONAL, MIRRORED, LATTICE };

constexpr int FIGURE_COUNT = 6;
constexpr std::array<std::string_view, FIGURE_COUNT> FIGURE_NAMES{"hexagon",  "ring",     "islands",
                                                                  "diagonal", "mirrored", "lattice"};

constexpr std::optional<Figure> figure_from_name(std::string_view name) {
    for (int i = 0; i < FIGURE_COUNT; ++i) {
        if (FIGURE_NAMES[i] == name) return static_cast<Figure>(i);
    }
    return std::nullopt;
}

class BoardFigure {
public:
    // The cells of a board `columns` wide in the figure, on rows 2 to 32 of a written level
    // (cells stand where x + y is even).
    static std::vector<Vec2i> cells(Figure figure, int columns, SeededRandom& rng);
    // The cells reach from column 1 to column `columns` and, for one piece, hold together.
    static bool spans(const std::vector<Vec2i>& cells, int columns, bool one_piece);
    // A level's description line from its outline (none: the ragged rectangle) and its grade,
    // such as "Islands, where several numbers meet."
    static std::string describe(std::optional<Figure> figure, LevelGrade grade);
    // The part of the line that names the grade.
    static std::string_view grade_phrase(LevelGrade grade);
};

}  // namespace combrite

// The outlines a generated board can take, so that a folder of levels does not look alike.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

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
};

}  // namespace combrite

// Board figures: each takes its outline from the seed, fills the width asked, and holds
// together unless it is made of islands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "analysis/BoardFigure.hpp"

namespace combrite {
namespace {

// Builds each figure at several widths and seeds and checks the resulting cells as a set. The
// outline helper seeds a fresh generator for each call, so a figure depends only on its arguments,
// and drops the order of the cells so that two outlines can be compared directly. The pieces
// helper counts connected parts, which tells islands from figures that must hold together.
std::set<Vec2i> outline(Figure figure, int columns, std::uint64_t seed) {
    SeededRandom rng(seed);
    const std::vector<Vec2i> cells = BoardFigure::cells(figure, columns, rng);
    return {cells.begin(), cells.end()};
}

// Flood fill: each start not seen before opens a new piece, and its whole piece is marked before
// the next start is tried.
int pieces(const std::set<Vec2i>& cells) {
    std::set<Vec2i> seen;
    int count = 0;
    for (Vec2i start : cells) {
        if (!seen.insert(start).second) continue;
        ++count;
        std::vector<Vec2i> todo{start};
        while (!todo.empty()) {
            const Vec2i c = todo.back();
            todo.pop_back();
            // The six neighbours lie two rows apart in the same column or one row apart in the
            // next; each step keeps x + y even.
            for (Vec2i d : {Vec2i{0, -2}, Vec2i{1, -1}, Vec2i{1, 1}, Vec2i{0, 2}, Vec2i{-1, 1}, Vec2i{-1, -1}}) {
                if (cells.count(c + d) && seen.insert(c + d).second) todo.push_back(c + d);
            }
        }
    }
    return count;
}

TEST(BoardFigure, EveryFigureVariesWithTheSeedFillsItsWidthAndHoldsTogether) {
    constexpr int SEEDS = 12;
    for (int f = 0; f < FIGURE_COUNT; ++f) {
        const auto figure = static_cast<Figure>(f);
        for (int columns : {11, 13, 20}) {
            std::set<std::set<Vec2i>> outlines;
            for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
                const std::set<Vec2i> cells = outline(figure, columns, seed);
                // Stops here on an empty set, because low and high below would otherwise point at
                // no cell.
                ASSERT_FALSE(cells.empty()) << FIGURE_NAMES[f];
                const auto [low, high] = std::minmax_element(cells.begin(), cells.end(),
                                                             [](Vec2i a, Vec2i b) { return a.x < b.x; });
                // Both end columns count, so columns 0 to 10 make a width of 11.
                EXPECT_EQ(high->x - low->x + 1, columns) << FIGURE_NAMES[f] << " seed " << seed;
                for (Vec2i c : cells) {
                    EXPECT_EQ((c.x + c.y) % 2, 0) << FIGURE_NAMES[f];
                    EXPECT_TRUE(c.y >= 2 && c.y <= 32) << FIGURE_NAMES[f];
                }
                if (figure == Figure::ISLANDS) EXPECT_GE(pieces(cells), 2) << "seed " << seed;
                else EXPECT_EQ(pieces(cells), 1) << FIGURE_NAMES[f] << " " << columns << " seed " << seed;
                // Equal outlines collapse in this set, so its size is the number of different
                // shapes; 8 of the 12 seeds must differ.
                outlines.insert(cells);
            }
            // Most seeds give an outline of their own.
            EXPECT_GE(outlines.size(), static_cast<std::size_t>(SEEDS * 2 / 3)) << FIGURE_NAMES[f] << " " << columns;
        }
    }
}

}  // namespace
}  // namespace combrite

// Outlines drawn on the board's own coordinates: columns x, half-rows y.
#include "analysis/BoardFigure.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace combrite {

namespace {

constexpr int TOP = 2;      // the first row a cell may stand on
constexpr int BOTTOM = 32;  // the last

int rows_for(int columns) { return std::clamp((columns * 3 + 2) / 5, 3, 15); }

// Steps between two cells, on the hex grid of doubled rows.
int distance(Vec2i a, Vec2i b) {
    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    return dx + std::max(0, (dy - dx) / 2);
}

// Every cell slot of a band `columns` wide and `rows` cells high, centred in the rows.
std::vector<Vec2i> slots(int columns, int rows) {
    const int top = TOP + std::max(0, (BOTTOM - TOP + 1 - 2 * rows) / 2);
    std::vector<Vec2i> out;
    for (int x = 1; x <= columns; ++x) {
        for (int y = top; y <= top + 2 * rows - 1 && y <= BOTTOM; ++y) {
            if ((x + y) % 2 == 0) out.push_back({x, y});
        }
    }
    return out;
}

Vec2i middle(const std::vector<Vec2i>& cells) {
    int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
    for (Vec2i c : cells) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    Vec2i m{(x0 + x1) / 2, (y0 + y1) / 2};
    if ((m.x + m.y) % 2 != 0) ++m.y;
    return m;
}

template <class Keep>
std::vector<Vec2i> only(const std::vector<Vec2i>& cells, Keep keep) {
    std::vector<Vec2i> out;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(out), keep);
    return out;
}

// Corners cut on a slant, so the outline is a hexagon stretched to the band.
std::vector<Vec2i> hexagon(int columns, int rows) {
    const std::vector<Vec2i> band = slots(columns, rows);
    const Vec2i m = middle(band);
    const int half_height = rows;  // in half-rows
    return only(band, [&](Vec2i c) {
        const int from_end = std::min(c.x - 1, columns - c.x);
        return std::abs(c.y - m.y) <= half_height / 2 + from_end;
    });
}

std::vector<Vec2i> ring(int columns, int rows, SeededRandom& rng) {
    const std::vector<Vec2i> outline = hexagon(columns, rows);
    const Vec2i m = middle(outline);
    const int hole = 1 + rng.below(std::max(1, rows / 4));
    return only(outline, [&](Vec2i c) { return distance(c, m) > hole; });
}

// Blocks of columns with a gap of one column between them, each a hexagon of its own, shifted
// up or down at random.
std::vector<Vec2i> islands(int columns, int rows, SeededRandom& rng) {
    const int count = columns >= 18 ? 3 : 2;
    const int width = (columns - (count - 1)) / count;
    std::vector<Vec2i> out;
    for (int i = 0; i < count; ++i) {
        // Cells stand where x + y is even: an odd move along the row takes a half-row with it.
        const int shift = 2 * (rng.below(3) - 1) + (i * (width + 1)) % 2;
        for (Vec2i c : hexagon(width, rows - 2)) {
            const Vec2i moved{c.x + i * (width + 1), c.y + shift};
            if (moved.y >= TOP && moved.y <= BOTTOM) out.push_back(moved);
        }
    }
    return out;
}

// A slanted strip crossing the board from one corner to the other.
std::vector<Vec2i> diagonal(int columns, int rows, SeededRandom& rng) {
    const std::vector<Vec2i> band = slots(columns, rows);
    const int rise = rng.chance(0.5) ? 1 : -1;
    const Vec2i m = middle(band);
    const int width = std::max(3, rows);  // in half-rows
    return only(band, [&](Vec2i c) {
        const int along = m.y + rise * (c.x - m.x) * (2 * rows - 2) / std::max(1, columns - 1);
        return std::abs(c.y - along) <= width;
    });
}

// Random bites out of the band's edges and middle, the same below as above.
std::vector<Vec2i> mirrored(int columns, int rows, SeededRandom& rng) {
    const std::vector<Vec2i> band = slots(columns, rows);
    const Vec2i m = middle(band);
    std::set<Vec2i> dropped;
    for (Vec2i c : band) {
        if (c.y > m.y) continue;
        const bool edge = c.y - band.front().y < 3 || c.x == 1 || c.x == columns;
        if (rng.chance(edge ? 0.35 : 0.08)) {
            dropped.insert(c);
            dropped.insert({c.x, 2 * m.y - c.y});
        }
    }
    return only(band, [&](Vec2i c) { return !dropped.count(c); });
}

// A regular pattern of holes, every few cells along each row.
std::vector<Vec2i> lattice(int columns, int rows, SeededRandom& rng) {
    const std::vector<Vec2i> band = slots(columns, rows);
    const int every = 3 + rng.below(2);
    return only(band, [&](Vec2i c) { return !(c.x % every == 1 && (c.y / 2) % every == 1); });
}

}  // namespace

std::vector<Vec2i> BoardFigure::cells(Figure figure, int columns, SeededRandom& rng) {
    const int rows = rows_for(columns);
    switch (figure) {
    case Figure::HEXAGON: return hexagon(columns, rows + 2);
    case Figure::RING: return ring(columns, rows + 2, rng);
    case Figure::ISLANDS: return islands(columns, rows + 2, rng);
    case Figure::DIAGONAL: return diagonal(columns, rows + 2, rng);
    case Figure::MIRRORED: return mirrored(columns, rows, rng);
    case Figure::LATTICE: return lattice(columns, rows, rng);
    }
    return {};
}

}  // namespace combrite

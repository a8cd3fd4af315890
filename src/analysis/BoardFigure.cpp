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

// Every cell slot of a band `columns` wide and `rows` cells high, centred in the rows and moved
// `offset` half-rows down (up when negative) as far as the rows allow.
std::vector<Vec2i> slots(int columns, int rows, int offset = 0) {
    const int spare = std::max(0, BOTTOM - TOP + 1 - 2 * rows);
    const int top = TOP + std::clamp(spare / 2 + offset, 0, spare);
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

// Corners cut on a slant, so the outline is a hexagon stretched to the band; `cut` is how deep
// the cuts reach at the ends, in half-rows.
std::vector<Vec2i> hexagon_cut(int columns, int rows, int cut, int offset = 0) {
    const std::vector<Vec2i> band = slots(columns, rows, offset);
    const Vec2i m = middle(band);
    return only(band, [&](Vec2i c) {
        const int from_end = std::min(c.x - 1, columns - c.x);
        return std::abs(c.y - m.y) <= rows - cut + from_end;
    });
}

// Small holes, a cell or a cell with its neighbours, at random places.
std::vector<Vec2i> with_holes(const std::vector<Vec2i>& cells, int count, SeededRandom& rng) {
    std::set<Vec2i> dropped;
    for (int i = 0; i < count && !cells.empty(); ++i) {
        const Vec2i at = cells[static_cast<std::size_t>(rng.below(static_cast<int>(cells.size())))];
        const int radius = rng.below(2);
        for (Vec2i c : cells) {
            if (distance(c, at) <= radius) dropped.insert(c);
        }
    }
    return only(cells, [&](Vec2i c) { return !dropped.count(c); });
}

// A hexagon whose height, slant, place and holes come from the seed.
std::vector<Vec2i> varied_hexagon(int columns, int rows, SeededRandom& rng) {
    const int height = std::max(3, rows - rng.below(3));
    const int cut = rng.below(height / 2 + 2);
    const int offset = 2 * (rng.below(5) - 2);
    return with_holes(hexagon_cut(columns, height, cut, offset), rng.below(3), rng);
}

// A hexagon with a hole of its own size and place.
std::vector<Vec2i> ring(int columns, int rows, SeededRandom& rng) {
    const int height = std::max(4, rows - rng.below(3));
    // Drawn one after the other, in this order: the order of a call's arguments is the compiler's
    // to choose, and a seed must name the same ring with every compiler.
    const int offset = 2 * (rng.below(3) - 1);
    const int cut = rng.below(height / 2 + 2);
    const std::vector<Vec2i> outline = hexagon_cut(columns, height, cut, offset);
    Vec2i m = middle(outline);
    m.x += rng.below(std::max(1, columns / 3)) - columns / 6;
    m.y += 2 * (rng.below(3) - 1);
    if ((m.x + m.y) % 2 != 0) ++m.y;
    const int hole = 1 + rng.below(std::max(1, height / 3));
    return only(outline, [&](Vec2i c) { return distance(c, m) > hole; });
}

// Blocks of columns with a gap of one column between them, each a hexagon of its own width,
// height and shift.
std::vector<Vec2i> islands(int columns, int rows, SeededRandom& rng) {
    const int count = columns >= 18 ? 3 : 2;
    constexpr int NARROWEST = 3;
    std::vector<int> widths(static_cast<std::size_t>(count), NARROWEST);
    for (int spare = columns - (count - 1) - count * NARROWEST; spare > 0; --spare) ++widths[rng.below(count)];
    std::vector<Vec2i> out;
    int left = 0;
    for (int width : widths) {
        // Cells stand where x + y is even: an odd move along the row takes a half-row with it.
        const int shift = 2 * (rng.below(3) - 1) + left % 2;
        for (Vec2i c : varied_hexagon(width, rows - 2, rng)) {
            const Vec2i moved{c.x + left, c.y + shift};
            if (moved.y >= TOP && moved.y <= BOTTOM) out.push_back(moved);
        }
        left += width + 1;
    }
    return out;
}

// A slanted strip crossing the board from one corner to the other.
std::vector<Vec2i> diagonal(int columns, int rows, SeededRandom& rng) {
    const std::vector<Vec2i> band = slots(columns, rows);
    const int rise = rng.chance(0.5) ? 1 : -1;
    Vec2i m = middle(band);
    m.y += 2 * (rng.below(3) - 1);
    const int width = std::max(3, rows - 2 + rng.below(5));  // in half-rows
    const int slope = 2 * rows - 2 - rng.below(std::max(1, rows));
    return only(band, [&](Vec2i c) {
        const int along = m.y + rise * (c.x - m.x) * slope / std::max(1, columns - 1);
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
    const std::vector<Vec2i> band = slots(columns, rows, 2 * (rng.below(5) - 2));
    const int every = 3 + rng.below(2);
    const int across = rng.below(every), down = rng.below(every);
    return only(band, [&](Vec2i c) { return !(c.x % every == across && (c.y / 2) % every == down); });
}

std::vector<Vec2i> drawn(Figure figure, int columns, int rows, SeededRandom& rng) {
    switch (figure) {
    case Figure::HEXAGON: return varied_hexagon(columns, rows + 2, rng);
    case Figure::RING: return ring(columns, rows + 2, rng);
    case Figure::ISLANDS: return islands(columns, rows + 2, rng);
    case Figure::DIAGONAL: return diagonal(columns, rows + 2, rng);
    case Figure::MIRRORED: return mirrored(columns, rows, rng);
    case Figure::LATTICE: return lattice(columns, rows, rng);
    }
    return {};
}

}  // namespace

bool BoardFigure::spans(const std::vector<Vec2i>& cells, int columns, bool one_piece) {
    if (cells.empty()) return false;
    const std::set<Vec2i> all(cells.begin(), cells.end());
    std::set<Vec2i> reached{cells.front()};
    std::vector<Vec2i> todo{cells.front()};
    int x0 = cells.front().x, x1 = x0;
    while (!todo.empty()) {
        const Vec2i c = todo.back();
        todo.pop_back();
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        for (Vec2i d : {Vec2i{0, -2}, Vec2i{1, -1}, Vec2i{1, 1}, Vec2i{0, 2}, Vec2i{-1, 1}, Vec2i{-1, -1}}) {
            const Vec2i n = c + d;
            if (all.count(n) && reached.insert(n).second) todo.push_back(n);
        }
    }
    if (one_piece) return reached.size() == all.size() && x0 == 1 && x1 == columns;
    const auto [low, high] = std::minmax_element(cells.begin(), cells.end(), [](Vec2i a, Vec2i b) { return a.x < b.x; });
    return low->x == 1 && high->x == columns;
}

std::string BoardFigure::describe(std::optional<Figure> figure, LevelGrade grade) {
    constexpr std::array<std::string_view, FIGURE_COUNT> OUTLINES{
        "A hexagon", "A ring around a hole", "Islands", "A slanting strip", "A board mirrored top to bottom",
        "A lattice of holes"};
    const std::string_view outline = figure ? OUTLINES[static_cast<std::size_t>(*figure)] : "A ragged field";
    return std::string(outline) + ", " + std::string(grade_phrase(grade));
}

std::string_view BoardFigure::grade_phrase(LevelGrade grade) {
    constexpr std::array<std::string_view, GRADE_COUNT> PHRASES{
        "where each number settles its own cells.", "where braces and dashes decide.",
        "where two numbers settle what one cannot.", "where several numbers meet.",
        "where the last cells follow from the count."};
    return PHRASES[static_cast<std::size_t>(grade)];
}

std::vector<Vec2i> BoardFigure::cells(Figure figure, int columns, SeededRandom& rng) {
    const int rows = rows_for(columns);
    // Islands are apart on purpose; any other figure that came apart is drawn again, and after
    // a few tries the plain band, which always holds together, is taken.
    constexpr int TRIES = 20;
    for (int i = 0; i < TRIES; ++i) {
        std::vector<Vec2i> out = drawn(figure, columns, rows, rng);
        if (spans(out, columns, figure != Figure::ISLANDS)) return out;
    }
    return slots(columns, rows);
}

}  // namespace combrite

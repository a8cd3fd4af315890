// Grid layout by column and row.
#include "gui/GridContainer.hpp"

#include <algorithm>
#include <numeric>

namespace combrite {

// Lays children out in a grid whose track sizes come from their minimum sizes. Both setters queue
// a new layout, and a column count below 1 becomes 1. _tracks measures the columns and rows afresh
// on each call; _get_minimum_size sums them with the gaps, and _layout_children widens the
// expanding ones and places each child in its cell.
void GridContainer::set_columns(int columns) {
    columns_ = std::max(1, columns);
    _queue_layout();
}

void GridContainer::set_separation(double horizontal, double vertical) {
    h_separation_ = horizontal;
    v_separation_ = vertical;
    _queue_layout();
}

GridContainer::Tracks GridContainer::_tracks() const {
    const auto children = _layout_children_list();
    // Capped at the number of children, so unused columns add no gaps: 3 children with 5 columns
    // give 3. Without children it stays 1, which keeps the division below valid and yields 0 rows.
    const std::size_t cols = std::min<std::size_t>(columns_, std::max<std::size_t>(children.size(), 1));
    // Rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    const std::size_t rows = (children.size() + cols - 1) / cols;
    Tracks t{std::vector<double>(cols, 0.0), std::vector<double>(rows, 0.0), std::vector<bool>(cols, false),
             std::vector<bool>(rows, false)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 m = children[i]->get_combined_minimum_size();
        const std::size_t c = i % cols, r = i / cols;
        t.widths[c] = std::max(t.widths[c], m.x);
        t.heights[r] = std::max(t.heights[r], m.y);
        if (children[i]->size_flags_horizontal() & SIZE_EXPAND) t.expand_columns[c] = true;
        if (children[i]->size_flags_vertical() & SIZE_EXPAND) t.expand_rows[r] = true;
    }
    return t;
}

Vec2 GridContainer::_get_minimum_size() const {
    const Tracks t = _tracks();
    auto total = [](const std::vector<double>& v, double sep) {
        // Widths 50 and 70 with a gap of 4 give 124. The empty case must come first, as size() - 1
        // would wrap around.
        return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) + sep * static_cast<double>(v.size() - 1);
    };
    return {total(t.widths, h_separation_), total(t.heights, v_separation_)};
}

void GridContainer::_layout_children() {
    Tracks t = _tracks();
    const Vec2 min = _get_minimum_size();
    auto share = [](std::vector<double>& lengths, const std::vector<bool>& expand, double extra) {
        const auto n = std::count(expand.begin(), expand.end(), true);
        // Without an expanding track or spare room, tracks keep their minimum lengths and may run
        // past the container.
        if (n == 0 || extra <= 0) return;
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            // Spare room is split evenly, whatever the tracks' own lengths: 30 over two expanding
            // columns adds 15 to each.
            if (expand[i]) lengths[i] += extra / static_cast<double>(n);
        }
    };
    share(t.widths, t.expand_columns, size().x - min.x);
    share(t.heights, t.expand_rows, size().y - min.y);
    const auto children = _layout_children_list();
    const std::size_t cols = t.widths.size();
    double y = 0;
    for (std::size_t r = 0; r < t.heights.size(); ++r) {
        double x = 0;
        // The second condition ends a last row that is only partly filled.
        for (std::size_t c = 0; c < cols && r * cols + c < children.size(); ++c) {
            _fit_by_flags(*children[r * cols + c], {{x, y}, {t.widths[c], t.heights[r]}});
            x += t.widths[c] + h_separation_;
        }
        y += t.heights[r] + v_separation_;
    }
}

}  // namespace combrite

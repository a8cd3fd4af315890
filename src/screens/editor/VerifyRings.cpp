// Rings around the cells the verifier could not decide or found coloured otherwise.
#include "editor/VerifyRings.hpp"

#include <algorithm>

#include "core/SceneTree.hpp"
#include "model/HexGrid.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/HexCorners.hpp"
#include "scene/Line2D.hpp"

namespace combrite {

// Keeps two lists of line nodes, one for each kind of finding, each beside a list of the board
// coordinates it marks. Showing new findings drops the old rings, builds one closed hexagon per
// cell as a child node and then colours them all. A theme change runs only the colouring again.
VerifyRings::VerifyRings() : Node2D("VerifyRings") { z_index = Z; }

void VerifyRings::on_ready() {
    if (AppTheme* theme = tree()->find_service<AppTheme>()) {
        theme->theme_changed.connect(*this, [this](ThemeMode) { _apply_colours(); });
    }
}

void VerifyRings::show(const std::vector<Vec2i>& undecided, const std::vector<Vec2i>& second_solution) {
    clear();
    second_coords_ = second_solution;
    for (Vec2i coord : second_solution) second_.push_back(_ring(coord));
    for (Vec2i coord : undecided) {
        // With undecided A and B and second solution B, only A passes here, so undecided_count()
        // is 1.
        if (std::ranges::find(second_solution, coord) != second_solution.end()) continue;
        undecided_coords_.push_back(coord);
        undecided_.push_back(_ring(coord));
    }
    // _ring sets no colour, so this has to follow once both lists are filled.
    _apply_colours();
}

void VerifyRings::clear() {
    for (Line2D* ring : undecided_) ring->queue_free();
    for (Line2D* ring : second_) ring->queue_free();
    // The pointers go in the same call as their nodes, so a later recolouring cannot reach a freed
    // ring.
    undecided_.clear();
    second_.clear();
    undecided_coords_.clear();
    second_coords_.clear();
}

Line2D* VerifyRings::_ring(Vec2i coord) {
    const Vec2 centre = HexGrid::hex_to_pixel(coord);
    std::vector<Vec2> points = HexCorners::hexagon(RING_RADIUS);
    for (Vec2& p : points) p = p + centre;
    auto ring = std::make_unique<Line2D>("VerifyRing");
    ring->set_points(std::move(points));
    ring->set_closed(true);
    ring->set_width(RING_WIDTH);
    return add_child(std::move(ring));
}

void VerifyRings::_apply_colours() {
    const AppTheme* theme = tree()->find_service<AppTheme>();
    const Color accent = theme ? theme->COLOR_ACCENT_PRIMARY() : AppTheme::DARK_ACCENT_PRIMARY;
    for (Line2D* ring : undecided_) ring->set_default_color(accent);
    for (Line2D* ring : second_) ring->set_default_color(SECOND_SOLUTION_COLOR);
}

}  // namespace combrite

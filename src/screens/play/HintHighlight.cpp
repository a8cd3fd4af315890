// Rings around the source numbers of a hint step, faded out by a tween.
#include "play/HintHighlight.hpp"

#include <cmath>
#include <numbers>

#include "anim/Tween.hpp"
#include "core/SceneTree.hpp"
#include "model/CellHint.hpp"
#include "model/ColumnHint.hpp"
#include "model/HexCell.hpp"
#include "model/HexColumn.hpp"
#include "model/HexGrid.hpp"
#include "presentation/AppTheme.hpp"
#include "scene/Line2D.hpp"

namespace combrite {

namespace {

// The hexagon corner rule: corner k at angle k * 60 - 30 degrees.
std::vector<Vec2> hexagon(Vec2 centre, double radius) {
    std::vector<Vec2> points;
    for (int k = 0; k < 6; ++k) {
        // Angles run clockwise from straight up. For radius 30, corner 0 at -30 degrees lies at
        // about (-15, -26) from the centre and corner 1 at (15, -26), which gives a flat top edge.
        const double a = (k * 60.0 - 30.0) * std::numbers::pi / 180.0;
        points.push_back({centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)});
    }
    return points;
}

}  // namespace

HintHighlight::HintHighlight() : Node2D("HintHighlight") { z_index = Z; }

HintHighlight::~HintHighlight() = default;

void HintHighlight::on_ready() {
    if (AppTheme* theme = tree()->find_service<AppTheme>()) {
        theme->theme_changed.connect(*this, [this](ThemeMode) { _apply_colour(); });
    }
}

void HintHighlight::show(const std::vector<const Hint*>& sources) {
    // The old fade has to be stopped first, or its final callback would remove the new rings.
    clear();
    for (const Hint* hint : sources) {
        std::vector<Vec2> ring;
        // A hint tied to neither a cell nor a column is skipped and gets no ring.
        if (const auto* cell = dynamic_cast<const CellHint*>(hint); cell && cell->_cell) {
            ring = hexagon(HexGrid::hex_to_pixel(cell->_cell->coord), CELL_RING_RADIUS);
        } else if (const auto* line = dynamic_cast<const ColumnHint*>(hint); line && line->_column) {
            ring = hexagon(line->_column->position, MARKER_RING_RADIUS);
        } else {
            continue;
        }
        auto item = std::make_unique<Line2D>("HintRing");
        item->set_points(std::move(ring));
        item->set_closed(true);
        item->set_width(RING_WIDTH);
        rings_.push_back(add_child(std::move(item)));
    }
    _apply_colour();
    // The earlier fade may have left the alpha at or near 0, which would hide the new rings.
    modulate.a = 1.0;
    fade_ = Tween::create(*this);
    // The steps run in turn: full strength until 1.2 seconds, faded out by 2.5, then the rings are
    // removed.
    fade_->tween_interval(HOLD);
    fade_->tween_property(*this, modulate.a, 0.0, FADE).set_trans(Transition::SINE).set_ease(Ease::IN);
    fade_->tween_callback([this] { _remove_rings(); });
}

void HintHighlight::clear() {
    if (fade_) fade_->kill();
    fade_.reset();
    _remove_rings();
}

void HintHighlight::_remove_rings() {
    // The nodes are freed later by the tree, so the list is emptied at once to keep _apply_colour
    // away from rings that are going.
    for (Line2D* ring : rings_) ring->queue_free();
    rings_.clear();
}

// Runs for new rings and again on a theme change, so a glow in progress is recoloured too. Without
// a theme service a fixed blue is used.
void HintHighlight::_apply_colour() {
    const AppTheme* theme = tree()->find_service<AppTheme>();
    const Color accent = theme ? theme->COLOR_ACCENT_PRIMARY() : Color{0.4, 0.7, 1, 1};
    for (Line2D* ring : rings_) ring->set_default_color(accent);
}

}  // namespace combrite

// Start-up, redraw, fades and the mark bounce of a drawn cell.
#include "presentation/HexCellVisual.hpp"

#include "presentation/HexCorners.hpp"

namespace combrite {

namespace {

// Maps a cell's state onto the child nodes it owns: two hexagons, a label, a click area and a
// flower outline. Start-up sets the geometry once, then each redraw derives colours and text
// afresh from the display type, pencil mark and hover flag. Fades and the bounce run as tweens
// beside the redraw and move only alpha and scale. The flower outline is built on first need, and
// flower_visible decides at each redraw whether it shows.
struct CellColors {
    Color rim;
    Color face;
};

// The revealed state wins over the mark, and a mark changes only the rim: a hidden cell with
// MARKED_FULL gets a COLOR_MARK_BLUE rim round the plain yellow face, while a FULL one ignores the
// mark.
CellColors colors_for(DisplayType shown, MarkType mark) {
    switch (shown) {
        case DisplayType::EMPTY:
            return {HexCellVisual::COLOR_BLACK_BORDER, HexCellVisual::COLOR_BLACK};
        case DisplayType::FULL:
            return {HexCellVisual::COLOR_BLUE_BORDER, HexCellVisual::COLOR_BLUE};
        case DisplayType::UNKNOWN:
            break;
    }
    switch (mark) {
        case MarkType::MARKED_FULL:
            return {HexCellVisual::COLOR_MARK_BLUE, HexCellVisual::COLOR_YELLOW};
        case MarkType::MARKED_EMPTY:
            return {HexCellVisual::COLOR_MARK_BLACK, HexCellVisual::COLOR_YELLOW};
        case MarkType::NONE:
            break;
    }
    return {HexCellVisual::COLOR_YELLOW_BORDER, HexCellVisual::COLOR_YELLOW};
}

}  // namespace

HexCellVisual::HexCellVisual() {
    set_name("HexCell");
    polygon = add_child(std::make_unique<Polygon2D>("Polygon"));
    inner_polygon = add_child(std::make_unique<Polygon2D>("InnerPolygon"));
    label = add_child(std::make_unique<Label2D>("Label"));
    label->set_font_color(COLOR_WHITE);  // the tint alone gives white or dark grey
}

std::vector<Vec2> HexCellVisual::_create_hex_points(double size) { return HexCorners::hexagon(size); }

void HexCellVisual::on_ready() {
    if (click_area) return;  // start-up runs once, however often the cell re-enters a tree
    // This sets click_area, which the guard above tests.
    _setup_visual();
    update_display();
    // Only a blue cell shows its flower: a black one makes its outline if the editor turns it blue.
    if (cell_type == CellType::FULL) _flower_overlay();
    original_position = position;
}

FlowerOverlay& HexCellVisual::_flower_overlay() {
    if (!flower_overlay) {
        flower_overlay = add_child(std::make_unique<FlowerOverlay>());
        // A fade that ran before the outline existed left its flag only on the cell, so it is
        // copied here.
        flower_overlay->is_faded = is_faded;
    }
    return *flower_overlay;
}

void HexCellVisual::_setup_visual() {
    // With a pitch of 50 the rim's corners lie 24 from the centre and the face's 24 * 0.74 =
    // 17.76.
    const std::vector<Vec2> outer = _create_hex_points(HEX_SIZE * OUTER_SCALE);
    polygon->set_polygon(outer);
    inner_polygon->set_polygon(_create_hex_points(HEX_SIZE * OUTER_SCALE * INNER_SCALE));
    click_area = add_child(std::make_unique<ClickArea>("ClickArea"));
    click_area->polygon = outer;
    click_area->pressed.connect(*this, [this](MouseButton button) { cell_clicked.emit(this, button); });
    const double half = HEX_SIZE * OUTER_SCALE;
    label->set_box({{-half, -half}, {2 * half, 2 * half}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    label->set_font_size(LABEL_FONT_SIZE);
}

void HexCellVisual::update_display() {
    const DisplayType shown = get_display_type();
    const CellColors colors = colors_for(shown, mark_type);
    polygon->set_color(colors.rim);
    inner_polygon->set_color(hovered && shown == DisplayType::UNKNOWN ? COLOR_YELLOW_HOVER : colors.face);

    std::string text = _label_text(shown);
    const Color tint = shown == DisplayType::UNKNOWN ? COLOR_DARK_TEXT
                       : text == "?"                 ? COLOR_QUESTION_TEXT
                                                     : COLOR_WHITE;
    // The alpha belongs to the fade: a redraw keeps a faded number faded.
    label->modulate = tint.with_alpha(label->modulate.a);
    // The text is moved away here, so the tint must be chosen first.
    label->set_text(std::move(text));
    update_flower_display();
}

// A revealed cell shows its number; a black one without a hint shows "?".
std::string HexCellVisual::_label_text(DisplayType shown) const {
    if (shown == DisplayType::UNKNOWN) return {};
    // Zero counts as a number; a negative value means none, which leaves a blue cell blank.
    if (get_value() >= 0) return get_display_text();
    return shown == DisplayType::EMPTY ? std::string(1, '?') : std::string();
}

void HexCellVisual::set_hovered(bool on) {
    if (hovered == on) return;
    hovered = on;
    update_display();
}

// Runs on every redraw. Hiding does not build an outline just to hide it.
void HexCellVisual::update_flower_display() {
    if (flower_visible) {
        _flower_overlay().show_flower();
    } else if (flower_overlay) {
        flower_overlay->hide_flower();
    }
}

void HexCellVisual::toggle_flower() {
    if (cell_type != CellType::FULL || !revealed) return;
    flower_visible = !flower_visible;
    update_flower_display();
    // Comes after the update, which may have just built the outline: a fade that ran earlier could
    // not dim it.
    if (flower_visible && is_faded && flower_overlay) flower_overlay->modulate.a = FADED_ALPHA;
}

void HexCellVisual::fade_hint() {
    if (is_faded) return;
    // Set before the fade, which hands the flag on to the outline.
    is_faded = true;
    _fade_to(_faded_alpha(), FADED_ALPHA, 0.5);
}

void HexCellVisual::unfade_hint() {
    if (!is_faded) return;
    is_faded = false;
    _fade_to(1.0, 1.0, 0.3);
}

double HexCellVisual::_faded_alpha() const {
    return get_display_type() == DisplayType::FULL ? FADED_ALPHA_ON_BLUE : FADED_ALPHA;
}

// Only alphas move: the label keeps the colour of its last redraw.
void HexCellVisual::_fade_to(double label_alpha, double alpha, double duration) {
    auto fade = Tween::create(*this);
    fade->set_parallel(true);
    fade->tween_property(*label, label->modulate.a, label_alpha, duration).set_trans(Transition::LINEAR);
    if (!flower_overlay) return;
    flower_overlay->is_faded = is_faded;
    if (flower_visible) {
        fade->tween_property(*flower_overlay, flower_overlay->modulate.a, alpha, duration)
            .set_trans(Transition::LINEAR);
    } else {
        // A hidden outline takes its strength at once, ready for the next showing.
        flower_overlay->modulate.a = alpha;
    }
}

void HexCellVisual::play_mark_animation() {
    if (!polygon || !inner_polygon) return;
    // A second mark during a bounce starts over from normal size rather than from a half-grown
    // scale.
    if (bounce_) bounce_->kill();
    scale = {1.0, 1.0};
    const double half = MARK_BOUNCE_DURATION / 2.0;
    bounce_ = Tween::create(*this);
    // Takes 0.125 seconds up to 1.15, then the same back to 1.
    bounce_->tween_property(*this, scale, Vec2{MARK_BOUNCE_SCALE, MARK_BOUNCE_SCALE}, half)
        .set_trans(Transition::BACK)
        .set_ease(Ease::OUT);
    bounce_->tween_property(*this, scale, Vec2{1.0, 1.0}, half).set_trans(Transition::SINE).set_ease(Ease::IN_OUT);
}

}  // namespace combrite

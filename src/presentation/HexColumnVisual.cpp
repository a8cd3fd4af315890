// Start-up, redraw, theme changes, the hint line and fades of a drawn line marker.
#include "presentation/HexColumnVisual.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "anim/Tween.hpp"
#include "draw/FontBackend.hpp"
#include "model/HexGrid.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

HexColumnVisual::HexColumnVisual(AppTheme& theme) : theme_(theme) {
    set_name("HexColumn");
    polygon = add_child(std::make_unique<Polygon2D>("Polygon"));
    label = add_child(std::make_unique<Label2D>("Label"));
    hint_line = add_child(std::make_unique<Line2D>("HintLine"));
    label->set_font_color({1.0, 1.0, 1.0, 1.0});  // white: the tint alone gives the theme colour
    hint_line->set_width(HINT_LINE_WIDTH);
    hint_line->set_default_color(HINT_LINE_COLOR);
    hint_line->z_index = 1;  // across the cells it counts, under flower outlines
}

void HexColumnVisual::on_ready() {
    if (click_area) return;  // start-up runs once, however often the marker re-enters a tree
    _setup_visual();
    update_display();
    theme_.theme_changed.connect(*this, [this](ThemeMode theme) { _on_theme_changed(theme); });
}

void HexColumnVisual::_setup_visual() {
    const std::vector<Vec2> wedge(WEDGE.begin(), WEDGE.end());
    polygon->set_polygon(wedge);
    polygon->set_color(COLOR_BACKGROUND);
    click_area = add_child(std::make_unique<ClickArea>("ClickArea"));
    click_area->polygon = wedge;
    click_area->pressed.connect(*this, [this](MouseButton button) { column_clicked.emit(this, button); });
    label->set_box({{-COLUMN_WIDTH, -COLUMN_HEIGHT / 2}, {2 * COLUMN_WIDTH, COLUMN_HEIGHT}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    label->set_font_size(LABEL_FONT_SIZE);
    label->modulate = theme_.COLOR_TEXT_PRIMARY();
    label->position = {0.0, -NUMBER_DISTANCE};
    _setup_hint_line();
    hint_line->visible = false;
}

void HexColumnVisual::_setup_hint_line() {
    hint_line->clear_points();
    hint_line->add_point({0.0, LINE_START});
    hint_line->add_point({0.0, _line_length()});
}

// From the marker's centre to one cell beyond its farthest member, so the line never runs on
// over the description or off the board.
double HexColumnVisual::_line_length() const {
    if (members.empty()) return LINE_PAST_LAST_CELL;
    const Vec2 last = HexGrid::hex_to_pixel(members.back()->coord) - HexGrid::hex_to_pixel(coord);
    return last.length() + LINE_PAST_LAST_CELL;
}

void HexColumnVisual::update_display() {
    rotation = angle * std::numbers::pi / 180.0;
    label->rotation = -rotation;  // the wedge turns along its line; the number stays upright
    if (hint_line) _setup_hint_line();
    label->set_text(show_info == ShowInfo::NO_NUMBER ? std::string() : get_display_text());
    label->position = {0.0, -_number_distance(label->font_size())};
}

// The wedge lies wholly beyond its wide edge, WEDGE[0].y ahead of the centre along the marker's
// line: the upright box of the number stays behind that edge, however the marker is turned.
double HexColumnVisual::_number_distance(int font_size) const {
    FontBackend* fonts = FontBackend::current();
    if (!fonts || label->text().empty()) return NUMBER_DISTANCE;
    const Vec2 size = fonts->measure(label->text(), font_size);
    const double reach = std::abs(std::sin(rotation)) * size.x / 2 + std::abs(std::cos(rotation)) * size.y / 2;
    return std::max(NUMBER_DISTANCE, reach - WEDGE[0].y);
}

void HexColumnVisual::set_number_font_size(int font_size) {
    label->set_font_size(font_size);
    label->position = {0.0, -_number_distance(font_size)};
}

Vec2 HexColumnVisual::number_centre() const { return number_centre(label->font_size()); }

Vec2 HexColumnVisual::number_centre(int font_size) const {
    return position + Vec2{std::sin(rotation), -std::cos(rotation)} * _number_distance(font_size);
}

void HexColumnVisual::_on_theme_changed(ThemeMode) {
    label->modulate = theme_.COLOR_TEXT_PRIMARY().with_alpha(label->modulate.a);
    update_display();
}

void HexColumnVisual::toggle_hint_line() {
    line_visible = !line_visible;
    if (line_visible) _setup_hint_line();  // the line's cells may have changed since the last redraw
    hint_line->visible = line_visible;
    if (line_visible && is_faded) hint_line->modulate.a = 0.3;
}

void HexColumnVisual::hide_hint_line() {
    line_visible = false;
    hint_line->visible = false;
}

void HexColumnVisual::fade_hint() {
    if (is_faded) return;
    is_faded = true;
    _fade_to(0.3, 0.5);
}

void HexColumnVisual::unfade_hint() {
    if (!is_faded) return;
    is_faded = false;
    _fade_to(1.0, 0.3);
}

// The wedge itself never fades.
void HexColumnVisual::_fade_to(double alpha, double duration) {
    auto fade = Tween::create(*this);
    fade->set_parallel(true);
    fade->tween_property(*label, label->modulate.a, alpha, duration).set_trans(Transition::LINEAR);
    if (line_visible) {
        fade->tween_property(*hint_line, hint_line->modulate.a, alpha, duration).set_trans(Transition::LINEAR);
    } else {
        hint_line->modulate.a = alpha;
    }
}

}  // namespace combrite

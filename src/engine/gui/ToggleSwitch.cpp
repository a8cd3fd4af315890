// The switch's state and its track and knob.
#include "gui/ToggleSwitch.hpp"

#include <algorithm>

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

// Adds a kept on/off state to a button and draws it as a track with a knob. A press goes through
// _on_pressed to set_pressed, which stores the state before emitting, so listeners of `toggled`
// already read the new value.
ToggleSwitch::ToggleSwitch(std::string name, std::string text) : Button(std::move(name), std::move(text)) {
    set_alignment(HorizontalAlignment::LEFT);
}

void ToggleSwitch::set_pressed(bool on) {
    if (on == on_) return;
    set_pressed_no_signal(on);
    toggled.emit(on_);
}

void ToggleSwitch::set_pressed_no_signal(bool on) {
    on_ = on;
    queue_redraw();
}

void ToggleSwitch::_on_pressed() {
    set_pressed(!on_);
    // Comes after `toggled`, so a `pressed` listener also sees the flipped state.
    pressed.emit();
}

Vec2 ToggleSwitch::_get_minimum_size() const {
    const Vec2 base = Button::_get_minimum_size();
    // The track and an 8 pixel gap add 52 to the width; the height is at least 32.
    return {base.x + TRACK_SIZE.x + 8.0, std::max(base.y, TRACK_SIZE.y + 8.0)};
}

Rect2 ToggleSwitch::_track_rect() const {
    const StyleBoxFlat& s = _current_style();
    return {{size().x - s.margin_right() - TRACK_SIZE.x, (size().y - TRACK_SIZE.y) / 2}, TRACK_SIZE};
}

Rect2 ToggleSwitch::_text_box() const {
    Rect2 box = Button::_text_box();
    // Takes off the same 52 pixels, so the text stays clear of the track.
    box.size.x = std::max(0.0, box.size.x - TRACK_SIZE.x - 8.0);
    return box;
}

void ToggleSwitch::draw(Painter& painter) {
    Button::draw(painter);
    const Rect2 track = _track_rect();
    StyleBoxFlat look;
    look.bg_color = on_ ? _color(ColorSlot::SWITCH_ON_COLOR, DefaultLook::ACCENT) : DefaultLook::TRACK;
    look.set_corner_radius_all(static_cast<int>(TRACK_SIZE.y / 2));
    painter.draw_box(track, look);
    const double knob = TRACK_SIZE.y - 6.0;
    // The knob is 18 wide with a 3 pixel inset: its left edge is 3 from the track's left when off,
    // and 23 when on.
    const double x = on_ ? track.end().x - 3.0 - knob : track.position.x + 3.0;
    look.bg_color = {0.95, 0.95, 0.95, 1.0};
    look.set_corner_radius_all(static_cast<int>(knob / 2));
    painter.draw_box({{x, track.position.y + 3.0}, {knob, knob}}, look);
}

}  // namespace combrite

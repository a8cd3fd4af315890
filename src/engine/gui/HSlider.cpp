// Slider value rules, pointer dragging and drawing.
#include "gui/HSlider.hpp"

#include <algorithm>
#include <cmath>

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

// Turns pointer positions and arrow keys into a number within a range, and draws that number as a
// partly filled track with a round grabber. Both input paths end in set_value, which stores the
// value through _snapped and reports only real changes. A left press sets dragging_, motion
// follows while it is set, and _end_drag clears it and emits the final value. _ratio and _value_at
// are the two directions between value and position, so their geometry must stay in step.
HSlider::HSlider(std::string name) : Control(std::move(name)) { set_focus_mode(FocusMode::ALL); }

void HSlider::set_range(double min_value, double max_value) {
    // A reversed range collapses to min_value, because std::clamp in _snapped needs min_ <= max_.
    // The stored value is then fitted again without value_changed, even if it moves.
    min_ = min_value;
    max_ = std::max(min_value, max_value);
    set_value_no_signal(value_);
}

void HSlider::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value_no_signal(value_);
}

double HSlider::_snapped(double value) const {
    double v = std::clamp(value, min_, max_);
    // Steps count from min_, and the upper bound stays reachable off the grid: with range 0 to 10
    // and step 4, 9 gives 8, while 10 rounds to 12 and is cut to 10.
    if (step_ > 0) v = std::min(max_, min_ + std::round((v - min_) / step_) * step_);
    return v;
}

void HSlider::set_value(double value) {
    const double old = value_;
    set_value_no_signal(value);
    if (value_ != old) value_changed.emit(value_);
}

void HSlider::set_value_no_signal(double value) {
    value_ = _snapped(value);
    queue_redraw();
}

double HSlider::_ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

// The grabber's centre travels between half a grabber from either end.
double HSlider::_value_at(double x) const {
    // At width 220 the travel is 200, so x = 60 gives 50 / 200 = 0.25 of the range. The floor of 1
    // avoids dividing by zero when the control is no wider than the grabber.
    const double travel = std::max(1.0, size().x - GRABBER_SIZE);
    return min_ + std::clamp((x - GRABBER_SIZE / 2) / travel, 0.0, 1.0) * (max_ - min_);
}

bool HSlider::_gui_input(InputEvent& event, Vec2 local_point) {
    if (const auto* b = event.get<MouseButtonEvent>()) {
        if (b->button != MouseButton::LEFT) return false;
        if (b->pressed) {
            dragging_ = true;
            set_value(_value_at(local_point.x));
        } else {
            _end_drag();
        }
        return true;
    }
    if (event.is<MouseMotionEvent>()) {
        if (dragging_) set_value(_value_at(local_point.x));
        return dragging_;
    }
    if (const auto* k = event.get<KeyEvent>(); k && k->pressed && has_focus()) {
        const double delta = step_ > 0 ? step_ : (max_ - min_) / 20.0;
        if (k->key == Key::LEFT) set_value(value_ - delta);
        else if (k->key == Key::RIGHT) set_value(value_ + delta);
        else return false;
        value_committed.emit(value_);
        return true;
    }
    return false;
}

void HSlider::_end_drag() {
    // Release and _press_cancelled both come here; the flag lets one drag commit only once.
    if (!dragging_) return;
    dragging_ = false;
    value_committed.emit(value_);
}

void HSlider::draw(Painter& painter) {
    _begin_draw(painter);
    const double track_h = 6.0;
    const Rect2 track{{GRABBER_SIZE / 2 - 2, (size().y - track_h) / 2}, {size().x - GRABBER_SIZE + 4, track_h}};
    StyleBoxFlat look;
    look.bg_color = DefaultLook::TRACK;
    look.set_corner_radius_all(3);
    painter.draw_box(track, _stylebox(StyleSlot::SLIDER, look));
    const double x = GRABBER_SIZE / 2 + _ratio() * (size().x - GRABBER_SIZE);
    look.bg_color = DefaultLook::ACCENT;
    painter.draw_box({track.position, {x - track.position.x, track_h}}, _stylebox(StyleSlot::GRABBER_AREA, look));
    look.bg_color = _color(ColorSlot::GRABBER_COLOR, {0.95, 0.95, 0.95, 1.0});
    look.set_corner_radius_all(static_cast<int>(GRABBER_SIZE / 2));
    painter.draw_box({{x - GRABBER_SIZE / 2, (size().y - GRABBER_SIZE) / 2}, {GRABBER_SIZE, GRABBER_SIZE}}, look);
}

}  // namespace combrite

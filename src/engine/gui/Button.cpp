// Button states, press on release inside, and drawing.
#include "gui/Button.hpp"

#include <algorithm>

#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"

namespace combrite {

// Keeps a button's press state and draws the look that follows from it. _gui_input sets pressing_
// and pointer_inside_, draw_mode turns them, with the disabled and hover states, into one mode,
// and the style and font colour are chosen from that mode. A completed click or key press ends in
// _on_pressed, which subclasses can override. Changes to the look queue a redraw, and a new text
// also queues a layout because the minimum size depends on it.
Button::Button(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {
    set_focus_mode(FocusMode::ALL);
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    queue_redraw();
    _queue_layout();
}

void Button::set_disabled(bool disabled) {
    disabled_ = disabled;
    // Drops a press under way, so enabling the button again before the release does not complete
    // it.
    if (disabled) pressing_ = false;
    queue_redraw();
}

// No layout is queued, because the minimum size counts the style margins whether flat or not.
void Button::set_flat(bool flat) {
    flat_ = flat;
    queue_redraw();
}

void Button::set_alignment(HorizontalAlignment alignment) {
    alignment_ = alignment;
    queue_redraw();
}

// The order decides: disabled beats everything, and a press shows only while the pointer is over
// the button, so dragging off it drops the pressed look.
Button::DrawMode Button::draw_mode() const {
    if (disabled_) return DrawMode::DISABLED;
    if (pressing_ && pointer_inside_) return DrawMode::PRESSED;
    if (is_hovered()) return DrawMode::HOVER;
    return DrawMode::NORMAL;
}

const StyleBoxFlat& Button::_current_style() const {
    switch (draw_mode()) {
        case DrawMode::DISABLED: return _stylebox(StyleSlot::DISABLED, DefaultLook::button_disabled());
        case DrawMode::PRESSED: return _stylebox(StyleSlot::PRESSED, DefaultLook::button_pressed());
        case DrawMode::HOVER: return _stylebox(StyleSlot::HOVER, DefaultLook::button_hover());
        case DrawMode::NORMAL: break;
    }
    return _stylebox(StyleSlot::NORMAL, DefaultLook::button_normal());
}

Color Button::_current_font_color() const {
    const Color normal = _color(ColorSlot::FONT_COLOR, DEFAULT_FONT_COLOR);
    // With FONT_COLOR overridden, the hover fallback is that colour, so a custom text colour does
    // not jump to the default look's hover colour.
    const Color hover = _color(ColorSlot::FONT_HOVER_COLOR, get_theme_color_override(ColorSlot::FONT_COLOR) ? normal : DefaultLook::FONT_HOVER);
    switch (draw_mode()) {
        case DrawMode::DISABLED: return _color(ColorSlot::FONT_DISABLED_COLOR, normal.with_alpha(normal.a * 0.5));
        case DrawMode::PRESSED: return _color(ColorSlot::FONT_PRESSED_COLOR, hover);
        case DrawMode::HOVER: return hover;
        case DrawMode::NORMAL: break;
    }
    return normal;
}

Vec2 Button::_get_minimum_size() const {
    const Vec2 text = measure_text(text_, _font_size());
    double margin_x = 0, margin_y = 0;
    // Takes the widest margins over all four states, so the button keeps one size as its state
    // changes: sums of 8 for NORMAL and 12 for PRESSED reserve 12.
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED, StyleSlot::DISABLED}) {
        const StyleBoxFlat& s = _stylebox(state, DefaultLook::button_normal());
        margin_x = std::max(margin_x, s.margin_left() + s.margin_right());
        margin_y = std::max(margin_y, s.margin_top() + s.margin_bottom());
    }
    return {text.x + margin_x, text.y + margin_y};
}

// Follows the style of the current state, so text can shift when states have different margins.
Rect2 Button::_text_box() const {
    const StyleBoxFlat& s = _current_style();
    return {{s.margin_left(), s.margin_top()},
            {size().x - s.margin_left() - s.margin_right(), size().y - s.margin_top() - s.margin_bottom()}};
}

void Button::draw(Painter& painter) {
    _begin_draw(painter);
    if (!flat_) painter.draw_box({{0, 0}, size()}, _current_style());
    _draw_text(painter, text_, _font_size(), _current_font_color(), _text_box(), alignment_, VerticalAlignment::CENTER);
    if (has_focus()) {
        // The keyboard's place: a ring just inside the edge, in the look's accent.
        StyleBoxFlat ring = _current_style();
        // The ring is drawn last, so its fill must be transparent or it would cover the text. The
        // copied style keeps the corner radii.
        ring.bg_color = {0, 0, 0, 0};
        ring.border_color = _color(ColorSlot::FOCUS_COLOR, DefaultLook::ACCENT);
        ring.set_border_width_all(FOCUS_RING_WIDTH);
        painter.draw_box({{0, 0}, size()}, ring);
    }
}

void Button::_focus_changed(bool /*focused*/) { queue_redraw(); }

// Ends the press without calling _on_pressed; a release arriving later finds pressing_ false and
// does nothing more than redraw.
void Button::_press_cancelled() {
    pressing_ = false;
    queue_redraw();
}

bool Button::_gui_input(InputEvent& event, Vec2 local_point) {
    const bool inside = Rect2{{0, 0}, size()}.has_point(local_point);
    if (const auto* b = event.get<MouseButtonEvent>()) {
        // A disabled button still consumes left clicks, while other buttons are left unhandled in
        // either state.
        if (b->button != MouseButton::LEFT || disabled_) return b->button == MouseButton::LEFT;
        if (b->pressed) {
            pressing_ = true;
            pointer_inside_ = true;
            queue_redraw();
            return true;
        }
        // The flag is copied and cleared first, so code run by _on_pressed already sees the button
        // released.
        const bool was_pressing = pressing_;
        pressing_ = false;
        queue_redraw();
        // Tests the point of the release itself, not pointer_inside_, which is only as fresh as
        // the last motion event.
        if (was_pressing && inside) _on_pressed();
        return true;
    }
    if (event.is<MouseMotionEvent>()) {
        // Redraws only when the pointer crosses the edge during a press, not on every motion.
        if (pressing_ && pointer_inside_ != inside) {
            pointer_inside_ = inside;
            queue_redraw();
        }
        return pressing_;
    }
    if (const auto* k = event.get<KeyEvent>()) {
        const bool activate = k->key == Key::ENTER || k->key == Key::KP_ENTER || k->key == Key::SPACE;
        // Keys act on the way down, and echoes are ignored so that holding one fires once.
        if (activate && k->pressed && !k->echo && !disabled_ && has_focus()) {
            _on_pressed();
            return true;
        }
    }
    return false;
}

}  // namespace combrite

// Editing at the end of the text, submission, and drawing with a caret.
#include "gui/LineEdit.hpp"

#include <algorithm>

#include "core/Clipboard.hpp"
#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"
#include "gui/TextInput.hpp"

namespace combrite {

// Edits one line of text at its end, keeping the entered text apart from the text still being
// composed. Typed and pasted text both pass through _insert, which filters it, appends it and
// emits text_changed; Backspace edits text_ directly and emits the same signal. Gaining or losing
// focus starts or stops platform text entry and drops any composition. Drawing joins both strings,
// so composition_ must be cleared whenever its text is entered, or it would appear twice.
LineEdit::LineEdit(std::string name) : Control(std::move(name)) { set_focus_mode(FocusMode::ALL); }

void LineEdit::set_text(std::string text) {
    text_ = std::move(text);
    queue_redraw();
}

void LineEdit::set_placeholder_text(std::string text) {
    placeholder_ = std::move(text);
    queue_redraw();
}

void LineEdit::set_editable(bool editable) {
    editable_ = editable;
    // The key and text branches of _gui_input depend on focus and do not look at editable_, so
    // giving up focus is what ends typing.
    if (!editable) release_focus();
}

Vec2 LineEdit::_get_minimum_size() const {
    const StyleBoxFlat& s = _stylebox(StyleSlot::NORMAL, DefaultLook::field());
    const double h = measure_text("", _font_size()).y;
    return {s.margin_left() + s.margin_right() + 40.0, s.margin_top() + s.margin_bottom() + h};
}

void LineEdit::_insert(const std::string& text) {
    // Cleared before any filtering, so the composition ends even when nothing usable was typed.
    composition_.clear();
    queue_redraw();
    std::string clean;
    for (char c : text) {
        if (c == '\n' || c == '\r') break;  // one line only
        // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would
        // otherwise be negative and be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') clean += c;
    }
    // Pasting "\nabc" leaves nothing, since the first line is empty, and then text_changed is not
    // emitted.
    if (clean.empty()) return;
    text_ += clean;
    queue_redraw();
    text_changed.emit(text_);
}

void LineEdit::_focus_changed(bool focused) {
    composition_.clear();
    if (focused) TextInput::request_start(screen_rect());
    else TextInput::request_stop();
    queue_redraw();
}

bool LineEdit::_gui_input(InputEvent& event, Vec2) {
    // Answered before the focus check, because the press that gives the field focus arrives while
    // it has none.
    if (const auto* b = event.get<MouseButtonEvent>()) return b->button == MouseButton::LEFT && editable_;
    if (!has_focus()) return false;
    if (const auto* t = event.get<TextInputEvent>()) {
        _insert(t->text);
        return true;
    }
    if (const auto* c = event.get<TextCompositionEvent>()) {
        composition_ = c->text;
        queue_redraw();
        return true;
    }
    if (const auto* k = event.get<KeyEvent>()) {
        // Releases are consumed too, except that of Escape, whose press is also passed on below.
        if (!k->pressed) return k->key != Key::ESCAPE;
        switch (k->key) {
            case Key::ESCAPE:
            case Key::TAB: return false;  // Tab moves on to the next control
            case Key::ENTER:
            case Key::KP_ENTER: text_submitted.emit(text_); return true;
            case Key::BACKSPACE:
                if (!text_.empty()) {
                    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for
                    // "é", stored as C3 A9, cut moves from A9 to C3 and both bytes go.
                    std::size_t cut = text_.size() - 1;
                    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
                    text_.erase(cut);
                    queue_redraw();
                    text_changed.emit(text_);
                }
                return true;
            case Key::V:
                // A plain V is only consumed here; its letter comes as a TextInputEvent.
                if (k->modifiers.ctrl) _insert(Clipboard::current().get_text());
                return true;
            default: return true;  // the text arrives as TextInputEvent
        }
    }
    return false;
}

void LineEdit::draw(Painter& painter) {
    _begin_draw(painter);
    const StyleBoxFlat& style = has_focus() ? _stylebox(StyleSlot::FOCUS, DefaultLook::field_focus())
                                            : _stylebox(StyleSlot::NORMAL, DefaultLook::field());
    painter.draw_box({{0, 0}, size()}, style);
    const Rect2 box{{style.margin_left(), style.margin_top()},
                    {size().x - style.margin_left() - style.margin_right(),
                     size().y - style.margin_top() - style.margin_bottom()}};
    const int font_size = _font_size();
    const bool show_placeholder = text_.empty() && composition_.empty();
    const std::string shown = show_placeholder ? placeholder_ : text_ + composition_;
    const double width = measure_text(shown, font_size).x;
    // Keep the end (where typing happens) in view when the text is wider than the field.
    const auto align = width > box.size.x ? HorizontalAlignment::RIGHT : HorizontalAlignment::LEFT;
    const Color color = show_placeholder ? _color(ColorSlot::FONT_PLACEHOLDER_COLOR, DefaultLook::PLACEHOLDER)
                                         : _color(ColorSlot::FONT_COLOR, DEFAULT_FONT_COLOR);
    _draw_text(painter, shown, font_size, color, box, align, VerticalAlignment::CENTER);
    if (!composition_.empty()) {
        // The composed part underlined, where it ends the drawn text.
        const double end = std::min(box.position.x + width, box.end().x);
        const double start = std::max(box.position.x, end - measure_text(composition_, font_size).x);
        const double y = box.position.y + (box.size.y + font_size) / 2.0;
        painter.fill_rect({{start, std::min(y, box.end().y - 2.0)}, {end - start, 2.0}}, color);
    }
    if (has_focus()) {
        // The placeholder is not entered text, so the caret stands at its start; otherwise it
        // follows the text and stops at the right edge of the box.
        const double caret_x = show_placeholder ? box.position.x : std::min(box.position.x + width, box.end().x);
        painter.fill_rect({{caret_x, box.position.y}, {2.0, box.size.y}}, _color(ColorSlot::CARET_COLOR, DEFAULT_FONT_COLOR));
    }
}

}  // namespace combrite

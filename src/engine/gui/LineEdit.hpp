// A one-line text field. Taking focus (a press on it) starts the platform's text entry; typed
// text is appended, text still being composed is shown underlined after it until it is typed,
// Backspace removes the last character, Ctrl+V pastes the clipboard's first
// line, Enter announces `text_submitted`. Escape is left to whoever handles it (a dialog cancels).
// Looks: NORMAL and FOCUS box styles, FONT_COLOR, FONT_PLACEHOLDER_COLOR, FONT_SIZE.
#pragma once

#include <string>

#include "gui/Control.hpp"

namespace combrite {

class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = {});

    const std::string& text() const { return text_; }
    // What is being composed, shown after the text; not part of it.
    const std::string& composition() const { return composition_; }
    // Does not announce text_changed.
    void set_text(std::string text);
    const std::string& placeholder_text() const { return placeholder_; }
    void set_placeholder_text(std::string text);
    bool is_editable() const { return editable_; }
    void set_editable(bool editable);

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

    void draw(Painter& painter) override;
    bool _gui_input(InputEvent& event, Vec2 local_point) override;
    void _focus_changed(bool focused) override;

protected:
    Vec2 _get_minimum_size() const override;

private:
    void _insert(const std::string& text);

    std::string text_;
    std::string composition_;
    std::string placeholder_;
    bool editable_ = true;
};

}  // namespace combrite

// A push button with a text. Looks by state from the box styles NORMAL, HOVER, PRESSED and
// DISABLED (none when flat) and the colours FONT_COLOR, FONT_HOVER_COLOR,
// FONT_PRESSED_COLOR (else the hover colour) and FONT_DISABLED_COLOR; size from FONT_SIZE.
// `pressed` is announced when a press that began on the button is released over it (mouse or
// touch), or on Enter or Space while it has keyboard focus.
#pragma once

#include <string>

#include "gui/Control.hpp"

namespace combrite {

class Button : public Control {
public:
    enum class DrawMode { NORMAL, HOVER, PRESSED, DISABLED };
    // The ring that shows the keyboard focus, in pixels, in the look's FOCUS_COLOR.
    static constexpr int FOCUS_RING_WIDTH = 3;

    explicit Button(std::string name = {}, std::string text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_flat() const { return flat_; }
    void set_flat(bool flat);
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment alignment);

    DrawMode draw_mode() const;
    Signal<> pressed;

    void draw(Painter& painter) override;
    bool _gui_input(InputEvent& event, Vec2 local_point) override;
    void _press_cancelled() override;
    // Drawn again with or without the focus ring.
    void _focus_changed(bool focused) override;

protected:
    Vec2 _get_minimum_size() const override;
    // What a completed press does; a toggle switch flips its state here.
    virtual void _on_pressed() { pressed.emit(); }
    // The box the text is drawn in, in local pixels.
    virtual Rect2 _text_box() const;
    const StyleBoxFlat& _current_style() const;
    Color _current_font_color() const;

private:
    std::string text_;
    bool disabled_ = false;
    bool flat_ = false;
    HorizontalAlignment alignment_ = HorizontalAlignment::CENTER;
    bool pressing_ = false;
    bool pointer_inside_ = false;
};

}  // namespace combrite

// Text in a control. Reads "font_color" and "font_size". With autowrap on, lines break between
// words to fit the width, and a word longer than the width is broken between characters; the
// minimum height then follows the width (or, before there is one, the custom minimum width).
#pragma once

#include <string>
#include <vector>

#include "Control.hpp"

namespace combrite {

class Label : public Control {
public:
    explicit Label(std::string name = {}, std::string text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);
    HorizontalAlignment horizontal_alignment() const { return h_align_; }
    VerticalAlignment vertical_alignment() const { return v_align_; }
    void set_horizontal_alignment(HorizontalAlignment h);
    void set_vertical_alignment(VerticalAlignment v);

    // The text as drawn: one entry per line after wrapping.
    std::vector<std::string> wrapped_lines() const;
    void draw(Painter& painter) override;

    // Breaks `text` into lines no wider than `width` at `font_size` (explicit '\n' kept).
    static std::vector<std::string> wrap_text(const std::string& text, double width, int font_size);

protected:
    Vec2 _get_minimum_size() const override;

private:
    double _wrap_width() const;

    std::string text_;
    bool autowrap_ = false;
    HorizontalAlignment h_align_ = HorizontalAlignment::LEFT;
    VerticalAlignment v_align_ = VerticalAlignment::TOP;
};

}  // namespace combrite

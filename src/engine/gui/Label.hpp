// Text in a control. Reads FONT_COLOR and FONT_SIZE. With autowrap on, lines break between
// words to fit the width, and a word longer than the width is broken between characters; the
// minimum height then follows the width (or, before there is one, the custom minimum width).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gui/Control.hpp"

namespace combrite {

class FontBackend;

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

    // The text as drawn: one entry per line after wrapping, kept until the text, the width, the
    // font size or the fonts change.
    std::vector<std::string> wrapped_lines() const { return _wrapped().lines; }
    void draw(Painter& painter) override;

    // A screen shows no more than this many characters of one text; a pasted or community level
    // may carry megabytes in one line, and laying those out would freeze the frame.
    static constexpr std::size_t MAX_SHOWN_CHARS = 2000;
    // `text` cut to MAX_SHOWN_CHARS characters with "…" when it is longer.
    static std::string shown_text(std::string_view text);
    // Breaks the shown part of `text` into lines no wider than `width` at `font_size` (explicit
    // '\n' kept), in time that grows with the text, not with its square.
    static std::vector<std::string> wrap_text(const std::string& text, double width, int font_size);

protected:
    Vec2 _get_minimum_size() const override;
    // The lines drawn, made from the wrapped lines and kept with them.
    virtual std::vector<std::string> _lines_to_draw(std::vector<std::string> wrapped) const { return wrapped; }
    // What _lines_to_draw reads changed: the lines are made again at the next use.
    void _forget_wrapping() { wrapped_.valid = false; }

private:
    struct Wrapped {
        bool valid = false;
        double width = 0;
        int font_size = 0;
        const FontBackend* fonts = nullptr;
        unsigned font_generation = 0;
        std::vector<std::string> lines;
        std::string joined;  // the lines to draw joined by '\n'

    };
    const Wrapped& _wrapped() const;
    double _wrap_width() const;
    // Bytes of the longest start of `text`, at least one character, no wider than `width`.
    static std::size_t _fitting_prefix(std::string_view text, double width, int font_size);

    std::string text_;
    std::string shown_;
    bool autowrap_ = false;
    mutable Wrapped wrapped_;
    HorizontalAlignment h_align_ = HorizontalAlignment::LEFT;
    VerticalAlignment v_align_ = VerticalAlignment::TOP;
};

}  // namespace combrite

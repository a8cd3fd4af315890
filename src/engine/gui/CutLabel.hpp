// A label for text from outside (titles, names, descriptions): wrapped to its width and cut after
// a number of lines, the last line kept ending in "…" when text was left out. It asks for no
// width, so a long word or name never widens what holds it: it takes the width it is given.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gui/Label.hpp"

namespace combrite {

class CutLabel : public Label {
public:
    static constexpr std::string_view ELLIPSIS = "\u2026";

    CutLabel(std::string name, std::size_t max_lines, std::string text = {});

    std::size_t max_lines() const { return max_lines_; }
    void set_max_lines(std::size_t max_lines);
    // The lines as drawn.
    std::vector<std::string> shown_lines() const;
    // True when text was left out.
    bool is_cut() const;

    // The first `max_lines` of `lines`; when more were given, the last one kept ends in "…",
    // shortened on a character boundary until it fits `width` (any length without a width).
    static std::vector<std::string> cut_lines(std::vector<std::string> lines, std::size_t max_lines, double width,
                                              int font_size);
    // `line` shortened on a character boundary, with "…" after it, to fit `width`.
    static std::string with_ellipsis(std::string_view line, double width, int font_size);

protected:
    Vec2 _get_minimum_size() const override;
    std::vector<std::string> _lines_to_draw(std::vector<std::string> wrapped) const override;

private:
    std::size_t max_lines_;
};

}  // namespace combrite

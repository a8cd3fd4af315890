// The plain look of controls that were given no overrides: dark boxes, light text.
#pragma once

#include "draw/StyleBoxFlat.hpp"

namespace combrite {

// Builds flat style boxes and fixed colours for controls. The named getters start from box(),
// which sets the shared corner radius and content margins, and vary fill, border or margins. Each
// getter keeps its result in a function-local static, built on the first call and then handed out
// by const reference, so callers share one box and must copy it to change it.
class DefaultLook {
public:
    static StyleBoxFlat box(Color fill, Color border = {0.35, 0.35, 0.4, 1.0}, int border_width = 1) {
        StyleBoxFlat s;
        s.bg_color = fill;
        s.border_color = border;
        s.set_border_width_all(border_width);
        s.set_corner_radius_all(3);
        s.content_margin_left = s.content_margin_right = 8;
        s.content_margin_top = s.content_margin_bottom = 4;
        return s;
    }
    static const StyleBoxFlat& button_normal() { static const StyleBoxFlat s = box({0.2, 0.2, 0.23, 1}); return s; }
    static const StyleBoxFlat& button_hover() { static const StyleBoxFlat s = box({0.26, 0.26, 0.3, 1}); return s; }
    static const StyleBoxFlat& button_pressed() { static const StyleBoxFlat s = box({0.14, 0.14, 0.16, 1}); return s; }
    static const StyleBoxFlat& button_disabled() {
        // The same colours as the normal button and default border, with alpha halved to 0.5.
        static const StyleBoxFlat s = box({0.2, 0.2, 0.23, 0.5}, {0.35, 0.35, 0.4, 0.5});
        return s;
    }
    static const StyleBoxFlat& panel() {
        // The lambda runs once, so the 8 and 4 margins from box() can be evened out to 8 before
        // the box becomes const.
        static const StyleBoxFlat s = [] {
            StyleBoxFlat p = box({0.13, 0.14, 0.17, 1.0}, {0.3, 0.3, 0.35, 1.0}, 1);
            p.set_content_margin_all(8);
            return p;
        }();
        return s;
    }
    static const StyleBoxFlat& field() { static const StyleBoxFlat s = box({0.1, 0.1, 0.12, 1}); return s; }
    static const StyleBoxFlat& field_focus() {
        static const StyleBoxFlat s = box({0.1, 0.1, 0.12, 1}, {0.4, 0.6, 0.9, 1}, 2);
        return s;
    }
    static constexpr Color FONT_HOVER{0.95, 0.95, 0.95, 1.0};
    static constexpr Color FONT_DISABLED{0.875, 0.875, 0.875, 0.5};
    static constexpr Color PLACEHOLDER{0.6, 0.6, 0.6, 0.7};
    static constexpr Color ACCENT{0.4, 0.6, 0.9, 1.0};
    static constexpr Color TRACK{0.3, 0.3, 0.34, 1.0};
};

}  // namespace combrite

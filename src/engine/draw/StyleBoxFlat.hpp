// The flat box look of a control state or a panel: fill, border per side, corner radius per corner.
// Plain data held by value: a control keeps its own copy, so a later change to the source never
// reaches it.
#pragma once

#include <algorithm>
#include <cmath>

#include "math/Color.hpp"

namespace combrite {

struct StyleBoxFlat {
    Color bg_color{0.6, 0.6, 0.6, 1.0};
    Color border_color{0.8, 0.8, 0.8, 1.0};

    // Border widths in pixels, drawn inside the box.
    int border_width_left = 0;
    int border_width_top = 0;
    int border_width_right = 0;
    int border_width_bottom = 0;

    // Corner radii in pixels; a radius larger than half the box is shrunk to fit when drawn.
    int corner_radius_top_left = 0;
    int corner_radius_top_right = 0;
    int corner_radius_bottom_right = 0;
    int corner_radius_bottom_left = 0;

    // Extra room between the box edge and the content; negative means "use the border width".
    double content_margin_left = -1.0;
    double content_margin_top = -1.0;
    double content_margin_right = -1.0;
    double content_margin_bottom = -1.0;

    void set_border_width_all(int width) {
        border_width_left = border_width_top = border_width_right = border_width_bottom = width;
    }
    void set_corner_radius_all(int radius) {
        corner_radius_top_left = corner_radius_top_right = corner_radius_bottom_right =
            corner_radius_bottom_left = radius;
    }
    void set_content_margin_all(double margin) {
        content_margin_left = content_margin_top = content_margin_right = content_margin_bottom = margin;
    }

    // The margin actually used on each side.
    double margin_left() const { return content_margin_left >= 0 ? content_margin_left : border_width_left; }
    double margin_top() const { return content_margin_top >= 0 ? content_margin_top : border_width_top; }
    double margin_right() const { return content_margin_right >= 0 ? content_margin_right : border_width_right; }
    double margin_bottom() const {
        return content_margin_bottom >= 0 ? content_margin_bottom : border_width_bottom;
    }

    // The look drawn `factor` times larger: radii and border widths multiplied and rounded, a
    // border never thinner than a pixel. Content margins stay as they are.
    StyleBoxFlat scaled(double factor) const {
        StyleBoxFlat out = *this;
        for (int* value : {&out.border_width_left, &out.border_width_top, &out.border_width_right,
                           &out.border_width_bottom, &out.corner_radius_top_left, &out.corner_radius_top_right,
                           &out.corner_radius_bottom_right, &out.corner_radius_bottom_left}) {
            if (*value != 0) *value = std::max(1, static_cast<int>(std::lround(*value * factor)));
        }
        return out;
    }

    bool operator==(const StyleBoxFlat&) const = default;
};

}  // namespace combrite

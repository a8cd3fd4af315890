// Pixels per millimetre and the sizes that follow from them.
#include "presentation/ScreenDensity.hpp"

#include <algorithm>
#include <cmath>

#include "core/Screen.hpp"

namespace combrite {

// Turns a screen's size and platform flags into pixels per millimetre, from which the touch, text
// and button sizes follow.
ScreenDensity ScreenDensity::of(Vec2 size, double display_scale, bool mobile, bool css_pixels) {
    ScreenDensity d;
    d.size = size;
    d.phone_shaped = mobile || size.y > size.x;
    if (d.phone_shaped && !css_pixels) {
        const double diagonal = std::hypot(size.x, size.y);
        d.pixels_per_mm = diagonal / PHONE_DIAGONAL_INCHES / MM_PER_INCH;
    } else {
        // The floor keeps the density above zero when the reported scale is zero or negative.
        d.pixels_per_mm = DESKTOP_PIXELS_PER_INCH * std::max(display_scale, 1e-3) / MM_PER_INCH;
    }
    return d;
}

ScreenDensity ScreenDensity::of(const Screen& screen) {
    return of(screen.size(), screen.display_scale(), screen.has_feature("mobile"), screen.has_feature("css_pixels"));
}

double ScreenDensity::main_button_px() const {
    const double wanted = std::min(MAIN_BUTTON_SHARE * shorter_side(), max_main_button_px());
    // On a 1080 x 2400 phone 8% gives 86.4 px, but 7 mm is about 121 px, so the touch size is
    // returned.
    return std::max(wanted, touch_px());
}

}  // namespace combrite

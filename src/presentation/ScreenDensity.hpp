// How large things are on the real screen, for sizes a finger and an eye need. A phone-shaped
// screen (taller than wide, or a phone) is taken to have a 6-inch diagonal; any other screen
// 160 pixels per inch times the display scale the platform reports. A browser's display scale
// counts device pixels per CSS pixel, and a CSS pixel is a fixed size on every phone (44 of them
// are about 7 mm): there the scale rule holds for every shape.
#pragma once

#include "math/Vec2.hpp"

namespace combrite {

class Screen;

class ScreenDensity {
public:
    static constexpr double DESKTOP_PIXELS_PER_INCH = 160.0;
    static constexpr double PHONE_DIAGONAL_INCHES = 6.0;
    static constexpr double MM_PER_INCH = 25.4;
    static constexpr double MIN_TOUCH_MM = 7.0;
    static constexpr double MIN_PHONE_TEXT_MM = 2.2;
    static constexpr double MIN_DESKTOP_TEXT_PX = 12.0;
    static constexpr double MAX_MAIN_BUTTON_SHARE = 0.12;
    static constexpr double MAIN_BUTTON_SHARE = 0.08;

    static ScreenDensity of(Vec2 size, double display_scale, bool mobile, bool css_pixels = false);
    // The screen as it is now.
    static ScreenDensity of(const Screen& screen);

    Vec2 size;
    bool phone_shaped = false;
    double pixels_per_mm = DESKTOP_PIXELS_PER_INCH / MM_PER_INCH;

    double shorter_side() const { return size.x < size.y ? size.x : size.y; }
    // The least height of anything a finger taps.
    double touch_px() const { return MIN_TOUCH_MM * pixels_per_mm; }
    // The least size of body text.
    double min_text_px() const { return phone_shaped ? MIN_PHONE_TEXT_MM * pixels_per_mm : MIN_DESKTOP_TEXT_PX; }
    double max_main_button_px() const { return MAX_MAIN_BUTTON_SHARE * shorter_side(); }
    // A main button's height: 8% of the shorter side, but never below a touch target nor above
    // 12% of the shorter side (the touch target wins on a screen too small for both).
    double main_button_px() const;
    // How much larger than on a 1920 x 1080 desktop screen the controls are drawn: the factor for
    // the corner radii and border widths that the styles give in that screen's pixels.
    double style_scale() const { return main_button_px() / REFERENCE_MAIN_BUTTON_PX; }
    static constexpr double REFERENCE_MAIN_BUTTON_PX = MAIN_BUTTON_SHARE * 1080.0;
};

}  // namespace combrite

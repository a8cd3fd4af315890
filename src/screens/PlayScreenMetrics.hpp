// The play screen's control sizes, margins and font sizes for the screen of this moment. Sizes
// follow the screen linearly through one unit that makes a main button as tall as the screen's
// main button height (ScreenDensity); the stats and the pause, settings and completion columns are
// given in units and drawn at the unit (control_scale), the rest in pixels.
#pragma once

#include "ScreenDensity.hpp"
#include "Vec2.hpp"

namespace combrite {

struct PlayScreenMetrics {
    static constexpr double REFERENCE_BUTTON_HEIGHT = 64.0;
    static constexpr int UI_BASE_FONT_SIZE = 24;
    static constexpr int UI_MENU_FONT_SIZE = 24;
    static constexpr int UI_LABEL_FONT_SIZE = 24;
    static constexpr int UI_DESCRIPTION_FONT_SIZE = 28;
    // Body text, in units: 2.2 mm where a main button is 7 mm high.
    static constexpr int UI_BODY_FONT_SIZE = 22;

    double control_scale = 1.0;  // pixels per unit
    Vec2 main_button;            // menu, confirm, clear, solve step (pixels)
    Vec2 auto_count_button;      // pixels
    double edge_margin = 0;      // p, pixels
    Vec2 panel_button;           // pause menu, level complete, settings back and theme (units)
    Vec2 auto_count_toggle;      // units
    Vec2 slider;                 // units
    int base_font = 0;           // F, pixels
    int menu_font = 0;           // M, units
    int auto_count_font = 0;     // pixels
    int toggle_font = 0;         // units
    int stat_title_font = 0;     // units
    int stat_number_font = 0;    // units
    int label_font = 0;          // units
    int complete_title_font = 0; // units
    int level_info_font = 0;     // units
    int settings_title_font = 0; // units
    int settings_label_font = 0; // units
    int dialog_button_font = 0;  // pixels
    int help_font = 0;           // the body text size, pixels
    int status_font = 0;         // pixels
    int description_font = 0;    // pixels on the screen at the fitted zoom

    static PlayScreenMetrics from(const ScreenDensity& density);
};

}  // namespace combrite

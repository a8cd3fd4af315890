// The play screen's control sizes, margins and font sizes for the screen of this moment, in
// pixels. Sizes follow the screen linearly through one unit that makes a main button (64 units)
// as tall as the screen's main button height (ScreenDensity).
#pragma once

#include "math/Vec2.hpp"
#include "presentation/ScreenDensity.hpp"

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
    Vec2 auto_count_button;    
    double edge_margin = 0;      // p, pixels
    Vec2 panel_button;           // pause menu, level complete, settings back and theme (units)
    Vec2 auto_count_toggle;    
    Vec2 slider;               
    int base_font = 0;           // F, pixels
    int menu_font = 0;           // M, units
    int auto_count_font = 0;   
    int toggle_font = 0;       
    int stat_title_font = 0;   
    int stat_number_font = 0;  
    int label_font = 0;        
    int complete_title_font = 0;
    int level_info_font = 0;   
    int settings_title_font = 0;
    int settings_label_font = 0;
    int help_font = 0;           // the body text size, pixels
    int status_font = 0;       
    int description_font = 0;    // pixels on the screen at the fitted zoom

    static PlayScreenMetrics from(const ScreenDensity& density);
};

}  // namespace combrite

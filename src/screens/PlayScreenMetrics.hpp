// The play screen's control sizes, margins and font sizes, read from the scaler when made.
#pragma once

#include "UIScaler.hpp"
#include "Vec2.hpp"

namespace combrite {

struct PlayScreenMetrics {
    static constexpr double CONTROL_SCALE_FACTOR = 1.8;
    static constexpr int UI_BASE_FONT_SIZE = 20;
    static constexpr int UI_MENU_FONT_SIZE = 24;
    static constexpr int UI_LABEL_FONT_SIZE = 24;
    static constexpr int UI_DESCRIPTION_FONT_SIZE = 28;

    double control_scale = 1.0;
    Vec2 main_button;        // menu, confirm, clear, solve step
    Vec2 auto_count_button;
    double edge_margin = 0;  // p
    double top_margin = 0;   // q
    Vec2 panel_button;       // pause menu, level complete, settings back and theme
    Vec2 auto_count_toggle;
    Vec2 slider;
    int base_font = 0;       // F
    int menu_font = 0;       // M
    int auto_count_font = 0;
    int toggle_font = 0;
    int stat_title_font = 0;
    int stat_number_font = 0;
    int label_font = 0;
    int complete_title_font = 0;
    int level_info_font = 0;
    int settings_title_font = 0;
    int settings_label_font = 0;
    int dialog_button_font = 0;
    int help_font = 0;       // the body text size

    static PlayScreenMetrics from(const UIScaler& scaler);
};

}  // namespace combrite

// Sizes grow with the safe area; the main controls are further scaled by the control scale.
#include "PlayScreenMetrics.hpp"

namespace combrite {

PlayScreenMetrics PlayScreenMetrics::from(const UIScaler& scaler) {
    PlayScreenMetrics m;
    const double s = scaler.scale_uniform * CONTROL_SCALE_FACTOR;
    // A font size times the control scale reaches the styling truncated.
    auto scaled_font = [&](int reference) { return static_cast<int>(scaler.font_size(reference) * s); };
    m.control_scale = s;
    m.main_button = scaler.button_size(0.1, 0.06) * s;
    m.auto_count_button = scaler.button_size(0.12, 0.06) * s;
    m.edge_margin = 20.0 * s;
    m.top_margin = 60.0 * s;
    m.panel_button = scaler.button_size(0.15, 0.08);
    m.auto_count_toggle = scaler.button_size(0.15, 0.07);
    m.slider = scaler.ref_size(200, 40);
    m.base_font = scaled_font(UI_BASE_FONT_SIZE);
    m.menu_font = scaled_font(UI_MENU_FONT_SIZE);
    m.auto_count_font = scaled_font(18);
    m.toggle_font = scaler.font_size(24);
    m.stat_title_font = scaler.font_size(14);
    m.stat_number_font = scaler.font_size(32);
    m.label_font = scaler.font_size(UI_LABEL_FONT_SIZE);
    m.complete_title_font = scaler.font_size(36);
    m.level_info_font = scaler.font_size(UI_DESCRIPTION_FONT_SIZE);
    m.settings_title_font = scaler.font_size(32);
    m.settings_label_font = scaler.font_size(22);
    m.dialog_button_font = scaler.font_size(UI_BASE_FONT_SIZE);
    m.help_font = scaler.font_size(UI_BASE_FONT_SIZE);
    return m;
}

}  // namespace combrite

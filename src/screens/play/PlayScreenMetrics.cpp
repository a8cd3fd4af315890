// Sizes from one unit per screen: linear in the screen, never below a finger's or an eye's need.
#include "play/PlayScreenMetrics.hpp"

namespace combrite {

// Turns the screen's main button height into one scale, u, and multiplies each size given in units
// by it. A main button of 96 pixels gives u = 96 / 64 = 1.5, so the button is 211.2 by 96 pixels
// and body text is 22 * 1.5 = 33.
PlayScreenMetrics PlayScreenMetrics::from(const ScreenDensity& density) {
    PlayScreenMetrics m;
    const double u = density.main_button_px() / REFERENCE_BUTTON_HEIGHT;
    // Fonts are whole pixels and the cast cuts the fraction off: 22 units at u = 1.3 make 28.6,
    // hence 28.
    const auto px = [u](double units) { return static_cast<int>(units * u); };
    m.control_scale = u;
    m.main_button = Vec2{2.2, 1.0} * (REFERENCE_BUTTON_HEIGHT * u);
    m.auto_count_button = Vec2{3.0, 1.0} * (REFERENCE_BUTTON_HEIGHT * u);
    m.edge_margin = 12.0 * u;
    m.panel_button = Vec2{320, REFERENCE_BUTTON_HEIGHT} * u;
    m.auto_count_toggle = Vec2{320, REFERENCE_BUTTON_HEIGHT} * u;
    m.slider = Vec2{320, 44} * u;
    m.base_font = px(UI_BASE_FONT_SIZE);
    m.menu_font = px(UI_MENU_FONT_SIZE);
    m.auto_count_font = px(UI_BODY_FONT_SIZE);
    m.toggle_font = px(UI_MENU_FONT_SIZE);
    m.stat_title_font = px(UI_BODY_FONT_SIZE);
    m.stat_number_font = px(40);
    m.label_font = px(UI_LABEL_FONT_SIZE);
    m.complete_title_font = px(40);
    m.level_info_font = px(UI_DESCRIPTION_FONT_SIZE);
    m.settings_title_font = px(36);
    m.settings_label_font = px(UI_MENU_FONT_SIZE);
    m.help_font = px(UI_BODY_FONT_SIZE);
    m.status_font = px(UI_BODY_FONT_SIZE);
    m.description_font = px(UI_DESCRIPTION_FONT_SIZE);
    return m;
}

}  // namespace combrite

// Theme switching and the box-style factories.
#include "presentation/AppTheme.hpp"

#include "gui/Button.hpp"
#include "gui/Label.hpp"

namespace combrite {

namespace {
// Holds the current theme and turns its colours into box styles and control overrides. The create
// functions read the palette at the moment of the call and return finished values, so a control
// styled earlier keeps its old colours until it is styled again. theme_changed tells listeners
// when to do that.
StyleBoxFlat box(Color fill, int border, Color border_color, int radius) {
    StyleBoxFlat style;
    style.bg_color = fill;
    style.set_border_width_all(border);
    style.border_color = border_color;
    style.set_corner_radius_all(radius);
    return style;
}
}  // namespace

AppTheme::AppTheme() = default;
AppTheme::~AppTheme() = default;

void AppTheme::set_theme(ThemeMode theme) {
    if (theme == current_theme) return;
    // Stored before the signal goes out, so listeners that read colours in their handlers get the
    // new theme's.
    current_theme = theme;
    theme_changed.emit(theme);
}

Color AppTheme::lightened(Color c, double amount) {
    // Moves each channel the given share of its way to 1 and leaves alpha alone: 0.15 lightened by
    // 0.2 gives 0.15 + 0.85 * 0.2 = 0.32.
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color AppTheme::darkened(Color c, double amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

StyleBoxFlat AppTheme::create_button_style_normal() const {
    return box(COLOR_BG_LIGHT(), 3, COLOR_ACCENT_SECONDARY(), 20);
}

StyleBoxFlat AppTheme::create_button_style_hover() const {
    // Hover has to stand out from the normal fill, so the dark theme goes lighter and the light
    // theme, already near white at 0.98, goes darker to 0.882.
    const Color fill = current_theme == ThemeMode::DARK ? lightened(COLOR_BG_LIGHT(), 0.2)
                                                        : darkened(COLOR_BG_LIGHT(), 0.1);
    return box(fill, 3, COLOR_ACCENT_HOVER(), 20);
}

StyleBoxFlat AppTheme::create_panel_style() const {
    return box(COLOR_BG_MEDIUM(), 4, COLOR_ACCENT_SECONDARY(), 30);
}

void AppTheme::style_button(Button& button, double font_size) const {
    button.add_theme_stylebox_override(StyleSlot::NORMAL, create_button_style_normal());
    button.add_theme_stylebox_override(StyleSlot::HOVER, create_button_style_hover());
    // A pressed button keeps the hover look.
    button.add_theme_stylebox_override(StyleSlot::PRESSED, create_button_style_hover());
    button.add_theme_color_override(ColorSlot::FONT_COLOR, COLOR_TEXT_PRIMARY());
    button.add_theme_color_override(ColorSlot::FONT_HOVER_COLOR,
                                    current_theme == ThemeMode::DARK ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    button.add_theme_font_size_override(FontSizeSlot::FONT_SIZE, static_cast<int>(font_size));
    button.set_focus_mode(Control::FocusMode::NONE);
}

void AppTheme::style_panel(Control& panel) const { panel.add_theme_stylebox_override(StyleSlot::PANEL, create_panel_style()); }

void AppTheme::style_label(Label& label, double font_size, std::optional<Color> color) const {
    // A colour passed in is fixed and does not follow the theme.
    label.add_theme_color_override(ColorSlot::FONT_COLOR, color.value_or(COLOR_TEXT_PRIMARY()));
    label.add_theme_font_size_override(FontSizeSlot::FONT_SIZE, static_cast<int>(font_size));
}

}  // namespace combrite
